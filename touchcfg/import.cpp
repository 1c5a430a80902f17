#include "touchcfg/import.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "common/cursor_hiding.h"
#include "common/debug_log.h"
#include "common/families.h"
#include "common/longpress_apply.h"
#include "common/pointer_record.h"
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

// Records the state for whoever logs on; false, said, when the record was not written.
bool recordCursor(bool hidden, Console& console) {
    const platform::FileReplace written = writePointerRecord(hidden);
    if (written != platform::FileReplace::done) {
        console.error("touchcfg: " + pointerRecordPath() + ": not written, " +
                      platform::replaceFailureText(written));
        return false;
    }
    return true;
}

// The pointer changes only when the file names a state the terminal is not in. The user's
// own arrow is kept first, as the manager keeps it, so that "shown" can bring it back.
// Under another account (SYSTEM under a deployment engine) this process's cursor scheme is
// not the desktop user's: the state is recorded instead, and the launcher brings the user
// to it at the next logon. A record that already exists follows a desktop user's import,
// so that the next logon does not undo it. False when the state was not taken.
bool applyCursor(const TerminalSection& terminal, Console& console) {
    if (!terminal.cursorHidden)
        return true;
    const bool hidden = *terminal.cursorHidden;
    if (!platform::host().runsAsDesktopUser()) {
        if (!recordCursor(hidden, console))
            return false;
        console.line(std::string("pointer ") + (hidden ? "hidden" : "shown") +
                     " at the desktop user's next logon: recorded in " + pointerRecordPath());
        return true;
    }
    if (readPointerRecord() && !recordCursor(hidden, console))
        return false;
    const std::string arrow = readArrow();
    if (hidden == isHiddenArrow(arrow))
        return true;
    if (hidden) {
        saveArrow(arrow);
        hidePointer();
    } else {
        showPointer();
    }
    // The registry value is what holds the state after the next logon.
    if (isHiddenArrow(readArrow()) != hidden) {
        console.error("touchcfg: the pointer: the Arrow value of Control Panel\\Cursors was "
                      "not written");
        return false;
    }
    console.line(hidden ? "pointer hidden" : "pointer shown");
    return true;
}

// One line for the files written, one error line for each that was not.
void reportLongPressFiles(const std::string& line, const std::vector<LongPressFileMiss>& missed,
                          Console& console) {
    std::string written;
    for (const char* path : {longPressLocalFile, longPressFile}) {
        bool miss = false;
        for (const LongPressFileMiss& m : missed) {
            if (std::string(m.path) == path) {
                miss = true;
                console.error(std::string("touchcfg: ") + path + ": not written, " +
                              platform::replaceFailureText(m.why));
            }
        }
        if (!miss)
            written += written.empty() ? path : std::string(", ") + path;
    }
    if (!written.empty())
        console.line(written + ": " + line.substr(0, line.size() - 1));
}

}  // namespace

ExitCode importSettings(const std::string& fileName, ImportOptions options, Console& console) {
    std::string text;
    if (!readText(fileName, text)) {
        console.error(fileName + ": cannot be read");
        return exitBadFile;
    }
    ParsedFile parsed = parseSettings(text);
    if (const std::optional<Problem> cut = cutShort(text))
        parsed.problems.push_back(*cut);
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
            return exitNotWritten;
        }
        // Without a valid version reply the values the file leaves out are unknown, and so
        // is whether the firmware has a suspend mode: nothing is sent to it.
        const ControllerReading reading = readController(pl);
        if (!reading.valid) {
            closeusb(pl);
            reportStop(familyTag(f, pid) + " gave no valid version reply", done, console);
            return exitNotWritten;
        }
        warnMismatch(fileName, f, section, pid, reading, console);
        ControllerSettings s = reading.settings;
        overlay(section, s, hasSuspendMode(reading.vn));
        logf(" import %lx, m_acc=%x \n", pid, static_cast<unsigned>(s.acc));
        const char* refused = writeController(pl, pid, s);
        closeusb(pl);
        if (refused) {
            reportStop(familyTag(f, pid) + " refused " + refused +
                           ", the commands after it were not sent",
                       done, console);
            return exitNotWritten;
        }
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
    std::vector<LongPressFileMiss> missed;
    if (options.launcher) {
        const platform::WindowRef launcher = findLauncher();
        closeHook(launcher);
        missed = writeLongPressFiles(line);
        openHook(launcher, d);
        if (!launcher)
            console.error("warning: longtap.exe did not start; the hook was not reinstalled");
    } else {
        missed = writeLongPressFiles(line);
    }
    reportLongPressFiles(line, missed, console);
    const bool pointerWritten = applyCursor(file.terminal, console);
    return missed.empty() && pointerWritten ? exitDone : exitNotWritten;
}

}  // namespace touchcfg
