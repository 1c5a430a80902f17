/*
 * Gives the Host registry access through Win32RegKey, which owns one open HKEY and closes it when
 * destroyed. openKey maps the roots onto HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER or the desktop
 * user's hive under HKEY_USERS. Every result code passes through done, so after any registry call
 * lastError reports that call's code, 0 on success. Reads check the stored type and size first and
 * report ERROR_INVALID_DATA when they do not fit.
 */
#include <windows.h>

#include <vector>

#include "platform/win32_host.h"
#include "platform/win32_user_start.h"

namespace platform {

namespace {

// Registry calls report by result code; it is kept as the thread's last error so the
// callers' logs show it.
bool done(LONG rc) {
    // Success also sets the last error, to 0, so an older error never outlives a successful call.
    SetLastError(static_cast<DWORD>(rc));
    return rc == ERROR_SUCCESS;
}

RegType typeOf(DWORD type) {
    switch (type) {
    case REG_SZ: return RegType::String;
    case REG_EXPAND_SZ: return RegType::ExpandString;
    case REG_MULTI_SZ: return RegType::MultiString;
    case REG_DWORD: return RegType::Dword;
    case REG_BINARY: return RegType::Binary;
    default: return RegType::Other;
    }
}

class Win32RegKey final : public RegKey {
public:
    explicit Win32RegKey(HKEY key) : m_key(key) {}
    ~Win32RegKey() override { RegCloseKey(m_key); }
    Win32RegKey(const Win32RegKey&) = delete;
    Win32RegKey& operator=(const Win32RegKey&) = delete;

    std::vector<std::string> valueNames() override {
        std::vector<std::string> names;
        DWORD count = 0, longest = 0;
        if (!done(RegQueryInfoKeyA(m_key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   &count, &longest, nullptr, nullptr, nullptr)))
            return names;
        // The longest name length excludes the terminating zero, hence the extra char.
        std::vector<char> name(longest + 1);
        // The count is read once; an index that fails, such as one removed meanwhile, is skipped
        // rather than ending the loop.
        for (DWORD i = 0; i < count; ++i) {
            // Reset on each pass, because RegEnumValueA overwrites size with the name's length.
            DWORD size = static_cast<DWORD>(name.size());
            if (done(RegEnumValueA(m_key, i, name.data(), &size, nullptr, nullptr, nullptr,
                                   nullptr)))
                names.emplace_back(name.data(), size);
        }
        return names;
    }

    bool valueExists(const std::string& name) override {
        // With no type or data buffers this only tests presence; a missing value leaves
        // ERROR_FILE_NOT_FOUND as the last error.
        return done(RegQueryValueExA(m_key, name.c_str(), nullptr, nullptr, nullptr, nullptr));
    }

    RegType valueType(const std::string& name) override {
        DWORD type = REG_NONE;
        if (!done(RegQueryValueExA(m_key, name.c_str(), nullptr, &type, nullptr, nullptr)))
            return RegType::None;
        return typeOf(type);
    }

    bool readString(const std::string& name, std::string& value) override {
        DWORD type = REG_NONE, size = 0;
        // This first call passes no buffer and only learns the type and the size in bytes.
        if (!done(RegQueryValueExA(m_key, name.c_str(), nullptr, &type, nullptr, &size)))
            return false;
        // A value of another type gives false, with ERROR_INVALID_DATA as the last error.
        if (type != REG_SZ && type != REG_EXPAND_SZ) return done(ERROR_INVALID_DATA);
        // One spare zero ends a string stored without its terminator: "abc" stored as 3 bytes
        // lands in a 4-byte buffer whose last byte stays 0.
        std::vector<char> data(size + 1, '\0');
        if (!done(RegQueryValueExA(m_key, name.c_str(), nullptr, &type,
                                   reinterpret_cast<BYTE*>(data.data()), &size)))
            return false;
        value.assign(data.data());  // up to the first zero, stored or not
        return true;
    }

    bool readInt(const std::string& name, std::int32_t& value) override {
        DWORD type = REG_NONE, data = 0, size = sizeof data;
        if (!done(RegQueryValueExA(m_key, name.c_str(), nullptr, &type,
                                   reinterpret_cast<BYTE*>(&data), &size)))
            return false;
        // A DWORD value stored with fewer than four bytes is rejected as well.
        if (type != REG_DWORD || size != sizeof data) return done(ERROR_INVALID_DATA);
        value = static_cast<std::int32_t>(data);
        return true;
    }

    bool writeString(const std::string& name, const std::string& value) override {
        // Stored without its terminating zero, as the kit's cursor setting always was.
        return done(RegSetValueExA(m_key, name.c_str(), 0, REG_SZ,
                                   reinterpret_cast<const BYTE*>(value.c_str()),
                                   static_cast<DWORD>(value.size())));
    }

    bool writeInt(const std::string& name, std::int32_t value) override {
        // Negative numbers keep their bit pattern: -1 is stored as 0xFFFFFFFF, and readInt casts
        // it back to -1.
        DWORD data = static_cast<DWORD>(value);
        return done(RegSetValueExA(m_key, name.c_str(), 0, REG_DWORD,
                                   reinterpret_cast<const BYTE*>(&data), sizeof data));
    }

    bool deleteValue(const std::string& name) override {
        return done(RegDeleteValueA(m_key, name.c_str()));
    }

    bool flush() override { return done(RegFlushKey(m_key)); }

private:
    HKEY m_key;
};

}  // namespace

std::unique_ptr<RegKey> Win32Host::openKey(RegRoot root, const std::string& path, bool write,
                                           bool create) {
    // DesktopUser starts out as HKEY_CURRENT_USER, which is right when this process runs as that
    // user.
    HKEY base = root == RegRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    std::string full = path;
    // Another account reaches the desktop user's hive under HKEY_USERS by that user's SID;
    // HKEY_CURRENT_USER would be its own.
    if (root == RegRoot::DesktopUser && !runsAsDesktopUser()) {
        const std::string sid = desktopUserSid();
        // With no shell to learn the SID from, callers see the same error as for a missing key.
        if (sid.empty()) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return nullptr;
        }
        base = HKEY_USERS;
        full = sid + "\\" + path;
    }
    HKEY key = nullptr;
    LONG rc;
    // Writing opens with KEY_ALL_ACCESS, reading with KEY_READ only.
    if (write && create)
        rc = RegCreateKeyExA(base, full.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr);
    else
        rc = RegOpenKeyExA(base, full.c_str(), 0, write ? KEY_ALL_ACCESS : KEY_READ, &key);
    if (!done(rc)) return nullptr;
    return std::make_unique<Win32RegKey>(key);
}

long Win32Host::lastError() { return static_cast<long>(GetLastError()); }

void Win32Host::clearLastError() { SetLastError(0); }

}  // namespace platform
