// The long-press settings line as its readers take it: the hook library at its load and at
// each press, the launcher at its start and at a press, and the manager at its start, whose
// Apply writes a line that the hook library must read back as the manager meant it.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/cmdbuf.h"
#include "common/launcher.h"
#include "common/longpress_file.h"
#include "longtap/auto_launcher.h"
#include "longtap/hook.h"
#include "manager/flags.h"
#include "manager/main_form.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/terminal.h"
#include "tests/unit/longtap_fake_hook_host.h"

namespace {

using fuzz::check;

bool sameDelays(const LongPressDelays& a, const LongPressDelays& b) {
    return a.dly == b.dly && a.dlz == b.dlz;
}

// What the hook library takes from the file's text, checked against what it then does
// with a press held longer than any delay.
LongPressDelays hookReads(const std::string& text) {
    longtap::FakeHookHost host;
    host.settings = text;
    host.launcherTitleShown = launcherTitle;
    longtap::Hook hook(host);
    hook.attach(0x10, host.thread);
    const LongPressDelays loaded = hook.delays();
    check(loaded.dly == 0 || (loaded.dly >= 4 && loaded.dly <= 15), "hook dly in 0, 4 to 15");
    check(loaded.dlz >= 0 && loaded.dlz <= 3, "hook dlz in 0 to 3");

    hook.mouse(0, longtap::wmLButtonDown, 0, 7);
    check(sameDelays(hook.delays(), loaded), "a press reads the file as the load did");
    host.now += 20;
    hook.mouse(0, longtap::wmLButtonUp, 0, 7);
    bool posted = false, clicked = false;
    for (const std::string& e : host.events) {
        posted = posted || e.rfind("post ", 0) == 0;
        clicked = clicked || e.rfind("mouse_event ", 0) == 0;
    }
    check(posted == (loaded.dly != 0), "a long press is reported exactly when dly is on");
    check(clicked == (loaded.dly == 0 && loaded.dlz != 0), "right click only for dlz alone");
    return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const LongPressDelays hook = hookReads(text);

    support::Terminal t;
    t.host.addRegKey(platform::RegRoot::CurrentUser, "Control Panel\\Cursors");
    t.host.writeFile(longPressFile, text);
    t.host.writeFile(longPressLocalFile, text);
    fuzz::DebugLog log(t.host, "\\touchman.log");
    check(longtap::hookAtStart() == (hook.dly != 0 || hook.dlz != 0),
          "the launcher reads the file as the hook library does");
    {
        // A press beyond the 1024-pixel primary monitor: the second display's controller
        // or a beep, never the first panel's.
        longtap::Launcher launcher("");
        const std::size_t mark = t.host.mark();
        launcher.onMessage(msgLongPress, hookWParam, 5000);
        const std::vector<platform::RunCall> runs = t.host.runs(mark);
        check(runs.empty() ? t.host.beeps(mark).size() == 1
                           : runs.size() == 1 &&
                                 runs[0].commandLine == "\"C:\\TOUCH\\touchcal.exe\" -i -8 -2",
              "the second display's press starts its own controller's calibrator or beeps");
    }

    touchman::dbg_f = touchman::date_f = touchman::nodrv2_f = 0;
    std::memset(cmdBuf, 0, sizeof cmdBuf);
    auto w = std::make_unique<touchman::TForm1>();
    check(w->m_actm == 0, "Touch_to_Calibrate starts off");
    check(w->m_abtm == 0 || w->m_abtm == hook.dlz, "the manager takes dlz 1 to 3 as the hook");
    w->show();
    w->Button7Click();  // Apply
    const LongPressDelays back = hookReads(t.host.readFile(longPressFile));
    check(back.dly == w->m_actm && back.dlz == w->m_abtm,
          "the hook library reads the manager's line as the manager meant it");
    check(t.host.readFile(longPressLocalFile) == t.host.readFile(longPressFile),
          "both files get the same line");
    return 0;
}
