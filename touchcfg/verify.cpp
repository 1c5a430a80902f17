/*
 * Verifies a terminal against a settings file: it loads and checks the file, needs at least one
 * controller, reads the terminal in full and collects every difference. It writes a drift line and
 * a JSON result holding the differences and the pointer state. The exit code tells compliant from
 * drifted.
 */
#include "touchcfg/verify.h"

#include "common/families.h"
#include "common/program_folder.h"
#include "touchcfg/drift.h"
#include "touchcfg/json_text.h"
#include "touchcfg/settings_load.h"
#include "touchcfg/show.h"
#include "touchcfg/terminal.h"

namespace touchcfg {

namespace {

// The differences the terminal shows; exitNotWritten, with its line, when a controller the
// file names cannot be read.
ExitCode compare(const SettingsFile& file, const TerminalState& state,
                 std::vector<Difference>& out, Console& console) {
    // Set when any family the file names has a plain-model controller; it is passed to
    // wantedDelays together with the file's terminal section.
    bool plainModel = false;
    for (int f = 0; f < familyCount; ++f) {
        if (!file.family[f].present)
            continue;
        const FamilyState& fs = state.family[f];
        // A family the file names whose controller does not open, or gives no valid version reply,
        // stops the comparison, since nothing about it can be compared.
        if (!fs.pid) {
            console.error(std::string("touchcfg: the controller of [") + familyNames[f] +
                          "] could not be opened");
            return exitNotWritten;
        }
        if (!fs.reading.valid) {
            console.error("touchcfg: " + familyTag(f, fs.pid) + " gave no valid version reply");
            return exitNotWritten;
        }
        plainModel = plainModel || isPlainModel(fs.pid);
        for (Difference& d : controllerDifferences(f, file.family[f], fs.reading))
            out.push_back(std::move(d));
    }
    // The delays are compared after every controller, so the delay differences follow the
    // controller differences in the list.
    const LongPressDelays wanted = wantedDelays(file.terminal, state.delays, plainModel);
    const std::vector<Difference> delays = delayDifferences(state.delays, wanted);
    out.insert(out.end(), delays.begin(), delays.end());
    // With the delays equal, a file can still lack the line: another pair of controllers,
    // or the kit's own copy never written.
    if (delays.empty()) {
        const std::string line = longPressLine(wanted, state.family[0].pid, state.family[1].pid);
        // Both the copy beside the program and the long-press file must hold the line built from
        // the wanted delays and both families' pids.
        for (const std::string& path : {besideProgram(longPressLocalFile),
                                        std::string(longPressFile)})
            if (!holdsLine(path, line))
                out.push_back(fileDifference(path, line));
    }
    if (const std::optional<Difference> cursor = cursorDifference(file.terminal, state))
        out.push_back(*cursor);
    return exitDone;
}

}  // namespace

ExitCode verifySettings(const std::string& fileName, Console& console) {
    Padlink pl{&exchangeStyle};
    LoadedSettings loaded;
    if (const ExitCode bad = loadSettings(fileName, pl, loaded, console); bad != exitDone)
        return bad;
    // Both pids are 0, so the probe found no controller at all.
    if (!loaded.present[0] && !loaded.present[1]) {
        console.error("touchcfg: no touch controller found");
        return exitNoController;
    }
    std::vector<Difference> differences;
    // The controllers are opened again here, this time with full reads.
    const TerminalState state = readTerminal(pl);
    if (const ExitCode failed = compare(loaded.file, state, differences, console);
        failed != exitDone)
        return failed;

    console.line(driftLine(differences));
    std::vector<std::string> items;
    for (const Difference& d : differences)
        items.push_back(differenceJson(d));
    // compliant and the drift count come from the same list, and the pointer object is added
    // whatever the outcome.
    console.result = JsonObject()
                         .boolean("compliant", differences.empty())
                         .number("drift", static_cast<long>(differences.size()))
                         .raw("differences", jsonArray(items))
                         .raw("pointer", pointerJson(state))
                         .str();
    return differences.empty() ? exitDone : exitDrift;
}

}  // namespace touchcfg
