/*
 * Defines the table that a settings file's family-section keys are read and written by, and the
 * texts that name allowed values and products. familyFields builds the table once, as a
 * function-local static. Each entry joins a key and a label to a getter and a setter into
 * ControllerSettings, to the range the editors allow, and through `held` to the range a file may
 * carry. The margin, comp and edgeSwitch templates make one entry per edge. Each fixes its edge or
 * bit as a template argument, so the lambdas capture nothing and convert to the plain function
 * pointers FamilyField holds.
 */
#include "touchcfg/settings_fields.h"

#include <cstdio>

#include "common/families.h"

namespace touchcfg {

// Index 0 and 1 are the family numbers; these are also the section names that the reader compares
// against.
const char* const familyNames[familyCount] = {"first", "second"};

namespace {

// byteRange is the whole byte. switchRange has two values, which rangeText writes as "0 or 1".
constexpr ValueRange byteRange{0, 255};
constexpr ValueRange switchRange{0, 1};

// The editor sets one of the three mode bits and keeps the bits above them.
bool touchMode(int v) {
    // Only the low three bits are checked. For example, 9 has mode 1 and passes, 3 has mode 3 and
    // fails, and 0 fails.
    const int mode = v & 7;
    return mode == 1 || mode == 2 || mode == 4;
}

template <Edge E>
FamilyField margin(const char* key, const char* label) {
    // The editors allow edgeValueRange here; `held` keeps its default, so a file may carry 0 to
    // 255.
    return {key, label, edgeValueRange,
            [](const ControllerSettings& s) { return static_cast<int>(s.margins[E]); },
            [](ControllerSettings& s, int v) { s.margins[E] = v; }};
}

template <Edge E>
FamilyField comp(const char* key, const char* label) {
    return {key, label, edgeValueRange,
            [](const ControllerSettings& s) { return static_cast<int>(s.comps[E]); },
            [](ControllerSettings& s, int v) { s.comps[E] = v; }};
}

// An edge switch is the editors' check box: on sets its bit with edgeAny, off clears it.
template <std::int32_t Bit>
FamilyField edgeSwitch(const char* key, const char* label) {
    // switchRange is also given as `held`, so a file may carry only 0 or 1 here. The setter treats
    // any nonzero value as on.
    return {key, label, switchRange,
            [](const ControllerSettings& s) { return (s.acc & Bit) ? 1 : 0; },
            [](ControllerSettings& s, int v) { s.acc = switchEdge(s.acc, Bit, v != 0); },
            false, nullptr, nullptr, nullptr, switchRange};
}

}  // namespace

const std::array<long, 2>& familyPids(int family) {
    // Any family other than 0 gets the secondary list.
    return family == 0 ? primaryFamily : secondaryFamily;
}

std::string pidText(long pid) {
    char text[16];
    // Lower-case hex without "0x": 0xA000 is written as "a000".
    std::snprintf(text, sizeof text, "%lx", pid);
    return text;
}

std::string familyTag(int family, long pid) {
    // familyNames is indexed by family, so family must be 0 or 1.
    return pidText(pid) + " [" + familyNames[family] + "]";
}

std::string pidsAllowed(int family) {
    return pidText(familyPids(family)[0]) + " or " + pidText(familyPids(family)[1]);
}

std::string rangeText(ValueRange r) {
    // Two adjacent values read as alternatives. {0, 1} gives "0 or 1", and {1, 30} gives "1 to
    // 30".
    const char* joint = r.max == r.min + 1 ? " or " : " to ";
    return std::to_string(r.min) + joint + std::to_string(r.max);
}

std::string calibrateAllowed() { return "0 (off) or " + rangeText(calibrateRange); }
std::string rightButtonAllowed() { return "0 (off) or " + rangeText(rightButtonRange); }

// ruleText, when given, replaces the range text, because the rule narrows the range. touch_mode
// names "1, 2 or 4, ..." and not "0 to 255".
std::string FamilyField::allowed() const { return ruleText ? ruleText : rangeText(range); }

const std::vector<FamilyField>& familyFields() {
    // The position of each entry is its index in FamilySection::values, so reordering the table
    // changes which slot a key fills. Only suspend and startup_time are marked suspend-only.
    // touch_mode pairs the byte range with the touchMode rule.
    static const std::vector<FamilyField> fields{
        {"enable", "Touch flags", byteRange,
         [](const ControllerSettings& s) { return s.touch.enable; },
         [](ControllerSettings& s, int v) { s.touch.enable = v; }, false,
         "1 touch on, 2 touch as right button click, added up"},
        {"touch_mode", "Touch mode", byteRange,
         [](const ControllerSettings& s) { return s.touch.mbMode; },
         [](ControllerSettings& s, int v) { s.touch.mbMode = v; }, false,
         "1 Mouse Emulation, 2 Click on Touch, 4 Click on Release", touchMode,
         "1, 2 or 4, with higher bits 8 to 248 kept"},
        {"double_click_area", "Double click area", dotsRange,
         [](const ControllerSettings& s) { return s.touch.dots; },
         [](ControllerSettings& s, int v) { s.touch.dots = v; }},
        {"beep", "Touch beep", switchRange,
         [](const ControllerSettings& s) { return s.touch.buzr; },
         [](ControllerSettings& s, int v) { s.touch.buzr = v; }},
        {"beep_frequency", "Beep frequency", freqRange,
         [](const ControllerSettings& s) { return s.touch.freq; },
         [](ControllerSettings& s, int v) { s.touch.freq = v; }},
        {"beep_duration", "Beep duration", duraRange,
         [](const ControllerSettings& s) { return s.touch.dura; },
         [](ControllerSettings& s, int v) { s.touch.dura = v; }},
        {"mode_aux1", "Firmware mode value 1", byteRange,
         [](const ControllerSettings& s) { return s.touch.modeAux1; },
         [](ControllerSettings& s, int v) { s.touch.modeAux1 = v; }, false, "copied as read"},
        {"mode_aux2", "Firmware mode value 2", byteRange,
         [](const ControllerSettings& s) { return s.touch.modeAux2; },
         [](ControllerSettings& s, int v) { s.touch.modeAux2 = v; }, false, "copied as read"},
        {"suspend", "Suspend mode", switchRange,
         [](const ControllerSettings& s) { return s.suspend ? 1 : 0; },
         [](ControllerSettings& s, int v) { s.suspend = v; }, true, nullptr, nullptr, nullptr,
         switchRange},
        {"startup_time", "Start-up time (min)", startupRange,
         [](const ControllerSettings& s) { return s.startup; },
         [](ControllerSettings& s, int v) { s.startup = v; }, true},
        edgeSwitch<edgeTopOn>("edge_top", "Edge top"),
        edgeSwitch<edgeBottomOn>("edge_bottom", "Edge bottom"),
        edgeSwitch<edgeLeftOn>("edge_left", "Edge left"),
        edgeSwitch<edgeRightOn>("edge_right", "Edge right"),
        margin<edgeTop>("margin_top", "Top margin"),
        margin<edgeBottom>("margin_bottom", "Bottom margin"),
        margin<edgeLeft>("margin_left", "Left margin"),
        margin<edgeRight>("margin_right", "Right margin"),
        comp<edgeTop>("compensation_top", "Top compensation"),
        comp<edgeBottom>("compensation_bottom", "Bottom compensation"),
        comp<edgeLeft>("compensation_left", "Left compensation"),
        comp<edgeRight>("compensation_right", "Right compensation"),
    };
    // The reference points at the static table, so it stays valid for the rest of the program.
    return fields;
}

}  // namespace touchcfg
