// The texts typed into the value edits, through the manager's and the edge tool's rules,
// against the rules as their callers rely on them.
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "edgetool/edit_value.h"
#include "manager/edit_rules.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using fuzz::check;

// The decimal number the text spells whole after an optional sign, if it has one.
std::optional<long long> number(const std::string& text) {
    std::size_t at = text[0] == '+' || text[0] == '-' ? 1 : 0;
    if (at == text.size() || text[at] < '0' || text[at] > '9')
        return std::nullopt;
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + at, end, value);
    if (stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return text[0] == '-' ? LLONG_MIN : LLONG_MAX;
    return text[0] == '-' ? -value : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The edge tool: 0 to 255, everything else 0.
    const std::optional<long long> plain = text.empty() ? std::nullopt : number(text);
    const int edge = touchacc::editValue(text);
    check(edge == (plain && *plain >= 0 && *plain <= 255 ? *plain : 0), "edge value rule");

    // The manager: blanks may lead; a number that does not fit 32 bits gives the fallback.
    const std::size_t start = text.find_first_not_of(' ');
    const std::optional<long long> typed =
        start == std::string::npos ? std::nullopt : number(text.substr(start));
    const bool fits = typed && *typed >= INT32_MIN && *typed <= INT32_MAX;
    for (int fallback : {-7, 0, 2, 5}) {
        const int value = touchman::intValueOr(text, fallback);
        check(value == (fits ? *typed : fallback), "manager integer rule");
        for (int max : {3, 15, 30, 255}) {
            const int folded = touchman::foldedValue(text, fallback, max);
            check(folded >= 1 && folded <= max, "a folded value lies in 1 to max");
            const auto u = static_cast<std::uint32_t>(value);
            check(folded == (u == 0 ? max : u > static_cast<std::uint32_t>(max) ? 1 : value),
                  "0 folds to max, past max to 1");
        }
    }
    return 0;
}
