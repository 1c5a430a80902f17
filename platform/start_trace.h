#pragma once
// Start-up marks for the benchmark (tests/bench/startbench.cpp): when the environment
// variable KIT_START_TRACE names a file, each mark appends one line "name microseconds" to
// it, on the monotonic clock that every process of the machine shares. Without the variable
// a mark does nothing.

void startMark(const char* name);
