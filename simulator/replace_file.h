#pragma once
// The state file is rewritten after every command that changes a controller; a program
// killed in the middle must leave the old bank or the new one, never half a file. So the
// bank goes to a temporary file beside the state file, is flushed to the disk and renamed
// over the old file, as the kit's own programs replace their files.
#include <cstdio>
#include <string>

namespace sim {

// How a replacement ended: done, or the step that failed. The old file is whole either way.
enum class Replace { done, notCreated, notWritten, notFlushed, notRenamed };

// "cannot be created", "cannot be written", "cannot be flushed", "cannot be renamed over the
// old file"; "" for done.
const char* replaceText(Replace r);

// The file system's steps, one call each, so that a test can fail any of them.
class FileSteps {
public:
    virtual ~FileSteps() = default;
    // A new, empty file for writing; null when it cannot be made.
    virtual std::FILE* create(const std::string& path);
    virtual bool write(std::FILE* f, const std::string& text);
    // Down to the disk, not only out of the C library's buffer.
    virtual bool flush(std::FILE* f);
    // Over an existing file of that name, in one step.
    virtual bool rename(const std::string& from, const std::string& to);
};

// The steps of the system the simulator runs on.
FileSteps& systemFileSteps();

// The temporary file is named after path and this process, in path's folder, and is
// removed again when a step fails.
Replace replaceFile(const std::string& path, const std::string& text,
                    FileSteps& steps = systemFileSteps());

}  // namespace sim
