/*
 * Reads INI text into named sections of key and value entries, keeping each one's line number, and
 * gathers problems instead of stopping at the first. readIni drops a UTF-8 byte order mark, splits
 * and trims lines, skips blank lines and lines starting with ';', and lowercases section and key
 * names so lookups ignore case. A section given twice is reported and its whole body skipped; a
 * key given twice is reported and its first value kept. The writers end every line with CR LF.
 */
#include "touchcfg/ini_text.h"

#include <algorithm>
#include <cctype>

namespace touchcfg {

namespace {

// Trims only spaces and tabs; a CR at a line's end was removed by splitLines.
std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Letters, digits, '_', '-' and '.'; an empty name is rejected.
bool isName(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

// The lines of the text without their line ends; a CR before the LF goes with the end.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Empty text gives no lines, and a final LF adds no empty last line: "a\r\nb\n" gives "a" and
    // "b".
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.substr(0, bom.size()) == bom)
        text.remove_prefix(bom.size());
    return text;
}

IniText readIni(std::string_view text) {
    text = withoutByteOrderMark(text);
    IniText ini;
    const std::vector<std::string_view> lines = splitLines(text);
    // Counts every line, blank and comment lines too.
    ini.lineCount = static_cast<int>(lines.size());
    IniSection* current = nullptr;
    bool skipping = false;  // inside a section given twice
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string_view line = trimmed(lines[i]);
        // Only ';' starts a comment; a line starting with '#' is reported as malformed.
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            // "[first" with no ']' yields an empty name and so a malformed section line.
            const std::size_t close = line.find(']');
            const std::string_view name = close == std::string_view::npos
                                              ? std::string_view{}
                                              : trimmed(line.substr(1, close - 1));
            // Only a comment may follow the ']': "[first] ; main" is accepted, "[first] x" is not.
            const std::string_view rest =
                close == std::string_view::npos ? line : trimmed(line.substr(close + 1));
            if (!isName(name) || !(rest.empty() || rest.front() == ';')) {
                ini.problems.push_back({number, "", "malformed section line, expected [name]"});
                current = nullptr;
                // The lines under a malformed header are dropped rather than each reported as
                // outside a section.
                skipping = true;
                continue;
            }
            // "[First]" and "[first]" are the same section, so the second is reported as given
            // twice.
            const std::string key = lower(name);
            const auto same = std::find_if(ini.sections.begin(), ini.sections.end(),
                                           [&](const IniSection& s) { return s.name == key; });
            if (same != ini.sections.end()) {
                ini.problems.push_back({number, "[" + key + "]",
                                        "section given twice, first on line " +
                                            std::to_string(same->line)});
                current = nullptr;
                skipping = true;
                continue;
            }
            ini.sections.push_back({key, number, {}});
            current = &ini.sections.back();
            skipping = false;
            continue;
        }
        // Only the first '=' splits, so "a = b=c" gives the value "b=c".
        const std::size_t eq = line.find('=');
        // Checked before skipping, so a malformed line is reported even inside a skipped section.
        if (eq == std::string_view::npos || !isName(trimmed(line.substr(0, eq)))) {
            ini.problems.push_back({number, "", "malformed line, expected key = value"});
            continue;
        }
        const std::string key = lower(trimmed(line.substr(0, eq)));
        std::string_view value = line.substr(eq + 1);
        // A ';' anywhere ends the value: "x = 5 ; note" gives "5", and no value can contain ';'.
        value = trimmed(value.substr(0, value.find(';')));
        if (skipping)
            continue;
        // Keys before the first section header are reported and dropped.
        if (!current) {
            ini.problems.push_back({number, key, "key outside any section"});
            continue;
        }
        const auto same = std::find_if(current->entries.begin(), current->entries.end(),
                                       [&](const IniEntry& e) { return e.key == key; });
        // The first value stays; later ones are only reported.
        if (same != current->entries.end()) {
            ini.problems.push_back(
                {number, key, "key given twice, first on line " + std::to_string(same->line)});
            continue;
        }
        // The value is copied because the view points into the caller's text.
        current->entries.push_back({key, std::string(value), number});
    }
    return ini;
}

std::string iniSection(const std::string& name) { return "[" + name + "]\r\n"; }

std::string iniComment(const std::string& text) {
    // An empty text gives a bare ";" line.
    return text.empty() ? ";\r\n" : "; " + text + "\r\n";
}

std::string iniKey(const std::string& key, const std::string& value) {
    return key + " = " + value + "\r\n";
}

}  // namespace touchcfg
