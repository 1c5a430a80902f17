/*
 * Models a top-level window that owns its controls and timers and routes the user's input to them.
 * Controls are kept in creation order: adopt sets each one's box, caption and parent before the
 * backend attaches it, and that order later settles which control lies on top for clickAt and the
 * order of destruction. Sizes are handled in client terms, with the backend's frame size added or
 * subtracted, so a style change that alters the frame keeps the client area. scaleToScreen
 * rescales everything once from the design pixels per inch to the screen's. Closing the
 * application's main form ends the application.
 */
#include "ui/form.h"

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/mul_div.h"
#include "ui/screen.h"

namespace ui {

Form::Form(std::string typeName, int designPixelsPerInch)
    : Clickable(Kind::Form, typeName), m_typeName(std::move(typeName)),
      m_designPixelsPerInch(designPixelsPerInch) {
    setVisibleQuietly(false);
    Size frame = backend().frameSize(*this);
    // The first box is a 300 by 200 client area plus the frame. With the headless backend's
    // Sizeable frame of 8 by 27, the form starts at 308 by 227. The box is set before the backend
    // attaches, so the window is made at that size.
    setBoundsQuietly(0, 0, 300 + frame.width, 200 + frame.height);
    backend().attach(*this);
}

Form::~Form() {
    // Controls die in reverse order of creation, so children go before their containers.
    while (!m_controls.empty()) m_controls.pop_back();
    m_timers.clear();
    // The application hears of the form only after all its controls and timers are gone.
    if (Application* app = Application::current()) app->formGone(this);
}

void Form::adopt(std::unique_ptr<Control> control, Control* parent, int left, int top,
                 int width, int height, const std::string& caption) {
    Control* c = control.get();
    c->setBoundsQuietly(left, top, width, height);
    c->design(caption);
    // A null parent places the control on the form itself.
    c->attach(parent ? parent : this);
    m_controls.push_back(std::move(control));
    // A tab sheet's parent must be a PageControl. The sheet joins its pages before it gets a
    // window, because creating a sheet's window rebuilds the page control's tabs from that list.
    if (c->kind() == Kind::TabSheet) static_cast<PageControl*>(c->parent())->addPage(static_cast<TabSheet*>(c));
    backend().attach(*c);
    // refit runs only once the control has its window.
    c->refit();
}

TabSheet* Form::addSheet(PageControl* pages, std::string name, const std::string& caption) {
    // The zero box is only a placeholder: addPage lays the sheet out to fill the page control's
    // body.
    return add<TabSheet>(pages, std::move(name), 0, 0, 0, 0, caption);
}

Timer* Form::addTimer(std::string name, unsigned interval, bool enabled) {
    // Timers are kept apart from controls, so find never returns a timer.
    m_timers.push_back(std::make_unique<Timer>(std::move(name), interval, enabled));
    return m_timers.back().get();
}

Control* Form::find(const std::string& name) const {
    // A linear search in creation order, so with duplicate names the earliest control wins.
    for (const auto& c : m_controls) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

int Form::clientWidth() const { return width() - backend().frameSize(*this).width; }

int Form::clientHeight() const { return height() - backend().frameSize(*this).height; }

void Form::setClientSize(int width, int height) {
    Size frame = backend().frameSize(*this);
    setBounds(left(), top(), width + frame.width, height + frame.height);
}

void Form::setBorderStyle(BorderStyle style) {
    if (style == m_borderStyle) return;
    // The client size is read while the old frame still applies. setClientSize then adds the new
    // frame. For example, Sizeable to Single in the headless backend turns a 308 by 227 form into
    // 306 by 225.
    int w = clientWidth(), h = clientHeight();
    m_borderStyle = style;
    changed(Change::Style);
    setClientSize(w, h);
}

void Form::setBorderIcons(unsigned icons) {
    if (icons == m_borderIcons) return;
    int w = clientWidth(), h = clientHeight();
    m_borderIcons = icons;
    changed(Change::Style);
    setClientSize(w, h);
}

void Form::setStayOnTop(bool stayOnTop) {
    if (stayOnTop == m_stayOnTop) return;
    m_stayOnTop = stayOnTop;
    changed(Change::Style);
}

void Form::setVisible(bool visible) {
    if (visible == this->visible()) return;
    if (!visible) {
        Control::setVisible(false);
        return;
    }
    // Centring runs before showing, so the form first appears in its centred place.
    if (m_centered) centre();
    Control::setVisible(true);
    if (onShow) onShow();
}

void Form::centre() {
    // Only the primary monitor counts, and when none is marked primary the form stays where it is.
    // For example, a 1920 by 1080 primary at 0,0 puts a 308 by 227 form at 806, 426.
    for (const platform::Monitor& m : screen().monitors()) {
        if (!m.primary) continue;
        setBounds(m.left + (m.width - width()) / 2, m.top + (m.height - height()) / 2, width(),
                  height());
        return;
    }
}

void Form::close() {
    hide();
    Application* app = Application::current();
    if (app && app->mainForm() == this) app->terminate();
}

char Form::keyPress(char key, bool atControl) {
    // A form that takes no input swallows every key.
    if (!acceptsInput()) return 0;
    if (onKeyPress && (!atControl || m_keyPreview)) onKeyPress(key);
    // Esc (27) is checked after the handler, so a handler that sets the key to 0 keeps the cancel
    // button from being pressed.
    if (key == 27 && m_cancelButton) {
        m_cancelButton->click();
        return 0;
    }
    return key;
}

bool Form::closeBox() {
    if (!acceptsInput()) return false;
    close();
    return true;
}

bool Form::clickAt(int x, int y) {
    // Walking newest first makes the latest created control win an overlap.
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        Control& c = **it;
        if (!c.showingOnForm()) continue;
        int left = c.left(), top = c.top();
        // Container offsets are summed up to the form. A control at 10,10 in a panel at 20,30
        // covers the points from 30,40 onward.
        for (const Control* up = c.parent(); up && up != this; up = up->parent()) {
            left += up->left();
            top += up->top();
        }
        if (x >= left && x < left + c.width() && y >= top && y < top + c.height()) return c.click();
    }
    return click();
}

void Form::scale(int num, int den) {
    // The client size is captured before the font changes.
    int w = clientWidth(), h = clientHeight();
    Font f = font();
    f.height = mulDiv(f.height, num, den);
    setFont(f);
    setClientSize(mulDiv(w, num, den), mulDiv(h, num, den));
    // Sheets follow their page control.
    for (const auto& c : m_controls) {
        if (c->kind() != Kind::TabSheet) c->scale(num, den);
    }
}

void Form::scaleToScreen() {
    // This is one-shot: the flag is set even when the pixels per inch already match and nothing is
    // scaled. Designed at 96 and shown at 120, a font height of 13 becomes 16.
    if (m_scaledToScreen) return;
    m_scaledToScreen = true;
    int ppi = screen().pixelsPerInch();
    if (ppi != m_designPixelsPerInch) scale(ppi, m_designPixelsPerInch);
}

}  // namespace ui
