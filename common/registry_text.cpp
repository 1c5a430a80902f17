// The small registry helpers: a text value written, removed or read, each logged, with the
// refused beep on a failure.
#include "common/registry_text.h"

#include "common/debug_log.h"

namespace {

constexpr std::size_t queryLimit = 128;
// Returned in place of success when the value would not fit in queryLimit.
constexpr long moreData = 234;  // the system's code for a value larger than the buffer

}  // namespace

void refusedBeep() { platform::host().beep(500, 500); }

void setRegKeySz(platform::RegRoot root, const std::string& keyPath, const std::string& name,
                 const std::string& text) {
    platform::Host& h = platform::host();
    h.clearLastError();
    auto key = h.openKey(root, keyPath, true);
    // Logs 1 when the key opened and 0 when it did not.
    logf(" createKey=%ld, key=%s, val=%s, data=%s, lerr=%lu \n", key ? 1l : 0l,
         keyPath.c_str(), name.c_str(), text.c_str(), static_cast<unsigned long>(h.lastError()));
    if (!key) {
        refusedBeep();
        return;
    }
    h.clearLastError();
    const bool written = key->writeString(name, text);
    // Logs 0 for success and 1 for failure, which is the reverse of the open line above.
    logf(" setRegKeySz=%ld, lerr=%lu \n", written ? 0l : 1l,
         static_cast<unsigned long>(h.lastError()));
    if (!written)
        refusedBeep();
    // Flushed even after a failed write.
    key->flush();
    logFlush();
}

void rmRegKeySz(platform::RegRoot root, const std::string& keyPath, const std::string& name) {
    platform::Host& h = platform::host();
    h.clearLastError();
    auto key = h.openKey(root, keyPath, true, false);
    if (!key) {
        refusedBeep();
        return;
    }
    h.clearLastError();
    const bool deleted = key->deleteValue(name);
    logf(" rmRegKeySz=%ld \n", deleted ? 0l : 1l);
    if (!deleted)
        refusedBeep();
    key->flush();
    logFlush();
}

int qryRegKeySz(platform::RegRoot root, const std::string& keyPath, const std::string& name,
                std::string& out) {
    platform::Host& h = platform::host();
    out.clear();
    h.clearLastError();
    auto key = h.openKey(root, keyPath, false);
    // The error left by the open is kept for the log line.
    const long opened = h.lastError();
    logf(" regOpenKey=%ld, %s, hk=%p, lerr=%lu \n", opened, keyPath.c_str(),
         static_cast<void*>(key.get()), static_cast<unsigned long>(h.lastError()));
    if (!key) {
        refusedBeep();
        return 1;
    }
    h.clearLastError();
    std::string text;
    // Zero on success; otherwise the system's last error from the read.
    long result = key->readString(name, text) ? 0 : h.lastError();
    // The value is read into 128 bytes, its terminator included; a longer one is not read.
    if (result == 0 && text.size() + 1 > queryLimit)
        result = moreData;
    if (result == 0)
        out = text;
    logf(" qryRegKeySz=%ld, %s, %s, %s, len=%ld, lerr=%lu \n", result, keyPath.c_str(),
         name.c_str(), out.c_str(), result == 0 ? static_cast<long>(out.size() + 1) : 0l,
         static_cast<unsigned long>(h.lastError()));
    // Every read failure, whatever its code, is reported as 2.
    return result == 0 ? 0 : 2;
}
