/*
 * Turns the argument list, without the program's name, into a CommandLine: the first argument
 * picks the command, and each later argument is an option or else a file. Options are accepted
 * only where they apply: import's three flags only after import, --json only after show, verify or
 * import, and --log after any command. Errors go into cl.error rather than stopping the loop, so a
 * later error replaces an earlier one. A help word returns the default CommandLine, whose command
 * is help and whose error is empty.
 */
#include "touchcfg/command_line.h"

namespace touchcfg {

// The exit codes listed here are the values of ExitCode in console.h, so a change to one needs the
// other.
const char* const usageText =
    "usage: touchcfg show [--json]\n"
    "       touchcfg export FILE\n"
    "       touchcfg verify [--json] FILE\n"
    "       touchcfg import [--check] [--force] [--launcher] [--json] FILE\n"
    "  show      print the settings of every touch controller and of the terminal\n"
    "  export    write them to FILE, an INI text to edit by hand that ends in the line\n"
    "            \"; end of settings\"\n"
    "  verify    compare the terminal with FILE and write nothing: one line, \"compliant\"\n"
    "            or \"drift: N values, first [SECTION] KEY FOUND -> WANTED, ...\"\n"
    "  import    write FILE's settings to the controllers and the long-press files;\n"
    "            a controller or file that already holds them is left alone;\n"
    "            a FILE without its last line \"; end of settings\" is cut short: refused\n"
    "  --check   only check FILE; nothing is sent\n"
    "  --force   write every controller and file, also those that hold the values\n"
    "  --launcher  have longtap.exe reinstall its long-press hook afterwards\n"
    "  --json    print one JSON object instead of the lines; on a failure it has the\n"
    "            key \"error\", and the error lines still go to standard error\n"
    "  --log FILE  append the debug log to FILE (default: \\touchcfg.log when it exists)\n"
    "  --report FILE  with any command: also append its output and exit code to FILE\n"
    "exit codes:\n"
    "  0   done; verify: the terminal matches FILE\n"
    "  1   verify: some value differs from FILE (drift)\n"
    "  2   FILE is invalid, cut short or unreadable\n"
    "  3   no controller found\n"
    "  4   something was not written or read: a controller that could not be opened,\n"
    "      gave no valid version reply or refused a command, the export, a long-press\n"
    "      file, or the pointer\n"
    "  64  bad command line\n";

namespace {

// Recognised only after import; after another command these reach the unknown-option branch.
bool isImportOption(const std::string& a) {
    return a == "--check" || a == "--launcher" || a == "--force";
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    // The command stays at its default, help, so the caller tells this case apart by the error.
    if (args.empty()) {
        cl.error = "no command given";
        return cl;
    }
    const std::string& command = args[0];
    // Whatever follows a help word is not parsed at all.
    if (command == "help" || command == "--help" || command == "-h" || command == "/?")
        return cl;
    // After export, --json is not accepted: "export --json f" gives "unknown option --json".
    const bool json = command == "show" || command == "verify" || command == "import";
    std::vector<std::string> files;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (command == "import" && isImportOption(a)) {
            cl.check = cl.check || a == "--check";
            cl.launcher = cl.launcher || a == "--launcher";
            cl.force = cl.force || a == "--force";
        } else if (json && a == "--json") {
            cl.json = true;
        } else if (a == "--log") {
            // A trailing --log is an error and consumes nothing; otherwise the next argument is
            // taken as the file even if it starts with '-', so "--log --json" logs to a file named
            // "--json".
            if (i + 1 == args.size())
                cl.error = "--log takes a file";
            else
                cl.logFile = args[++i];
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            cl.error = "unknown option " + a;
        } else {
            files.push_back(a);
        }
    }
    // The file count is checked after the loop, so it can replace an option error: "show --x a"
    // ends with "show takes no file".
    if (command == "show") {
        cl.command = Command::show;
        if (!files.empty())
            cl.error = "show takes no file";
    } else if (command == "export" || command == "import" || command == "verify") {
        cl.command = command == "export"   ? Command::exportFile
                     : command == "import" ? Command::importFile
                                           : Command::verify;
        // Zero or several files are both refused: "export a b" gives "export takes one file".
        if (files.size() != 1)
            cl.error = command + " takes one file";
        else
            cl.file = files[0];
    } else {
        // Set after the loop, this replaces any option error found for an unknown command.
        cl.error = "unknown command " + command;
    }
    return cl;
}

}  // namespace touchcfg
