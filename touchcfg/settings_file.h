#pragma once
// The settings file of a terminal: "[first]" and "[second]" hold one controller family's
// settings each, "[terminal]" the long-press delays and the pointer. A key left out keeps the
// terminal's value; "product" and "firmware" only say where the file was exported from.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/controller_settings.h"
#include "common/longpress_file.h"
#include "common/setting_ranges.h"

namespace touchcfg {

constexpr int familyCount = 2;
extern const char* const familyNames[familyCount];  // "first", "second"

// One setting of a family section: its key, its label in "show", the range comment of the
// file, the check, and where it lives in a controller's settings.
struct FamilyField {
    const char* key;
    const char* label;
    ValueRange range;
    int (*get)(const ControllerSettings&);
    void (*set)(ControllerSettings&, int);
    bool suspendOnly = false;      // only firmware with suspend mode keeps it
    const char* hint = nullptr;    // what the values mean, for the file's comment
    bool (*rule)(int) = nullptr;   // a further rule within the range
    const char* ruleText = nullptr;  // the allowed values under that rule

    bool valid(int v) const { return range.holds(v) && (!rule || rule(v)); }
    // The allowed values as the file's comments and the problems name them: "1 to 30".
    std::string allowed() const;
};

const std::vector<FamilyField>& familyFields();

struct FamilySection {
    bool present = false;
    int line = 0;
    std::optional<long> product;
    std::optional<std::string> firmware;  // "3.9.5", or "unknown"
    std::vector<std::optional<int>> values;  // by familyFields(); none = keep the terminal's
    int modeLine = 0;                        // where touch_mode stands, for the delay rule
    bool hasSuspendValues() const;
};

struct TerminalSection {
    bool present = false;
    std::optional<int> calibrateDelay;    // dly
    std::optional<int> rightButtonDelay;  // dlz
    std::optional<bool> cursorHidden;
};

struct SettingsFile {
    std::array<FamilySection, familyCount> family;
    TerminalSection terminal;
    int lineCount = 0;
};

// One problem line: "FILE:LINE: KEY: what is wrong (allowed: RANGE)".
struct Problem {
    int line = 0;
    std::string key;
    std::string text;
};

struct ParsedFile {
    SettingsFile file;
    std::vector<Problem> problems;
};

// Reads and checks every value of the text; a file with problems must send nothing.
ParsedFile parseSettings(std::string_view text);

// The problem of a family section missing for the controller pid that is present.
Problem missingSection(const SettingsFile& file, int family, long pid);

std::string problemLine(const std::string& fileName, const Problem& p);

// The family's values over the controller's current ones.
void overlay(const FamilySection& section, ControllerSettings& s, bool suspendFirmware);

// What one family of a terminal holds, for the writer.
struct FamilyState {
    long pid = 0;  // 0: no controller of the family
    ControllerReading reading;
};

struct TerminalState {
    std::array<FamilyState, familyCount> family;
    LongPressDelays delays;
    bool cursorHidden = false;
};

// "3.9.5" for the digits "395"; "unknown" without a valid version reply.
std::string firmwareText(const ControllerReading& r);

// The settings file of a terminal, with a comment naming each value's range.
std::string settingsText(const TerminalState& state);

}  // namespace touchcfg
