#pragma once
// The caption files ("touchman.ini", "touchcal.ini", "touchacc.ini"): when present in the
// current directory, their first line replaces the main window's caption.
#include <cstddef>
#include <optional>
#include <string>

// The longest caption line taken, its terminator not counted.
constexpr int captionLength = 254;
// A caption file is one typed line; a file over 4 KB is something else under that name (a
// log, a picture) whose first bytes make no caption, and is read as no file.
constexpr std::size_t captionFileLimit = 4096;

// The file's first line as UTF-8, cut at its first control character (the line end
// included); nothing when the file cannot be opened, is empty or is larger than
// captionFileLimit. The line is in the ANSI code page, or in UTF-8 when it begins with the
// byte-order mark.
std::optional<std::string> captionLine(const char* name);
