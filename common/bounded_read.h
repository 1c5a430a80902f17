#pragma once
// Reading the kit's small text files with a ceiling, so that a file that is not what its
// name says (a log or a picture renamed, a folder's junk) costs nothing and is read as none.
#include <cstddef>
#include <cstdio>
#include <string>

// The whole rest of the stream when it holds at most limit bytes; false, with text empty,
// when it holds more.
bool readAtMost(std::FILE* f, std::size_t limit, std::string& text);
