/*
 * Keeps the installed Host behind host(), falling back to defaultHost() while none is installed.
 * It also turns each FileReplace outcome into its message text.
 */
#include "platform/host.h"

#include "platform/default_host.h"

namespace platform {

namespace {
Host* installed = nullptr;
}

Host& host() { return installed ? *installed : defaultHost(); }

void setHost(Host* h) { installed = h; }

const char* replaceFailureText(FileReplace r) {
    switch (r) {
    case FileReplace::done: return "";
    case FileReplace::notCreated: return "cannot be created";
    case FileReplace::notWritten: return "cannot be written";
    case FileReplace::notFlushed: return "cannot be flushed";
    case FileReplace::notRenamed: return "cannot be renamed over the old file";
    }
    return "";
}

}  // namespace platform
