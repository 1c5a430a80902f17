// libFuzzer target: touchcfg's settings file reader on any bytes. Reading must never crash,
// every problem must name a line of the text, and a text it accepts must read back the same,
// and whole, after it is written out again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "touchcfg/ini_text.h"
#include "touchcfg/settings_file.h"
#include "touchcfg/settings_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const touchcfg::IniText ini = touchcfg::readIni(text);
    for (const touchcfg::IniProblem& p : ini.problems)
        if (p.line < 1 || p.line > ini.lineCount)
            std::abort();

    const touchcfg::ParsedFile parsed = touchcfg::parseSettings(text);
    for (const touchcfg::Problem& p : parsed.problems)
        if (p.line < 0 || p.line > parsed.file.lineCount)
            std::abort();
    if (const std::optional<touchcfg::Problem> cut = touchcfg::cutShort(text))
        if (cut->line < 0 || cut->line > parsed.file.lineCount)
            std::abort();
    if (!parsed.problems.empty())
        return 0;

    // An accepted file's values, written as a terminal would export them, read back alike.
    touchcfg::TerminalState state;
    for (int f = 0; f < touchcfg::familyCount; ++f) {
        const touchcfg::FamilySection& s = parsed.file.family[f];
        if (!s.present)
            continue;
        state.family[f].pid = s.product.value_or(f == 0 ? 0xA000 : 0xA200);
        state.family[f].reading.valid = true;
        state.family[f].reading.digits = "395";
        state.family[f].reading.vn = 395;
        touchcfg::overlay(s, state.family[f].reading.settings, true);
    }
    state.delays = {parsed.file.terminal.calibrateDelay.value_or(0),
                    parsed.file.terminal.rightButtonDelay.value_or(0)};
    state.cursorHidden = parsed.file.terminal.cursorHidden.value_or(false);
    const std::string written = touchcfg::settingsText(state);
    const touchcfg::ParsedFile again = touchcfg::parseSettings(written);
    if (!again.problems.empty() || touchcfg::cutShort(written) || touchcfg::settingsText([&] {
            touchcfg::TerminalState back = state;
            for (int f = 0; f < touchcfg::familyCount; ++f)
                if (again.file.family[f].present)
                    touchcfg::overlay(again.file.family[f], back.family[f].reading.settings, true);
            return back;
        }()) != written)
        std::abort();
    return 0;
}
