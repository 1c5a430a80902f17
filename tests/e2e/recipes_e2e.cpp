// The README's recipes for deployment engines, run under Wine as far as it goes: the kit is
// installed with the Ansible recipe's arguments, the cmd.exe lines run as they stand and
// print what the README shows, and the touchcfg commands that the PowerShell scripts call
// (Wine has no PowerShell) run on the folder and file that the scripts read from the kit's
// key.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/package_fixture.h"

namespace {

using namespace package;

const std::string setupDir = "C:\\setup";
const std::string settingsFile = setupDir + "\\terminal.ini";
const char* const longPressFile = "c:\\longtap.ini";
const char* const terminalA =
    "pid=a000 version=3,9,5 settings=1,17,61,1,0,29,201,7 suspend=1 startup=12 edge=19 "
    "margins=10,20,30,40 comp=1,2,3,4\n"
    "pid=a200 version=4,0,1 settings=3,40,50,1,1,5,99,0 edge=5 margins=9,8,7,6 comp=5,4,3,2\n";
// Terminal A with the first panel's left margin changed by hand.
const char* const terminalADrifted =
    "pid=a000 version=3,9,5 settings=1,17,61,1,0,29,201,7 suspend=1 startup=12 edge=19 "
    "margins=10,20,35,40 comp=1,2,3,4\n"
    "pid=a200 version=4,0,1 settings=3,40,50,1,1,5,99,0 edge=5 margins=9,8,7,6 comp=5,4,3,2\n";

struct Recipe {
    std::string kind;  // powershell, cmd or ansible
    Strings lines;     // without the fences
};

// The product code that the README's table gives for this build's package.
std::string readmeProductCode() {
#ifdef _WIN64
    const std::string row = "`build/win64/kit.msi`";
#else
    const std::string row = "`build/win32/kit.msi`";
#endif
    std::istringstream in(readAll(robot::windowsPath(KIT_README)));
    for (std::string line; std::getline(in, line);) {
        if (line.find(row) == std::string::npos) continue;
        const std::size_t open = line.find("`{");
        if (open != std::string::npos) return line.substr(open + 1, line.find("}`") - open);
    }
    return "";
}

// The blocks between "<!-- recipe KIND -->" and "<!-- end recipe -->".
std::vector<Recipe> readmeRecipes() {
    std::vector<Recipe> recipes;
    std::istringstream in(readAll(robot::windowsPath(KIT_README)));
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("<!-- recipe ", 0) == 0) {
            recipes.push_back({line.substr(12, line.find(' ', 12) - 12), {}});
            inside = true;
        } else if (line == "<!-- end recipe -->") {
            inside = false;
        } else if (inside && line.rfind("```", 0) != 0) {
            recipes.back().lines.push_back(line);
        }
    }
    return recipes;
}

std::string withoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// The value of "key: value" in a YAML line, '' quotes undone.
std::string yamlValue(const Strings& lines, const std::string& key) {
    const std::regex pattern("\\s*-?\\s*" + key + ": (.*)");
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_match(line, m, pattern)) {
            std::string value = m[1];
            if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
                value = std::regex_replace(value.substr(1, value.size() - 2),
                                           std::regex("''"), "'");
            return value;
        }
    }
    return "";
}

class RecipesE2E : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        CreateDirectoryA(setupDir.c_str(), nullptr);
        journal = state + ".journal";
    }

    void TearDown() override {
        PackageTest::TearDown();
        for (const char* f : {"terminal.ini", "recipe.cmd", "out.txt", "err.txt"})
            DeleteFileA((setupDir + "\\" + f).c_str());
        RemoveDirectoryA(setupDir.c_str());
    }

    // Runs a command line through cmd.exe in the setup folder, as an engine runs it; its
    // exit code, with out and err filled.
    DWORD shell(const std::string& command) {
        robot::Program cmd("cmd.exe /c \"" + command + " > out.txt 2> err.txt\"", setupDir);
        EXPECT_TRUE(cmd.started());
        EXPECT_TRUE(cmd.waitExit(90000));
        out = withoutCarriageReturns(readAll(setupDir + "\\out.txt"));
        err = readAll(setupDir + "\\err.txt");
        return cmd.exitCode();
    }

    // The lines of a cmd recipe as one batch file; out must be the output that it shows.
    void runCmdRecipe(const Recipe& r) {
        std::string batch = "@echo off\r\n", shown;
        for (const std::string& line : r.lines) {
            if (line.rfind("C:\\> ", 0) == 0)
                batch += line.substr(5) + "\r\n";
            else
                shown += line + "\n";
        }
        writeFile(setupDir + "\\recipe.cmd", batch);
        shell("recipe.cmd");
        EXPECT_EQ(out, shown) << batch;
        EXPECT_EQ(err, "") << batch;
    }

    // Each touchcfg command of a PowerShell recipe, with the folder and file it reads from
    // the kit's key: nothing on stderr, and verify's one line with 0 or 1.
    void runPowerShellCommands(const Recipe& r) {
        const std::string kitFolder = machineValue(kitKey, "InstallDir");
        const std::string settings = machineValue(kitKey, "Settings");
        const std::string touchcfg =
            kitFolder + (kitFolder.ends_with("\\") ? "" : "\\") + "touchcfg.exe";
        bool readsKey = false;
        int commands = 0;
        for (const std::string& line : r.lines) {
            readsKey = readsKey || line.find("'HKLM:\\" + std::string(kitKey) + "'") !=
                                       std::string::npos;
            std::smatch m;
            if (!std::regex_search(line, m, std::regex("& \\$touchcfg (\\w+) \\$settings$")))
                continue;
            ++commands;
            SCOPED_TRACE(line);
            const DWORD code = shell("\"" + touchcfg + "\" " + std::string(m[1]) + " \"" +
                                     settings + "\"");
            EXPECT_EQ(err, "");
            if (m[1] == "verify") {
                EXPECT_LE(code, 1u);
                EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
            } else {
                EXPECT_EQ(code, 0u) << out;
            }
        }
        EXPECT_TRUE(readsKey) << "the script does not read the kit's key";
        EXPECT_EQ(commands, 1);
    }

    // Runs the touchcfg of dist/ on the virtual controllers; its exit code.
    DWORD distTouchcfg(const std::string& args) {
        return shell("\"" + distDir + "\\touchcfg.exe\" " + args);
    }

    std::string journal, out, err;
};

TEST_F(RecipesE2E, TheReadmeRecipesRunAsTheyStand) {
    const std::vector<Recipe> recipes = readmeRecipes();
    const Recipe* ansible = nullptr;
    for (const Recipe& r : recipes)
        if (r.kind == "ansible") ansible = &r;
    ASSERT_NE(ansible, nullptr);
    ASSERT_EQ(recipes.size(), 6u) << "three PowerShell scripts, two cmd examples, Ansible";

    writeFile(state, terminalA);
    writeFile(longPressFile, "0,2,40960,41472\n");
    ASSERT_EQ(distTouchcfg("export \"" + settingsFile + "\""), 0u) << err;
    writeFile(state, "pid=a000 version=3,9,5\npid=a200 version=4,0,1\n");
    writeFile(longPressFile, "0,0,40960,41472\n");

    // win_package: the package with its arguments, and the product code it looks for.
    install(kitPackage, " ADDLOCAL=ALL " + yamlValue(ansible->lines, "arguments"));
    // The recipe names the 64-bit package's code; the README's table has both.
    EXPECT_EQ(readmeProductCode(), uninstallEntries().at(0).code);
#ifdef _WIN64
    EXPECT_EQ(yamlValue(ansible->lines, "product_id"), uninstallEntries().at(0).code);
#endif
    EXPECT_EQ(machineValue(kitKey, "Settings"), settingsFile);

    for (const Recipe& r : recipes) {
        if (r.kind != "powershell") continue;
        SCOPED_TRACE(r.lines.front());
        runPowerShellCommands(r);
    }

    writeFile(state, terminalADrifted);
    for (const Recipe& r : recipes) {
        if (r.kind != "cmd") continue;
        SCOPED_TRACE(r.lines.front());
        runCmdRecipe(r);
    }

    // win_command, and what changed_when reads of its output.
    const std::string command = yamlValue(ansible->lines, "ansible.windows.win_command");
    ASSERT_NE(command, "");
    EXPECT_EQ(shell(command), 0u) << err;
    EXPECT_EQ(err, "");
    EXPECT_TRUE(out.starts_with("{") && out.ends_with("}\n")) << out;
    EXPECT_NE(out.find("\"changed\":false"), std::string::npos) << out;
    EXPECT_NE(yamlValue(ansible->lines, "changed_when").find(".changed"), std::string::npos);
}

}  // namespace
