#pragma once
// touchcfg's command line: a command and its file, with the options anywhere after the
// command.
#include <string>
#include <vector>

namespace touchcfg {

enum class Command { show, exportFile, importFile, verify, help };

struct CommandLine {
    Command command = Command::help;
    std::string file;
    bool check = false;
    bool launcher = false;
    bool force = false;
    bool json = false;
    std::string logFile;  // --log FILE; "" for the default log
    std::string error;    // what is wrong with the line; "" when it is sound
};

// args without the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& args);

extern const char* const usageText;

}  // namespace touchcfg
