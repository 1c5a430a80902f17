// The manager's caption file in the user's code page, or in UTF-8 behind its byte-order mark:
// its characters above 0x7F show in the window's caption as they are.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "tests/e2e/manager_fixture.h"

namespace manager_e2e {
namespace {

std::wstring wideCaption(HWND window) {
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    return text;
}

TEST_F(ManagerE2E, CaptionFileInTheCodePageOrInUtf8ShowsItsCharacters) {
    // Windows-1252, the code page of the western Windows this prefix stands for.
    ASSERT_EQ(GetACP(), 1252u);
    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"Windows-1252", "Kasse 3 \x96 K\xFC" "che\r\n"},
        {"UTF-8 with its byte-order mark", "\xEF\xBB\xBFKasse 3 \xE2\x80\x93 K\xC3\xBC" "che\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(workDir + "\\touchman.ini", c.file);
        start("-d");
        EXPECT_EQ(wideCaption(form), L"Kasse 3 \u2013 K\u00FC" L"che");
        finishWith("Button2");
    }
}

}  // namespace
}  // namespace manager_e2e
