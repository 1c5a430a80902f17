/*
 * Keeps the terminal's pointer choice in one small file beside the program. readPointerRecord
 * accepts only an exact word with an optional line end. writePointerRecord reads first and
 * replaces the file only when the stored state differs.
 */
#include "common/pointer_record.h"

#include "common/bounded_read.h"
#include "common/program_folder.h"

const char* const pointerRecordFile = "pointer.txt";

namespace {

// "hidden" and a line end; anything longer is no record of the kit's.
constexpr std::size_t recordLimit = 8;

std::string word(bool hidden) { return hidden ? "hidden" : "shown"; }

}  // namespace

std::string pointerRecordPath() { return besideProgram(pointerRecordFile); }

std::optional<bool> readPointerRecord() {
    platform::File f = platform::host().openFile(pointerRecordPath(), "rb");
    std::string text;
    // A missing file, or one longer than recordLimit, counts as no record.
    if (!f || !readAtMost(f.get(), recordLimit, text))
        return std::nullopt;
    for (bool hidden : {true, false}) {
        const std::string w = word(hidden);
        if (text == w || text == w + "\n" || text == w + "\r\n")
            return hidden;
    }
    return std::nullopt;
}

platform::FileReplace writePointerRecord(bool hidden) {
    // This holds only when a record exists and matches, so an unreadable record is always
    // rewritten.
    if (readPointerRecord() == hidden)
        return platform::FileReplace::done;
    return platform::host().replaceFile(pointerRecordPath(), word(hidden) + "\r\n");
}
