#include "platform/start_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

void startMark(const char* name) {
    static const char* const path = std::getenv("KIT_START_TRACE");
    if (!path)
        return;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    if (std::FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, "%s %lld\n", name, static_cast<long long>(us.count()));
        std::fclose(f);
    }
}
