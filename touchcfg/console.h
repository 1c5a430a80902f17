#pragma once
// What a run prints: the result on standard output, problems and warnings on standard
// error. The entry prints both when the run ends.
#include <string>

namespace touchcfg {

struct Console {
    std::string out;
    std::string err;
    void line(const std::string& text) { out += text + "\n"; }
    void error(const std::string& text) { err += text + "\n"; }
};

// The exit codes.
enum ExitCode : int {
    exitDone = 0,
    exitUsage = 1,
    exitBadFile = 2,
    exitNoController = 3,
    exitNotWritten = 4,  // a controller failed, or a file or the pointer was not written
};

}  // namespace touchcfg
