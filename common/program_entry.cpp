/*
 * Runs a program's body inside one application object and reports any exception, then shuts the
 * main window down between two beeps.
 */
#include "common/program_entry.h"

#include <optional>

#include "platform/start_trace.h"
#include "ui/exception.h"

namespace {

void showError(std::optional<ui::Application>& app, const char* title, const std::exception& e) {
    if (app)
        app->showException(e);
    else
        ui::showErrorBox(e, title);
}

}  // namespace

int runProgram(ui::Mode mode, const char* title, const char* unknownText,
               const std::function<void(ui::Application&)>& body) {
    // The application is built inside the try, so a failure while it is being built still reaches
    // the user, through a plain error box.
    std::optional<ui::Application> app;
    try {
        app.emplace(mode);
        app->setTitle(title);
        startMark("framework");
        body(*app);
    } catch (const ui::Exception& e) {
        showError(app, title, e);
    } catch (...) {
        showError(app, title, ui::Exception(unknownText));
    }
    // Always returns 0, whatever the body threw.
    return 0;
}

void endMainWindow(Padlink& pl) {
    platform::Host& h = platform::host();
    h.beep(1000, 100);
    closeusb(pl);
    closeLog();
    h.beep(2000, 100);
}
