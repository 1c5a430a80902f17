// The calibrator and the manager at the display's setting of 96, 120 and 144 dots per inch,
// which Wine takes from the registry value LogPixels when a program starts: positions, sizes
// and fonts follow it, and no label cuts its text.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "tests/e2e/manager_fixture.h"
#include "ui/win32/robot_protocol.h"

namespace {

const std::string touchcalExe = robot::windowsPath(KIT_DIST_DIR "/touchcal.exe");
const std::string appTitle = "Tormalin Touch Screen Calibrator";
constexpr int startTimeoutMs = 20000;

// The display's setting for the programs started from now on.
void setDisplayDpi(DWORD dpi) {
    // Creates the key if it is missing and stores dpi as a four-byte DWORD. Only programs started
    // afterwards read it, so each case sets it before start. An ASSERT failure here leaves this
    // helper only, not the test.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0,
                              KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                             sizeof dpi),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// Reads other programs' windows in their own pixels: a thread that is not aware of the
// setting would see them scaled to 96 dpi.
void measureInScreenPixels() {
    using SetContext = HANDLE(WINAPI*)(HANDLE);
    // Looked up by name at run time. SetUp calls this, so every GetWindowRect and GetClientRect on
    // the test thread reports physical pixels, which the expected boxes are written in.
    const auto set = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("user32.dll"), "SetThreadDpiAwarenessContext")));
    ASSERT_NE(set, nullptr);
    set(reinterpret_cast<HANDLE>(-3));  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE
}

// A client rectangle starts at 0,0, so right and bottom are the width and height, as in "537x348".
std::string clientSize(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return std::to_string(r.right) + "x" + std::to_string(r.bottom);
}

// "left,top widthxheight" in the client area of window.
std::string boxIn(HWND window, HWND control) {
    // MapWindowPoints with a count of 2 converts both corners of the RECT in place, from screen
    // coordinates to the window's client coordinates.
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

// Sends the registered message with the control's handle as wParam and returns the form's answer.
// If the form hangs or the 5 s timeout passes, answer keeps its 0.
int ask(HWND form, const wchar_t* message, HWND control) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(form, RegisterWindowMessageW(message), reinterpret_cast<WPARAM>(control),
                        0, SMTO_ABORTIFHUNG, 5000, &answer);
    return static_cast<int>(answer);
}

int fontOf(HWND form, HWND control) {
    return ask(form, ui::robot_protocol::fontHeightMessage, control);
}

// font and textWidth are the form's answers for one label; width is the label's client width,
// which textWidth must not exceed.
struct LabelMeasure {
    int font, textWidth, width;
};

// EnumChildWindows callback: list points at the caller's vector, and returning TRUE keeps the walk
// going over every descendant.
BOOL CALLBACK addChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

// Every label of the window, shown or not, by name.
std::map<std::string, LabelMeasure> labelsOf(HWND form) {
    std::vector<HWND> all;
    EnumChildWindows(form, addChild, reinterpret_cast<LPARAM>(&all));
    std::map<std::string, LabelMeasure> labels;
    for (HWND c : all) {
        char cls[32] = "";
        GetClassNameA(c, cls, sizeof cls);
        // Class names compare without case, and everything but a Static control is skipped. Labels
        // are keyed by controlName, so two labels sharing a name keep only the last.
        if (lstrcmpiA(cls, "Static") != 0)
            continue;
        RECT r{};
        GetClientRect(c, &r);
        labels[robot::controlName(c)] = {
            fontOf(form, c), ask(form, ui::robot_protocol::textWidthMessage, c),
            static_cast<int>(r.right)};
    }
    return labels;
}

class DpiE2E : public ProgramTest {
protected:
    void SetUp() override { measureInScreenPixels(); }
    // Puts the prefix back to 96 dpi after each test, so programs started by later tests come up
    // at the default.
    void TearDown() override { setDisplayDpi(96); }
};

TEST_F(DpiE2E, CalibratorIsLaidOutFor120DpiAndScaledToTheDisplay) {
    struct Case {
        DWORD dpi;
        std::string client, label1, label2, button1, button2;
        int labelFont, label2Font, buttonFont;
        std::string notice;
        int noticeFont;
    };
    // The 120 row is the design; the others scale it by dpi/120 and round. For example, width 537
    // × 96/120 = 429.6 → 430, and 537 × 144/120 = 644.4 → 644.
    const Case cases[] = {
        {96, "430x278", "0,51 430x33", "0,96 430x39", "122,33 186x109", "161,179 110x78", 16,
         14, 16, "560,502 160x20", 16},
        {120, "537x348", "0,64 537x41", "0,120 537x49", "153,41 232x136", "201,224 137x97", 20,
         17, 20, "540,499 200x25", 20},
        {144, "644x418", "0,77 644x49", "0,144 644x59", "184,49 278x163", "241,269 164x116", 24,
         20, 24, "520,497 240x30", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi");
        prepare("touchcal", {"touchcal.ini"});
        writeFile(state, "pid=a000 version=1,4,2\n");
        setDisplayDpi(c.dpi);
        start(touchcalExe, "", startTimeoutMs);
        EXPECT_EQ(clientSize(form), c.client);
        EXPECT_EQ(boxIn(form, control("Label1")), c.label1);
        EXPECT_EQ(boxIn(form, control("Label2")), c.label2);
        EXPECT_EQ(boxIn(form, control("Button1")), c.button1);
        EXPECT_EQ(boxIn(form, control("Button2")), c.button2);
        EXPECT_EQ(fontOf(form, control("Label1")), c.labelFont);
        EXPECT_EQ(fontOf(form, control("Label2")), c.label2Font);
        EXPECT_EQ(fontOf(form, control("Button1")), c.buttonFont);
        // Screenshots are taken only away from the 120 design setting.
        if (c.dpi != 120)
            robot::screenshot("touchcal-" + std::to_string(c.dpi) + "dpi");

        robot::click(control("Button1"));
        // Button1 opens the about box, a TAboutBox window with the same title in the same process.
        HWND box = program->window("TAboutBox", appTitle, startTimeoutMs);
        ASSERT_NE(box, nullptr);
        HWND notice = robot::findControl(box, "Label3");
        ASSERT_TRUE(robot::waitUntil([&] { return robot::visible(notice); }));
        EXPECT_EQ(boxIn(box, notice), c.notice);
        EXPECT_EQ(fontOf(box, notice), c.noticeFont);
        // The target picture is screen pixels at every setting.
        EXPECT_EQ(boxIn(box, robot::findControl(box, "Image1")).substr(
                      boxIn(box, robot::findControl(box, "Image1")).find(' ')),
                  " 64x64");
        if (c.dpi != 120) {
            ASSERT_TRUE(robot::painted(box));
            robot::screenshot("touchcal-targets-" + std::to_string(c.dpi) + "dpi");
        }
        // Character 27 is Escape, which closes the box. Waiting for the form to be enabled and
        // visible again keeps finishWith from clicking a button that is still disabled.
        robot::typeChar(box, 27);
        ASSERT_TRUE(robot::waitUntil([&] { return robot::enabled(form) && robot::visible(form); }));
        finishWith("Button2");
    }
}

TEST_F(DpiE2E, ManagerAt144DpiIsOneAndAHalfTimesItsSizeAt96AndCutsNoLabel) {
    struct Run {
        DWORD dpi;
        std::string client;
        int formFont, topicFont, headingFont;
    };
    const Run runs[] = {{96, "939x589", 13, 18, 24}, {144, "1409x884", 20, 27, 36}};
    // Each run's label measures, keyed by dpi; they are compared only after both runs have closed
    // the manager.
    std::map<DWORD, std::map<std::string, LabelMeasure>> labels;
    for (const Run& r : runs) {
        SCOPED_TRACE(std::to_string(r.dpi) + " dpi");
        prepare("touchman", {"touchman.ini", "longtap.ini"});
        setDisplayDpi(r.dpi);
        start(manager_e2e::touchmanExe, "-d", manager_e2e::startTimeoutMs);
        EXPECT_EQ(clientSize(form), r.client);
        EXPECT_EQ(fontOf(form, control("Button3")), r.formFont);
        EXPECT_EQ(fontOf(form, control("Label13")), r.formFont);
        EXPECT_EQ(fontOf(form, control("Label14")), r.topicFont);
        EXPECT_EQ(fontOf(form, control("Label26")), r.headingFont);
        labels[r.dpi] = labelsOf(form);
        for (const auto& [name, l] : labels[r.dpi])
            EXPECT_LE(l.textWidth, l.width) << name << " cuts its text";
        robot::screenshot("touchman-" + std::to_string(r.dpi) + "dpi");
        finishWith("Button2");
    }
    ASSERT_FALSE(labels[96].empty());
    // Both runs must find the same set of labels, or the lookups below would create zeroed entries
    // for missing names.
    ASSERT_EQ(labels[144].size(), labels[96].size());
    for (const auto& [name, at96] : labels[96]) {
        const LabelMeasure& at144 = labels[144][name];
        // At 144 dpi each value is 1.5 times its 96 value, rounded up. Font 13 gives 13·3+1 = 40,
        // halved 20; font 18 gives 54, halved 27.
        EXPECT_EQ(at144.font * 2, at96.font * 3 + (at96.font % 2)) << name;
        EXPECT_EQ(at144.width * 2, at96.width * 3 + (at96.width % 2)) << name;
    }
}

}  // namespace
