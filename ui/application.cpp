/*
 * Keeps at most one Application at a time in a file-level pointer and picks a headless or Win32
 * backend when one is built. Forms created through it are owned in creation order and destroyed
 * newest first when run returns or the application is destroyed. backend() falls back to a shared
 * headless backend when no application exists.
 */
#include "ui/application.h"

#include "platform/start_trace.h"

#include "ui/exception.h"
#include "platform/host.h"
#ifdef _WIN32
#include "ui/win32/win32_backend.h"
#endif

namespace ui {

namespace {
Application* running = nullptr;

std::unique_ptr<Backend> makeBackend(Mode mode, int headlessPixelsPerInch) {
    if (mode == Mode::Headless) return makeHeadlessBackend(headlessPixelsPerInch);
#ifdef _WIN32
    return makeWin32Backend();
#else
    throw Exception("This build has no window system");
#endif
}
}  // namespace

Application::Application(Mode mode, int headlessPixelsPerInch)
    : m_backend(makeBackend(mode, headlessPixelsPerInch)) {
    // The backend is already built when this throws; it is freed along with the member.
    if (running) throw Exception("A second application object");
    running = this;
}

Application::~Application() {
    destroyForms();
    running = nullptr;
}

Application* Application::current() { return running; }

void Application::setTitle(const std::string& title) {
    m_title = title;
    m_backend->titleChanged(title);
}

void Application::run() {
    startMark("run");
    // A terminate before run skips both showing the main form and the loop, but the forms are
    // still destroyed.
    if (m_showMainForm && m_mainForm && !m_terminated) m_mainForm->show();
    if (!m_terminated) m_backend->run(*this);
    destroyForms();
}

void Application::processMessages() { m_backend->processMessages(*this); }

void Application::terminate() {
    // Repeated calls quit the backend only once.
    if (m_terminated) return;
    m_terminated = true;
    m_backend->quit();
}

void Application::showException(const std::exception& e) { showErrorBox(e, m_title); }

void showErrorBox(const std::exception& e, const std::string& title) {
    platform::host().messageBox(e.what(), title, platform::boxOk | platform::boxIconError);
}

void Application::makeTopmost() {
    m_topmost = true;
    m_backend->makeTopmost();
}

void Application::formGone(Form* form) {
    if (form == m_mainForm) m_mainForm = nullptr;
}

void Application::destroyForms() {
    while (!m_forms.empty()) {
        // The form is moved out of m_forms before it is reset, so the list no longer holds it
        // while its destructor runs.
        std::unique_ptr<Form> f = std::move(m_forms.back());
        m_forms.pop_back();
        f.reset();
    }
}

Backend& backend() {
    // Made on first use and kept for the rest of the program; it serves callers when no
    // application exists.
    static std::unique_ptr<Backend> headless = makeHeadlessBackend();
    Application* app = Application::current();
    return app ? app->backend() : *headless;
}

}  // namespace ui
