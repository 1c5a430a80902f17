#include "common/controller_settings.h"

#include "common/cmdbuf.h"
#include "common/families.h"
#include "common/version_digits.h"
#include "platform/host.h"

namespace {

void send(Padlink& pl, const char* name, std::initializer_list<int> values) {
    composeCommand(name, values);
    sendComposed(pl);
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

void writeController(Padlink& pl, long pid, ControllerSettings& s) {
    platform::Host& h = platform::host();
    TouchSettings& t = s.touch;
    if (t.enable < 8)
        t.enable &= ~4;
    send(pl, "D1_modeopt", {t.enable, t.dots, t.modeAux1, t.modeAux2});
    h.pause(commandWaitMs);
    send(pl, "D1_mbmodeopt", {t.mbMode});
    h.pause(commandWaitMs);
    if (isPlainModel(pid))
        send(pl, "D1_buzopt", {t.buzr, t.freq, t.dura});
    else
        send(pl, "D1_buzopt", {t.buzr, t.freq, t.dura, 0xA8, t.freq * 17 / 2, t.dura});
    h.pause(commandWaitMs);
    s.acc = sentMask(s.acc);
    sendEdge(pl, s.acc, s.margins);
    h.pause(commandWaitMs);
    sendComp(pl, s.comps);
    h.pause(commandWaitMs);
    // The last command of the series goes without its wait.
    send(pl, "D1_stssm", {s.suspend ? 1 : 0, 0, 0, s.startup});
}
