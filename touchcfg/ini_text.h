#pragma once
// A plain INI text: "[section]" lines, "key = value" lines, and comments that begin with ";"
// (also after a value). Names are matched without regard to letter case.
#include <string>
#include <string_view>
#include <vector>

namespace touchcfg {

struct IniEntry {
    std::string key;    // in lower case
    std::string value;  // without the blanks around it
    int line = 0;
};

struct IniSection {
    std::string name;  // in lower case, without the brackets
    int line = 0;
    std::vector<IniEntry> entries;
};

// What makes a text no INI text, or a key given twice; found while reading.
struct IniProblem {
    int line = 0;
    std::string key;  // the key or "[section]" the problem is about; "" for a whole line
    std::string text;
};

struct IniText {
    std::vector<IniSection> sections;
    std::vector<IniProblem> problems;
    int lineCount = 0;
};

// The text without the UTF-8 byte order mark that an editor may have put before it.
std::string_view withoutByteOrderMark(std::string_view text);

// Reads the text; a UTF-8 byte order mark is skipped, and lines may end in CR LF or LF.
// A line outside any section, without "=", with an empty key or a broken section name, a
// section given twice and a key given twice in one section are problems; the first of two
// keeps its place.
IniText readIni(std::string_view text);

// The writer's pieces; every line ends in CR LF, as the editors on a terminal expect.
std::string iniSection(const std::string& name);
std::string iniComment(const std::string& text);
std::string iniKey(const std::string& key, const std::string& value);

}  // namespace touchcfg
