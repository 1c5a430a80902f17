/*
 * Renders the terminal state in two forms. showText gives aligned label and value rows under each
 * present family and the terminal; showJson gives one object keyed as the settings file keys its
 * values. Both skip families with pid 0 and leave out suspend-only fields when the firmware has no
 * suspend mode. The record rows and pointerJson set the recorded pointer choice against the
 * desktop user's own state.
 */
#include "touchcfg/show.h"

#include <cstdio>

#include "touchcfg/json_text.h"

namespace touchcfg {

namespace {

// The label is left-aligned in 28 columns after two spaces, followed by the value; snprintf cuts
// any row longer than 127 characters.
std::string row(const std::string& label, const std::string& value) {
    char line[128];
    std::snprintf(line, sizeof line, "  %-28s %s\n", label.c_str(), value.c_str());
    return line;
}

// Gives the hex mask followed by the names of its set edge bits. A mask with only the top and left
// bits gives the hex, then "(top, left)"; a mask with none of the four bits gives "(no edge on)".
std::string maskText(std::int32_t mask) {
    char text[64];
    // %02x pads to at least two hex digits, and the cast shows a negative mask as its unsigned bit
    // pattern.
    std::snprintf(text, sizeof text, "0x%02x", static_cast<unsigned>(mask));
    std::string on;
    const std::pair<std::int32_t, const char*> edges[] = {
        {edgeTopOn, "top"}, {edgeBottomOn, "bottom"}, {edgeLeftOn, "left"}, {edgeRightOn, "right"}};
    for (const auto& [bit, name] : edges)
        if (mask & bit)
            on += on.empty() ? name : std::string(", ") + name;
    return std::string(text) + " (" + (on.empty() ? "no edge on" : on) + ")";
}

// A delay of 0 is shown as off.
std::string delayText(int seconds) { return seconds ? std::to_string(seconds) + " s" : "0 (off)"; }

std::string pointerText(bool hidden) { return hidden ? "hidden" : "shown"; }

// The choice recorded for whoever logs on, and where the desktop user stands with it.
std::string recordRows(const TerminalState& state) {
    // Starts as the no-user text. A known user state replaces it, and agreement is added only when
    // userMatches is set, which needs both a record and a user state.
    std::string user = "unknown: nobody is logged on";
    if (state.userCursorHidden) {
        user = pointerText(*state.userCursorHidden);
        if (state.userMatches)
            user += *state.userMatches ? ", as recorded" : ", not as recorded until the next logon";
    }
    return row("Pointer recorded for logon",
               state.recordedCursor ? pointerText(*state.recordedCursor) : "none") +
           row("Desktop user's pointer", user);
}

}  // namespace

std::string showText(const TerminalState& state) {
    std::string out;
    for (int f = 0; f < familyCount; ++f) {
        const FamilyState& fs = state.family[f];
        if (!fs.pid)
            continue;
        // head holds 96 bytes, so snprintf cuts a longer heading. The pid is printed in hex.
        char head[96];
        std::snprintf(head, sizeof head, "[%s] product %lx, firmware %s\n", familyNames[f], fs.pid,
                      fs.reading.valid ? firmwareText(fs.reading).c_str()
                                       : "unknown: no valid version reply");
        out += head;
        // Without a valid version reply the settings were not asked for.
        if (!fs.reading.valid)
            continue;
        const ControllerSettings& s = fs.reading.settings;
        const bool suspend = hasSuspendMode(fs.reading.vn);
        // edgeShown makes the mask row appear once, at the place of the first edge_ field, however
        // many edge fields the list holds.
        bool edgeShown = false;
        for (const FamilyField& field : familyFields()) {
            if (field.suspendOnly && !suspend)
                continue;
            // The four switches are the mask's bits: the mask is shown once, as read.
            if (std::string(field.key).rfind("edge_", 0) == 0) {
                if (!edgeShown)
                    out += row("Edge mask", maskText(s.acc));
                edgeShown = true;
                continue;
            }
            out += row(field.label, std::to_string(field.get(s)));
        }
    }
    out += "[terminal] c:\\longtap.ini\n";
    out += row("Touch_to_Calibrate delay", delayText(state.delays.dly));
    out += row("Touch_to_RightButton delay", delayText(state.delays.dlz));
    out += row("Mouse pointer", pointerText(state.cursorHidden));
    // The record rows appear only when a record exists or touchcfg runs as another account. These
    // are the cases where cursorHidden may not be the user's own state.
    if (state.recordedCursor || !state.asDesktopUser)
        out += recordRows(state);
    return out;
}

std::string pointerJson(const TerminalState& state) {
    // A missing state becomes JSON null; a present one becomes the string "hidden" or "shown".
    const auto named = [](const std::optional<bool>& hidden) {
        return hidden ? jsonString(pointerText(*hidden)) : std::string("null");
    };
    return JsonObject()
        .raw("recorded", named(state.recordedCursor))
        .raw("desktop_user", named(state.userCursorHidden))
        .raw("user_matches", state.userMatches ? (*state.userMatches ? "true" : "false") : "null")
        .str();
}

std::string showJson(const TerminalState& state) {
    std::vector<std::string> controllers;
    for (int f = 0; f < familyCount; ++f) {
        const FamilyState& fs = state.family[f];
        if (!fs.pid)
            continue;
        JsonObject values;
        // Without a valid reading the values object stays empty, while product and firmware
        // ("unknown") are still given.
        if (fs.reading.valid) {
            const ControllerSettings& s = fs.reading.settings;
            const bool suspend = hasSuspendMode(fs.reading.vn);
            for (const FamilyField& field : familyFields())
                if (!field.suspendOnly || suspend)
                    values.number(field.key, field.get(s));
            // edge_mask is added after the fields as the raw acc value, alongside whatever edge
            // fields the list holds.
            values.number("edge_mask", s.acc);
        }
        controllers.push_back(JsonObject()
                                  .text("section", familyNames[f])
                                  .text("product", pidText(fs.pid))
                                  .text("firmware", firmwareText(fs.reading))
                                  .raw("values", values.str())
                                  .str());
    }
    return JsonObject()
        .raw("controllers", jsonArray(controllers))
        .raw("terminal", JsonObject()
                             .number("calibrate_delay", state.delays.dly)
                             .number("right_button_delay", state.delays.dlz)
                             .text("cursor", state.cursorHidden ? "hidden" : "shown")
                             .str())
        .raw("pointer", pointerJson(state))
        .str();
}

}  // namespace touchcfg
