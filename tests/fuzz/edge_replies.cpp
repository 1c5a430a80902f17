// Controller replies of any content into the edge tool: it reads the version and the edge
// values of the family's first controller into its window, and Apply gives the margins
// and compensations back as they were read.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "common/cmdbuf.h"
#include "edgetool/edge_form.h"
#include "edgetool/flags.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/terminal.h"

namespace {

using fuzz::check;

// The four value bytes of the last `command` written to pid, from value byte `first` on.
std::string sentValues(const support::Terminal& t, int pid, const std::string& command,
                       std::size_t first) {
    const std::string line = t.sent(pid, command);
    check(!line.empty(), "Apply sends both commands");
    const std::string hex = line.substr(line.rfind(' ') + 1);
    std::string bytes;
    for (std::size_t i = (command.size() + first) * 2; bytes.size() < 4; i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const bool secondFamily = in.ConsumeBool();
    const std::string replies = in.ConsumeRemainingBytesAsString();

    support::Terminal t;
    t.plugIn(support::bankOf({0xA000, 0xA200}));
    std::map<std::string, sim::Reply> replyOf;
    fuzz::answerFrom(*t.padlink, reinterpret_cast<const std::uint8_t*>(replies.data()),
                     replies.size(), [&](const std::string& command, const sim::Reply& reply) {
                         replyOf[command] = reply;
                     });
    fuzz::DebugLog log(t.host, "\\touchacc.log");

    touchacc::readFlags(secondFamily ? "-8" : "");
    std::memset(cmdBuf, 0, sizeof cmdBuf);
    auto f = std::make_unique<touchacc::TForm1>();
    f->show();
    f->Button3Click();  // Apply

    // The version's three digits, each byte counted up from '0' whatever it holds.
    const sim::Reply& version = replyOf["D1_rfwver"];
    std::string suffix = ".0??";
    if (version[0] == ' ' && version[1] == 'D') {
        suffix = ".";
        for (int i = 10; i < 13; ++i)
            suffix += static_cast<char>(version[i] + '0');
    }
    check(f->caption() == touchacc::designCaption + suffix, "the caption ends in the version");

    const int pid = secondFamily ? 0xA200 : 0xA000;
    const sim::Reply& edge = replyOf["D1_readedge"];
    const sim::Reply& cav = replyOf["D1_readcav"];
    check(sentValues(t, pid, "D1_setedge", 1) == std::string(edge.begin() + 10, edge.begin() + 14),
          "Apply gives the margins back as they were read");
    check(sentValues(t, pid, "D1_setca", 0) == std::string(cav.begin() + 9, cav.begin() + 13),
          "Apply gives the compensations back as they were read");
    return 0;
}
