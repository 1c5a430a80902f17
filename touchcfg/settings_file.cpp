/*
 * Turns a settings file's text into a SettingsFile plus lists of problems and warnings.
 * parseSettings lets readIni split the text and copies its problems. It then hands each known
 * section to readFamily or readTerminal, which check every key through one Checker that appends to
 * the shared problem and warning vectors. checkDelayModes then warns about touch modes that clash
 * with a long-press delay. A value a controller can hold but the editors would not allow is kept
 * with a warning. A value outside `held` is a problem and leaves its slot empty. The remaining
 * functions build further Problems, their printed lines, and overlay, which writes read values
 * into a controller's settings.
 */
#include "touchcfg/settings_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "touchcfg/ini_text.h"
#include "touchcfg/settings_text.h"

namespace touchcfg {

namespace {

// A decimal number, a sign allowed; none for anything else.
std::optional<int> number(const std::string& text) {
    // A leading sign is optional: "+07" gives 7 and "-3" gives -3.
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    // An empty text or a lone sign gives none. Allowing at most nine digits keeps value * 10
    // within int: 999999999 fits.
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
    // The "0x" prefix is optional, so "a000" and "0xA000" both give 40960. "0x" alone keeps its
    // 'x' and fails below.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text = text.substr(2);
    // At most six hex digits keep the value within 0xffffff.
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
    // Only "unknown" or exactly digit.digit.digit passes. "3.9.5" passes, and "3.10.1" fails on
    // its length.
    if (t == "unknown")
        return true;
    return t.size() == 5 && std::isdigit(static_cast<unsigned char>(t[0])) && t[1] == '.' &&
           std::isdigit(static_cast<unsigned char>(t[2])) && t[3] == '.' &&
           std::isdigit(static_cast<unsigned char>(t[4]));
}

// A Checker holds references to the caller's problem and warning vectors, so it must not outlive
// them. Each record takes the entry's line and key.
class Checker {
public:
    Checker(std::vector<Problem>& problems, std::vector<Problem>& warnings)
        : m_problems(problems), m_warnings(warnings) {}

    // The value of a number key, when it is one and `valid` holds it.
    template <typename Valid>
    std::optional<int> value(const IniEntry& e, Valid valid, const std::string& allowed) {
        // A value that is not a number and a value out of range are separate problems, and each
        // names the allowed values.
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

    void add(const IniEntry& e, const std::string& text) {
        m_problems.push_back({e.line, e.key, text});
    }
    void warn(const IniEntry& e, const std::string& text) {
        m_warnings.push_back({e.line, e.key, text});
    }

private:
    std::vector<Problem>& m_problems;
    std::vector<Problem>& m_warnings;
};

// A value a controller can hold is taken even where the editors would not let a user set
// it: a terminal in that state exports it, and the file must copy it to the next one.
std::optional<int> familyValue(const FamilyField& field, const IniEntry& e, Checker& check) {
    // Validity here is the `held` range, and its text is what gets named. For example, touch_mode
    // 3 lies within 0 to 255, so it is returned, but it fails touchMode and adds a warning.
    const std::optional<int> v =
        check.value(e, [&](int n) { return field.held.holds(n); }, rangeText(field.held));
    if (v && !field.valid(*v))
        check.warn(e, e.value + " is outside what the manager allows (" + field.allowed() +
                          "); written as it stands");
    return v;
}

void readFamily(const IniSection& s, int family, FamilySection& out, Checker& check) {
    const std::vector<FamilyField>& fields = familyFields();
    out.present = true;
    out.line = s.line;
    // Every slot starts empty, one per table entry and at the same index, so a key the file leaves
    // out stays unset.
    out.values.assign(fields.size(), std::nullopt);
    for (const IniEntry& e : s.entries) {
        if (e.key == "product") {
            const std::optional<long> pid = hexNumber(e.value);
            // The product must be one of this family's two pids. Otherwise a problem is added and
            // `product` is left untouched.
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
        // Keys arrive in lower case from readIni and the table keys are lower case, so an exact
        // compare is enough.
        while (i < fields.size() && e.key != fields[i].key)
            ++i;
        if (i == fields.size()) {
            check.add(e, std::string("unknown key in [") + familyNames[family] + "]");
            continue;
        }
        const FamilyField& field = fields[i];
        // A value that fails its check stores nullopt, so its slot stays empty.
        out.values[i] = familyValue(field, e, check);
        // The line is kept even when the value failed; checkDelayModes points its warning at it.
        if (e.key == "touch_mode")
            out.modeLine = e.line;
    }
}

void readTerminal(const IniSection& s, TerminalSection& out, Checker& check) {
    out.present = true;
    for (const IniEntry& e : s.entries) {
        if (e.key == "calibrate_delay") {
            // 0 switches the delay off and is accepted besides the range; the same holds for the
            // right-button delay.
            out.calibrateDelay = check.value(
                e, [](int v) { return v == 0 || calibrateRange.holds(v); }, calibrateAllowed());
        } else if (e.key == "right_button_delay") {
            out.rightButtonDelay = check.value(
                e, [](int v) { return v == 0 || rightButtonRange.holds(v); }, rightButtonAllowed());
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
// while one is on. A terminal can still be in that state, and its file copies it.
void checkDelayModes(const SettingsFile& f, std::vector<Problem>& warnings) {
    // A delay that is missing or failed counts as 0, which is off.
    const bool delayOn = f.terminal.calibrateDelay.value_or(0) > 0 ||
                         f.terminal.rightButtonDelay.value_or(0) > 0;
    if (!delayOn)
        return;
    const std::vector<FamilyField>& fields = familyFields();
    const auto isMode = [](const FamilyField& field) {
        return std::string(field.key) == "touch_mode";
    };
    // Finds touch_mode's slot by key, so the check follows the table if it is reordered.
    const auto mode = static_cast<std::size_t>(
        std::find_if(fields.begin(), fields.end(), isMode) - fields.begin());
    for (const FamilySection& s : f.family) {
        // The low three bits must be 1. For example, 9 passes (9 & 7 is 1) and 2 warns. An absent
        // section or an unset mode is skipped.
        if (s.present && s.values[mode] && (*s.values[mode] & 7) != 1)
            warnings.push_back({s.modeLine, "touch_mode",
                                "not 1 (Mouse Emulation) while a long-press delay is on, which "
                                "the manager does not allow; written as it stands"});
    }
}

}  // namespace

bool FamilySection::hasSuspendValues() const {
    const std::vector<FamilyField>& fields = familyFields();
    // For a section that was never read, values is empty, so this returns false.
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
    Checker check(parsed.problems, parsed.warnings);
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
    // Added only when readIni found neither a section nor a problem. The problem is placed on the
    // last line.
    if (ini.sections.empty() && ini.problems.empty())
        parsed.problems.push_back(
            {ini.lineCount, "", "no section (allowed: [first], [second], [terminal])"});
    // Runs even when problems were found, using whatever values were read.
    checkDelayModes(f, parsed.warnings);
    return parsed;
}

// Lines counted as readIni counts them, so that the problem names a line of the file.
std::optional<Problem> cutShort(std::string_view text) {
    // Line counting: each LF ends a line, and a last line without LF counts too. "a\nb\n" and
    // "a\nb" both count 2.
    text = withoutByteOrderMark(text);
    int lines = 0;
    std::string_view last;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        ++lines;
        // CRs, blanks and tabs at the end are cut, and blank lines are skipped, so `last` is the
        // final line with text on it.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        if (!line.empty())
            last = line;
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    if (last == settingsEnd)
        return std::nullopt;
    // The problem is placed on the file's last line, with no key.
    return Problem{lines, "",
                   std::string("file is cut short: its last line is not \"") + settingsEnd +
                       "\""};
}

Problem missingSection(const SettingsFile& file, int family, long pid) {
    // Placed at the file's last line, since a missing section has no line of its own.
    return {file.lineCount, std::string("[") + familyNames[family] + "]",
            "section missing for the controller " + pidText(pid) + " that is present"};
}

std::string problemLine(const std::string& fileName, const Problem& p) {
    // Gives "name:line: key: text", with the key part left out when it is empty.
    std::string line = fileName + ":" + std::to_string(p.line) + ": ";
    if (!p.key.empty())
        line += p.key + ": ";
    return line + p.text;
}

std::string warningLine(const std::string& fileName, const Problem& p) {
    return "warning: " + problemLine(fileName, p);
}

void overlay(const FamilySection& section, ControllerSettings& s, bool suspendFirmware) {
    const std::vector<FamilyField>& fields = familyFields();
    // Unset slots are skipped, and suspend-only values are written only when suspendFirmware is
    // true, so those settings in `s` stay as they were.
    for (std::size_t i = 0; i < section.values.size(); ++i)
        if (section.values[i] && (suspendFirmware || !fields[i].suspendOnly))
            fields[i].set(s, *section.values[i]);
}

}  // namespace touchcfg
