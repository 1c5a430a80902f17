#pragma once
// What the fuzz targets share: a check that stops the run as a finding, and the fuzz bytes
// played as the virtual controllers' replies.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/debug_log.h"
#include "platform/testing/fake_host.h"
#include "simulator/fake_padlink.h"

namespace fuzz {

// A broken rule is a finding like a sanitizer report: libFuzzer keeps the input that did it.
inline void check(bool ok, const char* rule) {
    if (ok)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", rule);
    std::abort();
}

// The program's debug log for one run, so that its lines with the read values are written
// too; closed before the host's files go.
struct DebugLog {
    DebugLog(platform::FakeHost& host, const char* path) {
        host.writeFile(path, "");
        openLog(path, "a+");
    }
    ~DebugLog() { closeLog(); }
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;
};

// The command's name: its bytes up to the first zero.
inline std::string commandName(const sim::Command& command) {
    const auto end = std::find(command.begin(), command.end(), 0);
    return std::string(command.begin(), end);
}

// Every ReadTP takes the next 32 bytes of `bytes` as the reply; a short last piece replaces
// the start of the model's reply, and once the bytes run out the model answers. `seen` is
// called with each command's name and the reply handed over.
template <typename Seen>
void answerFrom(sim::FakePadlink& pad, const std::uint8_t* bytes, std::size_t size, Seen seen) {
    pad.answerWith([at = bytes, end = bytes + size, seen](const sim::Command& last,
                                                         sim::Reply& reply) mutable {
        const std::size_t n = std::min(reply.size(), static_cast<std::size_t>(end - at));
        std::memcpy(reply.data(), at, n);
        at += n;
        seen(commandName(last), reply);
    });
}

inline void answerFrom(sim::FakePadlink& pad, const std::uint8_t* bytes, std::size_t size) {
    answerFrom(pad, bytes, size, [](const std::string&, const sim::Reply&) {});
}

}  // namespace fuzz
