#pragma once
// One controller's firmware settings as a plain record: read with the queries the manager
// asks at start, written with the six commands of its Apply. A program that shows or copies
// the settings hands in its bound library and keeps the record.
#include <cstdint>
#include <string>

#include "common/edge_values.h"
#include "common/exchange.h"
#include "common/touch_settings.h"

// Firmware versions 392 to 399 have a suspend mode with a start-up time.
inline bool hasSuspendMode(int version) { return version >= 392 && version <= 399; }

struct ControllerSettings {
    TouchSettings touch;
    std::int32_t acc = 0;  // edge mask
    EdgeValues margins = edgeDefaults;
    EdgeValues comps = edgeDefaults;
    int suspend = 0;  // on when non-zero; only firmware with suspend mode keeps it
    int startup = 5;  // minutes; the editor's design position where it has none
};

struct ControllerReading {
    bool valid = false;   // the version reply began " D"
    std::string digits;   // the version's three digits ("395")
    int vn = 0;           // the number they spell; 0 = not read
    ControllerSettings settings;
};

// "D1_rfwver", then for a valid reply "D1_rdssmst" (suspend firmware only), "D1_readedge",
// "D1_readcav" and "D1_allmodeopt". Without a valid reply nothing more is asked and the eight
// settings are what the buffer holds, the other values their defaults.
ControllerReading readController(Padlink& pl);

// The commands that write a controller's settings, in the order they are sent.
constexpr const char* settingsCommands[] = {"D1_modeopt", "D1_mbmodeopt", "D1_buzopt",
                                            "D1_setedge", "D1_setca",     "D1_stssm"};

// `s` in the form the firmware takes and keeps: enable below 8 loses bit 2, and a mask with
// no edge bit left becomes 0.
void toFirmwareForm(ControllerSettings& s);

// The six commands of settingsCommands, each followed by the 800 ms wait but the last. The
// beep operation goes only to models that have it. `s` is brought into its firmware form
// first. A command the controller refuses ends the series there, since what follows
// would leave it half written without a word: the refused command's name is returned, or
// nullptr when the controller took all six.
const char* writeController(Padlink& pl, long pid, ControllerSettings& s);
