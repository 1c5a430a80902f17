/*
 * Reads a settings file whole and parses and checks it, then probes which controller family opens.
 * It adds a problem when the text is cut short and one for each family that is present but has no
 * section in the file. Every problem is printed as one error line, and any single problem makes
 * the load fail.
 */
#include "touchcfg/settings_load.h"

#include <cstdio>
#include <optional>

#include "platform/host.h"
#include "touchcfg/terminal.h"

namespace touchcfg {

namespace {

// Appends the file's bytes to text in chunks of up to 4096 bytes, looping until fread returns 0.
// It returns false only when the file cannot be opened.
bool readText(const std::string& path, std::string& text) {
    platform::File f = platform::host().openFile(path, "rb");
    if (!f)
        return false;
    char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0)
        text.append(chunk, n);
    return true;
}

}  // namespace

ExitCode loadSettings(const std::string& fileName, Padlink& pl, LoadedSettings& out,
                      Console& console) {
    std::string text;
    if (!readText(fileName, text)) {
        console.error(fileName + ": cannot be read");
        return exitBadFile;
    }
    ParsedFile parsed = parseSettings(text);
    if (const std::optional<Problem> cut = cutShort(text))
        parsed.problems.push_back(*cut);
    // Probing opens and closes each family without sending settings. A non-zero pid marks the
    // family present, and a file with no section for it is a problem.
    out.present = probeFamilies(pl);
    for (int f = 0; f < familyCount; ++f)
        if (out.present[f] && !parsed.file.family[f].present)
            parsed.problems.push_back(missingSection(parsed.file, f, out.present[f]));
    for (const Problem& p : parsed.problems)
        console.error(problemLine(fileName, p));
    // out is filled even when there are problems; the exit code tells the caller whether to use
    // it.
    out.file = parsed.file;
    out.warnings = parsed.warnings;
    return parsed.problems.empty() ? exitDone : exitBadFile;
}

}  // namespace touchcfg
