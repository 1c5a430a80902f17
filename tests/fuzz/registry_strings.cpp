// Registry texts of any content: the user's Arrow value through qryRegKeySz and the
// manager's start, and the device enumeration's paths and names through the driver check.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "common/cmdbuf.h"
#include "common/registry_text.h"
#include "manager/driver_probe.h"
#include "manager/flags.h"
#include "manager/main_form.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/terminal.h"

namespace {

using fuzz::check;
using platform::RegRoot;
using platform::RegType;

// The CurrentUser key that holds the Arrow value, both where the fuzzer writes it and where
// qryRegKeySz and the manager's start read it.
const char* const cursors = "Control Panel\\Cursors";
// The exact text that the checks below treat as the hidden arrow; any other successfully read text
// counts as the user's own arrow.
const std::string hidden = "%SYSTEMROOT%\\Cursors\\null.cur";
// The LocalMachine key whose values, named "0", "1", "2", hold the enumerated instance paths.
const char* const hidusbEnum = "SYSTEM\\CurrentControlSet\\Services\\hidusb\\Enum";

// A text as the system's reader hands it over: up to its first zero.
std::string text(FuzzedDataProvider& in, std::size_t longest) {
    // The fuzzed string may hold zero bytes, so it is cut at the first one below; with no zero,
    // find gives npos and substr keeps the whole string, e.g. "ab\0c" becomes "ab".
    const std::string s = in.ConsumeRandomLengthString(longest);
    return s.substr(0, s.find('\0'));
}

RegType textType(FuzzedDataProvider& in) {
    // Only String and ExpandString count as text in the check on the read; the other two types are
    // expected to make qryRegKeySz return 2.
    return in.PickValueInArray({RegType::String, RegType::ExpandString, RegType::MultiString,
                                RegType::Binary});
}

// Enumerated instances of any path, each with the USB and HID keys its path leads to.
void enumerate(FuzzedDataProvider& in, platform::FakeHost& host) {
    // Created even when count comes out 0, so the driver check always meets an existing but
    // possibly empty enumeration key.
    host.addRegKey(RegRoot::LocalMachine, hidusbEnum);
    const int count = in.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < count; ++i) {
        const std::string path = text(in, 120);
        host.setRegString(RegRoot::LocalMachine, hidusbEnum, std::to_string(i), path,
                          textType(in));
        // The USB key takes the path from its first backslash on, e.g. "X\\Vid\\7" leads to
        // "...Enum\\USB\\Vid\\7"; a path without a backslash leads to the USB key itself.
        const std::size_t slash = path.find('\\');
        const std::string usbKey = "SYSTEM\\CurrentControlSet\\Enum\\USB" +
                                   (slash == std::string::npos ? "" : path.substr(slash));
        const std::string prefix = text(in, 40);
        host.setRegString(RegRoot::LocalMachine, usbKey, "ParentIdPrefix", prefix);
        // The HID key is formed from the fuzzed ParentIdPrefix plus "&0000", so the driver check's
        // own join of prefix and suffix can be reached with any prefix text.
        const std::string hidKey = "SYSTEM\\CurrentControlSet\\Enum\\HID\\Vid_7b94&Pid_a000\\" +
                                   prefix + "&0000";
        host.setRegString(RegRoot::LocalMachine, hidKey, "UpperFilters", "padfilt2",
                          RegType::MultiString);
        host.setRegString(RegRoot::LocalMachine, hidKey, "DeviceDesc", text(in, 60),
                          textType(in));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    support::Terminal t;
    fuzz::DebugLog log(t.host, "\\touchman.log");

    const RegType arrowType = textType(in);
    const std::string arrow = text(in, 200);
    t.host.setRegString(RegRoot::CurrentUser, cursors, "Arrow", arrow, arrowType);
    // Seeded with a non-empty text so that the check on out proves a failed read clears it rather
    // than leaving it as it was.
    std::string out = "stale";
    const int read = qryRegKeySz(RegRoot::CurrentUser, cursors, "Arrow", out);
    const bool isText = arrowType == RegType::String || arrowType == RegType::ExpandString;
    // For example, a 127-character String must read with 0, while a 128-character one, or any
    // MultiString or Binary, must return 2.
    check(read == (isText && arrow.size() < 128 ? 0 : 2), "a text of up to 127 characters reads");
    check(out == (read == 0 ? arrow : ""), "what is read is the value whole, or nothing");

    enumerate(in, t.host);
    // Each fuzzed enumeration is checked against both product identifiers; 0 and 2 are the only
    // results accepted.
    for (long pid : {0xA000L, 0xA200L}) {
        const int drv = touchman::chkdrv(pid);
        check(drv == 0 || drv == 2, "every enumeration reads");
    }

    // The start keeps the user's own arrow in cursor.dat.
    touchman::dbg_f = touchman::date_f = touchman::nodrv2_f = 0;
    std::memset(cmdBuf, 0, sizeof cmdBuf);
    auto w = std::make_unique<touchman::TForm1>();
    // The caption depends on an exact match, so a text differing from hidden in a single character
    // still gives "Hide Cursor".
    const bool hiddenNow = read == 0 && out == hidden;
    check(w->BitBtn1->caption() == (hiddenNow ? "Show Cursor" : "Hide Cursor"),
          "only the hidden arrow's exact text reads as hidden");
    // An empty arrow or the hidden text must leave no cursor.dat; when cursor.dat is written, its
    // content must equal the read text byte for byte.
    const bool kept = read == 0 && !out.empty() && !hiddenNow;
    check(t.host.fileExists("cursor.dat") == kept, "cursor.dat is written for a user's arrow");
    if (kept)
        check(t.host.readFile("cursor.dat") == out, "cursor.dat holds the arrow whole");
    return 0;
}
