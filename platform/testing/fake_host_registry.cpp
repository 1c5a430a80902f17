/*
 * Backs RegKey with the in-memory FakeRegistry. openKey maps the desktop-user root by the chosen
 * desktop, refuses writes when told to, creates a missing key only when opened for writing with
 * create set, and returns a Key bound to that node. Each Key call leaves its result as the host's
 * last error through done, either 0 or one of the codes below, and writes, deletions, creates and
 * flushes are recorded as events. The test helpers setRegString, regString and the rest use the
 * same tree directly; they set no error and record nothing.
 */
#include "platform/testing/fake_host.h"

namespace platform {

namespace {
// Windows error codes that registry calls leave as the last error.
constexpr long fileNotFound = 2;
constexpr long accessDenied = 5;
constexpr long invalidData = 13;
}  // namespace

// A key of the in-memory registry; keys are never deleted, so the node outlives it.
class FakeHost::Key final : public RegKey {
public:
    // name is the describe() text used in event lines; write comes from openKey and is checked by
    // every write and delete.
    Key(FakeHost& host, FakeRegNode& node, std::string name, bool write)
        : m_host(host), m_node(node), m_name(std::move(name)), m_write(write) {}

    std::vector<std::string> valueNames() override {
        std::vector<std::string> names;
        for (const FakeRegValue& v : m_node.values) names.push_back(v.name);
        // Listing names cannot fail, so it always clears the last error.
        done(true);
        return names;
    }

    bool valueExists(const std::string& name) override {
        return done(m_node.value(name) != nullptr, fileNotFound);
    }

    RegType valueType(const std::string& name) override {
        const FakeRegValue* v = m_node.value(name);
        // A missing value gives RegType::None, with fileNotFound as the last error.
        return done(v != nullptr, fileNotFound) ? v->type : RegType::None;
    }

    bool readString(const std::string& name, std::string& value) override {
        const FakeRegValue* v = m_node.value(name);
        if (!done(v != nullptr, fileNotFound)) return false;
        // Both string types read as text; a Dword under that name fails with invalidData and
        // leaves value untouched.
        if (!done(v->type == RegType::String || v->type == RegType::ExpandString, invalidData))
            return false;
        value = v->text;
        return true;
    }

    bool readInt(const std::string& name, std::int32_t& value) override {
        const FakeRegValue* v = m_node.value(name);
        if (!done(v != nullptr, fileNotFound)) return false;
        if (!done(v->type == RegType::Dword, invalidData)) return false;
        // value is only assigned after both checks pass.
        value = v->number;
        return true;
    }

    bool writeString(const std::string& name, const std::string& value) override {
        if (!done(m_write, accessDenied)) return false;
        // put yields the named value and its type is set here, so writing a string over a Dword
        // turns it into a string.
        FakeRegValue& v = m_node.put(name);
        v.type = RegType::String;
        v.text = value;
        m_host.record(FakeEventKind::RegSet, "reg set " + m_name + "\\" + name + " '" + value + "'")
            .text = m_name;
        return true;
    }

    bool writeInt(const std::string& name, std::int32_t value) override {
        if (!done(m_write, accessDenied)) return false;
        FakeRegValue& v = m_node.put(name);
        v.type = RegType::Dword;
        v.number = value;
        m_host.record(FakeEventKind::RegSet,
                      "reg set " + m_name + "\\" + name + " " + std::to_string(value))
            .text = m_name;
        return true;
    }

    bool deleteValue(const std::string& name) override {
        if (!done(m_write, accessDenied)) return false;
        // Removing a value that does not exist fails with fileNotFound and records nothing.
        if (!done(m_node.remove(name), fileNotFound)) return false;
        m_host.record(FakeEventKind::RegDelete, "reg delete " + m_name + "\\" + name).text = m_name;
        return true;
    }

    bool flush() override {
        // Flushing stores nothing; it only records the call and clears the last error.
        m_host.record(FakeEventKind::RegFlush, "reg flush " + m_name).text = m_name;
        return done(true);
    }

private:
    // Registry calls leave their result code as the last error.
    bool done(bool ok, long failure = 0) {
        // On success the error becomes 0, so a good call wipes out an earlier failure.
        m_host.m_lastError = ok ? 0 : failure;
        return ok;
    }

    FakeHost& m_host;
    FakeRegNode& m_node;
    std::string m_name;
    bool m_write;
};

std::unique_ptr<RegKey> FakeHost::openKey(RegRoot root, const std::string& path, bool write,
                                          bool create) {
    // DesktopUser becomes CurrentUser on this account's desktop, opens nothing with nobody logged
    // on, and stays a hive of its own under another account.
    if (root == RegRoot::DesktopUser && m_desktop != Desktop::anotherAccount) {
        if (m_desktop == Desktop::nobody) {
            m_lastError = fileNotFound;
            return nullptr;
        }
        root = RegRoot::CurrentUser;
    }
    // This is checked before the lookup, so a refused open for writing fails with accessDenied
    // even for an existing key; opens for reading are not affected.
    if (write && m_refuseRegWrites) {
        m_lastError = accessDenied;
        return nullptr;
    }
    std::string name = FakeRegistry::describe(root, path);
    // Looking up without creating first means RegCreate is recorded only for a key that was
    // missing.
    FakeRegNode* node = m_registry.find(root, path, false);
    if (!node && write && create) {
        node = m_registry.find(root, path, true);
        record(FakeEventKind::RegCreate, "reg create " + name).text = name;
    }
    // A missing key opened for reading or with create false gives null, with fileNotFound as the
    // last error.
    m_lastError = node ? 0 : fileNotFound;
    if (!node) return nullptr;
    return std::make_unique<Key>(*this, *node, name, write);
}

void FakeHost::setRegString(RegRoot root, const std::string& key, const std::string& name,
                            const std::string& text, RegType type) {
    // find with true builds the whole path, so a test may set values under keys that did not
    // exist.
    FakeRegValue& v = m_registry.find(root, key, true)->put(name);
    v.type = type;
    v.text = text;
}

void FakeHost::setRegInt(RegRoot root, const std::string& key, const std::string& name,
                         std::int32_t value) {
    FakeRegValue& v = m_registry.find(root, key, true)->put(name);
    v.type = RegType::Dword;
    v.number = value;
}

void FakeHost::addRegKey(RegRoot root, const std::string& key) {
    m_registry.find(root, key, true);
}

bool FakeHost::regKeyExists(RegRoot root, const std::string& key) {
    return m_registry.find(root, key, false) != nullptr;
}

std::optional<std::string> FakeHost::regString(RegRoot root, const std::string& key,
                                               const std::string& name) {
    FakeRegNode* node = m_registry.find(root, key, false);
    const FakeRegValue* v = node ? node->value(name) : nullptr;
    // Every type except Dword reads as text here, ExpandString included.
    if (!v || v->type == RegType::Dword) return std::nullopt;
    return v->text;
}

std::optional<std::int32_t> FakeHost::regInt(RegRoot root, const std::string& key,
                                             const std::string& name) {
    FakeRegNode* node = m_registry.find(root, key, false);
    const FakeRegValue* v = node ? node->value(name) : nullptr;
    if (!v || v->type != RegType::Dword) return std::nullopt;
    return v->number;
}

void FakeHost::refuseRegistryWrites(bool refuse) { m_refuseRegWrites = refuse; }

}  // namespace platform
