// Controller replies of any content into the calibrator: the version for its caption, and
// the answer to the calibrate command, which alone decides whether the run shows its
// targets.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "calibrator/about_box.h"
#include "calibrator/cal_form.h"
#include "calibrator/flags.h"
#include "common/cmdbuf.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/terminal.h"
#include "ui/ui.h"

namespace {

using fuzz::check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const bool secondFamily = in.ConsumeBool();
    const bool secondDisplay = in.ConsumeBool();
    const std::string replies = in.ConsumeRemainingBytesAsString();

    support::Terminal t;
    t.twoMonitors();
    t.plugIn(support::bankOf({0xA000, 0xA200}));
    // Kept by the first 11 characters, so "D1_calibrst" fits whole and any longer command name
    // shares a key with others that start the same way.
    std::map<std::string, sim::Reply> replyOf;  // by the command's first 11 characters
    // Each controller read takes the next 32 bytes of the replies as its answer, and the latest
    // answer per key wins.
    fuzz::answerFrom(*t.padlink, reinterpret_cast<const std::uint8_t*>(replies.data()),
                     replies.size(), [&](const std::string& command, const sim::Reply& reply) {
                         replyOf[command.substr(0, 11)] = reply;
                     });
    fuzz::DebugLog log(t.host, "\\touchcal.log");

    std::string flags = secondFamily ? "-8" : "";
    if (secondDisplay)
        flags += " -2";
    touchcal::readFlags(flags.c_str());
    // Each run starts from a zeroed command buffer, whatever the last input left in it.
    std::memset(cmdBuf, 0, sizeof cmdBuf);
    std::optional<ui::Application> app;
    app.emplace(ui::Mode::Headless);
    touchcal::TForm1* main = app->createForm<touchcal::TForm1>();
    touchcal::TAboutBox* box = app->createForm<touchcal::TAboutBox>();
    main->connect(*box);
    main->show();

    // A command never sent is looked up as a default-built reply, which map indexing inserts.
    const sim::Reply& version = replyOf["D1_rfwver"];
    std::string suffix = ".00";
    // A valid version reply starts with " D"; bytes 10 and 11, counted up from '0', give the
    // digits, so values 1 and 2 make ".12".
    if (version[0] == ' ' && version[1] == 'D')
        suffix = "." + t.host.ansiToUtf8({static_cast<char>(version[10] + '0'),
                                          static_cast<char>(version[11] + '0')});
    check(main->caption() == touchcal::designCaption + suffix, "the caption ends in the version");

    check(main->Button1->click(), "Start takes the click");
    const sim::Reply& answer = replyOf["D1_calibrst"];
    // The calibrate command is accepted only with a blank first byte and 'k' at byte 13.
    const bool accepted = answer[0] == ' ' && answer[13] == 'k';
    check(box->visible() == accepted, "the targets show exactly when the controller accepts");
    if (accepted) {
        // Four taps, each 32 pixels right of and below the target image's corner, then Escape (key
        // 27).
        for (int i = 0; i < 4; ++i)
            box->clickAt(box->Image1->left() + 32, box->Image1->top() + 32);
        box->keyPress(27);
    }
    // Ends the application and its forms here, before the log and the terminal are torn down.
    app.reset();
    return 0;
}
