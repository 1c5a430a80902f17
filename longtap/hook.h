#pragma once
// The long-press hook's state and logic, one copy per process the library is loaded into:
// a left press held for dlz seconds becomes a right click after the release, one held for
// dly seconds is reported to the launcher. The library's glue calls it from DllMain, its
// exports and its hook procedure.
#include <cstdint>
#include <ctime>

#include "common/longpress_file.h"
#include "longtap/hook_host.h"

namespace longtap {

// The mouse messages a press is made of, client and non-client area alike.
constexpr unsigned wmLButtonDown = 0x201;
constexpr unsigned wmLButtonUp = 0x202;
constexpr unsigned wmNcLButtonDown = 0xA1;
constexpr unsigned wmNcLButtonUp = 0xA2;
// Hook codes: the message is being removed from the queue, or only looked at.
constexpr int hcAction = 0;
constexpr int hcNoRemove = 3;
// mouse_event flags of the injected right click.
constexpr unsigned mouseRightDown = 0x08;
constexpr unsigned mouseRightUp = 0x10;

// openHook's results.
constexpr int hookInstalled = 0;
constexpr int hookFailed = 2;

// Every hooked process appends to the one log: it stops there, with one last line that
// says so.
constexpr long logCap = 1024 * 1024;
constexpr const char* logFullLine = " longtap.log full at 1 MB: no more lines \n";

class Hook {
public:
    explicit constexpr Hook(HookHost& host) : m_host(host) {}

    // Process attach, with the library's own module and the loading thread. It runs under
    // the loader lock, so the log is looked for later, at the first call from outside.
    void attach(Handle module, unsigned long tid);
    void threadAttached();
    void threadDetached();
    // Process detach; the hook handle stays as it is.
    void detach();

    int openHook();
    int closeHook();

    // Whether the hook procedure must hand a message to mouse(), and so read its hook
    // record: never when the code is negative (the record is not there to read); every
    // message while there is a log or the log is still to be looked for; otherwise only
    // those that can move the press state (a press always, since it may restart one whose
    // release went to another process). Inline and branch-light, since it runs for every
    // mouse message of every process.
    bool wants(int code, unsigned msg) const {
        if (code < 0) return false;
        if (m_log <= Log::open || msg == wmLButtonDown || msg == wmNcLButtonDown) return true;
        return m_tm1 != 0 && (msg == wmLButtonUp || msg == wmNcLButtonUp);
    }
    // One call of the hook procedure: code, message number, the hook record's address and
    // the cursor's x screen coordinate in it.
    void mouse(int code, unsigned msg, std::uintptr_t record, long x);

    Handle hook() const { return m_hHook; }
    Handle launcher() const { return m_hiAc; }
    LongPressDelays delays() const { return m_delays; }
    bool measuring() const { return m_tm1 != 0; }

private:
    // unknown until the first call from outside DllMain; full once the cap was reached
    // (the process still has a log file, so its boxes still show).
    enum class Log : unsigned char { unknown, open, full, none };

    void lookForLog();
    bool hasLogFile() const { return m_log == Log::open || m_log == Log::full; }
    void logf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void buttonDown(int code, long x);
    void startPress();
    void endPress(long x);

    // The two fields wants() reads come first, side by side.
    Log m_log = Log::unknown;
    std::time_t m_tm1 = 0;  // start of the press being measured; 0 = none
    std::time_t m_tm2 = 0;  // the last release
    HookHost& m_host;
    Handle m_hiAc = 0;
    Handle m_hMod = 0;
    Handle m_hHook = 0;
    unsigned long m_tid = 0;
    LongPressDelays m_delays;
    // A press only looked at so far: when it is removed, the hook sees it once more.
    bool m_peeked = false;
    long m_peekedX = 0;
    std::time_t m_loadedAt = 0;
    LongPressDelays m_loadDelays;  // for the load's line, written once the log is open
    long m_logSize = 0;
};

}  // namespace longtap
