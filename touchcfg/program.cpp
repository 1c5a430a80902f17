#include "touchcfg/program.h"

#include "common/debug_log.h"
#include "platform/host.h"
#include "touchcfg/command_line.h"
#include "touchcfg/import.h"
#include "touchcfg/show.h"
#include "touchcfg/terminal.h"

namespace touchcfg {

namespace {

// The terminal as read; false, with the message, when no controller answered.
bool readAny(TerminalState& t, Console& console) {
    Padlink pl{&exchangeStyle};
    t = readTerminal(pl);
    if (t.family[0].pid || t.family[1].pid)
        return true;
    console.error("touchcfg: no touch controller found");
    return false;
}

ExitCode show(Console& console) {
    TerminalState t;
    if (!readAny(t, console))
        return exitNoController;
    console.out += showText(t);
    return exitDone;
}

ExitCode exportTo(const std::string& path, Console& console) {
    TerminalState t;
    if (!readAny(t, console))
        return exitNoController;
    // Settings that were never read would be copied as if they were.
    for (int f = 0; f < familyCount; ++f) {
        if (t.family[f].pid && !t.family[f].reading.valid) {
            console.error("touchcfg: " + familyTag(f, t.family[f].pid) +
                          " gave no valid version reply; nothing exported");
            return exitNotWritten;
        }
    }
    // Replaced whole: an export cut short must not stand where a good one stood.
    const platform::FileReplace r = platform::host().replaceFile(path, settingsText(t));
    if (r != platform::FileReplace::done) {
        console.error(path + ": not written, " + platform::replaceFailureText(r));
        return exitNotWritten;
    }
    console.line(path + ": written");
    return exitDone;
}

ExitCode run(const CommandLine& cl, Console& console) {
    if (!cl.error.empty()) {
        console.error("touchcfg: " + cl.error);
        console.err += usageText;
        return exitUsage;
    }
    switch (cl.command) {
    case Command::show:
        return show(console);
    case Command::exportFile:
        return exportTo(cl.file, console);
    case Command::importFile:
        return importSettings(cl.file, {cl.check, cl.launcher}, console);
    case Command::help:
        break;
    }
    console.out += usageText;
    return exitDone;
}

}  // namespace

ExitCode runTouchcfg(const std::vector<std::string>& args, const std::string& commandLine,
                     Console& console) {
    openLog(logPath, "a+");
    logHeader("touchcfg");
    logf(" cmd=%s \n", commandLine.c_str());
    const ExitCode code = run(parseCommandLine(args), console);
    logf(" exit=%d \n", static_cast<int>(code));
    closeLog();
    return code;
}

}  // namespace touchcfg
