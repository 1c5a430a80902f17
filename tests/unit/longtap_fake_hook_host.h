/*
 * Implements HookHost for the hook tests by recording each side effect instead of touching the
 * system. Beeps, posts, mouse events, hook calls, flushes, log closes and boxes go into one
 * ordered events list, while log text collects separately in log. Public fields set what each
 * query returns: the clock, the thread id, whether the log exists and sits on a local drive, its
 * size at open, the settings text and the shown launcher title. A test can change any of them
 * between calls to the hook, and the next query sees the new value.
 */
#pragma once
// The hook logic's host for the unit tests: a settable clock in whole seconds, the settings
// file as text (or missing), and one ordered list of what the hook asked of the system.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "longtap/hook_host.h"

namespace longtap {

class FakeHookHost final : public HookHost {
public:
    // These fixed handles show up in logs and events: 0x1a prints as 26 in a post, 0x40 as 64 in
    // an unhook, and 0x5e as fd=0x5e in the log.
    static constexpr Handle launcherWindow = 0x1a;
    static constexpr Handle settingsStream = 0x5e;
    static constexpr Handle installedHook = 0x40;

    std::time_t now = 1000;
    unsigned long thread = 0x2c;
    bool logExists = false;
    bool logDriveLocal = true;
    long logSizeAtOpen = 0;
    int logLooks = 0;  // times the log's drive was looked at
    std::optional<std::string> settings;  // nullopt: the file is missing
    std::string launcherTitleShown;       // "" : no launcher window
    bool hookRefused = false;
    bool unhookRefused = false;
    unsigned long error = 0;

    std::string log;
    std::vector<std::string> events;
    // Counts every settings read, including reads that return 0, so the tests can check how often
    // the hook reads the file again.
    int settingsReads = 0;

    std::time_t clock() override { return now; }
    unsigned long threadId() override { return thread; }

    bool logDriveIsLocal() override {
        ++logLooks;
        return logDriveLocal;
    }
    bool openLog(long& size) override {
        size = logSizeAtOpen;
        return logExists;
    }
    void writeLog(const char* text) override { log += text; }
    void flushLog() override { events.push_back("flush"); }
    void closeLog() override { events.push_back("close log"); }
    void box(const char* text) override { events.push_back(std::string("box ") + text); }
    // The text is fixed and carries its own newline, so log lines that include a time compare
    // exactly.
    const char* ctimeText(std::time_t) override { return "Mon Jan 05 09:07:03 2015\n"; }

    // The text goes through scanDelays just as a real file would, so the size limit applies too.
    // The handle is 0 for a missing file or a failed scan, and d keeps its earlier values for
    // anything the scan did not read.
    Handle readSettings(LongPressDelays& d) override {
        ++settingsReads;
        if (!settings) return 0;
        std::FILE* f = fmemopen(settings->data(), settings->size(), "r");
        const bool read = scanDelays(f, d);
        std::fclose(f);
        return read ? settingsStream : 0;
    }

    // Only a TForm1 window with exactly the configured title is found, so an empty
    // launcherTitleShown never matches a nonempty title.
    Handle findWindow(const char* className, const char* title) override {
        bool found = std::strcmp(className, "TForm1") == 0 && launcherTitleShown == title;
        return found ? launcherWindow : 0;
    }
    void post(Handle window, unsigned msg, std::uintptr_t wParam,
              std::intptr_t lParam) override {
        events.push_back("post " + std::to_string(window) + " " + std::to_string(msg) + " " +
                         std::to_string(wParam) + " " + std::to_string(lParam));
    }
    void beep(unsigned hz, unsigned ms) override {
        events.push_back("beep " + std::to_string(hz) + " " + std::to_string(ms));
    }
    void mouseEvent(unsigned flags) override {
        events.push_back("mouse_event " + std::to_string(flags));
    }

    // A refused call returns 0 or false and leaves a nonzero code for lastError. A successful call
    // clears the code.
    Handle setHook(Handle module) override {
        events.push_back("set hook " + std::to_string(module));
        error = hookRefused ? 1428 : 0;
        return hookRefused ? 0 : installedHook;
    }
    bool unhook(Handle hook) override {
        events.push_back("unhook " + std::to_string(hook));
        error = unhookRefused ? 1404 : 0;
        return !unhookRefused;
    }
    unsigned long lastError() override { return error; }
    void clearLastError() override { error = 0; }
};

}  // namespace longtap
