#pragma once
// touchman.exe under Wine against the stand-in padlink.dll, from a working folder of its
// own; the launcher it may start is closed after each test.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/launcher.h"
#include "tests/e2e/program_fixture.h"

namespace manager_e2e {

using Strings = std::vector<std::string>;

inline const std::string touchmanExe = robot::windowsPath(KIT_DIST_DIR "/touchman.exe");
inline const std::string title = "Tormalin USB Dual Touch Manager";
const char* const settingsFile = "C:\\longtap.ini";
const char* const managerLog = "C:\\touchman.log";
const char* const launcherLog = "C:\\longtap.exe.log";
// Four probes and seven or nine reads at 800 ms each come before the window.
constexpr int startTimeoutMs = 40000;

// Registry places of the driver probe, under HKEY_LOCAL_MACHINE.
const char* const hidusbEnum = "SYSTEM\\CurrentControlSet\\Services\\hidusb\\Enum";
const char* const usbA200 = "SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_7B94&PID_A200";
const char* const hidA200 = "SYSTEM\\CurrentControlSet\\Enum\\HID\\Vid_7b94&Pid_a200";

inline void setValue(const std::string& key, const char* name, DWORD type, const std::string& data) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_WRITE,
                              nullptr, &k, nullptr),
              ERROR_SUCCESS)
        << key;
    EXPECT_EQ(RegSetValueExA(k, name, 0, type, reinterpret_cast<const BYTE*>(data.c_str()),
                             static_cast<DWORD>(data.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(k);
}

// The registry entries of a second controller 0xA200 on the USB bus, with or without the
// filter driver that marks its driver as installed.
inline void registerSecondTouch(bool filter) {
    setValue(hidusbEnum, "0", REG_SZ, "USB\\VID_7B94&PID_A200\\6&1A2B&0&1");
    setValue(std::string(usbA200) + "\\6&1A2B&0&1", "ParentIdPrefix", REG_SZ, "7&2B3C&0");
    const std::string hid = std::string(hidA200) + "\\7&2B3C&0&0000";
    setValue(hid, "DeviceDesc", REG_SZ, "Tormalin USB Touch Screen");
    if (filter)
        setValue(hid, "UpperFilters", REG_MULTI_SZ, std::string("padfilt2") + '\0');
    else
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, hid.c_str(), "UpperFilters");
}

// Whether scripts/e2e.sh made this run's display the one named (KIT_MONITORS "two" or
// "left"): a test that needs that display then fails where Wine does not show it, and
// skips on any other run.
inline bool displayPromised(const char* name) {
    const char* display = std::getenv("KIT_MONITORS");
    return display && std::string(display) == name;
}

class ManagerE2E : public ProgramTest {
protected:
    void SetUp() override {
        prepare("touchman", {"touchman.ini", "longtap.ini", "clicks.txt"});
        DeleteFileA(managerLog);
    }
    void TearDown() override {
        endProgramOf(launcherClass, launcherTitle);
        DeleteFileA(managerLog);
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, hidusbEnum, "0");
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, usbA200);
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, hidA200);
    }

    void launch(const std::string& args = "") { ProgramTest::launch(touchmanExe, args); }

    // Byte 9 and the value of each "D1_bucvdi" (the monitor layout) that the controller
    // received, as hex.
    Strings layoutOf(const char* pid) {
        Strings sent;
        const std::string prefix = std::string("WriteTP ") + pid + " 44315f627563766469";
        for (const std::string& line : fileLines(journal, prefix))
            sent.push_back(line.substr(prefix.size(), 6));
        return sent;
    }
    // Starts the manager in the working folder and waits for its main window.
    void start(const std::string& args = "") {
        ProgramTest::start(touchmanExe, args, startTimeoutMs);
    }
};

}  // namespace manager_e2e
