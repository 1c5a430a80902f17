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

    // The printable characters from the start, as many as a caption holds.
    std::string expected;
    for (char c : text) {
        if (c < 0x20 || c > 0x7E || expected.size() == captionLength)
            break;
        expected += c;
    }
    fuzz::check(line.has_value() == (!text.empty() && text.size() <= captionFileLimit),
                "only an empty or an oversized file gives no caption");
    fuzz::check(!line || *line == expected, "the caption is the first line's printable start");
    return 0;
}
