#pragma once
// The long-press step of applying: the launcher removes its hook, both settings files get
// the new line, and the launcher installs the hook again when a delay is on.
#include <string>
#include <vector>

#include "common/longpress_file.h"
#include "platform/host.h"

// The launcher's window; when it is missing, "longtap.exe" beside this program is started
// hidden at the desktop user's level (with " -v" while this process logs) and looked for
// once more after 2 s. Null when there is none.
platform::WindowRef findLauncher();

// Posts msgCloseHook and gives the launcher 300 ms; without a launcher two beeps say so.
// 1 when the message was posted.
int closeHook(platform::WindowRef launcher);

// A settings file that was not written, and the step of replacing it that failed.
struct LongPressFileMiss {
    std::string path;
    platform::FileReplace why;
};

// The line into each of `paths` ("longtap.ini" and "c:\longtap.ini" unless a program names
// others), each replaced whole and logged with the characters written (0 when it was not).
// The files that were not written, in that order.
std::vector<LongPressFileMiss> writeLongPressFiles(
    const std::string& line,
    const std::vector<std::string>& paths = {longPressLocalFile, longPressFile});

// Posts msgOpenHook when a delay is on; 1 when the message was posted.
int openHook(platform::WindowRef launcher, LongPressDelays d);
