#include "common/longpress_apply.h"

#include "common/debug_log.h"
#include "common/launcher.h"
#include "common/program_folder.h"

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
// back at its next start. Each is replaced whole: a terminal switched off at the wall must
// not find a half line that the hook would read as other delays.
std::vector<LongPressFileMiss> writeLongPressFiles(const std::string& line,
                                                   const std::vector<std::string>& paths) {
    const std::string content = longPressFileText(line);
    std::vector<LongPressFileMiss> missed;
    for (const std::string& path : paths) {
        const platform::FileReplace r = platform::host().replaceFile(path, content);
        const int written = r == platform::FileReplace::done ? static_cast<int>(line.size()) : 0;
        logf(" write %s rv=%d \n", path.c_str(), written);
        if (r != platform::FileReplace::done)
            missed.push_back({path, r});
    }
    return missed;
}

int openHook(platform::WindowRef launcher, LongPressDelays d) {
    int posted = 0;
    if (launcher && (d.dly || d.dlz))
        posted = platform::host().postMessage(launcher, msgOpenHook, hookWParam, 0) ? 1 : 0;
    logf(" %p postmsg open hook=%d \n", reinterpret_cast<void*>(launcher), posted);
    return posted;
}
