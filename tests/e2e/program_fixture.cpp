/*
 * Helpers for end-to-end tests that drive a kit program: whole-file reads and writes, the user's
 * Arrow cursor value, and closing a leftover program found by its window. ProgramTest gives each
 * test its own working folder and talks to the program through robot calls. The expected order is
 * prepare, then launch or start, then control and finishWith; launch, start and finishWith use
 * ASSERT, so a failure there ends the calling test.
 */
#include "tests/e2e/program_fixture.h"

#include <fstream>
#include <sstream>

std::string readAll(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk; a file that cannot be opened yields "".
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

namespace {
const char* const cursorsKey = "Control Panel\\Cursors";
}

std::string userArrow() {
    char value[256] = "";
    DWORD size = sizeof value;
    // RRF_RT_REG_SZ accepts only a string value; a missing value, another type or one longer than
    // the buffer all give "".
    if (RegGetValueA(HKEY_CURRENT_USER, cursorsKey, "Arrow", RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return "";
    return value;
}

void setUserArrow(const std::string& value) {
    // The size counts the terminating null, which a REG_SZ value stores.
    RegSetKeyValueA(HKEY_CURRENT_USER, cursorsKey, "Arrow", REG_SZ, value.c_str(),
                    static_cast<DWORD>(value.size() + 1));
}

std::vector<std::string> fileLines(const std::string& path, const std::string& prefix) {
    std::istringstream in(readAll(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Dropping a trailing '\r' lets files with CRLF line ends match the prefix just as LF
        // files do.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
    }
    return lines;
}

void endProgramOf(const std::string& className, const std::string& title) {
    HWND window = FindWindowA(className.c_str(), title.c_str());
    if (!window)
        return;
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    // SYNCHRONIZE is what lets the wait below work, and PROCESS_TERMINATE the fallback after it.
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
    if (!process)
        return;
    // Closed as a logoff closes it, so that a hook it installed goes with it.
    PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process, 0);
    CloseHandle(process);
}

void ProgramTest::prepare(const std::string& programName,
                          std::initializer_list<std::string> leftovers) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // The test's name in the folder keeps each test's files and state apart.
    workDir = std::string(temp) + programName + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    CreateDirectoryA(workDir.c_str(), nullptr);
    state = workDir + "\\padlink.sim";
    journal = state + ".journal";
    DeleteFileA(state.c_str());
    DeleteFileA(journal.c_str());
    for (const std::string& f : leftovers)
        DeleteFileA((workDir + "\\" + f).c_str());
    SetEnvironmentVariableA("PADLINK_SIM", state.c_str());
    // A null value removes the variable, so the program is not started with a journal from an
    // earlier test.
    SetEnvironmentVariableA("PADLINK_SIM_JOURNAL", nullptr);
}

void ProgramTest::launch(const std::string& exe, const std::string& args) {
    program = std::make_unique<robot::Program>("\"" + exe + "\" " + args, workDir);
    ASSERT_TRUE(program->started())
        << "CreateProcess error " << program->startError();
}

void ProgramTest::start(const std::string& exe, const std::string& args, int timeoutMs) {
    launch(exe, args);
    form = program->window("TForm1", "", timeoutMs);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(robot::settle(form));
}

HWND ProgramTest::control(const std::string& name) {
    HWND h = robot::findControl(form, name);
    EXPECT_NE(h, nullptr) << name;
    return h;
}

void ProgramTest::finishWith(const std::string& button) {
    robot::click(control(button));
    // A program that stays often does so behind a box of its own: say what it says.
    ASSERT_TRUE(program->waitExit())
        << "a box of the program says: \"" << robot::dismissBox("", 0, program->id()) << "\"";
    EXPECT_EQ(program->exitCode(), 0u);
}
