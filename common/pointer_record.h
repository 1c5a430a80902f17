#pragma once
// The pointer state chosen for the terminal as a whole: "pointer.txt" beside the programs,
// holding "hidden" or "shown". touchcfg keeps the choice there when it runs as another
// account than the desktop user's (SYSTEM under a deployment engine), since its own cursor
// scheme is not the user's; the launcher brings each user who logs on to it.
#include <optional>
#include <string>

#include "platform/host.h"

extern const char* const pointerRecordFile;

// The full path of the record, beside the running program.
std::string pointerRecordPath();

// The recorded state (true: hidden); none without a record, or when the file holds anything
// but the one word, with or without a line end.
std::optional<bool> readPointerRecord();

// Replaces the record whole; done without writing when it already holds this state.
platform::FileReplace writePointerRecord(bool hidden);
