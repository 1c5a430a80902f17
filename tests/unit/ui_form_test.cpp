// Forms: showing, placing, sizing, keys, closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/fake_host.h"
#include "ui/mul_div.h"
#include "ui/ui.h"

namespace {

// A form that logs its button clicks and the keys its handler sees; the handler sets 'x' to 0 so
// that key is swallowed.
struct KeysForm : ui::Form {
    std::vector<std::string> calls;
    // The button captioned Cancel, which tests make the form's cancel button.
    ui::Button* Button2 = add<ui::Button>(this, "Button2", 10, 10, 75, 25, "Cancel");
    ui::Edit* Edit1 = add<ui::Edit>(this, "Edit1", 10, 40, 75, 21);

    KeysForm() : ui::Form("TKeysForm") {
        Button2->onClick = [this] { calls.push_back("Button2"); };
        onKeyPress = [this](char& key) {
            calls.push_back(std::string("key ") + std::to_string(key));
            if (key == 'x') key = 0;
        };
        // Shown at once, so the tests work on a visible form.
        show();
    }
};

TEST(UiForm, KeysReachTheHandlerAndEscPressesTheCancelButton) {
    struct Case {
        const char* what;
        // preview turns on key preview, cancel makes Button2 the cancel button, atControl aims the
        // key at a control, and passed is what keyPress returns, 0 when the key is used up.
        bool preview, cancel, atControl;
        char key, passed;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"key to the form", false, false, false, 'a', 'a', {"key 97"}},
        {"key to a control without preview", false, false, true, 'a', 'a', {}},
        {"key to a control with preview", true, false, true, 'a', 'a', {"key 97"}},
        {"handler swallows the key", true, false, true, 'x', 0, {"key 120"}},
        {"Esc presses the cancel button", false, true, true, 27, 0, {"Button2"}},
        {"Esc with preview: handler, then cancel", true, true, true, 27, 0, {"key 27", "Button2"}},
        {"Esc without a cancel button passes on", false, false, false, 27, 27, {"key 27"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeysForm f;
        f.setKeyPreview(c.preview);
        if (c.cancel) f.setCancelButton(f.Button2);
        // The returned key is the one left after the handler and the cancel button had it.
        EXPECT_EQ(f.keyPress(c.key, c.atControl), c.passed);
        EXPECT_EQ(f.calls, c.calls);
    }
}

TEST(UiForm, DisabledFormTakesNoKeysAndNoCloseBox) {
    KeysForm f;
    f.setCancelButton(f.Button2);
    f.setEnabled(false);
    // A disabled form takes no keys: Esc returns 0 and neither the handler nor the cancel button
    // runs.
    EXPECT_EQ(f.keyPress(27), 0);
    // The close box is refused, and the form stays visible.
    EXPECT_FALSE(f.closeBox());
    EXPECT_TRUE(f.visible());
    EXPECT_TRUE(f.calls.empty());
}

TEST(UiForm, ShowRunsTheShowHandlerEachTimeItAppears) {
    ui::Form f("TShown");
    int shows = 0;
    f.onShow = [&] {
        EXPECT_TRUE(f.visible());
        ++shows;
    };
    f.show();
    // A second show while already visible does not run the handler again, so the count is 2: the
    // first show and the one after hide.
    f.show();
    f.hide();
    f.show();
    EXPECT_EQ(shows, 2);
}

TEST(UiForm, ClientSizeStaysWhenTheBorderChanges) {
    ui::Form f("TSized");
    f.setClientSize(939, 589);
    f.setBorderStyle(ui::BorderStyle::None);
    EXPECT_EQ(f.clientWidth(), 939);
    // With no border the outer width equals the client width; a Single border keeps the client
    // height and adds to the outer height.
    EXPECT_EQ(f.width(), 939);
    f.setBorderStyle(ui::BorderStyle::Single);
    EXPECT_EQ(f.clientHeight(), 589);
    EXPECT_GT(f.height(), 589);
}

TEST(UiForm, CentredFormsSitInTheMiddleOfThePrimaryMonitor) {
    platform::FakeHost host;
    // The second monitor is the primary one, so centring uses its origin and size.
    host.setMonitors({{0, 0, 800, 600, false, 1}, {800, 0, 1024, 768, true, 2}});
    ui::Form f("TCentred");
    f.setBorderStyle(ui::BorderStyle::None);
    f.setClientSize(516, 160);
    f.setCentered(true);
    f.show();
    // 800 + (1024 - 516) / 2 = 1054 and (768 - 160) / 2 = 304: the middle of the primary monitor,
    // not of the first.
    EXPECT_EQ(f.left(), 800 + (1024 - 516) / 2);
    EXPECT_EQ(f.top(), (768 - 160) / 2);
}

// A design with odd values, so that each case shows MulDiv's rounding.
struct DesignForm : ui::Form {
    ui::Label* label = add<ui::Label>(this, "Label1", 48, 64, 441, 41, "Calibration");
    ui::Button* button = add<ui::Button>(this, "Button1", 153, 41, 232, 136, "Start");
    ui::Image* image = add<ui::Image>(this, "Image1", 0, 0, 10, 10);
    ui::PageControl* pages = add<ui::PageControl>(this, "PageControl1", 0, 0, 300, 200);

    explicit DesignForm(int designPixelsPerInch) : ui::Form("TScaled", designPixelsPerInch) {
        setBorderStyle(ui::BorderStyle::Single);
        setClientSize(537, 348);
        label->setFontHeight(20);
        image->setAutoSize(true);
        image->setPicture(ui::Picture(64, 64));
        pages->setTabHeight(30);
        // A second call must change nothing, so design values are scaled exactly once.
        scaleToScreen();
        scaleToScreen();  // once only
    }
};

TEST(UiForm, DesignValuesAreScaledToTheScreenAsMulDivRounds) {
    struct Bounds {
        int left, top, width, height;
    };
    struct Case {
        int design, screen;
        int clientWidth, clientHeight;
        Bounds label;
        int labelFont;
        Bounds button;
        int formFont, tabHeight;
    };
    // E.g. 120 to 96: client width 537 * 96 / 120 = 429.6 rounds to 430, and the form font 13 * 96
    // / 120 = 10.4 to 10.
    const Case cases[] = {
        {96, 96, 537, 348, {48, 64, 441, 41}, 20, {153, 41, 232, 136}, 13, 30},
        {120, 96, 430, 278, {38, 51, 353, 33}, 16, {122, 33, 186, 109}, 10, 24},
        {96, 144, 806, 522, {72, 96, 662, 62}, 30, {230, 62, 348, 204}, 20, 45},
        {120, 144, 644, 418, {58, 77, 529, 49}, 24, {184, 49, 278, 163}, 16, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.design) + " -> " + std::to_string(c.screen));
        platform::FakeHost host;
        // Headless application at the case's screen pixels per inch; the form is built against it.
        ui::Application app(ui::Mode::Headless, c.screen);
        DesignForm f(c.design);
        EXPECT_EQ(f.clientWidth(), c.clientWidth);
        EXPECT_EQ(f.clientHeight(), c.clientHeight);
        // Scaling leaves the form's left position at 0.
        EXPECT_EQ(f.left(), 0);
        const ui::Control* label = f.label;
        EXPECT_EQ(label->left(), c.label.left);
        EXPECT_EQ(label->top(), c.label.top);
        EXPECT_EQ(label->width(), c.label.width);
        EXPECT_EQ(label->height(), c.label.height);
        EXPECT_EQ(label->font().height, c.labelFont);
        EXPECT_EQ(f.button->left(), c.button.left);
        EXPECT_EQ(f.button->top(), c.button.top);
        EXPECT_EQ(f.button->width(), c.button.width);
        EXPECT_EQ(f.button->height(), c.button.height);
        // The form's default font scales too, and the button inherits it once.
        EXPECT_EQ(f.font().height, c.formFont);
        EXPECT_EQ(f.button->font().height, c.formFont);
        EXPECT_EQ(f.pages->tabHeight(), c.tabHeight);
        // A picture is screen pixels: the image keeps its size.
        EXPECT_EQ(f.image->width(), 64);
        EXPECT_EQ(f.image->height(), 64);
    }
}

TEST(UiForm, MulDivRoundsHalfAwayFromZero) {
    struct Case {
        int number, numerator, denominator, result;
    };
    // 3 * 1 / 2 = 1.5 rounds to 2 and -1.5 to -2, so halves go away from zero in every sign
    // combination; 1000000 * 144 still fits in an int.
    const Case cases[] = {
        {537, 96, 120, 430}, {13, 144, 96, 20}, {3, 1, 2, 2},    {-3, 1, 2, -2},
        {5, -1, 2, -3},      {5, 1, -2, -3},    {-5, -1, -2, -3}, {7, 2, 7, 2},
        {1000000, 144, 96, 1500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " * " + std::to_string(c.numerator) + " / " +
                     std::to_string(c.denominator));
        EXPECT_EQ(ui::mulDiv(c.number, c.numerator, c.denominator), c.result);
    }
}

TEST(UiForm, AutoSizedLabelFollowsItsText) {
    ui::Form f("TLabels");
    auto* label = f.add<ui::Label>(&f, "Label4", 0, 0, 10, 10, "");
    label->setFontHeight(30);
    label->setAutoSize(true);
    label->setCaption("Do not touch the panel.");
    // The size the backend measures for the caption at the label's font.
    ui::Size text = ui::backend().textSize(label->font(), "Do not touch the panel.");
    EXPECT_EQ(label->width(), text.width);
    EXPECT_EQ(label->height(), text.height);
    label->setCaption("Not in the correct spot.  Process reinitiated!");
    // A longer caption widens the auto-sized label past the first text's width.
    EXPECT_GT(label->width(), text.width);
}

TEST(UiForm, FontsAndColoursComeFromTheParentUntilSetOwn) {
    ui::Form f("TFonts");
    f.setFontHeight(13);
    auto* panel = f.add<ui::Panel>(&f, "Panel1", 0, 0, 100, 100);
    auto* label = f.add<ui::Label>(panel, "Label1", 0, 0, 50, 13, "x");
    panel->setColor(ui::clWhite);
    f.setFontHeight(20);
    // The label follows the form's font change through its panel, and takes the panel's colour.
    EXPECT_EQ(label->font().height, 20);
    EXPECT_EQ(label->color(), ui::clWhite);
    label->setFontColor(ui::clMaroon);
    f.setFontHeight(13);
    // Setting its own font colour gives the label its own font, so the form's later change of
    // height no longer reaches it.
    EXPECT_EQ(label->font().height, 20);
    EXPECT_EQ(label->font().color, ui::clMaroon);
}

TEST(UiForm, FindsItsControlsByName) {
    KeysForm f;
    EXPECT_EQ(f.find("Edit1"), f.Edit1);
    // An unknown name gives nullptr rather than failing.
    EXPECT_EQ(f.find("Edit9"), nullptr);
}

}  // namespace
