#include "touchcfg/program.h"

#include "common/debug_log.h"
#include "platform/host.h"
#include "touchcfg/command_line.h"
#include "touchcfg/import.h"
#include "touchcfg/json_text.h"
#include "touchcfg/show.h"
#include "touchcfg/terminal.h"
#include "touchcfg/verify.h"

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
    if (!console.json)
        console.out += showText(t);
    console.result = showJson(t);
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
        return importSettings(cl.file, {cl.check, cl.launcher, cl.force}, console);
    case Command::verify:
        return verifySettings(cl.file, console);
    case Command::help:
        break;
    }
    console.out += usageText;
    return exitDone;
}

// The first line on standard error that is not a warning.
std::string errorLine(const std::string& err) {
    std::size_t at = 0;
    while (at < err.size()) {
        const std::size_t end = err.find('\n', at);
        const std::string line = err.substr(at, end - at);
        if (line.rfind("warning: ", 0) != 0)
            return line;
        at = end == std::string::npos ? err.size() : end + 1;
    }
    return "";
}

// With --json, standard output is one object: the command's, or for a failure its error
// line and exit code. Drift is an outcome of verify, no failure.
void printJson(ExitCode code, Console& console) {
    const bool outcome = code == exitDone || (code == exitDrift && !console.result.empty());
    console.out = (outcome ? console.result
                           : JsonObject()
                                 .text("error", errorLine(console.err))
                                 .number("exit", code)
                                 .str()) +
                  "\n";
}

// --log names a file that the run makes when it is missing; without it the log is written
// only where someone made \touchcfg.log by hand.
void openRunLog(const std::string& logFile, Console& console) {
    if (logFile.empty()) {
        openLog(logPath, "a+");
        return;
    }
    platform::host().openFile(logFile, "a");
    if (!openLog(logFile.c_str(), "a+"))
        console.warning(logFile + ": the log cannot be written");
}

}  // namespace

ExitCode runTouchcfg(const std::vector<std::string>& args, const std::string& commandLine,
                     Console& console) {
    const CommandLine cl = parseCommandLine(args);
    console.json = cl.json;
    openRunLog(cl.logFile, console);
    logHeader("touchcfg");
    logf(" cmd=%s \n", commandLine.c_str());
    const ExitCode code = run(cl, console);
    logf(" exit=%d \n", static_cast<int>(code));
    closeLog();
    if (console.json)
        printJson(code, console);
    return code;
}

}  // namespace touchcfg
