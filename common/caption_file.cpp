#include "common/caption_file.h"

#include "common/bounded_read.h"
#include "platform/host.h"

std::optional<std::string> captionLine(const char* name) {
    platform::File f = platform::host().openFile(name, "r");
    std::string text;
    if (!f || !readAtMost(f.get(), captionFileLimit, text) || text.empty())
        return std::nullopt;
    std::string caption;
    for (char c : text) {
        if (c < 0x20 || c > 0x7E || caption.size() == static_cast<std::size_t>(captionLength))
            break;
        caption += c;
    }
    return caption;
}
