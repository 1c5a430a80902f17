#include "common/caption_file.h"

#include <cstdio>
#include <cstring>

#include "platform/host.h"

namespace {

const char utf8Mark[] = "\xEF\xBB\xBF";

// The text without a last character that the length cap cut in two.
std::string wholeUtf8(std::string text) {
    std::size_t lead = text.size();
    while (lead > 0 && text.size() - lead < 3 &&
           (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0)
        return text;
    const auto first = static_cast<unsigned char>(text[lead - 1]);
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (text.size() - (lead - 1) < length)
        text.resize(lead - 1);
    return text;
}

// Cut at the first of the control characters 0x80 to 0x9F (in UTF-8 0xC2 0x80 to 0xC2 0x9F):
// a byte that the code page leaves unassigned becomes one, as in a binary file.
std::string cutAtControl(std::string text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (static_cast<unsigned char>(text[i]) == 0xC2 && next >= 0x80 && next <= 0x9F) {
            text.resize(i);
            break;
        }
    }
    return text;
}

}  // namespace

std::optional<std::string> captionLine(const char* name) {
    platform::File f = platform::host().openFile(name, "r");
    if (!f)
        return std::nullopt;
    char line[captionLength + 1];
    if (!std::fgets(line, sizeof line, f.get()))
        return std::nullopt;
    // Notepad saves in the user's ANSI code page, or in UTF-8 behind a byte-order mark.
    const bool utf8 = std::strncmp(line, utf8Mark, 3) == 0;
    std::string text;
    for (const char* c = utf8 ? line + 3 : line;
         static_cast<unsigned char>(*c) >= 0x20 && *c != 0x7F; ++c)
        text += *c;
    return cutAtControl(utf8 ? wholeUtf8(text) : platform::host().ansiToUtf8(text));
}
