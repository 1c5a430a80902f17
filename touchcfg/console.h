#pragma once
// What a run prints: the result on standard output, problems and warnings on standard
// error. The entry prints both when the run ends.
#include <string>
#include <vector>

namespace touchcfg {

struct Console {
    bool json = false;    // --json: the lines for a person are left out; `result` is printed
    std::string out;
    std::string err;
    std::string result;   // the run's JSON object, set by a command that finished
    std::vector<std::string> warnings;  // without "warning: ", for the JSON object
    void line(const std::string& text) {
        if (!json)
            out += text + "\n";
    }
    void error(const std::string& text) { err += text + "\n"; }
    void warning(const std::string& text) {
        err += "warning: " + text + "\n";
        warnings.push_back(text);
    }
};

// The exit codes: each means one thing, as usageText and the README list them.
enum ExitCode : int {
    exitDone = 0,          // done; verify: the terminal matches the file
    exitDrift = 1,         // verify: some value differs from the file
    exitBadFile = 2,       // the file is invalid, cut short or unreadable
    exitNoController = 3,  // no touch controller found
    exitNotWritten = 4,    // a controller failed, or a file or the pointer was not written
    exitUsage = 64,        // bad command line
};

}  // namespace touchcfg
