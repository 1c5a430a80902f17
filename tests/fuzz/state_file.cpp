// The simulator's state file: any text reads as a bank, and the bank as written reads back
// the same, so that one program's state reaches the next unchanged.
#include <cstdint>
#include <string>

#include "simulator/state_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const sim::Bank bank = sim::parseBank(std::string(reinterpret_cast<const char*>(data), size));
    fuzz::check(!bank.empty(), "every text gives a bank");
    for (std::size_t i = 0; i < bank.size(); ++i) {
        fuzz::check(bank[i].pid > 0 && bank[i].pid <= 0xFFFF, "pids are 1 to ffff");
        for (std::size_t j = 0; j < i; ++j)
            fuzz::check(bank[i].pid != bank[j].pid, "one controller per pid");
    }
    const std::string written = sim::formatBank(bank);
    fuzz::check(sim::parseBank(written) == bank, "the written bank reads back the same");
    return 0;
}
