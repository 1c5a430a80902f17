// The manager's test of C:\longtap.ini on the real file system: a folder of that name is
// refused with the rights box, and a copy that a cut left as C:\longtap.xxx comes back.
#include "tests/e2e/manager_fixture.h"

namespace manager_e2e {

namespace {

const char* const renamedFile = "C:\\longtap.xxx";
const char* const rightsTitle = "Tormalin Touch Manager";

// What replacing a file in the root of C: may leave behind: the host's temporary names.
Strings temporariesInRoot() {
    Strings names;
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA("C:\\tk*.tmp", &found);
    if (h == INVALID_HANDLE_VALUE) return names;
    do names.push_back(found.cFileName);
    while (FindNextFileA(h, &found));
    FindClose(h);
    return names;
}

class ManagerSettingsFileE2E : public ManagerE2E {
protected:
    void TearDown() override {
        RemoveDirectoryA(settingsFile);
        DeleteFileA(renamedFile);
        ManagerE2E::TearDown();
    }
};

TEST_F(ManagerSettingsFileE2E, AFolderOfThatNameIsRefusedWithTheRightsBox) {
    writeFile(state, "pid=a000\n");
    DeleteFileA(settingsFile);
    DeleteFileA(renamedFile);
    ASSERT_TRUE(CreateDirectoryA(settingsFile, nullptr));
    launch();
    const HWND box = robot::findWindow("#32770", rightsTitle, startTimeoutMs, program->id());
    ASSERT_NE(box, nullptr);
    robot::painted(box);
    robot::screenshot("touchman-settings-file-is-a-folder");
    EXPECT_EQ(robot::dismissBox(rightsTitle, robot::defaultTimeoutMs, program->id()),
              "Please rerun this program  by right clicking the program icon,\n"
              " and choosing \"Run as administrator\". (1, 1)");
    ASSERT_TRUE(program->waitExit());
    EXPECT_EQ(program->exitCode(), 1u);
    EXPECT_NE(GetFileAttributesA(settingsFile) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(temporariesInRoot(), Strings{});
    EXPECT_EQ(GetFileAttributesA(journal.c_str()), INVALID_FILE_ATTRIBUTES);  // no probe
}

TEST_F(ManagerSettingsFileE2E, ACopyLeftUnderTheRenamedNameAloneIsBroughtBack) {
    writeFile(state, "pid=a000\n");
    DeleteFileA(settingsFile);
    writeFile(renamedFile, "0,2,40960,43008\n");
    start();
    EXPECT_EQ(readAll(settingsFile), "0,2,40960,43008\n");
    EXPECT_EQ(GetFileAttributesA(renamedFile), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(temporariesInRoot(), Strings{});
    finishWith("Button2");
}

}  // namespace

}  // namespace manager_e2e
