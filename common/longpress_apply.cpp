#include "common/longpress_apply.h"

#include <cstdio>

#include "common/debug_log.h"
#include "common/launcher.h"
#include "common/program_folder.h"

namespace {

// The number of characters written, 0 when the file cannot be made.
int writeLine(const char* path, const std::string& line) {
    platform::File f = platform::host().openFile(path, "w");
    return f ? std::fprintf(f.get(), "%s", line.c_str()) : 0;
}

}  // namespace

platform::WindowRef findLauncher() {
    platform::Host& h = platform::host();
    platform::WindowRef hi = h.findWindow(launcherClass, launcherTitle);
    if (hi)
        return hi;
    std::string command = launcherProgram;
    if (logIsOpen())
        command += " -v";
    logf(" WinExec.ss=%s \n", command.c_str());
    // The launcher outlives this step and acts on what other programs post to it: it gets
    // the desktop user's rights, never this program's elevation.
    startBeside(command, platform::showHidden, platform::RunAs::desktopUser);
    h.pause(2000);
    return h.findWindow(launcherClass, launcherTitle);
}

int closeHook(platform::WindowRef launcher) {
    platform::Host& h = platform::host();
    int posted = 0;
    if (launcher) {
        posted = h.postMessage(launcher, msgCloseHook, hookWParam, 0) ? 1 : 0;
        h.pause(300);
    } else {
        h.beep(500, 300);
        h.beep(800, 300);
    }
    logf(" %p postmsg close hook=%d \n", reinterpret_cast<void*>(launcher), posted);
    return posted;
}

// The hook library reads only "c:\longtap.ini"; the local file is what the manager reads
// back at its next start.
void writeLongPressFiles(const std::string& line) {
    logf(" write longtap.ini rv=%d \n", writeLine(longPressLocalFile, line));
    logf(" write c:\\longtap.ini rv=%d \n", writeLine(longPressFile, line));
}

int openHook(platform::WindowRef launcher, LongPressDelays d) {
    int posted = 0;
    if (launcher && (d.dly || d.dlz))
        posted = platform::host().postMessage(launcher, msgOpenHook, hookWParam, 0) ? 1 : 0;
    logf(" %p postmsg open hook=%d \n", reinterpret_cast<void*>(launcher), posted);
    return posted;
}
