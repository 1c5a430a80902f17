/*
 * Wraps runTouchcfg so that a "--report FILE" pair is taken out of the arguments before they are
 * parsed, and the whole run is appended to FILE afterwards. runReported reads the start time
 * before the run. After the run it builds one block from the console's output text, its error text
 * and the exit code, turns each LF into CR LF, and appends the block in binary mode. A failed
 * append adds an error line and turns exitDone into exitNotWritten; any other exit code is kept.
 */
#include "touchcfg/report.h"

#include <cstdio>

#include "platform/host.h"
#include "touchcfg/command_line.h"
#include "touchcfg/program.h"

namespace touchcfg {

namespace {

const char* const reportOption = "--report";

// Console text with the line ends of a Windows text file.
std::string windowsLines(const std::string& text) {
    std::string lines;
    for (char c : text) {
        // A CR goes before each LF, and a CR already there is kept, so "a\r\n" becomes "a\r\r\n".
        if (c == '\n')
            lines += '\r';
        lines += c;
    }
    return lines;
}

// The time the run started, without the line end.
std::string startTime() {
    platform::Host& h = platform::host();
    std::string time = h.ctimeText(h.now());
    // The trailing newline is dropped so that the time and the command line share one report line.
    if (!time.empty() && time.back() == '\n')
        time.pop_back();
    return time;
}

bool appendReport(const std::string& path, const std::string& time,
                  const std::string& commandLine, const Console& console, ExitCode code) {
    const std::string text = windowsLines(time + " " + commandLine + "\n" + console.out +
                                          console.err + "exit " + std::to_string(code) + "\n");
    // Binary mode lets the CR LF from windowsLines through unchanged, and append mode keeps the
    // runs already in the file.
    platform::File f = platform::host().openFile(path, "ab");
    return f && std::fwrite(text.data(), 1, text.size(), f.get()) == text.size() &&
           std::fflush(f.get()) == 0;
}

}  // namespace

ExitCode runReported(std::vector<std::string> args, const std::string& commandLine,
                     Console& console) {
    std::string report;
    bool given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != reportOption)
            continue;
        // A second --report, one given last, or one followed by "" stops the run before anything
        // else runs.
        if (given || i + 1 >= args.size() || args[i + 1].empty()) {
            console.error(std::string("touchcfg: ") + reportOption + " takes one file");
            console.err += usageText;
            return exitUsage;
        }
        given = true;
        report = args[i + 1];
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        // Steps back so that the argument now moved into slot i is checked as well.
        --i;
    }
    const std::string time = startTime();
    ExitCode code = runTouchcfg(args, commandLine, console);
    if (given && !appendReport(report, time, commandLine, console, code)) {
        console.error("touchcfg: " + report + ": report not written");
        if (code == exitDone)
            code = exitNotWritten;
    }
    return code;
}

}  // namespace touchcfg
