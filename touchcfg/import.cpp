#include "touchcfg/import.h"

#include <cstdio>
#include <vector>

#include "common/cursor_hiding.h"
#include "common/debug_log.h"
#include "common/families.h"
#include "common/longpress_apply.h"
#include "platform/host.h"
#include "touchcfg/settings_file.h"
#include "touchcfg/terminal.h"

namespace touchcfg {

namespace {

bool readText(const std::string& path, std::string& text) {
    platform::File f = platform::host().openFile(path, "rb");
    if (!f)
        return false;
    char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0)
        text.append(chunk, n);
    return true;
}

std::string commandList() {
    std::string list;
    for (const char* c : settingsCommands)
        list += list.empty() ? c : std::string(", ") + c;
    return list;
}

// One line per difference between the controller the file was read from and this one.
void warnMismatch(const std::string& file, int family, const FamilySection& section, long pid,
                  const ControllerReading& reading, Console& console) {
    const std::string where = "warning: " + file + ": [" + familyNames[family] + "]: ";
    if (section.product && *section.product != pid)
        console.error(where + "read from " + pidText(*section.product) + ", written to " +
                      pidText(pid) + (isPlainModel(pid) ? ", which has no beep operation" : ""));
    const std::string firmware = firmwareText(reading);
    if (section.firmware && *section.firmware != firmware)
        console.error(where + "read from firmware " + *section.firmware + ", written to firmware " +
                      firmware);
    if (section.hasSuspendValues() && !hasSuspendMode(reading.vn))
        console.error(where + "firmware " + firmware +
                      " has no suspend mode; suspend and startup_time are not written");
}

// The report of a run that stopped at a controller: why, and what each controller got
// before.
void reportStop(const std::string& why, const std::vector<std::string>& done, Console& console) {
    console.error("touchcfg: " + why + "; import stopped");
    if (done.empty())
        console.error("  nothing was sent");
    for (const std::string& tag : done)
        console.error("  " + tag + " received " + commandList());
    console.error("  not written: longtap.ini, c:\\longtap.ini, the pointer");
}

// The pointer changes only when the file names a state the terminal is not in. The user's
// own arrow is kept first, as the manager keeps it, so that "shown" can bring it back.
void applyCursor(const TerminalSection& terminal, Console& console) {
    if (!terminal.cursorHidden)
        return;
    const std::string arrow = readArrow();
    if (*terminal.cursorHidden == isHiddenArrow(arrow))
        return;
    if (*terminal.cursorHidden) {
        saveArrow(arrow);
        hidePointer();
        console.line("pointer hidden");
    } else {
        showPointer();
        console.line("pointer shown");
    }
}

}  // namespace

ExitCode importSettings(const std::string& fileName, ImportOptions options, Console& console) {
    std::string text;
    if (!readText(fileName, text)) {
        console.error(fileName + ": cannot be read");
        return exitBadFile;
    }
    ParsedFile parsed = parseSettings(text);
    const SettingsFile& file = parsed.file;

    Padlink pl{&exchangeStyle};
    const std::array<long, familyCount> present = probeFamilies(pl);
    for (int f = 0; f < familyCount; ++f)
        if (present[f] && !file.family[f].present)
            parsed.problems.push_back(missingSection(file, f, present[f]));
    if (!parsed.problems.empty()) {
        for (const Problem& p : parsed.problems)
            console.error(problemLine(fileName, p));
        return exitBadFile;
    }
    if (options.checkOnly) {
        console.line(fileName + ": no problems found");
        return exitDone;
    }
    if (!present[0] && !present[1]) {
        console.error("touchcfg: no touch controller found");
        return exitNoController;
    }

    // A section names a controller the terminal must have: one that does not open stops the
    // import there, and the report says what the others got.
    std::vector<std::string> done;
    bool plainModel = false;
    for (int f = 0; f < familyCount; ++f) {
        const FamilySection& section = file.family[f];
        if (!section.present)
            continue;
        chkusbResult result;
        const long pid = openFamily(pl, f, result);
        if (!pid) {
            reportStop(std::string("the controller of [") + familyNames[f] +
                           "] could not be opened (" + openFailure(result) + ")",
                       done, console);
            return exitControllerFailed;
        }
        // Without a valid version reply the values the file leaves out are unknown, and so
        // is whether the firmware has a suspend mode: nothing is sent to it.
        const ControllerReading reading = readController(pl);
        if (!reading.valid) {
            closeusb(pl);
            reportStop(familyTag(f, pid) + " gave no valid version reply", done, console);
            return exitControllerFailed;
        }
        warnMismatch(fileName, f, section, pid, reading, console);
        ControllerSettings s = reading.settings;
        overlay(section, s, hasSuspendMode(reading.vn));
        logf(" import %lx, m_acc=%x \n", pid, static_cast<unsigned>(s.acc));
        writeController(pl, pid, s);
        closeusb(pl);
        plainModel = plainModel || isPlainModel(pid);
        done.push_back(familyTag(f, pid));
        console.line(familyTag(f, pid) + ": written");
    }

    LongPressDelays d = readDelays();
    d.dly = file.terminal.calibrateDelay.value_or(d.dly);
    d.dlz = file.terminal.rightButtonDelay.value_or(d.dlz);
    if (d.dly && plainModel) {
        console.error("warning: " + fileName +
                      ": [terminal]: calibrate_delay is written as 0: a controller present has "
                      "no Touch_to_Calibrate");
        d.dly = 0;
    }
    const std::string line = longPressLine(d, present[0], present[1]);
    if (options.launcher) {
        const platform::WindowRef launcher = findLauncher();
        closeHook(launcher);
        writeLongPressFiles(line);
        openHook(launcher, d);
        if (!launcher)
            console.error("warning: longtap.exe did not start; the hook was not reinstalled");
    } else {
        writeLongPressFiles(line);
    }
    console.line("longtap.ini, c:\\longtap.ini: " + line.substr(0, line.size() - 1));
    applyCursor(file.terminal, console);
    return exitDone;
}

}  // namespace touchcfg
