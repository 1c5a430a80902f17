// touchcal.exe stand-in: appends its whole command line as one line to "touchcal.args"
// beside itself, and its working folder to "touchcal.dir" there, and ends. Planted under
// another name (notepad.exe, say) it shows that it was started.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void appendLine(const std::string& path, const char* line) {
    if (std::FILE* f = std::fopen(path.c_str(), "a")) {
        std::fprintf(f, "%s\n", line);
        std::fclose(f);
    }
}

}  // namespace

int main() {
    char self[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string folder(self, n);
    folder = folder.substr(0, folder.find_last_of('\\') + 1);
    char current[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, current);
    appendLine(folder + "touchcal.args", GetCommandLineA());
    appendLine(folder + "touchcal.dir", current);
    return 0;
}
