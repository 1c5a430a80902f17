#include "common/caption_file.h"

#include "common/bounded_read.h"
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
    std::string text;
    if (!f || !readAtMost(f.get(), captionFileLimit, text) || text.empty())
        return std::nullopt;
    // Notepad saves in the user's ANSI code page, or in UTF-8 behind a byte-order mark.
    const bool utf8 = text.compare(0, 3, utf8Mark) == 0;
    std::string line;
    for (std::size_t i = utf8 ? 3 : 0; i < text.size() && i < static_cast<std::size_t>(captionLength); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F)
            break;
        line += text[i];
    }
    return cutAtControl(utf8 ? wholeUtf8(line) : platform::host().ansiToUtf8(line));
}
