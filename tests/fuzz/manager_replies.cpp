// Controller replies of any content into the manager: the start reads both controllers
// with getPage and shows them, Apply writes them back. The edge tool's margins and
// compensations must come back unchanged, as the manager read them.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "common/cmdbuf.h"
#include "manager/flags.h"
#include "manager/main_form.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/terminal.h"

namespace {

using fuzz::check;

// The value bytes of the last block of `command` written to pid, "" when none was.
std::string sentValues(const support::Terminal& t, int pid, const std::string& command) {
    const std::string line = t.sent(pid, command);
    if (line.empty())
        return {};
    const std::string hex = line.substr(line.rfind(' ') + 1);
    std::string bytes;
    for (std::size_t i = command.size() * 2; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const bool swapped = in.ConsumeBool();
    const bool twoMonitors = in.ConsumeBool();
    const std::string replies = in.ConsumeRemainingBytesAsString();

    support::Terminal t;
    t.host.addRegKey(platform::RegRoot::LocalMachine,
                     "SYSTEM\\CurrentControlSet\\Services\\hidusb\\Enum");
    t.host.addRegKey(platform::RegRoot::CurrentUser, "Control Panel\\Cursors");
    if (swapped)
        t.host.setRegInt(platform::RegRoot::LocalMachine,
                         "SYSTEM\\CurrentControlSet\\Services\\padfilt2\\Parameters", "SwapTch",
                         1);
    if (twoMonitors)
        t.twoMonitors();
    t.plugIn(support::bankOf({0xA000, 0xA200}));
    // The replies each controller gave, by command; the journal's last line names the
    // controller of the read being answered.
    std::map<std::pair<int, std::string>, sim::Reply> replyOf;
    sim::FakePadlink& pad = *t.padlink;
    fuzz::answerFrom(pad, reinterpret_cast<const std::uint8_t*>(replies.data()), replies.size(),
                     [&](const std::string& command, const sim::Reply& reply) {
                         const int pid = std::stoi(pad.journal().back().substr(7), nullptr, 16);
                         replyOf[{pid, command}] = reply;
                     });
    fuzz::DebugLog log(t.host, "\\touchman.log");

    touchman::dbg_f = touchman::date_f = touchman::nodrv2_f = 0;
    std::memset(cmdBuf, 0, sizeof cmdBuf);
    auto w = std::make_unique<touchman::TForm1>();
    check(w->m_tchCnt == 2, "both controllers are read");
    w->show();
    w->Button7Click();  // Apply

    for (int s = 0; s < 2; ++s) {
        const int pid = static_cast<int>(w->m_pid[s]);
        check(pid == 0xA000 || pid == 0xA200, "each slot holds a controller");
        check(w->vn[s] >= 0 && w->vn[s] <= 999, "a version number has three digits");
        // Read only after a valid version reply; the factory values otherwise.
        std::string margins(edgeCount, static_cast<char>(edgeDefault)), comps = margins;
        const sim::Reply& version = replyOf[{pid, "D1_rfwver"}];
        if (version[0] == ' ' && version[1] == 'D') {
            const sim::Reply& edge = replyOf[{pid, "D1_readedge"}];
            const sim::Reply& cav = replyOf[{pid, "D1_readcav"}];
            margins.assign(edge.begin() + 10, edge.begin() + 14);
            comps.assign(cav.begin() + 9, cav.begin() + 13);
        }
        check(sentValues(t, pid, "D1_setedge").substr(1, 4) == margins,
              "Apply gives the margins back as they were read");
        check(sentValues(t, pid, "D1_setca").substr(0, 4) == comps,
              "Apply gives the compensations back as they were read");
    }
    return 0;
}
