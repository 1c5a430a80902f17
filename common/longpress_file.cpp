#include "common/longpress_file.h"

#include <cctype>
#include <climits>

#include "common/setting_ranges.h"

namespace {

// The manager's line is at most 48 characters ("-2147483648," four times and a line end);
// 256 leaves room for the blanks and line ends of a hand edit. A larger file is no
// long-press file, and the hook reads it in every process at every press.
constexpr std::size_t longPressFileLimit = 256;

// One "%d": blanks, a sign, digits. A number beyond int stops at its end, which every range
// rule refuses, instead of the C library's undefined result.
bool scanInt(const char*& p, int& value) {
    const char* q = p;
    while (std::isspace(static_cast<unsigned char>(*q)))
        ++q;
    const bool negative = *q == '-';
    if (*q == '-' || *q == '+')
        ++q;
    if (!std::isdigit(static_cast<unsigned char>(*q)))
        return false;
    long long v = 0;
    for (; std::isdigit(static_cast<unsigned char>(*q)); ++q) {
        if (v <= INT_MAX)
            v = v * 10 + (*q - '0');
    }
    v = negative ? -v : v;
    value = static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
    p = q;
    return true;
}

}  // namespace

bool scanDelays(std::FILE* f, LongPressDelays& d) {
    // One byte past the limit tells a file of exactly the limit from a larger one.
    char text[longPressFileLimit + 2];
    const std::size_t n = std::fread(text, 1, longPressFileLimit + 1, f);
    if (n > longPressFileLimit)
        return false;
    text[n] = '\0';
    const char* p = text;
    if (scanInt(p, d.dly) && *p == ',') {
        ++p;
        scanInt(p, d.dlz);
    }
    return true;
}

LongPressProducts scanProducts(std::FILE* f) {
    LongPressDelays d;
    LongPressProducts p;
    std::fscanf(f, "%d,%d,%ld,%ld", &d.dly, &d.dlz, &p.pid1, &p.pid2);
    return p;
}

LongPressDelays managerRange(LongPressDelays d) {
    if (!calibrateRange.holds(d.dly))
        d.dly = 0;
    if (!rightButtonRange.holds(d.dlz))
        d.dlz = 0;
    return d;
}

LongPressDelays hookRange(LongPressDelays d) {
    if (d.dly != 0 && (d.dly < 4 || d.dly > 15))
        d.dly = 5;
    if (d.dlz < 0 || d.dlz > 3)
        d.dlz = 2;
    return d;
}
