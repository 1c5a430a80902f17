/*
 * Reads and writes a controller's settings through the shared command buffer. readController sends
 * the version query and, for a valid reply, the suspend, edge, compensation and mode queries. It
 * takes each value from the reply before the next query overwrites the buffer. writeController
 * first converts the record to firmware form, then sends the six setting commands with waits
 * between them. It stops at the first refused command.
 */
#include "common/controller_settings.h"

#include "common/cmdbuf.h"
#include "common/families.h"
#include "common/version_digits.h"
#include "platform/host.h"

namespace {

// Composes into the shared command buffer and sends it; true when the controller accepted it.
bool send(Padlink& pl, const char* name, std::initializer_list<int> values) {
    composeCommand(name, values);
    return sendComposed(pl);
}

}  // namespace

ControllerReading readController(Padlink& pl) {
    ControllerReading r;
    ControllerSettings& s = r.settings;
    wrtp(pl, "D1_rfwver");
    r.valid = isValidReply(cmdBuf);
    if (r.valid) {
        r.digits = versionDigits(cmdBuf);
        r.vn = versionNumber(r.digits);
        if (hasSuspendMode(r.vn)) {
            wrtp(pl, "D1_rdssmst");
            // Reply bytes 9 and 12 of "D1_rdssmst".
            s.suspend = cmdBuf[9];
            s.startup = cmdBuf[12];
        }
        const EdgeReading edge = readEdge(pl);
        s.acc = edge.mask;
        s.margins = edge.margins;
        // The edge tool's compensations, so that a write gives them back unchanged.
        s.comps = readComp(pl);
        wrtp(pl, "D1_allmodeopt");
    }
    s.touch = touchSettingsFrom(cmdBuf);
    return r;
}

void toFirmwareForm(ControllerSettings& s) {
    // Only values below 8 lose bit 2: 6 becomes 2, while 12 is kept unchanged.
    if (s.touch.enable < 8)
        s.touch.enable &= ~4;
    s.acc = sentMask(s.acc);
}

const char* writeController(Padlink& pl, long pid, ControllerSettings& s) {
    platform::Host& h = platform::host();
    // Changes the caller's record in place, so afterwards it holds what the firmware keeps.
    toFirmwareForm(s);
    const TouchSettings& t = s.touch;
    if (!send(pl, "D1_modeopt", {t.enable, t.dots, t.modeAux1, t.modeAux2}))
        return "D1_modeopt";
    h.pause(commandWaitMs);
    if (!send(pl, "D1_mbmodeopt", {t.mbMode}))
        return "D1_mbmodeopt";
    h.pause(commandWaitMs);
    // Non-plain models take three more values; with freq 100 the second frequency is 100 * 17 / 2
    // = 850.
    const bool beep = isPlainModel(pid)
                          ? send(pl, "D1_buzopt", {t.buzr, t.freq, t.dura})
                          : send(pl, "D1_buzopt",
                                 {t.buzr, t.freq, t.dura, 0xA8, t.freq * 17 / 2, t.dura});
    if (!beep)
        return "D1_buzopt";
    h.pause(commandWaitMs);
    if (!sendEdge(pl, s.acc, s.margins))
        return "D1_setedge";
    h.pause(commandWaitMs);
    if (!sendComp(pl, s.comps))
        return "D1_setca";
    h.pause(commandWaitMs);
    // The last command of the series goes without its wait.
    if (!send(pl, "D1_stssm", {s.suspend ? 1 : 0, 0, 0, s.startup}))
        return "D1_stssm";
    return nullptr;
}
