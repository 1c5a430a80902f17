// The caption files: the first line of a file of any content, as every window takes it.
#include <cstdint>
#include <optional>
#include <string>

#include "common/caption_file.h"
#include "platform/testing/fake_host.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::FakeHost host;
    host.writeFile("touchacc.ini", text);
    const std::optional<std::string> line = captionLine("touchacc.ini");

    fuzz::check(line.has_value() == (!text.empty() && text.size() <= captionFileLimit),
                "only an empty or an oversized file gives no caption");
    if (!line)
        return 0;
    for (std::size_t i = 0; i < line->size(); ++i) {
        const auto c = static_cast<unsigned char>((*line)[i]);
        const auto next = i + 1 < line->size() ? static_cast<unsigned char>((*line)[i + 1]) : 0;
        fuzz::check(c >= 0x20 && c != 0x7F && !(c == 0xC2 && next >= 0x80 && next <= 0x9F),
                    "the caption holds no control character");
    }
    // Plain ASCII: the printable characters from the start, as many as a caption holds.
    std::string expected;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return 0;
        if (c < 0x20 || c == 0x7F || expected.size() == captionLength)
            break;
        expected += c;
    }
    fuzz::check(*line == expected, "an ASCII caption is the first line's printable start");
    return 0;
}
