#include "touchcfg/import.h"

#include <vector>

#include "common/cursor_hiding.h"
#include "common/debug_log.h"
#include "common/families.h"
#include "common/longpress_apply.h"
#include "common/program_folder.h"
#include "platform/host.h"
#include "touchcfg/drift.h"
#include "touchcfg/json_text.h"
#include "touchcfg/settings_load.h"
#include "touchcfg/terminal.h"

namespace touchcfg {

namespace {

std::string commandList() {
    std::string list;
    for (const char* c : settingsCommands)
        list += list.empty() ? c : std::string(", ") + c;
    return list;
}

// One line per difference between the controller the file was read from and this one.
void warnMismatch(const std::string& file, int family, const FamilySection& section, long pid,
                  const ControllerReading& reading, Console& console) {
    const std::string where = file + ": [" + familyNames[family] + "]: ";
    if (section.product && *section.product != pid)
        console.warning(where + "read from " + pidText(*section.product) + ", written to " +
                      pidText(pid) + (isPlainModel(pid) ? ", which has no beep operation" : ""));
    const std::string firmware = firmwareText(reading);
    if (section.firmware && *section.firmware != firmware)
        console.warning(where + "read from firmware " + *section.firmware + ", written to firmware " +
                      firmware);
    if (section.hasSuspendValues() && !hasSuspendMode(reading.vn))
        console.warning(where + "firmware " + firmware +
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

enum class PointerResult { unchanged, changed, notWritten };

// The pointer changes only when the file names a state the terminal is not in. The user's
// own arrow is kept first, as the manager keeps it, so that "shown" can bring it back.
PointerResult applyCursor(const TerminalSection& terminal, Console& console) {
    if (!terminal.cursorHidden)
        return PointerResult::unchanged;
    const std::string arrow = readArrow();
    if (*terminal.cursorHidden == isHiddenArrow(arrow))
        return PointerResult::unchanged;
    if (*terminal.cursorHidden) {
        saveArrow(arrow);
        hidePointer();
    } else {
        showPointer();
    }
    // The registry value is what holds the state after the next logon.
    if (isHiddenArrow(readArrow()) != *terminal.cursorHidden) {
        console.error("touchcfg: the pointer: the Arrow value of Control Panel\\Cursors was "
                      "not written");
        return PointerResult::notWritten;
    }
    console.line(*terminal.cursorHidden ? "pointer hidden" : "pointer shown");
    return PointerResult::changed;
}

// A long-press file as the reports name it, and where it lies: the kit's own copy beside
// this program, whatever folder an engine starts it from.
struct LongPressTarget {
    const char* name;
    std::string path;
    bool write = false;
};

std::vector<LongPressTarget> longPressTargets() {
    return {{longPressLocalFile, besideProgram(longPressLocalFile)},
            {longPressFile, longPressFile}};
}

// One line for the files written, one for those that already held the line, one error line
// for each that was not written.
void reportLongPressFiles(const std::string& line, const std::vector<LongPressTarget>& targets,
                          const std::vector<LongPressFileMiss>& missed, Console& console) {
    std::string written, unchanged;
    for (const LongPressTarget& t : targets) {
        bool miss = false;
        for (const LongPressFileMiss& m : missed) {
            if (m.path == t.path) {
                miss = true;
                console.error(std::string("touchcfg: ") + t.name + ": not written, " +
                              platform::replaceFailureText(m.why));
            }
        }
        std::string& list = t.write ? written : unchanged;
        if (!miss)
            list += list.empty() ? t.name : std::string(", ") + t.name;
    }
    if (!written.empty())
        console.line(written + ": " + line.substr(0, line.size() - 1));
    if (!unchanged.empty())
        console.line(unchanged + ": unchanged");
}

std::string statusText(bool changed) { return changed ? "changed" : "unchanged"; }

std::string warningsJson(const Console& console) {
    std::vector<std::string> items;
    for (const std::string& w : console.warnings)
        items.push_back(jsonString(w));
    return jsonArray(items);
}

}  // namespace

ExitCode importSettings(const std::string& fileName, ImportOptions options, Console& console) {
    Padlink pl{&exchangeStyle};
    LoadedSettings loaded;
    if (const ExitCode bad = loadSettings(fileName, pl, loaded, console); bad != exitDone)
        return bad;
    for (const Problem& w : loaded.warnings)
        console.warning(problemLine(fileName, w));
    if (options.checkOnly) {
        console.line(fileName + ": no problems found");
        console.result =
            JsonObject().boolean("checked", true).raw("warnings", warningsJson(console)).str();
        return exitDone;
    }
    const SettingsFile& file = loaded.file;
    const std::array<long, familyCount>& present = loaded.present;
    if (!present[0] && !present[1]) {
        console.error("touchcfg: no touch controller found");
        return exitNoController;
    }

    // A section names a controller the terminal must have: one that does not open stops the
    // import there, and the report says what the others got.
    std::vector<std::string> done;
    std::vector<std::string> controllers;
    bool changed = false;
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
        plainModel = plainModel || isPlainModel(pid);
        // A controller that holds the values already is left alone: an engine that runs the
        // import again and again must not wear the firmware's memory or see a change.
        const bool write = options.force || !controllerDifferences(f, section, reading).empty();
        const char* refused = nullptr;
        if (write) {
            ControllerSettings s = reading.settings;
            overlay(section, s, hasSuspendMode(reading.vn));
            logf(" import %lx, m_acc=%x \n", pid, static_cast<unsigned>(s.acc));
            refused = writeController(pl, pid, s);
        }
        closeusb(pl);
        if (refused) {
            reportStop(familyTag(f, pid) + " refused " + refused +
                           ", the commands after it were not sent",
                       done, console);
            return exitNotWritten;
        }
        if (write)
            done.push_back(familyTag(f, pid));
        changed = changed || write;
        console.line(familyTag(f, pid) + (write ? ": written" : ": unchanged"));
        controllers.push_back(JsonObject()
                                  .text("section", familyNames[f])
                                  .text("product", pidText(pid))
                                  .text("status", statusText(write))
                                  .str());
    }

    const LongPressDelays current = readDelays();
    const LongPressDelays d = wantedDelays(file.terminal, current, plainModel);
    if (wantedDelays(file.terminal, current, false).dly != d.dly)
        console.warning(fileName +
                        ": [terminal]: calibrate_delay is written as 0: a controller present "
                        "has no Touch_to_Calibrate");
    const std::string line = longPressLine(d, present[0], present[1]);
    std::vector<LongPressTarget> targets = longPressTargets();
    std::vector<std::string> toWrite;
    for (LongPressTarget& t : targets) {
        t.write = options.force || !holdsLine(t.path, line);
        if (t.write)
            toWrite.push_back(t.path);
    }
    std::vector<LongPressFileMiss> missed;
    if (options.launcher) {
        const platform::WindowRef launcher = findLauncher();
        closeHook(launcher);
        missed = writeLongPressFiles(line, toWrite);
        openHook(launcher, d);
        if (!launcher)
            console.warning("longtap.exe did not start; the hook was not reinstalled");
    } else if (!toWrite.empty()) {
        missed = writeLongPressFiles(line, toWrite);
    }
    reportLongPressFiles(line, targets, missed, console);
    std::vector<std::string> files;
    for (const LongPressTarget& t : targets) {
        changed = changed || t.write;
        files.push_back(
            JsonObject().text("path", t.path).text("status", statusText(t.write)).str());
    }
    const PointerResult pointer = applyCursor(file.terminal, console);
    changed = changed || pointer == PointerResult::changed;
    console.result = JsonObject()
                         .boolean("changed", changed)
                         .raw("controllers", jsonArray(controllers))
                         .raw("files", jsonArray(files))
                         .text("pointer", statusText(pointer == PointerResult::changed))
                         .raw("warnings", warningsJson(console))
                         .str();
    return missed.empty() && pointer != PointerResult::notWritten ? exitDone : exitNotWritten;
}

}  // namespace touchcfg
