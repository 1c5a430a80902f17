/*
 * Builds paths and command lines from the running program's own folder, so kit files never come
 * from a search path.
 */
#include "common/program_folder.h"

std::string programFolder() {
    const std::string path = platform::host().programPath();
    const std::size_t slash = path.rfind('\\');
    // With no backslash the folder is empty, and besideProgram then gives "\file".
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string besideProgram(const std::string& file) { return programFolder() + "\\" + file; }

bool startBeside(const std::string& command, int show, platform::RunAs as) {
    const std::size_t blank = command.find(' ');
    const std::string program = command.substr(0, blank);
    // The arguments keep their leading blank: "touchcal.exe -i" becomes "\"<folder>\touchcal.exe\"
    // -i".
    const std::string arguments = blank == std::string::npos ? "" : command.substr(blank);
    std::string line = "\"";
    line += besideProgram(program);
    line += '"';
    line += arguments;
    return platform::host().run(line, show, programFolder(), as);
}
