// "cursor.dat" of any content: Show Cursor gives its text back to the user's Arrow value,
// and the next start of the manager reads that value and writes the file again.
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "common/cmdbuf.h"
#include "manager/flags.h"
#include "manager/main_form.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/terminal.h"

namespace {

using fuzz::check;
using platform::RegRoot;

const char* const cursors = "Control Panel\\Cursors";
const std::string hidden = "%SYSTEMROOT%\\Cursors\\null.cur";

std::unique_ptr<touchman::TForm1> start() {
    touchman::dbg_f = touchman::date_f = touchman::nodrv2_f = 0;
    std::memset(cmdBuf, 0, sizeof cmdBuf);
    auto w = std::make_unique<touchman::TForm1>();
    w->show();
    return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    support::Terminal t;
    t.host.addRegKey(RegRoot::CurrentUser, cursors);
    t.host.setRegString(RegRoot::CurrentUser, cursors, "Arrow", hidden);
    t.host.writeFile("cursor.dat", text);
    t.host.writeFile("arrow_m.cur", "arrow");
    fuzz::DebugLog log(t.host, "\\touchman.log");

    auto w = start();
    check(w->BitBtn1->caption() == "Show Cursor", "the hidden arrow reads as hidden");
    w->BitBtn1Click();
    check(w->BitBtn1->caption() == "Hide Cursor", "Show Cursor shows it");
    const std::optional<std::string> arrow = t.host.regString(RegRoot::CurrentUser, cursors, "Arrow");

    // The file's text up to 127 characters or its first zero, without the line ends an
    // editor may add; a file of more than 129 bytes is read as none.
    std::string saved = text.size() > 129 ? "" : text.substr(0, 127);
    saved = saved.substr(0, saved.find('\0'));
    while (!saved.empty() && (saved.back() == '\n' || saved.back() == '\r'))
        saved.pop_back();
    check(arrow == (saved.empty() ? std::nullopt : std::optional<std::string>(saved)),
          "the user's arrow comes back as the file holds it");

    // The next start takes the value it finds as the user's own again.
    w.reset();
    t.host.writeFile("cursor.dat", "");
    w = start();
    check(w->BitBtn1->caption() == (arrow == hidden ? "Show Cursor" : "Hide Cursor"),
          "the next start reads the restored value");
    if (arrow && *arrow != hidden)
        check(t.host.readFile("cursor.dat") == *arrow, "the next start saves the user's arrow");
    return 0;
}
