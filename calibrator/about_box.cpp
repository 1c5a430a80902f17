/*
 * Runs the calibration target window: a borderless, stay-on-top form that shows the target picture
 * at three corner places and then at a final place. layOutStep1 resets the step count and shows
 * the first corner, and present then spreads the window over the chosen monitor. Each click hides
 * the picture, beeps and shows the next place; the step after the third click arms finalTarget.
 * Escape or Timer1Timer sends the cancel command and hides the window, and the owner is called
 * back to restore, restart or end.
 */
#include "calibrator/about_box.h"

#include "calibrator/commands.h"
#include "calibrator/entry.h"
#include "calibrator/flags.h"
#include "calibrator/target_picture.h"
#include "calibrator/target_places.h"
#include "common/debug_log.h"

namespace touchcal {

namespace {

constexpr char escKey = 27;
// The wait after the cancel command is sent, before the window changes and hides.
constexpr unsigned cancelPauseMs = 300;
// The wait between the third target's beep and the final target appearing.
constexpr unsigned finalPauseMs = 300;

}  // namespace

TAboutBox::TAboutBox() : ui::Form("TAboutBox", touchcal::designPixelsPerInch) {
    setCaption(appTitle);
    setBorderStyle(ui::BorderStyle::None);
    setBorderIcons(0);
    setStayOnTop(true);
    setKeyPreview(true);
    onKeyPress = [this](char& key) { FormKeyPress(key); };

    Image1->setAutoSize(true);
    Image1->setPicture(targetPicture());
    Image1->onClick = [this] { FormClick(); };
    Label3->setFont({"MS Sans Serif", 20, false, ui::clBlack});
    Label3->setAlignment(ui::Align::Center);
    Label4->setFont({"MS Sans Serif", 30, false, ui::clBlack});
    Label4->setAutoSize(true);
    // All three start hidden; layOutStep1 shows the picture and the instruction for each run.
    for (ui::Control* c : {static_cast<ui::Control*>(Image1), static_cast<ui::Control*>(Label3),
                           static_cast<ui::Control*>(Label4)})
        c->hide();
    Timer1->onTimer = [this] { Timer1Timer(); };
    // The picture keeps its 64 x 64 screen pixels: it takes the picture's size.
    scaleToScreen();
}

void TAboutBox::layOutStep1(const platform::Monitor& m) {
    hide();
    // With step_n at 0, the first click moves to corner place 1.
    step_n = 0;
    m_w = m.width;
    m_h = m.height;
    // finalTarget replaces these handlers, so they are re-armed here before every run.
    onClick = [this] { FormClick(); };
    Label3->onClick = [this] { FormClick(); };
    Label4->onClick = [this] { FormClick(); };
    const Place first = cornerPlace(0, m_w, m_h);
    placePicture(first.left, first.top);
    Image1->show();
    centre(*Label3);
    Label3->show();
    setMessage(noTouchText);
    Label4->hide();
}

void TAboutBox::present(const platform::Monitor& m) {
    show();
    setBounds(m.left, m.top, m.width, m.height);
    logf(" aboutbox top=%d, left=%d \n", top(), left());
    show();
    repaint();
    setFocus();
}

// Each beep sounds while the previous target has gone and the panel must not be touched.
void TAboutBox::FormClick() {
    platform::Host& h = platform::host();
    Image1->hide();
    Label3->hide();
    setMessage(noTouchText);
    Label4->show();
    repaint();
    setFocus();
    // Trace: clicks at steps 0 and 1 show corners 1 and 2; the click at step 2 calls finalTarget,
    // which sets 3; a click on the picture then ends here.
    if (step_n >= 3) {
        h.beep(2500, 100);
        hide();
        m_owner->restoreMain();
        if (auto_f)
            m_owner->endProgram();
        return;
    }
    if (step_n == 2) {
        h.beep(2000, 100);
        h.pause(finalPauseMs);
        finalTarget();
        return;
    }
    // Step 0 beeps at 1000 Hz and step 1 at 1500 Hz, so each target has its own pitch.
    h.beep(step_n == 0 ? 1000 : 1500, 100);
    const Place next = cornerPlace(step_n + 1, m_w, m_h);
    placePicture(next.left, next.top);
    Image1->show();
    centre(*Label3);
    Label3->show();
    ++step_n;
    Label4->hide();
    repaint();
    setFocus();
}

// Only the picture completes the run; the instruction takes a touch and does nothing.
void TAboutBox::finalTarget() {
    // The picture's handler is still FormClick; step 3 sends its next click to the end branch.
    step_n = 3;
    // A click anywhere on the form off the picture restarts the whole run.
    onClick = [this] { swFormClick(); };
    Label3->onClick = nullptr;
    Label4->onClick = nullptr;
    Label3->hide();
    const Place last = finalPlace(m_w, m_h);
    placePicture(last.left, last.top);
    Image1->show();
    setMessage(finalText);
    Label4->show();
    repaint();
    setFocus();
}

void TAboutBox::swFormClick() {
    setMessage(wrongSpotText);
    Label4->show();
    Image1->hide();
    Label3->hide();
    repaint();
    setFocus();
    platform::host().pause(wrongSpotPauseMs);
    m_owner->restart();
}

void TAboutBox::FormKeyPress(char& key) {
    if (key != escKey)
        return;
    m_owner->enableMain();
    // In debug mode no cancel command is sent; the window only hides.
    if (dbg_f)
        hide();
    else
        Timer1Timer();
    m_owner->restoreMain();
}

// The cancel routine.
void TAboutBox::Timer1Timer() {
    sendText(m_owner->padlink(), cancelCommand);
    platform::host().pause(cancelPauseMs);
    setMessage(noTouchText);
    Label4->show();
    Image1->hide();
    Label3->hide();
    repaint();
    setFocus();
    hide();
    if (auto_f)
        m_owner->endProgram();
}

void TAboutBox::placePicture(int left, int top) {
    Image1->setBounds(left, top, Image1->width(), Image1->height());
}

void TAboutBox::centre(ui::Control& c) {
    // The control is centred on the monitor size: for m_w 1920 and a width of 400, left is (1920 -
    // 400) / 2 = 760.
    c.setBounds((m_w - c.width()) / 2, (m_h - c.height()) / 2, c.width(), c.height());
}

void TAboutBox::setMessage(const std::string& text) {
    Label4->setCaption(text);
    centre(*Label4);
}

}  // namespace touchcal
