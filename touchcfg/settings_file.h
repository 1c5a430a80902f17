#pragma once
// Reading a terminal's settings file: "[first]" and "[second]" hold one controller family's
// settings each, "[terminal]" the long-press delays and the pointer. A key left out keeps
// the terminal's value; "product" and "firmware" only say where the file was exported from.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/controller_settings.h"
#include "touchcfg/settings_fields.h"

namespace touchcfg {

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
    std::vector<Problem> warnings;  // states the editors would not let a user make
};

// Reads and checks every value of the text; a file with problems must send nothing.
ParsedFile parseSettings(std::string_view text);

// The problem of a text whose last line is not settingsEnd: the file was cut short, and
// whatever its last section says may be missing.
std::optional<Problem> cutShort(std::string_view text);

// The problem of a family section missing for the controller pid that is present.
Problem missingSection(const SettingsFile& file, int family, long pid);

std::string problemLine(const std::string& fileName, const Problem& p);
// "warning: " and the problem line.
std::string warningLine(const std::string& fileName, const Problem& p);

// The family's values over the controller's current ones.
void overlay(const FamilySection& section, ControllerSettings& s, bool suspendFirmware);

}  // namespace touchcfg
