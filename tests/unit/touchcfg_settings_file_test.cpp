// The settings file: the INI reader's lines, the writer's text read back value for value,
// and every check of the values with the problem line it prints.
#include "touchcfg/ini_text.h"
#include "touchcfg/settings_file.h"
#include "touchcfg/settings_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace touchcfg {

namespace {

using Strings = std::vector<std::string>;

// Sections and entries as "name@line" and "key=value@line", problems as "line: key: text".
Strings shape(const IniText& ini) {
    // Sections with their entries come first and all problems after them, so a problem on an
    // earlier line still follows every section; a problem with no key prints as ": : ".
    Strings out;
    for (const IniSection& s : ini.sections) {
        out.push_back("[" + s.name + "]@" + std::to_string(s.line));
        for (const IniEntry& e : s.entries)
            out.push_back(e.key + "=" + e.value + "@" + std::to_string(e.line));
    }
    for (const IniProblem& p : ini.problems)
        out.push_back(std::to_string(p.line) + ": " + p.key + ": " + p.text);
    return out;
}

// Line numbers count every line, blank and comment ones included, while a byte order mark adds
// none. Section names and keys come back lowercased, blanks and tabs around them and around the
// value are dropped, and "; ..." after a value is cut off. A repeated key keeps its first value,
// and a repeated section drops all its keys, so beep=0 never appears. A lone CR ends no line, so
// "[first]\rbeep=1" is one malformed section line and beep is never read.
TEST(TouchcfgIni, ReadsLinesWhateverTheirEnds) {
    struct Case {
        const char* what;
        std::string text;
        Strings shape;
    } cases[] = {
        {"LF", "[first]\nbeep = 1\n", {"[first]@1", "beep=1@2"}},
        {"CR LF", "[first]\r\nbeep = 1\r\n", {"[first]@1", "beep=1@2"}},
        {"no end on the last line", "[first]\r\nbeep=1", {"[first]@1", "beep=1@2"}},
        {"byte order mark", "\xEF\xBB\xBF[first]\nbeep = 1\n", {"[first]@1", "beep=1@2"}},
        {"empty file", "", {}},
        {"comments, blanks, case and a comment after the value",
         "; head\n\n  [First] ; one\n\tBeep_Frequency\t=  12 ; 1 to 30\n",
         {"[first]@3", "beep_frequency=12@4"}},
        {"an empty value is still a value", "[first]\nbeep =\n", {"[first]@1", "beep=@2"}},
        {"key given twice",
         "[first]\nbeep=1\nBEEP=0\n",
         {"[first]@1", "beep=1@2", "3: beep: key given twice, first on line 2"}},
        {"section given twice: its keys are not read",
         "[first]\nbeep=1\n[first]\nbeep=0\n",
         {"[first]@1", "beep=1@2", "3: [first]: section given twice, first on line 1"}},
        {"a key before any section",
         "beep=1\n[first]\n",
         {"[first]@2", "1: beep: key outside any section"}},
        {"malformed lines",
         "[first\n[]\n[first] x\nbeep\n= 1\nbe ep = 1\n",
         {"1: : malformed section line, expected [name]",
          "2: : malformed section line, expected [name]",
          "3: : malformed section line, expected [name]",
          "4: : malformed line, expected key = value", "5: : malformed line, expected key = value",
          "6: : malformed line, expected key = value"}},
        {"a lone CR is no line end",
         "[first]\rbeep=1\n",
         {"1: : malformed section line, expected [name]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shape(readIni(c.text)), c.shape);
    }
}

// A final line end starts no new line: "a\nb\n" has 2 lines, as has "a\r\nb", and empty text has
// 0.
TEST(TouchcfgIni, LineCountIgnoresTheEndOfTheLastLine) {
    EXPECT_EQ(readIni("a\nb\n").lineCount, 2);
    EXPECT_EQ(readIni("a\r\nb").lineCount, 2);
    EXPECT_EQ(readIni("").lineCount, 0);
}

// A terminal whose every value differs from its factory value and from its neighbours.
TerminalState unusualTerminal() {
    // Values are chosen so that a writer or reader that swaps or drops a field gives a mismatch.
    // Both ends of the byte range (0, 255, and 1, 254) occur, and the delays sit at the top of
    // their ranges (15 and 3).
    TerminalState t;
    t.family[0].pid = 0xA000;
    ControllerReading& a = t.family[0].reading;
    a.valid = true;
    // digits and vn describe firmware 3.9.5: the file must read it back as "3.9.5", and 395 is a
    // version with suspend mode, unlike 401 below.
    a.digits = "395";
    a.vn = 395;
    a.settings.touch = {3, 17, 61, 9, 0, 29, 201, 7};
    a.settings.acc = 0x1F;
    a.settings.margins = {{0, 255, 12, 13}};
    a.settings.comps = {{14, 15, 254, 1}};
    a.settings.suspend = 1;
    a.settings.startup = 255;
    // The second family's product is aa00, the other product that section accepts besides a200;
    // its suspend and startup stay at their defaults.
    t.family[1].pid = 0xAA00;
    ControllerReading& b = t.family[1].reading;
    b.valid = true;
    b.digits = "401";
    b.vn = 401;
    b.settings.touch = {1, 1, 0, 0x11, 1, 1, 1, 255};
    b.settings.acc = 0x09;
    b.settings.margins = {{21, 22, 23, 24}};
    b.settings.comps = {{25, 26, 27, 28}};
    t.delays = {15, 3};
    t.cursorHidden = true;
    return t;
}

TEST(TouchcfgSettingsFile, WrittenTextReadsBackEveryValue) {
    const TerminalState t = unusualTerminal();
    const ParsedFile parsed = parseSettings(settingsText(t));
    // The streamed message is evaluated only when the assertion fails, so problems[0] is read only
    // when there is one.
    ASSERT_EQ(parsed.problems.size(), 0u) << parsed.problems[0].text;
    const SettingsFile& f = parsed.file;

    for (int fam = 0; fam < familyCount; ++fam) {
        SCOPED_TRACE(familyNames[fam]);
        const FamilySection& s = f.family[fam];
        ASSERT_TRUE(s.present);
        EXPECT_EQ(s.product, t.family[fam].pid);
        // acc is cleared so that the edge bits compared at the end start from none, not from the
        // factory value.
        ControllerSettings back;  // factory values, each replaced from the file
        back.acc = 0;
        // The firmware's suspend support decides whether suspend and startup_time are taken from
        // the file; for the second family they are not, so both sides keep their default values.
        overlay(s, back, hasSuspendMode(t.family[fam].reading.vn));
        const ControllerSettings& want = t.family[fam].reading.settings;
        // Every field is compared through its get accessor, so a field added to familyFields is
        // checked here without another line.
        for (const FamilyField& field : familyFields()) {
            SCOPED_TRACE(field.key);
            EXPECT_EQ(field.get(back), field.get(want));
        }
        EXPECT_EQ(back.acc, want.acc);
    }
    EXPECT_EQ(f.family[0].firmware, "3.9.5");
    EXPECT_EQ(f.family[1].firmware, "4.0.1");
    // Firmware without suspend mode gets no suspend keys.
    EXPECT_FALSE(f.family[1].hasSuspendValues());
    EXPECT_EQ(f.terminal.calibrateDelay, 15);
    EXPECT_EQ(f.terminal.rightButtonDelay, 3);
    EXPECT_EQ(f.terminal.cursorHidden, true);
}

// Each key's comment must stand directly before it, with CR LF ends, naming the range of that
// value; the delay comments give 0 (off) besides their range.
TEST(TouchcfgSettingsFile, CommentsNameEachRange) {
    const std::string text = settingsText(unusualTerminal());
    for (const char* line : {
             "; Beep frequency, 1 to 30\r\nbeep_frequency = 29\r\n",
             "; Touch mode, 1, 2 or 4, with higher bits 8 to 248 kept: 1 Mouse Emulation, 2 "
             "Click on Touch, 4 Click on Release\r\ntouch_mode = 9\r\n",
             "; Start-up time (min), 1 to 255\r\nstartup_time = 255\r\n",
             "; Edge left, 0 or 1\r\nedge_left = 1\r\n",
             "; Touch_to_Calibrate delay in seconds, 0 (off) or 3 to 15\r\ncalibrate_delay = "
             "15\r\n",
             "; Touch_to_RightButton delay in seconds, 0 (off) or 1 to 3\r\nright_button_delay = "
             "3\r\n",
             "; mouse pointer, shown or hidden\r\ncursor = hidden\r\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

// The problem lines of one key's value in [first] (or [terminal]); "" when it is accepted.
std::string problemOf(const std::string& section, const std::string& key,
                      const std::string& value) {
    const ParsedFile p = parseSettings("[" + section + "]\n" + key + " = " + value + "\n");
    std::string lines;
    for (const Problem& problem : p.problems)
        lines += problemLine("t.ini", problem) + "\n";
    return lines;
}

// Its warning lines; "" when the editors allow it.
std::string warningOf(const std::string& section, const std::string& key,
                      const std::string& value) {
    // Same file as problemOf, but it collects the warnings, which do not stop a value from being
    // accepted.
    const ParsedFile p = parseSettings("[" + section + "]\n" + key + " = " + value + "\n");
    std::string lines;
    for (const Problem& warning : p.warnings)
        lines += warningLine("t.ini", warning) + "\n";
    return lines;
}

// A value a controller can hold passes, with a warning where the editors would not let a
// user set it; beyond what it can hold is a problem. The delays keep the editors' ranges:
// export writes them as the manager reads them.
TEST(TouchcfgSettingsFile, EveryRangeHoldsAtBothEndsAndNotOneBeyond) {
    // Both ends of the editors' range pass with no problem and no warning. One beyond either end
    // is a problem when the controller cannot hold it, and the problem names what it holds;
    // otherwise it is only a warning naming the editors' range. For beep (0 or 1, held to 255), -1
    // is a problem "allowed: 0 to 255" and 2 a warning "(0 or 1)"; for suspend, held only to 1, 2
    // is a problem "allowed: 0 or 1".
    struct Case {
        const char* section;
        const char* key;
        int min, max;         // the editors' range
        const char* allowed;  // as the warning names it
        int heldMax;          // what a controller holds, from 0
    } cases[] = {
        {"first", "enable", 0, 255, "0 to 255", 255},
        {"first", "double_click_area", 1, 255, "1 to 255", 255},
        {"first", "beep", 0, 1, "0 or 1", 255},
        {"first", "beep_frequency", 1, 30, "1 to 30", 255},
        {"first", "beep_duration", 1, 255, "1 to 255", 255},
        {"first", "mode_aux1", 0, 255, "0 to 255", 255},
        {"second", "mode_aux2", 0, 255, "0 to 255", 255},
        {"first", "suspend", 0, 1, "0 or 1", 1},
        {"second", "startup_time", 1, 255, "1 to 255", 255},
        {"first", "edge_top", 0, 1, "0 or 1", 1},
        {"first", "edge_bottom", 0, 1, "0 or 1", 1},
        {"first", "edge_left", 0, 1, "0 or 1", 1},
        {"first", "edge_right", 0, 1, "0 or 1", 1},
        {"first", "margin_top", 0, 255, "0 to 255", 255},
        {"first", "margin_bottom", 0, 255, "0 to 255", 255},
        {"first", "margin_left", 0, 255, "0 to 255", 255},
        {"second", "margin_right", 0, 255, "0 to 255", 255},
        {"first", "compensation_top", 0, 255, "0 to 255", 255},
        {"first", "compensation_bottom", 0, 255, "0 to 255", 255},
        {"first", "compensation_left", 0, 255, "0 to 255", 255},
        {"second", "compensation_right", 0, 255, "0 to 255", 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string key = c.key;
        const std::string held = c.heldMax == 1 ? "0 or 1" : "0 to 255";
        for (int v : {c.min, c.max}) {
            EXPECT_EQ(problemOf(c.section, key, std::to_string(v)), "");
            EXPECT_EQ(warningOf(c.section, key, std::to_string(v)), "");
        }
        for (int v : {c.min - 1, c.max + 1}) {
            const std::string text = std::to_string(v);
            if (v < 0 || v > c.heldMax) {
                EXPECT_EQ(problemOf(c.section, key, text),
                          "t.ini:2: " + key + ": " + text + " is out of range (allowed: " + held +
                              ")\n");
            } else {
                EXPECT_EQ(problemOf(c.section, key, text), "");
                EXPECT_EQ(warningOf(c.section, key, text),
                          "warning: t.ini:2: " + key + ": " + text +
                              " is outside what the manager allows (" + c.allowed +
                              "); written as it stands\n");
            }
        }
    }
    // Delays get no warning: a value other than 0 and outside the editors' range is a problem
    // naming that range. For calibrate_delay, 2 (one below 3) is a problem; for
    // right_button_delay, one below 1 is 0, which is skipped because it switches the delay off.
    const struct {
        const char* key;
        int min, max;
        const char* allowed;
    } delays[] = {{"right_button_delay", 1, 3, "0 (off) or 1 to 3"},
                  {"calibrate_delay", 3, 15, "0 (off) or 3 to 15"}};
    for (const auto& d : delays) {
        SCOPED_TRACE(d.key);
        const std::string key = d.key;
        for (int v : {0, d.min, d.max})
            EXPECT_EQ(problemOf("terminal", key, std::to_string(v)), "");
        for (int v : {-1, d.min - 1, d.max + 1}) {
            if (v == 0)
                continue;  // 0 switches a delay off
            EXPECT_EQ(problemOf("terminal", key, std::to_string(v)),
                      "t.ini:2: " + key + ": " + std::to_string(v) +
                          " is out of range (allowed: " + d.allowed + ")\n");
        }
    }
}

TEST(TouchcfgSettingsFile, SpecialValuesAndTheirProblems) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        const char* problem;  // "" when accepted
    } cases[] = {
        {"first", "touch_mode", "1", ""},
        {"first", "touch_mode", "2", ""},
        {"first", "touch_mode", "4", ""},
        {"first", "touch_mode", "12", ""},
        {"first", "touch_mode", "257",
         "t.ini:2: touch_mode: 257 is out of range (allowed: 0 to 255)\n"},
        {"first", "beep_frequency", "twelve",
         "t.ini:2: beep_frequency: \"twelve\" is not a number (allowed: 0 to 255)\n"},
        {"first", "beep_frequency", "",
         "t.ini:2: beep_frequency: \"\" is not a number (allowed: 0 to 255)\n"},
        {"first", "beep_frequency", "99999999999",
         "t.ini:2: beep_frequency: \"99999999999\" is not a number (allowed: 0 to 255)\n"},
        {"first", "product", "a800", ""},
        {"first", "product", "0xA000", ""},
        {"first", "product", "a200",
         "t.ini:2: product: \"a200\" is no product of this family (allowed: a000 or a800)\n"},
        {"second", "product", "aa00", ""},
        {"first", "firmware", "3.9.5", ""},
        {"first", "firmware", "unknown", ""},
        {"first", "firmware", "395",
         "t.ini:2: firmware: \"395\" is no firmware version (allowed: three digits as 3.9.5, or "
         "unknown)\n"},
        {"first", "beep_freq", "12", "t.ini:2: beep_freq: unknown key in [first]\n"},
        {"second", "cursor", "shown", "t.ini:2: cursor: unknown key in [second]\n"},
        {"terminal", "cursor", "hidden", ""},
        {"terminal", "cursor", "off",
         "t.ini:2: cursor: \"off\" is no pointer state (allowed: shown or hidden)\n"},
        {"terminal", "beep", "1", "t.ini:2: beep: unknown key in [terminal]\n"},
        {"third", "beep", "1",
         "t.ini:1: [third]: unknown section (allowed: [first], [second], [terminal])\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        EXPECT_EQ(problemOf(c.section, c.key, c.value), c.problem);
    }
    // Touch modes the editors never set are a terminal's state all the same.
    for (const char* mode : {"0", "3", "8"})
        EXPECT_EQ(warningOf("first", "touch_mode", mode),
                  std::string("warning: t.ini:2: touch_mode: ") + mode +
                      " is outside what the manager allows (1, 2 or 4, with higher bits 8 to "
                      "248 kept); written as it stands\n");
}

TEST(TouchcfgSettingsFile, WholeFileProblemsComeOneLineEach) {
    const ParsedFile p = parseSettings(
        "[first]\r\n"
        "beep_frequency = 31\r\n"
        "touch_mode = 2\r\n"
        "touch_mode = 1\r\n"
        "garbage\r\n"
        "[terminal]\r\n"
        "right_button_delay = 2\r\n");
    Strings lines;
    for (const Problem& problem : p.problems)
        lines.push_back(problemLine("C:\\fleet\\pos.ini", problem));
    for (const Problem& warning : p.warnings)
        lines.push_back(warningLine("C:\\fleet\\pos.ini", warning));
    EXPECT_EQ(lines,
              (Strings{
                  "C:\\fleet\\pos.ini:4: touch_mode: key given twice, first on line 3",
                  "C:\\fleet\\pos.ini:5: malformed line, expected key = value",
                  "warning: C:\\fleet\\pos.ini:2: beep_frequency: 31 is outside what the "
                  "manager allows (1 to 30); written as it stands",
                  "warning: C:\\fleet\\pos.ini:3: touch_mode: not 1 (Mouse Emulation) while a "
                  "long-press delay is on, which the manager does not allow; written as it stands",
              }));
}

TEST(TouchcfgSettingsFile, AFileWithoutSectionsIsAProblem) {
    // Empty text, a bare line end, a comment alone or a byte order mark alone each give exactly
    // one problem.
    for (const char* text : {"", "\r\n", "; only a comment\n", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(text);
        const ParsedFile p = parseSettings(text);
        ASSERT_EQ(p.problems.size(), 1u);
        EXPECT_EQ(p.problems[0].text, "no section (allowed: [first], [second], [terminal])");
    }
}

// The line a cut-short file is named at is one of the file's, counted as the reader counts
// them: a byte order mark before the text is no line of its own.
TEST(TouchcfgSettingsFile, ACutShortFileIsNamedAtItsLastLine) {
    // With only a mark, the last line is 0; two full lines after a mark give 2, the same as two
    // lines without a mark and no final line end. The "; end of settings" line, which export
    // writes last, makes cutShort return nothing.
    const char* const mark = "\xEF\xBB\xBF";
    EXPECT_EQ(cutShort(mark)->line, 0);
    EXPECT_EQ(cutShort(std::string(mark) + "[first]\r\nenable = 1\r\n")->line, 2);
    EXPECT_EQ(cutShort("[first]\r\nenable = 1")->line, 2);
    EXPECT_FALSE(cutShort(std::string(mark) + "[first]\r\n; end of settings\r\n"));
}

}  // namespace

}  // namespace touchcfg
