/*
 * Drives the device library through a Padlink. openusb loads the library beside the program, binds
 * its five entries, sets the product identifier and opens the controller. wrtp and sendComposed
 * then exchange commands through the shared cmdBuf, and closeusb closes the controller and unloads
 * the library. A failed open clears the handle and every binding, and those three calls test the
 * handle first, so they then do nothing. The Padlink's style sets the small differences in
 * logging, clearing and waiting.
 */
#include "common/exchange.h"

#include <algorithm>
#include <cstring>

#include "common/cmdbuf.h"
#include "common/program_folder.h"

namespace {

void release(Padlink& pl) {
    platform::host().freeLibrary(pl.hm);
    // Resets the handle to 0 and every binding to null but keeps style and dbg, so the same
    // Padlink can be opened again.
    pl = Padlink{pl.style, pl.dbg};
}

template <typename Fn>
bool bind(Padlink& pl, Fn& fn, const char* entry) {
    fn = reinterpret_cast<Fn>(platform::host().procAddress(pl.hm, entry));
    logf(" GetProcAddress( %s )=%p \n", entry, reinterpret_cast<void*>(fn));
    return fn != nullptr;
}

void logReply(const Padlink& pl, const char* command) {
    if (!logIsOpen())
        return;
    logf(" %s= ", command);
    for (int i = 0; i < meaningfulBytes; ++i) {
        if (pl.style->signedCharDump) {
            const signed char c = static_cast<signed char>(cmdBuf[i]);
            // Bytes below 32 are printed as the hex of the sign-extended value. This includes
            // bytes of 0x80 and above, which are negative here, so 0xFF prints as " ffffffffh".
            if (c >= 32)
                logf(" %c,%xh", c, c);
            else
                logf(" %xh", static_cast<unsigned>(static_cast<int>(c)));
        } else {
            logf(" %x ", cmdBuf[i]);
        }
    }
    logf("\n");
    logFlush();
}

}  // namespace

chkusbResult openusb(Padlink& pl, long pid) {
    if (pl.style->openClearsHandle)
        pl.hm = 0;
    logf(pl.style->openLine, pid);
    // In debug mode nothing is loaded and the open always reports success.
    if (pl.dbg)
        return usbOpened;

    platform::Host& h = platform::host();
    pl.hm = h.loadLibrary(besideProgram(padlink::libraryName));
    logf(" LoadLibrary( padlink.dll )=%p \n", reinterpret_cast<void*>(pl.hm));
    if (!pl.hm)
        return usbNoLibrary;

    // The entries are bound in this order, and the first missing one sets the result: a library
    // without ReadTP returns usbNoReadTP.
    chkusbResult missing = usbOpened;
    if (!bindEntry(pl.hm, pl.ofp, "OpenPadlink")) missing = usbNoOpenPadlink;
    else if (!bindEntry(pl.hm, pl.wfp, "WriteTP")) missing = usbNoWriteTP;
    else if (!bindEntry(pl.hm, pl.rfp, "ReadTP")) missing = usbNoReadTP;
    else if (!bindEntry(pl.hm, pl.cfp, "ClosePadlink")) missing = usbNoClosePadlink;
    else if (!bindEntry(pl.hm, pl.idfp, "SetID")) missing = usbNoSetID;
    if (missing != usbOpened) {
        release(pl);
        return missing;
    }

    // The identifier is set before OpenPadlink is called.
    pl.idfp(0, static_cast<int>(pid), 0);
    const int opened = pl.ofp();
    logf(" ofp()=%d, pid=%lx \n", opened, pid);
    // OpenPadlink returns 0 on success; any other value closes the controller and unloads the
    // library again.
    if (opened == 0)
        return usbOpened;
    pl.cfp();
    release(pl);
    return usbOpenRefused;
}

void wrtp(Padlink& pl, const char* command) {
    const ExchangeStyle& style = *pl.style;
    if (style.wrtpLogsBindings)
        logf(" in wrtp( %s ), hm=%p, wfp=%p, rfp=%p \n", command,
             reinterpret_cast<void*>(pl.hm), reinterpret_cast<void*>(pl.wfp),
             reinterpret_cast<void*>(pl.rfp));
    else
        logf(" in wrtp( %s ) \n", command);
    if (style.wrtpSkipsInDebug && pl.dbg)
        return;
    const auto clear = [&] { std::memset(cmdBuf, 0, static_cast<std::size_t>(style.clearBytes)); };
    if (!style.clearAfterBindingTest)
        clear();
    if (!pl.hm || !pl.wfp || !pl.rfp)
        return;
    if (style.clearAfterBindingTest)
        clear();

    platform::Host& h = platform::host();
    // Copies the command with its terminator, cut to the size of cmdBuf.
    std::memcpy(cmdBuf, command, std::min(std::strlen(command) + 1, sizeof cmdBuf));
    pl.wfp(cmdBuf);
    // The controller gets commandWaitMs (800 ms) before its reply is read.
    h.pause(commandWaitMs);
    // Fills the buffer with blanks first, so bytes that ReadTP does not write show as 0x20 in the
    // log rather than as leftovers of the command.
    std::memset(cmdBuf, 0x20, sizeof cmdBuf);
    pl.rfp(cmdBuf);
    if (style.waitAfterReply)
        h.pause(style.waitAfterReply);
    logReply(pl, command);
}

// The name goes in without its terminator and each value takes one byte after it: "AB" with {300,
// 7} gives 'A', 'B', 0x2C, 0x07. Bytes past clear keep their old contents.
void composeCommand(const char* name, std::initializer_list<int> values, int clear) {
    std::memset(cmdBuf, 0, static_cast<std::size_t>(clear));
    const std::size_t len = std::strlen(name);
    std::memcpy(cmdBuf, name, len);
    std::size_t at = len;
    for (int v : values)
        cmdBuf[at++] = static_cast<unsigned char>(v & 0xFF);
}

bool sendComposed(Padlink& pl) {
    // WriteTP is called only when both the handle and its entry are bound.
    return pl.hm && pl.wfp && pl.wfp(cmdBuf) == 0;
}

void closeusb(Padlink& pl) {
    if (!pl.hm)
        return;
    if (pl.cfp)
        pl.cfp();
    release(pl);
}
