// Apply and OK when a write fails: one box names each controller or file not written and
// the step that failed, the other controller still gets exactly its six commands, and OK
// keeps the window open with the user's edits.
#include "tests/unit/manager_fixture.h"

#include <filesystem>

namespace touchman {

namespace {

using Strings = std::vector<std::string>;

// The six commands of a controller with its factory settings.
Strings factoryWrites(int pid) {
    // Listed in sending order; a refused command stops the rest, so each case expects a prefix of
    // this list.
    return {
        block(pid, "D1_modeopt", {1, 32, 50, 0}),
        block(pid, "D1_mbmodeopt", {1}),
        block(pid, "D1_buzopt", {1, 20, 50, 0xA8, 170, 50}),
        block(pid, "D1_setedge", {0, 50, 50, 50, 50}),
        block(pid, "D1_setca", {50, 50, 50, 50}),
        block(pid, "D1_stssm", {0, 0, 0, 5}),
    };
}

// Both settings files hold this line before the click; oldFiles names those that must still hold
// it after a failure.
const char* const oldLine = "0,0,40960,43008\n";

enum class Fault { refuseOpen, refuseWrite, localFile, driveFile, everyFlush };

struct Case {
    const char* what;
    Fault fault;
    int pid;            // the controller that fails, 0 for a file
    std::size_t a000;   // blocks written to each; 6 = all of factoryWrites
    std::size_t a200;
    const char* box;
    Strings oldFiles;   // the settings files that keep their old line
};

// A refused command still counts as written, so refuseWrite expects one block and refuseOpen none,
// and a file fault leaves both controllers with all six. Several failures share one box,
// longtap.ini first.
const Case cases[] = {
    {"first cannot be opened", Fault::refuseOpen, 0xA000, 0, 6,
     "Settings not written!\n1st Touch (PID A000): the controller cannot be opened.", {}},
    {"second cannot be opened", Fault::refuseOpen, 0xA200, 6, 0,
     "Settings not written!\n2nd Touch (PID A200): the controller cannot be opened.", {}},
    {"first refuses a command", Fault::refuseWrite, 0xA000, 1, 6,
     "Settings not written!\n1st Touch (PID A000): the controller refused D1_modeopt; "
     "nothing after it was sent.",
     {}},
    {"second refuses a command", Fault::refuseWrite, 0xA200, 6, 1,
     "Settings not written!\n2nd Touch (PID A200): the controller refused D1_modeopt; "
     "nothing after it was sent.",
     {}},
    {"longtap.ini read-only", Fault::localFile, 0, 6, 6,
     "Settings not written!\nlongtap.ini: cannot be renamed over the old file.",
     {"longtap.ini"}},
    {"c:\\longtap.ini a folder", Fault::driveFile, 0, 6, 6,
     "Settings not written!\nc:\\longtap.ini: cannot be created.", {}},
    {"no file flushes", Fault::everyFlush, 0, 6, 6,
     "Settings not written!\nlongtap.ini: cannot be flushed.\n"
     "c:\\longtap.ini: cannot be flushed.",
     {"longtap.ini", "c:\\longtap.ini"}},
};

class ApplyFailures : public ManagerWindow {
protected:
    // Cases share the fixture's host, so it is reset first: read-only cleared, replacements
    // allowed, and the drive file removed with remove_all because driveFile turns it into a
    // folder.
    TForm1& shownWith(const Case& c) {
        plugIn(bankOf({0xA000, 0xA200}));
        host.setReadOnly("longtap.ini", false);
        host.failReplaces(platform::FileReplace::done);
        std::filesystem::remove_all(host.realPath("c:\\longtap.ini"));
        host.writeFile("longtap.ini", oldLine);
        // A file inside c:\longtap.ini makes that path a folder, so the settings file cannot be
        // created there.
        if (c.fault == Fault::driveFile)
            host.writeFile("c:\\longtap.ini\\inside", "");
        else
            host.writeFile("c:\\longtap.ini", oldLine);
        TForm1& w = open();
        w.show();
        // faults stays null for the file cases and is only dereferenced in the two controller
        // cases.
        sim::Faults* faults = c.pid ? &padlink->controller(c.pid).faults : nullptr;
        // Faults are set after the window opens, so opening reads the old settings normally and
        // only the write fails.
        switch (c.fault) {
        case Fault::refuseOpen: faults->refuseOpen = true; break;
        case Fault::refuseWrite: faults->refuseWrite = true; break;
        case Fault::localFile: host.setReadOnly("longtap.ini"); break;
        case Fault::driveFile: break;
        case Fault::everyFlush: host.failReplaces(platform::FileReplace::notFlushed); break;
        }
        // Clearing the journal makes written() count only what the click sends.
        padlink->clearJournal();
        return w;
    }
};

TEST_F(ApplyFailures, OneBoxNamesWhatWasNotWrittenAndTheRestIsWrittenAsEver) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // form.reset() drops the previous case's window so each case opens a new one.
        form.reset();
        TForm1& w = shownWith(c);
        const std::size_t m = host.mark();
        w.Button7->click();

        const Strings a000 = factoryWrites(0xA000), a200 = factoryWrites(0xA200);
        EXPECT_EQ(written(0xA000), Strings(a000.begin(), a000.begin() + c.a000));
        EXPECT_EQ(written(0xA200), Strings(a200.begin(), a200.begin() + c.a200));
        // Exactly one box per click, however many things failed.
        ASSERT_EQ(host.boxes(m).size(), 1u);
        EXPECT_EQ(host.boxes(m)[0].text, c.box);
        EXPECT_EQ(host.boxes(m)[0].caption, "Tormalin USB Dual Touch Manager");
        EXPECT_EQ(host.boxes(m)[0].buttons, platform::boxOk);
        for (const std::string& file : c.oldFiles)
            EXPECT_EQ(host.readFile(file), oldLine) << file;
        // No temporary file is left beside either settings file and no library stays open,
        // whichever step failed.
        EXPECT_TRUE(host.leftoverTemporaries("longtap.ini").empty());
        EXPECT_TRUE(host.leftoverTemporaries("c:\\longtap.ini").empty());
        EXPECT_EQ(host.openLibraries(), 0);
        // The window and both buttons are usable again after the box.
        EXPECT_TRUE(w.enabled());
        EXPECT_TRUE(w.Button3->enabled());
        EXPECT_TRUE(w.Button7->enabled());
    }
}

TEST_F(ApplyFailures, OkKeepsTheWindowOpenWithTheEdits) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        TForm1& w = shownWith(c);
        // Edit1 feeds m_touch[0].freq, so both are checked to keep the user's 7 after the failed
        // OK.
        w.Edit1->setText("7");
        const std::size_t m = host.mark();
        w.Button3->click();
        EXPECT_TRUE(w.visible());
        EXPECT_EQ(host.boxes(m).size(), 1u);
        EXPECT_EQ(w.Edit1->text(), "7");
        EXPECT_EQ(w.m_touch[0].freq, 7);
    }
}

// With every write succeeding the same click shows no box and hides the window.
TEST_F(ApplyFailures, WhenEverythingIsWrittenNoBoxAndOkCloses) {
    plugIn(bankOf({0xA000, 0xA200}));
    TForm1& w = open();
    w.show();
    const std::size_t m = host.mark();
    w.Button3->click();
    EXPECT_TRUE(host.boxes(m).empty());
    EXPECT_FALSE(w.visible());

    // Debug mode sends nothing on purpose: nothing to report either.
    form.reset();
    dbg_f = 1;
    TForm1& debug = open();
    debug.show();
    const std::size_t n = host.mark();
    debug.Button3->click();
    EXPECT_TRUE(host.boxes(n).empty());
    EXPECT_FALSE(debug.visible());
}

}  // namespace

}  // namespace touchman
