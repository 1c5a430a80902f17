#pragma once
// The values of a settings file's family sections: each key with its label, its range and
// where it lives in a controller's settings, and the texts that name ranges and products.
#include <array>
#include <string>
#include <vector>

#include "common/controller_settings.h"
#include "common/setting_ranges.h"

namespace touchcfg {

constexpr int familyCount = 2;
extern const char* const familyNames[familyCount];  // "first", "second"

// One setting of a family section: its key, its label in "show", the range comment of the
// file, the check, and where it lives in a controller's settings. `range` and `rule` are
// what the editors let a user set; `held` is what a controller can hold and a file carry.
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
    ValueRange held{0, 255};


    bool valid(int v) const { return range.holds(v) && (!rule || rule(v)); }
    // The allowed values as the file's comments and the problems name them: "1 to 30".
    std::string allowed() const;
};

const std::vector<FamilyField>& familyFields();

// The product identifiers of a family, first and second model.
const std::array<long, 2>& familyPids(int family);

// "a000": a product identifier as the files, the log and the reports write it.
std::string pidText(long pid);
// "a000 [first]": a controller and its family, as the reports name it.
std::string familyTag(int family, long pid);
// "a000 or a800".
std::string pidsAllowed(int family);
// "1 to 30", or "0 or 1" for two values.
std::string rangeText(ValueRange r);

// The delays' allowed values: 0 switches a delay off.
std::string calibrateAllowed();
std::string rightButtonAllowed();

}  // namespace touchcfg
