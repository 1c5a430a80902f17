/*
 * Builds the export text: a header comment, then one section per family that has a controller,
 * then the terminal section and the end marker, with every line ending in CRLF. Each family
 * section gives product, firmware and every field, each under a comment naming its range. Fields
 * that need suspend mode are left out when the firmware lacks it, and a closing comment says so.
 */
#include "touchcfg/settings_text.h"

#include "touchcfg/ini_text.h"

namespace touchcfg {

// Joins the version digits with dots: the digits "395" give "3" "." "9" "." "5", which is "3.9.5".
// An invalid reading gives "unknown" whatever its digits hold.
std::string firmwareText(const ControllerReading& r) {
    if (!r.valid)
        return "unknown";
    std::string t;
    for (char d : r.digits) {
        if (!t.empty())
            t += '.';
        t += d;
    }
    return t;
}

std::string settingsText(const TerminalState& state) {
    std::string out;
    out += iniComment("Touch settings of a terminal, written by touchcfg export.");
    out += iniComment("Apply them with \"touchcfg import FILE\"; \"touchcfg import --check FILE\"");
    out += iniComment("checks the file and sends nothing. A key left out keeps the terminal's");
    out += iniComment("value. product and firmware say where the settings were read; import");
    out += iniComment("compares them with the controller it writes and never writes them.");
    const std::vector<FamilyField>& fields = familyFields();
    for (int f = 0; f < familyCount; ++f) {
        const FamilyState& fs = state.family[f];
        // pid 0 means no controller of the family opened, so the family gets no section at all.
        if (!fs.pid)
            continue;
        // Suspend support comes from the version reply. It decides both which fields are written
        // and whether the closing note is added.
        const bool suspend = hasSuspendMode(fs.reading.vn);
        out += "\r\n" + iniSection(familyNames[f]);
        out += iniComment("product identifier, " + pidsAllowed(f));
        out += iniKey("product", pidText(fs.pid));
        out += iniComment("firmware version, or unknown");
        out += iniKey("firmware", firmwareText(fs.reading));
        for (const FamilyField& field : fields) {
            if (field.suspendOnly && !suspend)
                continue;
            // The comment reads "label, allowed"; when the field has a hint, ": hint" follows.
            std::string comment = std::string(field.label) + ", " + field.allowed();
            if (field.hint)
                comment += ": " + std::string(field.hint);
            out += iniComment(comment);
            out += iniKey(field.key, std::to_string(field.get(fs.reading.settings)));
        }
        if (!suspend)
            out += iniComment("no suspend and startup_time: this firmware has no suspend mode");
    }
    out += "\r\n" + iniSection("terminal");
    out += iniComment("Touch_to_Calibrate delay in seconds, " + calibrateAllowed());
    out += iniKey("calibrate_delay", std::to_string(state.delays.dly));
    out += iniComment("Touch_to_RightButton delay in seconds, " + rightButtonAllowed());
    out += iniKey("right_button_delay", std::to_string(state.delays.dlz));
    out += iniComment("mouse pointer, shown or hidden");
    out += iniKey("cursor", state.cursorHidden ? "hidden" : "shown");
    // settingsEnd must be the last line, because a file that does not end in it is treated as cut
    // short.
    out += std::string("\r\n") + settingsEnd + "\r\n";
    return out;
}

}  // namespace touchcfg
