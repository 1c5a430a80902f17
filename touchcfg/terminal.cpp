/*
 * Reads what touchcfg needs from a terminal. Each family's controller is opened by trying the
 * family's pids in order and is closed after every attempt. probeFamilies only opens and closes;
 * readTerminal also reads each controller that opened, then takes the long-press delays and the
 * pointer state from the record and from the desktop user's arrow.
 */
#include "touchcfg/terminal.h"

#include "common/cursor_hiding.h"
#include "common/pointer_record.h"
#include "platform/host.h"

namespace touchcfg {

// touchcfg logs each reply as plain hexadecimal bytes.
const ExchangeStyle exchangeStyle{
    .openLine = " in openusb( %lx ) \n", .openClearsHandle = true,
    .wrtpLogsBindings = false, .wrtpSkipsInDebug = false,
    .clearBytes = padlink::blockSize, .clearAfterBindingTest = false,
    .waitAfterReply = 0, .signedCharDump = false,
};

long openFamily(Padlink& pl, int family, chkusbResult& result) {
    // Starts as refused, so an empty pid list still reports a failure. Each attempt overwrites it,
    // leaving the last member's result.
    result = usbOpenRefused;
    for (long pid : familyPids(family)) {
        result = openusb(pl, pid);
        if (result == usbOpened)
            return pid;
    }
    return 0;
}

std::array<long, familyCount> probeFamilies(Padlink& pl) {
    std::array<long, familyCount> pids{};
    for (int f = 0; f < familyCount; ++f) {
        chkusbResult result;
        pids[f] = openFamily(pl, f, result);
        closeusb(pl);
    }
    return pids;
}

LongPressDelays readDelays() {
    LongPressDelays d;
    // A missing delay file leaves d at its defaults before managerRange holds it to the ranges.
    if (platform::File f = platform::host().openFile(longPressFile, "r"))
        scanDelays(f.get(), d);
    return managerRange(d);
}

TerminalState readTerminal(Padlink& pl) {
    TerminalState t;
    for (int f = 0; f < familyCount; ++f) {
        chkusbResult result;
        t.family[f].pid = openFamily(pl, f, result);
        if (t.family[f].pid)
            t.family[f].reading = readController(pl);
        closeusb(pl);
    }
    t.delays = readDelays();
    t.asDesktopUser = platform::host().runsAsDesktopUser();
    t.recordedCursor = readPointerRecord();
    // Running as the desktop user reads that user's own arrow; otherwise it reads the desktop
    // user's, which can be none when nobody is logged on.
    const std::optional<std::string> arrow =
        t.asDesktopUser ? std::optional<std::string>(readArrow()) : readDesktopUserArrow();
    if (arrow)
        t.userCursorHidden = isHiddenArrow(*arrow);
    if (t.recordedCursor && t.userCursorHidden)
        t.userMatches = *t.recordedCursor == *t.userCursorHidden;
    // Another account uses the recorded choice when there is one; otherwise the user's arrow state
    // is used, and shown (false) when that is unknown. For example, another account with a record
    // of hidden gives hidden, while the desktop user with no known arrow gives false.
    t.cursorHidden = !t.asDesktopUser && t.recordedCursor ? *t.recordedCursor
                                                          : t.userCursorHidden.value_or(false);
    return t;
}

std::string openFailure(chkusbResult result) {
    switch (result) {
    case usbNoLibrary:
        return "padlink.dll cannot be loaded";
    case usbOpenRefused:
        return "no controller of the family opens";
    // Any other result is reported as a missing entry.
    default:
        return "padlink.dll lacks an entry";
    }
}

}  // namespace touchcfg
