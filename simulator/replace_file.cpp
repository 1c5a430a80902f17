/*
 * Replaces a file whole: a temporary copy is written, flushed to the disk and renamed over the
 * target, each step going through FileSteps so that a test can make one fail.
 */
#include "simulator/replace_file.h"

#include <cstdio>

#include "simulator/system_files.h"

namespace sim {

const char* replaceText(Replace r) {
    switch (r) {
    case Replace::done: return "";
    case Replace::notCreated: return "cannot be created";
    case Replace::notWritten: return "cannot be written";
    case Replace::notFlushed: return "cannot be flushed";
    case Replace::notRenamed: return "cannot be renamed over the old file";
    }
    return "";
}

std::FILE* FileSteps::create(const std::string& path) { return std::fopen(path.c_str(), "wb"); }

bool FileSteps::write(std::FILE* f, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), f) == text.size();
}

// fflush empties the C library's buffer first; syncToDisk is not tried when that fails.
bool FileSteps::flush(std::FILE* f) { return std::fflush(f) == 0 && syncToDisk(f); }

bool FileSteps::rename(const std::string& from, const std::string& to) {
    return renameOver(from, to);
}

FileSteps& systemFileSteps() {
    static FileSteps steps;
    return steps;
}

Replace replaceFile(const std::string& path, const std::string& text, FileSteps& steps) {
    // Two programs on one bank each write a temporary file of their own.
    const std::string temp = path + "." + std::to_string(processId()) + ".tmp";
    std::FILE* f = steps.create(temp);
    if (!f) return Replace::notCreated;
    Replace result = Replace::done;
    if (!steps.write(f, text))
        result = Replace::notWritten;
    else if (!steps.flush(f))
        result = Replace::notFlushed;
    // The file is closed on every path. A close failure is reported only when no earlier step
    // failed, so the result names the first step that failed.
    if (std::fclose(f) != 0 && result == Replace::done) result = Replace::notWritten;
    if (result == Replace::done && !steps.rename(temp, path)) result = Replace::notRenamed;
    // On failure the half-written copy is removed and the target is left untouched.
    if (result != Replace::done) std::remove(temp.c_str());
    return result;
}

}  // namespace sim
