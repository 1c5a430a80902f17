/*
 * Finds the values where a terminal differs from a settings file and renders them as text and
 * JSON. Controller differences come from laying the file's section over the controller's reading
 * and comparing field by field; delays, long-press files and the pointer give Difference records
 * of the same shape under section "terminal". driftLine joins the records into verify's single
 * line, capped in length, and differenceJson turns each into one JSON object.
 */
#include "touchcfg/drift.h"

#include <cstdio>

#include "platform/host.h"
#include "touchcfg/json_text.h"

namespace touchcfg {

namespace {

// The cap, in characters, on the whole drift line.
constexpr std::size_t driftLineMax = 2048;

const char* cursorText(bool hidden) { return hidden ? "hidden" : "shown"; }

// A number goes in as raw JSON, so found and wanted must already be decimal text when numbers is
// set.
std::string jsonValue(const std::string& value, bool number) {
    return number ? value : jsonString(value);
}

}  // namespace

std::vector<Difference> controllerDifferences(int family, const FamilySection& section,
                                              const ControllerReading& reading) {
    // Decides both whether overlay lays suspend values on the copy and whether suspend-only fields
    // are compared at all.
    const bool suspend = hasSuspendMode(reading.vn);
    ControllerSettings wanted = reading.settings;
    overlay(section, wanted, suspend);
    // Only the wanted copy is converted; the reading is compared as the controller reported it.
    toFirmwareForm(wanted);
    std::vector<Difference> out;
    for (const FamilyField& field : familyFields()) {
        if (field.suspendOnly && !suspend)
            continue;
        const int found = field.get(reading.settings);
        const int want = field.get(wanted);
        // Values are compared as ints and stored as decimal text, as in "[second] margin_left 55
        // -> 60".
        if (found != want)
            out.push_back({familyNames[family], field.key, std::to_string(found),
                           std::to_string(want)});
    }
    return out;
}

LongPressDelays wantedDelays(const TerminalSection& terminal, LongPressDelays current,
                             bool plainModel) {
    // A delay the file leaves out keeps the terminal's current value.
    LongPressDelays d = current;
    d.dly = terminal.calibrateDelay.value_or(d.dly);
    d.dlz = terminal.rightButtonDelay.value_or(d.dlz);
    // A plain model forces dly to 0 whatever the file says: calibrate_delay = 3 becomes 0.
    if (plainModel)
        d.dly = 0;
    return d;
}

std::vector<Difference> delayDifferences(LongPressDelays found, LongPressDelays wanted) {
    std::vector<Difference> out;
    if (found.dly != wanted.dly)
        out.push_back({"terminal", "calibrate_delay", std::to_string(found.dly),
                       std::to_string(wanted.dly)});
    if (found.dlz != wanted.dlz)
        out.push_back({"terminal", "right_button_delay", std::to_string(found.dlz),
                       std::to_string(wanted.dlz)});
    return out;
}

namespace {

// The file's first line without its line end; none when the file does not open.
std::optional<std::string> firstLine(const std::string& path) {
    // Opened in binary so a CR stays in the text and is cut below with the LF.
    platform::File f = platform::host().openFile(path, "rb");
    if (!f)
        return std::nullopt;
    // At most 63 bytes are read, which bounds the first line that is compared.
    char text[64] = {};
    const std::size_t n = std::fread(text, 1, sizeof text - 1, f.get());
    std::string line(text, n);
    // With no CR or LF in the bytes read, the whole read is kept.
    line = line.substr(0, line.find_first_of("\r\n"));
    return line;
}

}  // namespace

bool holdsLine(const std::string& path, const std::string& line) {
    // An empty optional compares unequal to any string, so a file that does not open never holds
    // the line.
    return firstLine(path) == line.substr(0, line.find('\n'));
}

Difference fileDifference(const std::string& path, const std::string& line) {
    // numbers is false here: a path and line texts are quoted in JSON.
    return {"terminal", path, firstLine(path).value_or("missing"),
            line.substr(0, line.find('\n')), false};
}

std::optional<Difference> cursorDifference(const TerminalSection& terminal,
                                           const TerminalState& state) {
    // A file without a cursor key never produces a pointer difference.
    if (!terminal.cursorHidden || *terminal.cursorHidden == state.cursorHidden)
        return std::nullopt;
    return Difference{"terminal", "cursor", cursorText(state.cursorHidden),
                      cursorText(*terminal.cursorHidden), false};
}

std::string differenceText(const Difference& d) {
    return "[" + d.section + "] " + d.key + " " + d.found + " -> " + d.wanted;
}

std::string driftLine(const std::vector<Difference>& differences) {
    if (differences.empty())
        return "compliant";
    // The count is always the full total, even when later differences are left out: 40 differences
    // of which 30 fit still read "drift: 40 values".
    std::string line = "drift: " + std::to_string(differences.size()) + " values, first " +
                       differenceText(differences[0]);
    for (std::size_t i = 1; i < differences.size(); ++i) {
        const std::string next = ", " + differenceText(differences[i]);
        // Stops at the first difference that does not fit rather than trying shorter ones after
        // it.
        if (line.size() + next.size() > driftLineMax)
            break;
        line += next;
    }
    // Cuts only when the first difference alone passes the cap.
    return line.substr(0, driftLineMax);
}

std::string differenceJson(const Difference& d) {
    return JsonObject()
        .text("section", d.section)
        .text("key", d.key)
        .raw("found", jsonValue(d.found, d.numbers))
        .raw("wanted", jsonValue(d.wanted, d.numbers))
        .str();
}

}  // namespace touchcfg
