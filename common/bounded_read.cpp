#include "common/bounded_read.h"

bool readAtMost(std::FILE* f, std::size_t limit, std::string& text) {
    // One byte past the limit tells a file of exactly the limit from a larger one.
    text.assign(limit + 1, '\0');
    const std::size_t n = std::fread(text.data(), 1, text.size(), f);
    if (n > limit) {
        text.clear();
        return false;
    }
    text.resize(n);
    return true;
}
