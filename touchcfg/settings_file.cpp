#include "touchcfg/settings_file.h"

#include <cctype>
#include <cstdio>

#include "common/families.h"
#include "touchcfg/ini_text.h"

namespace touchcfg {

const char* const familyNames[familyCount] = {"first", "second"};

namespace {

const std::array<long, 2>& familyPids(int family) {
    return family == 0 ? primaryFamily : secondaryFamily;
}

constexpr ValueRange byteRange{0, 255};
constexpr ValueRange switchRange{0, 1};

// The editor sets one of the three mode bits and keeps the bits above them.
bool touchMode(int v) {
    const int mode = v & 7;
    return mode == 1 || mode == 2 || mode == 4;
}

template <Edge E>
FamilyField margin(const char* key, const char* label) {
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
    return {key, label, switchRange,
            [](const ControllerSettings& s) { return (s.acc & Bit) ? 1 : 0; },
            [](ControllerSettings& s, int v) { s.acc = switchEdge(s.acc, Bit, v != 0); }};
}

std::string rangeText(ValueRange r) {
    const char* joint = r.max == r.min + 1 ? " or " : " to ";
    return std::to_string(r.min) + joint + std::to_string(r.max);
}

const std::string calibrateAllowed = "0 (off) or " + rangeText(calibrateRange);
const std::string rightButtonAllowed = "0 (off) or " + rangeText(rightButtonRange);

// A decimal number, a sign allowed; none for anything else.
std::optional<int> number(const std::string& text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    if (at == text.size() || text.size() - at > 9)
        return std::nullopt;
    int value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9')
            return std::nullopt;
        value = value * 10 + (text[at] - '0');
    }
    return negative ? -value : value;
}

std::optional<long> hexNumber(std::string text) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text = text.substr(2);
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    long value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

bool isFirmwareText(const std::string& t) {
    if (t == "unknown")
        return true;
    return t.size() == 5 && std::isdigit(static_cast<unsigned char>(t[0])) && t[1] == '.' &&
           std::isdigit(static_cast<unsigned char>(t[2])) && t[3] == '.' &&
           std::isdigit(static_cast<unsigned char>(t[4]));
}

std::string hex(long pid) {
    char text[16];
    std::snprintf(text, sizeof text, "%lx", pid);
    return text;
}

std::string pidsAllowed(int family) {
    return hex(familyPids(family)[0]) + " or " + hex(familyPids(family)[1]);
}

class Checker {
public:
    explicit Checker(std::vector<Problem>& problems) : m_problems(problems) {}

    // The value of a number key, when it is one and `valid` holds it.
    template <typename Valid>
    std::optional<int> value(const IniEntry& e, Valid valid, const std::string& allowed) {
        const std::optional<int> v = number(e.value);
        if (!v) {
            add(e, "\"" + e.value + "\" is not a number (allowed: " + allowed + ")");
            return std::nullopt;
        }
        if (!valid(*v)) {
            add(e, e.value + " is out of range (allowed: " + allowed + ")");
            return std::nullopt;
        }
        return v;
    }

    void add(const IniEntry& e, const std::string& text) { m_problems.push_back({e.line, e.key, text}); }

private:
    std::vector<Problem>& m_problems;
};

void readFamily(const IniSection& s, int family, FamilySection& out, Checker& check) {
    const std::vector<FamilyField>& fields = familyFields();
    out.present = true;
    out.line = s.line;
    out.values.assign(fields.size(), std::nullopt);
    for (const IniEntry& e : s.entries) {
        if (e.key == "product") {
            const std::optional<long> pid = hexNumber(e.value);
            if (pid && (*pid == familyPids(family)[0] || *pid == familyPids(family)[1]))
                out.product = pid;
            else
                check.add(e, "\"" + e.value + "\" is no product of this family (allowed: " +
                                 pidsAllowed(family) + ")");
            continue;
        }
        if (e.key == "firmware") {
            if (isFirmwareText(e.value))
                out.firmware = e.value;
            else
                check.add(e, "\"" + e.value + "\" is no firmware version (allowed: three digits "
                             "as 3.9.5, or unknown)");
            continue;
        }
        std::size_t i = 0;
        while (i < fields.size() && e.key != fields[i].key)
            ++i;
        if (i == fields.size()) {
            check.add(e, std::string("unknown key in [") + familyNames[family] + "]");
            continue;
        }
        const FamilyField& field = fields[i];
        out.values[i] = check.value(e, [&](int v) { return field.valid(v); }, field.allowed());
        if (e.key == "touch_mode")
            out.modeLine = e.line;
    }
}

void readTerminal(const IniSection& s, TerminalSection& out, Checker& check) {
    out.present = true;
    for (const IniEntry& e : s.entries) {
        if (e.key == "calibrate_delay") {
            out.calibrateDelay = check.value(
                e, [](int v) { return v == 0 || calibrateRange.holds(v); }, calibrateAllowed);
        } else if (e.key == "right_button_delay") {
            out.rightButtonDelay = check.value(
                e, [](int v) { return v == 0 || rightButtonRange.holds(v); }, rightButtonAllowed);
        } else if (e.key == "cursor") {
            if (e.value == "shown" || e.value == "hidden")
                out.cursorHidden = e.value == "hidden";
            else
                check.add(e, "\"" + e.value + "\" is no pointer state (allowed: shown or hidden)");
        } else {
            check.add(e, "unknown key in [terminal]");
        }
    }
}

// A long-press delay works only in Mouse Emulation: the editors switch the other modes off
// while one is on.
void checkDelayModes(const SettingsFile& f, std::vector<Problem>& problems) {
    const bool delayOn = f.terminal.calibrateDelay.value_or(0) > 0 ||
                         f.terminal.rightButtonDelay.value_or(0) > 0;
    if (!delayOn)
        return;
    const std::vector<FamilyField>& fields = familyFields();
    for (const FamilySection& s : f.family) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (std::string(fields[i].key) == "touch_mode" && s.values.size() > i &&
                s.values[i] && (*s.values[i] & 7) != 1)
                problems.push_back({s.modeLine, "touch_mode",
                                    "must be 1 (Mouse Emulation) while a long-press delay is on"});
        }
    }
}

}  // namespace

std::string FamilyField::allowed() const { return ruleText ? ruleText : rangeText(range); }

const std::vector<FamilyField>& familyFields() {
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
         [](ControllerSettings& s, int v) { s.suspend = v; }, true},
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
    return fields;
}

bool FamilySection::hasSuspendValues() const {
    const std::vector<FamilyField>& fields = familyFields();
    for (std::size_t i = 0; i < values.size(); ++i)
        if (fields[i].suspendOnly && values[i])
            return true;
    return false;
}

ParsedFile parseSettings(std::string_view text) {
    ParsedFile parsed;
    const IniText ini = readIni(text);
    for (const IniProblem& p : ini.problems)
        parsed.problems.push_back({p.line, p.key, p.text});
    SettingsFile& f = parsed.file;
    f.lineCount = ini.lineCount;
    Checker check(parsed.problems);
    for (const IniSection& s : ini.sections) {
        if (s.name == familyNames[0])
            readFamily(s, 0, f.family[0], check);
        else if (s.name == familyNames[1])
            readFamily(s, 1, f.family[1], check);
        else if (s.name == "terminal")
            readTerminal(s, f.terminal, check);
        else
            parsed.problems.push_back(
                {s.line, "[" + s.name + "]",
                 "unknown section (allowed: [first], [second], [terminal])"});
    }
    if (ini.sections.empty() && ini.problems.empty())
        parsed.problems.push_back(
            {ini.lineCount, "", "no section (allowed: [first], [second], [terminal])"});
    checkDelayModes(f, parsed.problems);
    return parsed;
}

Problem missingSection(const SettingsFile& file, int family, long pid) {
    return {file.lineCount, std::string("[") + familyNames[family] + "]",
            "section missing for the controller " + hex(pid) + " that is present"};
}

std::string problemLine(const std::string& fileName, const Problem& p) {
    std::string line = fileName + ":" + std::to_string(p.line) + ": ";
    if (!p.key.empty())
        line += p.key + ": ";
    return line + p.text;
}

void overlay(const FamilySection& section, ControllerSettings& s, bool suspendFirmware) {
    const std::vector<FamilyField>& fields = familyFields();
    for (std::size_t i = 0; i < section.values.size(); ++i)
        if (section.values[i] && (suspendFirmware || !fields[i].suspendOnly))
            fields[i].set(s, *section.values[i]);
}

std::string firmwareText(const ControllerReading& r) {
    if (!r.valid)
        return "unknown";
    std::string t;
    for (char d : r.digits) {
        if (!t.empty())
            t += '.';
        t += d;
    }
    return t;
}

std::string settingsText(const TerminalState& state) {
    std::string out;
    out += iniComment("Touch settings of a terminal, written by touchcfg export.");
    out += iniComment("Apply them with \"touchcfg import FILE\"; \"touchcfg import --check FILE\"");
    out += iniComment("checks the file and sends nothing. A key left out keeps the terminal's");
    out += iniComment("value. product and firmware say where the settings were read; import");
    out += iniComment("compares them with the controller it writes and never writes them.");
    const std::vector<FamilyField>& fields = familyFields();
    for (int f = 0; f < familyCount; ++f) {
        const FamilyState& fs = state.family[f];
        if (!fs.pid)
            continue;
        const bool suspend = hasSuspendMode(fs.reading.vn);
        out += "\r\n" + iniSection(familyNames[f]);
        out += iniComment("product identifier, " + pidsAllowed(f));
        out += iniKey("product", hex(fs.pid));
        out += iniComment("firmware version, or unknown");
        out += iniKey("firmware", firmwareText(fs.reading));
        for (const FamilyField& field : fields) {
            if (field.suspendOnly && !suspend)
                continue;
            std::string comment = std::string(field.label) + ", " + field.allowed();
            if (field.hint)
                comment += ": " + std::string(field.hint);
            out += iniComment(comment);
            out += iniKey(field.key, std::to_string(field.get(fs.reading.settings)));
        }
        if (!suspend)
            out += iniComment("no suspend and startup_time: this firmware has no suspend mode");
    }
    out += "\r\n" + iniSection("terminal");
    out += iniComment("Touch_to_Calibrate delay in seconds, " + calibrateAllowed);
    out += iniKey("calibrate_delay", std::to_string(state.delays.dly));
    out += iniComment("Touch_to_RightButton delay in seconds, " + rightButtonAllowed);
    out += iniKey("right_button_delay", std::to_string(state.delays.dlz));
    out += iniComment("mouse pointer, shown or hidden");
    out += iniKey("cursor", state.cursorHidden ? "hidden" : "shown");
    return out;
}

}  // namespace touchcfg
