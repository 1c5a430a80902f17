/*
 * Keeps the in-memory registry tree. Each node holds its child keys in a map keyed by lower-cased
 * name and its values in a vector that is searched with case folded. Lookups ignore case, while a
 * stored name keeps the spelling of its first write. find walks a backslash-separated path down
 * from one of three fixed roots, making nodes on demand or giving null. describe builds the
 * readable path used in event lines.
 */
#include "platform/testing/fake_registry.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// Folds byte by byte with std::tolower, so bytes above 0x7F fold only as the current C locale
// says.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

FakeRegValue* FakeRegNode::value(const std::string& name) {
    std::string key = lower(name);
    for (FakeRegValue& v : values)
        if (lower(v.name) == key) return &v;
    return nullptr;
}

FakeRegValue& FakeRegNode::put(const std::string& name) {
    // An existing value is reused whatever its case, so put("Run") after put("run") updates the
    // entry still named "run".
    if (FakeRegValue* v = value(name)) return *v;
    FakeRegValue& v = values.emplace_back();
    v.name = name;
    return v;
}

bool FakeRegNode::remove(const std::string& name) {
    std::string key = lower(name);
    auto it = std::find_if(values.begin(), values.end(),
                           [&](const FakeRegValue& v) { return lower(v.name) == key; });
    if (it == values.end()) return false;
    values.erase(it);
    return true;
}

// An empty path or one of only backslashes returns the root node itself.
FakeRegNode* FakeRegistry::find(RegRoot root, const std::string& path, bool create) {
    FakeRegNode* node = &m_roots[static_cast<int>(root)];
    std::size_t start = 0;
    // The bound includes path.size() so the segment after the last backslash is also visited.
    // Empty segments from leading, doubled or trailing backslashes are skipped, so "\\A\\\\B\\"
    // visits A, then B.
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        // operator[] inserts a null entry for a missing name; the no-create branch erases it
        // again, so a failed lookup leaves no empty slot behind.
        auto& child = node->keys[lower(part)];
        if (!child) {
            if (!create) {
                node->keys.erase(lower(part));
                return nullptr;
            }
            child = std::make_unique<FakeRegNode>();
            child->name = part;
        }
        node = child.get();
    }
    return node;
}

std::string FakeRegistry::describe(RegRoot root, const std::string& path) {
    // Indexed by the numeric root, like m_roots, so root must be 0 to 2.
    const char* const names[] = {"HKLM\\", "HKCU\\", "HKDU\\"};
    return names[static_cast<int>(root)] + path;
}

}  // namespace platform
