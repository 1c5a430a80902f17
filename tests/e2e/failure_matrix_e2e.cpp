// Every window program of the kit, and the launcher, under each fault a terminal can have:
// no device library or one without an entry, a controller that refuses, caption and
// settings files that are missing, empty, oversized or binary, and registry values of the
// wrong type. Each row states how the program ends, the message boxes it shows (a watcher
// closes every box of the process and keeps what it said) and every command that reached
// the virtual controller.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/launcher.h"
#include "tests/e2e/manager_fixture.h"
#include "tests/e2e/program_fixture.h"

namespace {

using manager_e2e::hidA200;
using manager_e2e::hidusbEnum;
using manager_e2e::usbA200;
using Strings = std::vector<std::string>;

// Delay file in C:'s root that the manager and launcher read. run writes "0,0,40960,43008\n"
// before each row, and resetMachine clears its read-only flag and deletes it.
const char* const settingsFile = "C:\\longtap.ini";
// The manager's log and the launcher's; resetMachine deletes both, so a row reads only its own
// run.
const char* const managerLog = "C:\\touchman.log";
const char* const launcherLog = "C:\\longtap.exe.log";
// resetMachine deletes this whole key, so the Parameters subkey below, where SwapTch and MirrorTch
// are planted, goes with it.
const char* const driverKey = "SYSTEM\\CurrentControlSet\\Services\\padfilt2";
const char* const paramKey = "SYSTEM\\CurrentControlSet\\Services\\padfilt2\\Parameters";
const char* const cursorsKey = "Control Panel\\Cursors";
// Instance keys under the bus ids from manager_fixture. The USB one's ParentIdPrefix "7&2B3C&0"
// matches the start of the HID instance's last part, which registerSecondTouch relies on.
const std::string usbInstance = std::string(usbA200) + "\\6&1A2B&0&1";
const std::string hidInstance = std::string(hidA200) + "\\7&2B3C&0&0000";
// Bounds both the wait for a window and the wait for the program to end.
constexpr int windowTimeoutMs = 40000;

// ---- What the programs are given -----------------------------------------------------

enum class Kind { manager, calibrator, edgeTool, launcher };
// kind picks how run drives the program and which design caption applies; exe is the file name
// under the dist folder.
struct Tool {
    Kind kind;
    const char* exe;
};
// One Tool per program; rows point at these, so they share kind and exe.
const Tool touchman{Kind::manager, "touchman.exe"};
const Tool touchcal{Kind::calibrator, "touchcal.exe"};
const Tool touchacc{Kind::edgeTool, "touchacc.exe"};
const Tool longtap{Kind::launcher, "longtap.exe"};

// Caption and settings file contents.
const std::string oversizedLine = [] {
    // 300 letters running A to Z over and over; rows expect a caption made of only its first 254.
    std::string s;
    for (int i = 0; i < 300; ++i) s += static_cast<char>('A' + i % 26);
    return s;
}();
// The first bytes of a Windows program, as a file copied under the wrong name starts.
const std::string binaryBytes("MZ\x90\x00\x03\x00\x00\x00\x04\x00\x00\x00\xff\xff\x00\x00"
                              "\xb8\x00\x1a\x0d\x0a\x07\x80\xfe",
                              24);
// "0,2,..." with each of the two delays spelt in 60000 digits, then 64 KiB more.
const std::string oversizedDelays = std::string(60000, '0') + "," + std::string(59999, '0') +
                                    "2,40960,43008\n" + std::string(65536, '7') + "\n";

// The launcher has no window and falls through to an empty caption.
std::string designCaption(Kind k) {
    switch (k) {
    case Kind::manager: return " Tormalin USB Dual-Touch Manager   v1.01";
    case Kind::calibrator: return "  Tormalin USB Touch Calibration Utility   v1.04";
    case Kind::edgeTool: return " Tormalin USB Touch Edge Acceleration Tool   v.1.01";
    case Kind::launcher: break;
    }
    return {};
}

void putValue(HKEY root, const std::string& key, const char* name, DWORD type,
              const std::string& data) {
    // Creates the key path as needed. Strings get one NUL appended; a REG_MULTI_SZ caller ends its
    // last string with its own NUL, so the list ends in two. Other types, REG_BINARY text
    // included, are stored byte for byte with no terminator.
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr),
              ERROR_SUCCESS) << key;
    const std::string bytes = type == REG_SZ || type == REG_MULTI_SZ ? data + '\0' : data;
    EXPECT_EQ(RegSetValueExA(k, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(k);
}

// The number 1 as four little-endian bytes, stored both as a REG_DWORD and as a REG_BINARY of the
// same bytes.
const std::string dwordOne("\x01\x00\x00\x00", 4);

// The registry of a controller 0xA200 on the USB bus with its filter driver; `change` then
// gives one of its values another type.
void registerSecondTouch(const std::function<void()>& change = nullptr) {
    // Enum value "0" names the USB instance, whose ParentIdPrefix starts the HID instance's name.
    // That instance carries the description and padfilt2 as its upper filter. change runs last, so
    // it overwrites or deletes one of these values.
    putValue(HKEY_LOCAL_MACHINE, hidusbEnum, "0", REG_SZ, "USB\\VID_7B94&PID_A200\\6&1A2B&0&1");
    putValue(HKEY_LOCAL_MACHINE, usbInstance, "ParentIdPrefix", REG_SZ, "7&2B3C&0");
    putValue(HKEY_LOCAL_MACHINE, hidInstance, "DeviceDesc", REG_SZ, "Tormalin USB Touch Screen");
    putValue(HKEY_LOCAL_MACHINE, hidInstance, "UpperFilters", REG_MULTI_SZ,
             std::string("padfilt2") + '\0');
    if (change)
        change();
}

// ---- What the rows check -------------------------------------------------------------

// The program's window while it runs, or only its folder once it has ended.
struct View {
    // form stays null for rows without a finish button and for after checks, which get only dir.
    HWND form = nullptr;
    std::string dir;

    HWND control(const char* name) const {
        // EXPECT, not ASSERT: a missing control is recorded as a failure, and the null handle goes
        // on to the robot call.
        HWND h = robot::findControl(form, name);
        EXPECT_NE(h, nullptr) << name;
        return h;
    }
    std::string text(const char* name) const { return robot::text(control(name)); }
    bool checked(const char* name) const { return robot::checked(control(name)); }
    bool enabled(const char* name) const { return robot::enabled(control(name)); }
    void click(const char* name) const { robot::click(control(name)); }
    std::string caption() const { return robot::text(form); }
    // Number of tabs in PageControl1, asked with TCM_GETITEMCOUNT.
    int tabs() const {
        return static_cast<int>(SendMessageA(control("PageControl1"), TCM_GETITEMCOUNT, 0, 0));
    }
};
using Check = std::function<void(const View&)>;

// Filled with C++20 designated initializers, which must name fields in this declaration order. Any
// field left out takes the default given here.
struct Row {
    const char* name;  // also the working folder's
    const Tool* tool;
    const char* args = "";
    // nullptr: the kit's own library beside the program; "": none anywhere the program
    // looks; otherwise the variant that lacks this entry, beside a copy of the program.
    const char* library = nullptr;
    // Written to the simulator's state file before launch, one controller per line; "" leaves the
    // file empty.
    const char* state = "";
    // Runs with the working folder after any program and library copy and before launch, so it can
    // add files beside them.
    std::function<void(const std::string& dir)> arrange = nullptr;
    Strings boxes = {};  // "caption: text", in the order shown
    // Compared with the exit code once the program has ended; rows that close normally keep 0.
    unsigned exitCode = 0;
    // For windowed rows, nullptr means no window is awaited: the program is expected to end by
    // itself.
    const char* finish = nullptr;  // the button that ends the program; none: it ends by itself
    // check runs only when finish is set, on the settled window; both check and after may be left
    // out.
    Check check = nullptr;         // on the window, before finish
    Strings writes = {};           // the journal's WriteTP lines
    Check after = nullptr;         // once the program has ended
};

// Captures expected by value, so the Check outlives both the argument and the matrix() locals it
// is built from.
Check caption(const std::string& expected) {
    return [expected](const View& v) { EXPECT_EQ(v.caption(), expected); };
}

// Box texts in "caption: text" form, exactly as BoxWatch records them.
const std::string noDevice = "Tormalin Touch Calibrator3: No touch device found!";
const std::string onBoard =
    "Tormalin USB Dual Touch Manager: Error: On Board Touch is not disabled!";
const std::string pidError = "Tormalin USB Dual Touch Manager: Touch PID Error!";
const std::string completed = "Tormalin USB Dual Touch Manager: Operation Completed!";
const std::string nothingSent =
    "Tormalin USB Touch Acceleration Tool: No touch device found, nothing was sent!";

// Command blocks as they appear, hex-encoded, after the pid in the journal's WriteTP lines; each
// is 17 bytes.
const std::string rfwver = "44315f7266777665720000000000000000";
const std::string readedge = "44315f7265616465646765000000000000";
const std::string allmodeopt = "44315f616c6c6d6f64656f707400000000";
const std::string readcav = "44315f7265616463617600000000000000";
const std::string swcancel = "44315f737763616e63656c202020202020";
const std::string calibrst = "44315f63616c6962727374202020202020";

// The manager's reads of a controller with firmware 4.0.0; the compensations too, which
// Apply writes back unchanged.
Strings managerReads(const std::string& pid) {
    // Order matters: the journal lines are compared as a sequence, and these four follow the
    // manager's start-up for one controller.
    return {"WriteTP " + pid + " " + rfwver, "WriteTP " + pid + " " + readedge,
            "WriteTP " + pid + " " + readcav, "WriteTP " + pid + " " + allmodeopt};
}

// The manager opened but found no controller it could read.
void noTouchTab(const View& v) {
    // The caption stays the design one with nothing appended, and PageControl1 holds no tab.
    EXPECT_EQ(v.caption(), designCaption(Kind::manager));
    EXPECT_EQ(v.tabs(), 0);
}

// The manager's window on the long-press delay that it read from "longtap.ini".
Check rightButtonDelay(bool on, const char* delay) {
    // CheckBox8 shows whether the delay is on and Edit9 shows its text; every file fault here
    // expects off and "0".
    return [on, delay](const View& v) {
        EXPECT_EQ(v.checked("CheckBox8"), on);
        EXPECT_EQ(v.text("Edit9"), delay);
    };
}

// "Install Driver" is offered exactly when the second controller counts as without driver.
Check installOffered(bool offered) {
    // Both tabs must be present, and Button11 and BitBtn2 must agree, enabled only when the
    // install is offered.
    return [offered](const View& v) {
        EXPECT_EQ(v.tabs(), 2);
        EXPECT_EQ(v.enabled("Button11"), offered);
        EXPECT_EQ(v.enabled("BitBtn2"), offered);
    };
}

// A file the manager must not have changed.
Check settingsFileHolds(const std::string& content) {
    // Checked after the program ends: the file must still hold, byte for byte, what the row wrote,
    // and no C:\longtap.xxx may be left behind.
    return [content](const View&) {
        EXPECT_EQ(readAll(settingsFile), content);
        EXPECT_EQ(GetFileAttributesA("C:\\longtap.xxx"), INVALID_FILE_ATTRIBUTES);
    };
}

// The calibrator: Start only beeps when no controller is bound.
void startOnlyBeeps(const View& v) {
    // Start is clicked. The button staying visible and enabled, and the form staying enabled, mean
    // that no other window took over.
    v.click("Button1");
    EXPECT_TRUE(robot::visible(v.control("Button1")));
    EXPECT_TRUE(v.enabled("Button1"));
    EXPECT_TRUE(robot::enabled(v.form));
}

// The edge tool unbound: the defaults show, and OK says that nothing was sent and keeps the
// window.
void edgeDefaults(const View& v) {
    EXPECT_EQ(v.caption(), designCaption(Kind::edgeTool) + ".??");
    EXPECT_EQ(v.text("Edit1"), "50");
    EXPECT_FALSE(v.checked("CheckBox1"));
    v.click("Button1");
    EXPECT_TRUE(robot::visible(v.form));
}

// The launcher's own log: what it read from "c:\longtap.ini" and its hook calls.
Check launcherCalls(const Strings& expected) {
    // Keeps, in order, the log lines that begin with a space and mention dly= or Hook()=;
    // everything else the launcher logs is ignored.
    return [expected](const View&) {
        Strings calls;
        for (const std::string& line : fileLines(launcherLog, " "))
            if (line.find("dly=") != std::string::npos || line.find("Hook()=") != std::string::npos)
                calls.push_back(line);
        EXPECT_EQ(calls, expected);
    };
}

// Each line must occur exactly once among the log lines starting with it.
Check managerLogHas(const Strings& lines) {
    return [lines](const View&) {
        for (const std::string& line : lines)
            EXPECT_EQ(fileLines(managerLog, line).size(), 1u) << line;
    };
}

// Writes the delay file in C:'s root, replacing whatever is there.
void writeSettings(const std::string& content) { writeFile(settingsFile, content); }

std::vector<Row> matrix() {
    // pair and none are state contents shared by many rows; none still lists a000 but marks it
    // absent.
    const char* pair = "pid=a000\npid=a800\n";  // the pair the manager refuses
    const char* none = "pid=a000 faults=absent\n";
    // Design captions the caption rows build on, such as cal + ".14" for firmware 1,4,2.
    const std::string manager = designCaption(Kind::manager);
    const std::string cal = designCaption(Kind::calibrator);
    const std::string acc = designCaption(Kind::edgeTool);
    // Both return arrange steps that write a file into the row's own folder, capturing name and
    // content by value; localDelays always writes longtap.ini.
    const auto file = [](const char* name, std::string content) {
        return [name, content](const std::string& dir) { writeFile(dir + "\\" + name, content); };
    };
    const auto localDelays = [](std::string content) {
        return [content](const std::string& dir) { writeFile(dir + "\\longtap.ini", content); };
    };
    // Empties C:\touchman.log before the registry change, so managerLogHas reads only lines from
    // this run.
    const auto withLog = [](std::function<void()> registry) {
        return [registry](const std::string&) {
            writeFile(managerLog, "");
            registry();
        };
    };
    // a000's reads followed by a200's, the journal order for two controllers.
    Strings bothReads = managerReads("a000");
    for (const std::string& w : managerReads("a200"))
        bothReads.push_back(w);
    // Captures cal by copy: the calibrator kept its design caption, and Start only beeps.
    const Check calibratorUnbound = [cal](const View& v) {
        EXPECT_EQ(v.caption(), cal);
        startOnlyBeeps(v);
    };
    // The two spaces after "program" and the newline are part of the expected text, which is
    // compared exactly.
    const std::string rights =
        "Tormalin Touch Manager: Please rerun this program  by right clicking the program "
        "icon,\n and choosing \"Run as administrator\". (1, 1)";

    return {
        // touchman: the library. Only the probe's three entries decide the refusal of both
        // primary controllers; without one of them start-up goes on and finds nothing.
        {.name = "touchman-no-library", .tool = &touchman, .library = "", .state = pair,
         .finish = "Button2", .check = noTouchTab},
        {.name = "touchman-no-OpenPadlink", .tool = &touchman, .library = "OpenPadlink",
         .state = pair, .finish = "Button2", .check = noTouchTab},
        {.name = "touchman-no-ClosePadlink", .tool = &touchman, .library = "ClosePadlink",
         .state = pair, .finish = "Button2", .check = noTouchTab},
        {.name = "touchman-no-SetID", .tool = &touchman, .library = "SetID", .state = pair,
         .finish = "Button2", .check = noTouchTab},
        {.name = "touchman-no-WriteTP-pair", .tool = &touchman, .library = "WriteTP",
         .state = pair, .boxes = {onBoard}, .exitCode = 2},
        {.name = "touchman-no-ReadTP-pair", .tool = &touchman, .library = "ReadTP",
         .state = pair, .boxes = {onBoard}, .exitCode = 2},
        {.name = "touchman-no-WriteTP", .tool = &touchman, .library = "WriteTP",
         .state = "pid=a000\n", .finish = "Button2", .check = noTouchTab},
        {.name = "touchman-no-ReadTP", .tool = &touchman, .library = "ReadTP",
         .state = "pid=a000\n", .finish = "Button2", .check = noTouchTab},
        // touchman: the controllers. A refusing one counts as absent for both tests.
        {.name = "touchman-refuse-open", .tool = &touchman,
         .state = "pid=a000 faults=refuse-open\npid=a800\n", .finish = "Button2",
         .check = [](const View& v) {
             // With a000 refusing to open, only a800 is left: one tab named Touch Setting, reading
             // firmware 4.0.0 as "V.400".
             EXPECT_EQ(v.tabs(), 1);
             EXPECT_EQ(v.text("TabSheet2"), "Touch Setting");
             EXPECT_EQ(v.text("Label12"), "Firmware:  V.400");
             EXPECT_FALSE(v.enabled("CheckBox4"));  // 0xA800 has no Touch_to_Calibrate
         },
         .writes = managerReads("a800")},
        {.name = "touchman-refuse-open-secondary", .tool = &touchman,
         .state = "pid=a200\npid=aa00 faults=refuse-open\n", .finish = "Button2",
         .check = [](const View& v) { EXPECT_EQ(v.text("Label12"), "Firmware:  V.400"); },
         .writes = managerReads("a200")},
        {.name = "touchman-bad-version", .tool = &touchman,
         .state = "pid=a000 version=3,9,5 faults=bad-version\n", .finish = "Button2",
         .check = [](const View& v) {
             // One tab, the raw number in Label12 and CheckBox17 hidden. The journal shows that
             // nothing after the version read reaches the controller.
             EXPECT_EQ(v.tabs(), 1);
             EXPECT_EQ(v.text("Label12"), "Firmware:  V.1020118");
             EXPECT_FALSE(robot::visible(v.control("CheckBox17")));
         },
         .writes = {"WriteTP a000 " + rfwver}},
        {.name = "touchman-bad-version-secondaries", .tool = &touchman,
         .state = "pid=a200 faults=bad-version\npid=aa00\n", .boxes = {pidError},
         .exitCode = 3},
        // touchman: the caption file.
        {.name = "touchman-caption-missing", .tool = &touchman, .state = none,
         .finish = "Button2", .check = caption(manager)},
        {.name = "touchman-caption-empty", .tool = &touchman, .state = none,
         .arrange = file("touchman.ini", ""), .finish = "Button2", .check = caption(manager)},
        {.name = "touchman-caption-oversized", .tool = &touchman, .state = none,
         .arrange = file("touchman.ini", oversizedLine + "\r\nsecond\r\n"), .finish = "Button2",
         .check = caption(oversizedLine.substr(0, 254))},
        {.name = "touchman-caption-binary", .tool = &touchman, .state = none,
         .arrange = file("touchman.ini", binaryBytes), .finish = "Button2",
         .check = caption("MZ")},
        // touchman: "longtap.ini" in its folder, read for the delays.
        {.name = "touchman-delays-missing", .tool = &touchman, .state = none,
         .finish = "Button2", .check = rightButtonDelay(false, "0")},
        {.name = "touchman-delays-empty", .tool = &touchman, .state = none,
         .arrange = localDelays(""), .finish = "Button2", .check = rightButtonDelay(false, "0")},
        // Far larger than a long-press file can be: read as no file.
        {.name = "touchman-delays-oversized", .tool = &touchman, .state = none,
         .arrange = localDelays(oversizedDelays), .finish = "Button2",
         .check = rightButtonDelay(false, "0")},
        {.name = "touchman-delays-binary", .tool = &touchman, .state = none,
         .arrange = localDelays(binaryBytes), .finish = "Button2",
         .check = rightButtonDelay(false, "0")},
        // touchman: "c:\longtap.ini", only tested and, when missing, created.
        {.name = "touchman-settings-missing", .tool = &touchman, .state = none,
         .arrange = [](const std::string&) { DeleteFileA(settingsFile); }, .finish = "Button2",
         .after = settingsFileHolds("0,0,40960,43008\r\n")},
        {.name = "touchman-settings-empty", .tool = &touchman, .state = none,
         .arrange = [](const std::string&) { writeSettings(""); }, .finish = "Button2",
         .after = settingsFileHolds("")},
        {.name = "touchman-settings-oversized", .tool = &touchman, .state = none,
         .arrange = [=](const std::string&) { writeSettings(oversizedDelays); },
         .finish = "Button2", .after = settingsFileHolds(oversizedDelays)},
        {.name = "touchman-settings-binary", .tool = &touchman, .state = none,
         .arrange = [](const std::string&) { writeSettings(binaryBytes); }, .finish = "Button2",
         .after = settingsFileHolds(binaryBytes)},
        {.name = "touchman-settings-read-only", .tool = &touchman, .state = none,
         .arrange = [](const std::string&) {
             // A newline-terminated file marked read-only; the manager refuses with the rights box
             // and ends with code 1.
             writeSettings("0,2,40960,43008\n");
             SetFileAttributesA(settingsFile, FILE_ATTRIBUTE_READONLY);
         },
         // Refused before the rename test. (Wine lets its root user truncate the file,
         // which Windows refuses, so its content is not checked.)
         .boxes = {rights}, .exitCode = 1,
         .after = [](const View&) {
             EXPECT_EQ(GetFileAttributesA("C:\\longtap.xxx"), INVALID_FILE_ATTRIBUTES);
         }},
        // touchman: registry values of the wrong type are taken as missing.
        {.name = "touchman-swap-as-text", .tool = &touchman, .state = none,
         .arrange = withLog([] { putValue(HKEY_LOCAL_MACHINE, paramKey, "SwapTch", REG_SZ, "1"); }),
         .finish = "Button2",
         .after = managerLogHas({" error in getreg(SwapTch) ", " out getreg(SwapTch)=0 "})},
        {.name = "touchman-mirror-as-binary", .tool = &touchman, .state = "pid=a000\n",
         .arrange = [](const std::string&) {
             // Four bytes of 1, but stored as REG_BINARY. The check clicks BitBtn17, which brings
             // the completed box and sends one command after the reads.
             putValue(HKEY_LOCAL_MACHINE, paramKey, "MirrorTch", REG_BINARY, dwordOne);
         },
         .boxes = {completed}, .finish = "Button2",
         .check = [](const View& v) { v.click("BitBtn17"); },
         // Not mirrored yet, so the mirror is switched on: 0xA1 with 1.
         .writes = [] {
             // Built by a lambda called on the spot: the four reads, then the one mirror command.
             Strings w = managerReads("a000");
             w.push_back("WriteTP a000 44315f62757a6f7074011432a101000000");
             return w;
         }()},
        {.name = "touchman-arrow-as-binary", .tool = &touchman, .state = none,
         .arrange = [](const std::string&) {
             // The Arrow path of the empty cursor, but stored as REG_BINARY. Both buttons must
             // still offer Hide Cursor.
             putValue(HKEY_CURRENT_USER, cursorsKey, "Arrow", REG_BINARY,
                      "%SYSTEMROOT%\\Cursors\\null.cur");
         },
         .finish = "Button2",
         .check = [](const View& v) {
             EXPECT_EQ(v.text("BitBtn1"), "Hide Cursor");
             EXPECT_EQ(v.text("Button5"), "Hide Cursor");
         },
         .after = [](const View& v) {
             // cursor.dat must not exist in the row's folder after the manager has ended.
             EXPECT_EQ(GetFileAttributesA((v.dir + "\\cursor.dat").c_str()),
                       INVALID_FILE_ATTRIBUTES);
         }},
        {.name = "touchman-arrow-as-number", .tool = &touchman, .state = none,
         .arrange = [](const std::string&) {
             // The same 1 stored as a REG_DWORD; only BitBtn1's text is checked.
             putValue(HKEY_CURRENT_USER, cursorsKey, "Arrow", REG_DWORD, dwordOne);
         },
         .finish = "Button2",
         .check = [](const View& v) { EXPECT_EQ(v.text("BitBtn1"), "Hide Cursor"); }},
        // touchman: the driver probe, with a second controller that has its driver.
        {.name = "touchman-enum-with-a-number", .tool = &touchman, .state = "pid=a000\npid=a200\n",
         .arrange = [](const std::string&) {
             // A numeric Count beside the string "0" in the enum key. With the chain intact,
             // install is not offered.
             putValue(HKEY_LOCAL_MACHINE, hidusbEnum, "Count", REG_DWORD, dwordOne);
             registerSecondTouch();
         },
         .finish = "Button2", .check = installOffered(false),
         .writes = bothReads},
        {.name = "touchman-enum-instance-as-binary", .tool = &touchman,
         .state = "pid=a000\npid=a200\n",
         .arrange = [](const std::string&) {
             // Enum "0" is rewritten as REG_BINARY and the filter value is removed; the row still
             // expects no install offered.
             registerSecondTouch([] {
                 putValue(HKEY_LOCAL_MACHINE, hidusbEnum, "0", REG_BINARY,
                          "USB\\VID_7B94&PID_A200\\6&1A2B&0&1");
                 RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, hidInstance.c_str(), "UpperFilters");
             });
         },
         .finish = "Button2", .check = installOffered(false),
         .writes = bothReads},
        {.name = "touchman-parent-prefix-as-binary", .tool = &touchman,
         .state = "pid=a000\npid=a200\n",
         .arrange = [](const std::string&) {
             // ParentIdPrefix cannot be read as text, and install is offered.
             registerSecondTouch([] {
                 putValue(HKEY_LOCAL_MACHINE, usbInstance, "ParentIdPrefix", REG_BINARY,
                          "7&2B3C&0");
             });
         },
         .finish = "Button2", .check = installOffered(true),
         .writes = bothReads},
        {.name = "touchman-device-desc-as-binary", .tool = &touchman,
         .state = "pid=a000\npid=a200\n",
         .arrange = [](const std::string&) {
             // DeviceDesc is stored as REG_BINARY, and install is offered.
             registerSecondTouch([] {
                 putValue(HKEY_LOCAL_MACHINE, hidInstance, "DeviceDesc", REG_BINARY,
                          "Tormalin USB Touch Screen");
             });
         },
         .finish = "Button2", .check = installOffered(true),
         .writes = bothReads},
        {.name = "touchman-upper-filters-as-number", .tool = &touchman,
         .state = "pid=a000\npid=a200\n",
         .arrange = [](const std::string&) {
             // UpperFilters is a number in place of a string list, and install is not offered.
             registerSecondTouch([] {
                 putValue(HKEY_LOCAL_MACHINE, hidInstance, "UpperFilters", REG_DWORD, dwordOne);
             });
         },
         .finish = "Button2", .check = installOffered(false),
         .writes = bothReads},

        // touchcal, started by hand: the window stays, Start beeps, Exit sends the cancel
        // only where a controller is bound.
        {.name = "touchcal-no-library", .tool = &touchcal, .library = "",
         .state = "pid=a000\n", .finish = "Button2",
         .check = calibratorUnbound},
        {.name = "touchcal-no-OpenPadlink", .tool = &touchcal, .library = "OpenPadlink",
         .state = "pid=a000\n", .finish = "Button2",
         .check = calibratorUnbound},
        {.name = "touchcal-no-WriteTP", .tool = &touchcal, .library = "WriteTP",
         .state = "pid=a000\n", .finish = "Button2",
         .check = calibratorUnbound},
        {.name = "touchcal-no-ReadTP", .tool = &touchcal, .library = "ReadTP",
         .state = "pid=a000\n", .finish = "Button2",
         .check = calibratorUnbound},
        {.name = "touchcal-no-ClosePadlink", .tool = &touchcal, .library = "ClosePadlink",
         .state = "pid=a000\n", .finish = "Button2",
         .check = calibratorUnbound},
        {.name = "touchcal-no-SetID", .tool = &touchcal, .library = "SetID",
         .state = "pid=a000\n", .finish = "Button2",
         .check = calibratorUnbound},
        {.name = "touchcal-refuse-open", .tool = &touchcal,
         .state = "pid=a000 faults=refuse-open\n", .boxes = {noDevice}, .finish = "Button2",
         .check = calibratorUnbound},
        {.name = "touchcal-bad-version", .tool = &touchcal,
         .state = "pid=a000 version=1,4,2 faults=bad-version\n", .finish = "Button2",
         .check = caption(cal + ".00"),
         .writes = {"WriteTP a000 " + rfwver, "WriteTP a000 " + swcancel}},
        {.name = "touchcal-refuse-calibration", .tool = &touchcal,
         .state = "pid=a000 version=1,4,2 faults=refuse-calibration\n", .finish = "Button2",
         .check = [=](const View& v) {
             // Start on a controller that refuses calibration: the form stays enabled and no
             // TAboutBox appears. The journal shows calibrst between the cancels.
             EXPECT_EQ(v.caption(), cal + ".14");
             v.click("Button1");
             EXPECT_TRUE(v.enabled("Button1"));
             EXPECT_TRUE(robot::enabled(v.form));
             EXPECT_EQ(robot::findWindow("TAboutBox", "", 0), nullptr);
         },
         .writes = {"WriteTP a000 " + rfwver, "WriteTP a000 " + swcancel,
                    "WriteTP a000 " + calibrst, "WriteTP a000 " + swcancel,
                    "WriteTP a000 " + swcancel}},
        // touchcal as the manager and the launcher start it: with nothing to calibrate it
        // ends by itself.
        {.name = "touchcal-immediate-no-library", .tool = &touchcal, .args = "-i",
         .library = "", .state = "pid=a000\n"},
        {.name = "touchcal-immediate-no-SetID", .tool = &touchcal, .args = "-i",
         .library = "SetID", .state = "pid=a000\n"},
        {.name = "touchcal-immediate-refuse-open", .tool = &touchcal, .args = "-i",
         .state = "pid=a000 faults=refuse-open\n", .boxes = {noDevice}},
        // touchcal: the caption file.
        {.name = "touchcal-caption-missing", .tool = &touchcal, .state = "pid=a000 version=1,4,2\n",
         .finish = "Button2", .check = caption(cal + ".14"),
         .writes = {"WriteTP a000 " + rfwver, "WriteTP a000 " + swcancel}},
        {.name = "touchcal-caption-empty", .tool = &touchcal, .state = "pid=a000 version=1,4,2\n",
         .arrange = file("touchcal.ini", ""), .finish = "Button2", .check = caption(cal + ".14"),
         .writes = {"WriteTP a000 " + rfwver, "WriteTP a000 " + swcancel}},
        {.name = "touchcal-caption-blank-line", .tool = &touchcal,
         .state = "pid=a000 version=1,4,2\n", .arrange = file("touchcal.ini", "\r\nTill 2\r\n"),
         .finish = "Button2", .check = caption(".14"),
         .writes = {"WriteTP a000 " + rfwver, "WriteTP a000 " + swcancel}},
        {.name = "touchcal-caption-oversized", .tool = &touchcal,
         .state = "pid=a000 version=1,4,2\n", .arrange = file("touchcal.ini", oversizedLine),
         .finish = "Button2", .check = caption(oversizedLine.substr(0, 254) + ".14"),
         .writes = {"WriteTP a000 " + rfwver, "WriteTP a000 " + swcancel}},
        {.name = "touchcal-caption-binary", .tool = &touchcal, .state = "pid=a000 version=1,4,2\n",
         .arrange = file("touchcal.ini", binaryBytes), .finish = "Button2",
         .check = caption("MZ.14"),
         .writes = {"WriteTP a000 " + rfwver, "WriteTP a000 " + swcancel}},

        // touchacc: unbound, it shows the defaults, and OK sends nothing and says so.
        {.name = "touchacc-no-library", .tool = &touchacc, .library = "", .state = "pid=a000\n",
         .boxes = {nothingSent},
         .finish = "Button2", .check = edgeDefaults},
        {.name = "touchacc-no-OpenPadlink", .tool = &touchacc, .library = "OpenPadlink",
         .state = "pid=a000\n", .boxes = {nothingSent},
         .finish = "Button2", .check = edgeDefaults},
        {.name = "touchacc-no-WriteTP", .tool = &touchacc, .library = "WriteTP",
         .state = "pid=a000\n", .boxes = {nothingSent},
         .finish = "Button2", .check = edgeDefaults},
        {.name = "touchacc-no-ReadTP", .tool = &touchacc, .library = "ReadTP",
         .state = "pid=a000\n", .boxes = {nothingSent},
         .finish = "Button2", .check = edgeDefaults},
        {.name = "touchacc-no-ClosePadlink", .tool = &touchacc, .library = "ClosePadlink",
         .state = "pid=a000\n", .boxes = {nothingSent},
         .finish = "Button2", .check = edgeDefaults},
        {.name = "touchacc-no-SetID", .tool = &touchacc, .library = "SetID",
         .state = "pid=a000\n", .boxes = {nothingSent},
         .finish = "Button2", .check = edgeDefaults},
        {.name = "touchacc-refuse-open", .tool = &touchacc,
         .state = "pid=a000 faults=refuse-open\n", .boxes = {nothingSent},
         .finish = "Button2", .check = edgeDefaults},
        // A controller that refuses the first command: OK names it, and nothing after it goes.
        {.name = "touchacc-refuse-write", .tool = &touchacc,
         .state = "pid=a000 faults=refuse-write\n",
         .boxes = {"Tormalin USB Touch Acceleration Tool: The touch device refused D1_setedge, "
                   "the edge settings were not written!"},
         .finish = "Button2",
         .check = [](const View& v) {
             // OK sends the edge block, which the controller refuses; the box names it and the
             // window stays. Only the reads and that one set reach the journal.
             v.click("Button1");
             EXPECT_TRUE(robot::visible(v.form));
         },
         .writes = {"WriteTP a000 " + rfwver, "WriteTP a000 " + readedge, "WriteTP a000 " + readcav,
                    "WriteTP a000 44315f736574656467650032323232" "0000"}},
        {.name = "touchacc-bad-version", .tool = &touchacc,
         .state = "pid=a000 faults=bad-version edge=2 margins=11,22,33,44\n", .finish = "Button2",
         .check = [=](const View& v) {
             EXPECT_EQ(v.caption(), acc + ".0??");
             EXPECT_TRUE(v.checked("CheckBox3"));
             EXPECT_EQ(v.text("Edit3"), "11");
         },
         .writes = {"WriteTP a000 " + rfwver, "WriteTP a000 " + readedge,
                    "WriteTP a000 " + readcav}},
        // touchacc: the caption file.
        {.name = "touchacc-caption-missing", .tool = &touchacc, .state = none,
         .finish = "Button2", .check = caption(acc + ".??")},
        {.name = "touchacc-caption-empty", .tool = &touchacc, .state = none,
         .arrange = file("touchacc.ini", ""), .finish = "Button2", .check = caption(acc + ".??")},
        {.name = "touchacc-caption-oversized", .tool = &touchacc, .state = none,
         .arrange = file("touchacc.ini", oversizedLine + "\n"), .finish = "Button2",
         .check = caption(oversizedLine.substr(0, 254) + ".??")},
        {.name = "touchacc-caption-binary", .tool = &touchacc, .state = none,
         .arrange = file("touchacc.ini", binaryBytes), .finish = "Button2",
         .check = caption("MZ.??")},

        // longtap.exe reads "c:\longtap.ini" at its start: a delay on installs the hook.
        {.name = "longtap-settings-missing", .tool = &longtap, .args = "-v",
         .arrange = [](const std::string&) { DeleteFileA(settingsFile); },
         .after = launcherCalls({})},
        {.name = "longtap-settings-empty", .tool = &longtap, .args = "-v",
         .arrange = [](const std::string&) { writeSettings(""); },
         .after = launcherCalls({" c:\\longtap.ini: dly=0, dlz=0 "})},
        // Read as no file, as the hook library reads it.
        {.name = "longtap-settings-oversized", .tool = &longtap, .args = "-v",
         .arrange = [=](const std::string&) { writeSettings(oversizedDelays); },
         .after = launcherCalls({})},
        {.name = "longtap-settings-binary", .tool = &longtap, .args = "-v",
         .arrange = [](const std::string&) { writeSettings(binaryBytes); },
         .after = launcherCalls({" c:\\longtap.ini: dly=0, dlz=0 "})},
    };
}

// ---- The watcher of message boxes ------------------------------------------------------

// Closes every message box of one process as it appears, with its first button, and keeps
// "caption: text" of each.
class BoxWatch {
public:
    // m_thread is declared last, so the flag, mutex and list are built before the thread starts
    // using them in watch.
    explicit BoxWatch(DWORD processId) : m_thread([this, processId] { watch(processId); }) {}
    // Joins the thread, so it never outlives the members it reads.
    ~BoxWatch() { stop(); }
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

    // Sets the flag, joins the thread and returns a copy of the boxes seen. A second call finds
    // the thread already joined and returns the same list.
    Strings stop() {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

private:
    void watch(DWORD processId) {
        while (!m_stop) {
            // Polls every 20 ms for a dialog-class window of this process, whatever its title;
            // each one found is recorded once and dismissed.
            if (HWND box = robot::findWindow("#32770", "", 0, processId)) {
                const std::string seen =
                    robot::text(box) + ": " + robot::text(GetDlgItem(box, 0xFFFF));
                // Clicks the first Button child; a box with no button is sent IDOK through
                // WM_COMMAND.
                if (HWND button = FindWindowExA(box, nullptr, "Button", nullptr))
                    PostMessageA(button, BM_CLICK, 0, 0);
                else
                    PostMessageA(box, WM_COMMAND, IDOK, 0);
                // Records the box only after it is gone or hidden, so the next pass does not find
                // and record the same box again.
                robot::waitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); });
                std::lock_guard<std::mutex> lock(m_mutex);
                m_seen.push_back(seen);
            }
            Sleep(20);
        }
    }

    // m_stop is set by stop and read by the watcher thread; m_seen is guarded by m_mutex.
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    Strings m_seen;
    std::thread m_thread;
};

// ---- The test ------------------------------------------------------------------------

// Leaves the machine as a fresh prefix has it, but for the manager's settings file.
void resetMachine() {
    // Ends a launcher left running by an earlier row before its files are removed.
    endProgramOf(launcherClass, launcherTitle);
    for (const char* f : {settingsFile, "C:\\longtap.xxx", managerLog, launcherLog,
                          "C:\\longtap.log"}) {
        // Clears the read-only flag first, because DeleteFileA fails on a read-only file.
        SetFileAttributesA(f, FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(f);
    }
    // Removes the registry entries the rows plant: the driver key tree, the enum values, the two
    // instance trees and the user's Arrow cursor value.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, driverKey);
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, hidusbEnum, "0");
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, hidusbEnum, "Count");
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, usbA200);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, hidA200);
    RegDeleteKeyValueA(HKEY_CURRENT_USER, cursorsKey, "Arrow");
}

// Deletes only the files directly in dir, not subfolders, so a folder reused from an earlier run
// holds no stale program copy, library or state.
void emptyFolder(const std::string& dir) {
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            DeleteFileA((dir + "\\" + found.cFileName).c_str());
    } while (FindNextFileA(h, &found));
    FindClose(h);
}

class FailureMatrixE2E : public ProgramTest {
protected:
    void TearDown() override { resetMachine(); }

    // Per row: reset the machine, set up a fresh folder and simulator state, place the program and
    // library, run arrange, launch with a box watcher and drive the window. Then check the exit
    // code, boxes, journal and after.
    void run(const Row& r) {
        SCOPED_TRACE(r.name);
        resetMachine();
        // Ends in \n, unlike the "\r\n" the manager writes when it creates the file in the
        // missing-file row.
        writeSettings("0,0,40960,43008\n");
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // The row's name gives it its own folder under the temp path, so rows never share files.
        workDir = std::string(temp) + "failmatrix-" + r.name;
        CreateDirectoryA(workDir.c_str(), nullptr);
        emptyFolder(workDir);
        state = workDir + "\\padlink.sim";
        journal = state + ".journal";
        // The child inherits PADLINK_SIM. The journal variable is unset, and the journal is read
        // from the state path plus ".journal".
        SetEnvironmentVariableA("PADLINK_SIM", state.c_str());
        SetEnvironmentVariableA("PADLINK_SIM_JOURNAL", nullptr);
        writeFile(state, r.state);

        // The kit's program in dist, unless a library row swaps in a copy below.
        std::string exe = robot::windowsPath(KIT_DIST_DIR "/") + r.tool->exe;
        // nullptr runs the kit's exe where it lies. Both "" and a name run a copy from workDir,
        // and only a name adds the variant library beside it.
        if (r.library) {
            // Windows looks beside the program first: a copy there finds only what lies
            // beside it, and no library elsewhere.
            const std::string copy = workDir + "\\" + r.tool->exe;
            ASSERT_TRUE(CopyFileA(exe.c_str(), copy.c_str(), FALSE));
            exe = copy;
            // *r.library tells "" from a named entry: "" copies no library at all, so the copy
            // finds none.
            if (*r.library) {
                const std::string variant = robot::windowsPath(
                    KIT_BIN_DIR "/padlink-variants/no-" + std::string(r.library) + "/padlink.dll");
                // The variant built without that one entry, taken from
                // padlink-variants/no-<entry>.
                ASSERT_TRUE(CopyFileA(variant.c_str(), (workDir + "\\padlink.dll").c_str(), FALSE));
            }
        }
        // Runs after the copies, so an arranged file could replace one of them.
        if (r.arrange)
            r.arrange(workDir);

        launch(exe, r.args);
        // Watching starts right after launch; a box that came up first is still found, since each
        // pass looks for windows that already exist.
        BoxWatch boxes(program->id());
        View view{nullptr, workDir};
        // The launcher's window is hidden, so it is polled for by class and title rather than
        // taken from the program object.
        if (r.tool->kind == Kind::launcher) {
            // Its window is never shown; a close ends it as a logoff does.
            HWND window = nullptr;
            EXPECT_TRUE(robot::waitUntil([&] {
                window = FindWindowA(launcherClass, launcherTitle);
                return window != nullptr;
            }));
            // Posted, not sent; the exit wait below covers the launcher ending.
            PostMessageA(window, WM_CLOSE, 0, 0);
        } else if (r.finish) {
            // Rows with finish wait for the TForm1 window; rows without one only wait for the
            // program to end.
            view.form = program->window("TForm1", "", windowTimeoutMs);
            // Stopping the watcher here puts the boxes shown so far into the failure message.
            ASSERT_NE(view.form, nullptr)
                << "no window; boxes: " << ::testing::PrintToString(boxes.stop());
            // The window must settle before check reads its controls.
            ASSERT_TRUE(robot::settle(view.form));
            if (r.check)
                r.check(view);
            // The finish button ends the program, and the exit wait follows.
            robot::click(view.control(r.finish));
        }
        // Uses the same limit as the window wait; a program still running fails the row here.
        ASSERT_TRUE(program->waitExit(windowTimeoutMs)) << "still running";
        // A wrong exit code is printed in hex.
        EXPECT_EQ(program->exitCode(), r.exitCode) << std::hex << program->exitCode();
        // Boxes are compared in the order shown; stopping the watcher here also ends its thread
        // before the journal is read.
        EXPECT_EQ(boxes.stop(), r.boxes);
        EXPECT_EQ(fileLines(journal, "WriteTP"), r.writes);
        // after gets a View with no window, only the folder.
        if (r.after)
            r.after(View{nullptr, workDir});
    }
};

// Rows run in order within one test. An ASSERT failure inside run returns from run only, so the
// next row still runs, and TearDown resets the machine after the last.
TEST_F(FailureMatrixE2E, EachProgramEndsCleanlyUnderEveryFault) {
    for (const Row& r : matrix())
        run(r);
}

}  // namespace
