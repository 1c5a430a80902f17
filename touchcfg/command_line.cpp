#include "touchcfg/command_line.h"

namespace touchcfg {

const char* const usageText =
    "usage: touchcfg show\n"
    "       touchcfg export FILE\n"
    "       touchcfg import [--check] [--launcher] FILE\n"
    "  show      print the settings of every touch controller and of the terminal\n"
    "  export    write them to FILE, an INI text to edit by hand that ends in the line\n"
    "            \"; end of settings\"\n"
    "  import    write FILE's settings to the controllers and the long-press files;\n"
    "            a FILE without its last line \"; end of settings\" is cut short: refused\n"
    "  --check   only check FILE; nothing is sent\n"
    "  --launcher  have longtap.exe reinstall its long-press hook afterwards\n"
    "  --report FILE  with any command: also append its output and exit code to FILE\n"
    "exit codes: 0 done, 1 bad command line, 2 invalid, cut-short or unreadable FILE,\n"
    "            3 no controller found, 4 something was not written: a controller that\n"
    "            could not be opened or refused a command, the export, a long-press\n"
    "            file, or the pointer\n";

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    if (args.empty()) {
        cl.error = "no command given";
        return cl;
    }
    const std::string& command = args[0];
    if (command == "help" || command == "--help" || command == "-h" || command == "/?")
        return cl;
    std::vector<std::string> files;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (command == "import" && a == "--check")
            cl.check = true;
        else if (command == "import" && a == "--launcher")
            cl.launcher = true;
        else if (a.size() > 1 && a[0] == '-' && a != "-")
            cl.error = "unknown option " + a;
        else
            files.push_back(a);
    }
    if (command == "show") {
        cl.command = Command::show;
        if (!files.empty())
            cl.error = "show takes no file";
    } else if (command == "export" || command == "import") {
        cl.command = command == "export" ? Command::exportFile : Command::importFile;
        if (files.size() != 1)
            cl.error = command + " takes one file";
        else
            cl.file = files[0];
    } else {
        cl.error = "unknown command " + command;
    }
    return cl;
}

}  // namespace touchcfg
