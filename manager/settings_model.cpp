/*
 * Reads one controller's settings into a PageRead, and writes a PageWrite back. Each call opens
 * the link with openusb and closes it before a normal return. getPage takes the version and
 * settings from the reading when it is valid, falls back to a debug or fixed label otherwise, then
 * records the driver check and, without debug mode, logs a missing driver. writePage merges the
 * four edge switches into the mask, sends everything through writeController and copies what the
 * controller kept back into the page. logBlock dumps the shared command buffer after each write.
 */
#include "manager/settings_model.h"

#include <cstdio>

#include "common/cmdbuf.h"
#include "common/controller_settings.h"
#include "common/debug_log.h"
#include "common/families.h"
#include "manager/driver_probe.h"
#include "manager/flags.h"
#include "platform/host.h"
#include "ui/screen.h"

namespace touchman {

namespace {

// This table is indexed by PageWrite::slot, so the slot must be 0 or 1.
const char* const maskLine[2] = {" m_acc1=%x \n", " m_acc2=%x \n"};

void logBlock() {
    if (!logIsOpen())
        return;
    // Each meaningful byte is printed twice: first as a character, then in hex.
    for (int i = 0; i < meaningfulBytes; ++i)
        logf(" %c ", cmdBuf[i]);
    logf("\n");
    for (int i = 0; i < meaningfulBytes; ++i)
        logf(" %x ", cmdBuf[i]);
    logf("\n");
    logf(" tc2=%lu \n", static_cast<unsigned long>(platform::host().tickCount()));
}

void logMissingDriver(long pid, bool secondary, int monitors) {
    // snprintf truncates a longer message to 159 characters.
    char text[160];
    if (secondary)
        std::snprintf(text, sizeof text,
                      "Your secondary touch screen has no driver, may need to install one. (%lx)",
                      pid);
    else
        std::snprintf(text, sizeof text,
                      "Your touch screen has no driver, may need to install one. (%lx,%d)", pid,
                      monitors);
    logf(" %s \n", text);
}

}  // namespace

int getPage(Padlink& link, long pid, int slot, int swapTch, PageRead& page) {
    logf(" in getPage( %lx ), tchcnt=%d \n", pid, slot);
    // The slot is checked before opening, so a third reading causes no USB traffic.
    if (slot > 1)
        return 5;
    if (openusb(link, pid) != usbOpened)
        return 1;

    page = PageRead{};
    page.pid = pid;
    // XOR with the swap flag: a secondary pid with swap on gives 1 ^ 1 = 0, the main display.
    page.rs = (isSecondary(pid) ? 1 : 0) ^ (swapTch ? 1 : 0);
    const ControllerReading r = readController(link);
    if (r.valid) {
        page.vn = r.vn;
        page.version = "." + r.digits;
        // Without a suspend mode, suspend and startup keep the zeros from the reset above.
        if (hasSuspendMode(page.vn)) {
            page.suspend = r.settings.suspend;
            page.startup = r.settings.startup;
        }
        page.acc = r.settings.acc;
        page.margins = r.settings.margins;
        page.comps = r.settings.comps;
    } else if (dbg_f) {
        char hex[16];
        std::snprintf(hex, sizeof hex, ".%lx", pid);
        page.version = hex;
    } else {
        page.version = ".1020118";
    }
    // Touch settings are copied even when the reading is invalid.
    page.touch = r.settings.touch;

    page.nodrv = chkdrv(pid);
    logf(" hm=%p, ss=%s, nodrv=%d, m_tchCnt=%d, vn=%d \n", reinterpret_cast<void*>(link.hm),
         page.version.c_str(), page.nodrv, slot, page.vn);
    closeusb(link);

    const int monitors = ui::screen().monitorCount();
    // A missing driver is only logged here. The flag is set only for a secondary pid with at least
    // two monitors.
    if (page.nodrv && !dbg_f) {
        page.secondaryWithoutDriver = monitors >= 2 && isSecondary(pid);
        logMissingDriver(pid, page.secondaryWithoutDriver, monitors);
    }
    return 0;
}

int writePage(Padlink& link, long pid, PageWrite& page) {
    platform::Host& h = platform::host();
    logf(" in writePage( %lx,%ld ) at %ld \n", pid, pid, static_cast<long>(h.now()));
    if (pid < 1)
        return 0;
    if (openusb(link, pid) != usbOpened || link.dbg)
        return 1;
    logf(" tc1=%lu \n", static_cast<unsigned long>(h.tickCount()));

    // The mask starts from page.acc, and each switchEdge sets or clears one edge's bit according
    // to its box.
    std::int32_t mask = page.acc;
    mask = switchEdge(mask, edgeLeftOn, page.edgeLeft);
    mask = switchEdge(mask, edgeRightOn, page.edgeRight);
    mask = switchEdge(mask, edgeTopOn, page.edgeTop);
    mask = switchEdge(mask, edgeBottomOn, page.edgeBottom);
    logf(maskLine[page.slot], static_cast<unsigned>(mask));
    ControllerSettings s{page.touch, mask, page.margins, page.comps, page.suspend ? 1 : 0,
                         page.startup};
    // writeController may adjust s, so touch and acc are copied back to keep the page matching
    // what was sent.
    page.refused = writeController(link, pid, s);
    page.touch = s.touch;
    page.acc = s.acc;

    if (page.refused)
        logf(" refused %s \n", page.refused);
    logBlock();
    closeusb(link);
    return page.refused ? 2 : 0;
}

}  // namespace touchman
