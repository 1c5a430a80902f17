#pragma once
// Start-up marks for the benchmark (tests/bench/startbench.cpp): when a file named
// "starttrace.log" exists beside the running program, each mark appends one line
// "name microseconds" to it, on the monotonic clock that every process of the machine shares.
// Only whoever may write to the program's folder can ask for marks, so an elevated program
// never writes where a less privileged one pointed it. Without the file a mark does nothing.

void startMark(const char* name);
