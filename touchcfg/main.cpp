#include <cstdio>
#include <string>
#include <vector>

#include "touchcfg/report.h"

// Copies one terminal's touch settings to others from an install script:
//   touchcfg export terminal.ini      touchcfg import terminal.ini
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string commandLine;
    for (int i = 0; i < argc; ++i) {
        if (i)
            commandLine += ' ';
        commandLine += argv[i];
    }
    touchcfg::Console console;
    const int code = touchcfg::runReported(args, commandLine, console);
    std::fputs(console.out.c_str(), stdout);
    std::fputs(console.err.c_str(), stderr);
    return code;
}
