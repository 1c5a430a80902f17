#pragma once
// What replacing a file needs of the system beyond the C library: one source per system.
#include <cstdio>
#include <string>

namespace sim {

// The stream's file, already out of the C library's buffer, down to the disk.
bool syncToDisk(std::FILE* f);
// from renamed to to, replacing an existing to in one step.
bool renameOver(const std::string& from, const std::string& to);
unsigned long processId();

}  // namespace sim
