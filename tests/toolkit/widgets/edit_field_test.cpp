#include "toolkit/widgets/edit_field.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/support/widget_test.h"

namespace {

using toolkit::EditField;

// A field 100 wide holding 30 characters at (20, 20) in the window, so at (120, 70) on the
// screen, and a second one below it to take the focus. With the block font every character
// is 4 pixels wide; the text starts at x + 6.
class EditFieldTest : public ToggleTest {
protected:
    static constexpr unsigned kInputShadowOne = 8;
    static constexpr unsigned kInputHighlight = 15;
    static constexpr unsigned kInputShadowTwo = 1;
    static constexpr unsigned kSelectedText = 14;
    static constexpr unsigned kSelectedBack = 5;
    static constexpr int kX = 120;
    static constexpr int kY = 70;
    static constexpr int kTextX = kX + 6;
    static constexpr int kTextY = kY + 21 - 7;

    void SetUpControls() override {
        using resources::ColorRole;
        UseColours({{ColorRole::InputShadowOne, kInputShadowOne},
                    {ColorRole::InputHighlight, kInputHighlight},
                    {ColorRole::InputWindowShadowTwo, kInputShadowTwo},
                    {ColorRole::ChildWindowText, kText},
                    {ColorRole::ChildWindowSelectedText, kSelectedText},
                    {ColorRole::ChildWindowSelectedBackground, kSelectedBack}});
        field_ = new EditField(&Top(), 20, 20, 100, 30, nullptr);
        other_ = new EditField(&Top(), 20, 60, 100, 30, nullptr);
        Top().Show();
    }

    EditField& Field() { return *field_; }
    EditField& Other() { return *other_; }

    void Focus(EditField& field) { Top().SetFocusChild(&field); }
    std::string Text() const { return field_->GetText(); }

private:
    EditField* field_ = nullptr;
    EditField* other_ = nullptr;
};

TEST_F(EditFieldTest, StartsEmptyAndTwentyOneHigh) {
    EXPECT_EQ(Field().height, 21);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Field().TextLength(), 0);
    EXPECT_EQ(Field().acceptKeys, 1);
    EXPECT_EQ(Field().maxLength, 30);
}

TEST_F(EditFieldTest, CountAndWidthLimits) {
    const std::string forty(40, 'a');
    const struct {
        const char* name;
        int maxLength;
        std::function<void(EditField&)> fill;
        std::string text;
    } cases[] = {
        // Typing stops once the text is 80 pixels wide, 20 pixels short of the width.
        {"typing, width rule", 30, [&](EditField&) { Type(forty); }, std::string(20, 'a')},
        {"typing, count rule", 5, [&](EditField&) { Type(forty); }, "aaaaa"},
        // Set text keeps the text below width - 6: 23 characters are 92 pixels.
        {"set text, width rule", 30, [&](EditField& f) { f.SetText(forty.c_str()); },
         std::string(23, 'a')},
        {"set text, count rule", 7, [&](EditField& f) { f.SetText(forty.c_str()); }, "aaaaaaa"},
        {"set text stops at 0xFF", 30,
         [](EditField& f) {
             f.SetText(
                 "ab\xff"
                 "cd");
         },
         "ab"},
        // The width limit applies to what is left once the selection is gone.
        {"typing over a full-width selection", 30,
         [&](EditField& f) {
             f.SetText(forty.c_str());
             Focus(Other());
             Focus(f);
             Type("x");
         },
         "x"},
        {"set text of null", 30, [](EditField& f) { f.SetText(nullptr); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field().maxLength = static_cast<uint16_t>(c.maxLength);
        Field().SetText("");
        Focus(Field());
        c.fill(Field());
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(Field().TextLength(), static_cast<int>(c.text.size()));
        Focus(Other());
    }
}

TEST_F(EditFieldTest, SetTextPutsTheCaretAtTheEnd) {
    Field().selEnd = 3;
    Field().SetText("hello");
    EXPECT_EQ(Field().caret, 5);
    EXPECT_EQ(Field().selStart, 0);
    EXPECT_EQ(Field().selEnd, 0);
}

TEST_F(EditFieldTest, KeysAfterFocusing) {
    // Each case starts with "ab cd ef" focused: all selected, caret at 8.
    const struct {
        const char* name;
        std::function<void()> keys;
        const char* text;
        int caret, selStart, selEnd;
    } cases[] = {
        {"typing replaces the selection", [&] { Type("xy"); }, "xy", 2, 0, 0},
        {"backspace clears the selection and deletes one", [&] { Press("Backspace"); }, "ab cd e",
         7, 0, 0},
        {"delete removes the selection", [&] { Press("Delete"); }, "", 0, 0, 0},
        {"a plain arrow only clears the selection", [&] { Press("Left"); }, "ab cd ef", 7, 0, 0},
        {"shift+end keeps the whole selection", [&] { Press("Shift+End"); }, "ab cd ef", 8, 0, 8},
        {"shift+left from an empty selection", [&] { Press("End"), Press("Shift+Left"); },
         "ab cd ef", 7, 7, 8},
        {"shift+home after end",
         [&] {
             Press("End");
             Press("Shift+Home");
         },
         "ab cd ef", 0, 0, 8},
        // Only the end on the pointer's side moves; crossing the anchor leaves the other.
        {"shift+left then shift+ctrl+right crosses the anchor",
         [&] {
             Press("Home");
             Press("Right");
             Press("Right");
             Press("Shift+Left");
             Press("Shift+Ctrl+Right");
         },
         "ab cd ef", 3, 1, 3},
        {"home, right, insert",
         [&] {
             Press("Home");
             Press("Right");
             Type("X");
         },
         "aXb cd ef", 2, 0, 0},
        {"delete at the caret",
         [&] {
             Press("Home");
             Press("Delete");
         },
         "b cd ef", 0, 0, 0},
        {"delete at the end does nothing", [&] { Press("End"), Press("Delete"); }, "ab cd ef", 8, 0,
         0},
        {"backspace at the start does nothing", [&] { Press("Home"), Press("Backspace"); },
         "ab cd ef", 0, 0, 0},
        {"right at the end stays", [&] { Press("End"), Press("Right"); }, "ab cd ef", 8, 0, 0},
        {"ctrl+right from inside a word",
         [&] {
             Press("Home");
             Press("Right");
             Press("Ctrl+Right");
         },
         "ab cd ef", 3, 0, 0},
        {"ctrl+right through the last word",
         [&] { Press("Home"), Press("Ctrl+Right"), Press("Ctrl+Right"), Press("Ctrl+Right"); },
         "ab cd ef", 8, 0, 0},
        {"ctrl+left from the start of a word",
         [&] {
             Press("End");
             Press("Left");
             Press("Left");
             Press("Ctrl+Left");
         },
         "ab cd ef", 3, 0, 0},
        {"ctrl+left from inside a word", [&] { Press("End"), Press("Left"), Press("Ctrl+Left"); },
         "ab cd ef", 6, 0, 0},
        {"control characters and 127 change nothing",
         [&] { Press("End"), Press("Ctrl+A"), Press("Ctrl+Backspace"); }, "ab cd ef", 8, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Focus(Other());
        Field().SetText("ab cd ef");
        Focus(Field());
        ASSERT_EQ(Field().selEnd, 8);
        c.keys();
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(Field().caret, c.caret);
        EXPECT_EQ(Field().selStart, c.selStart);
        EXPECT_EQ(Field().selEnd, c.selEnd);
    }
}

TEST_F(EditFieldTest, LeavesEnterTabAndEscForOthers) {
    Field().SetText("abc");
    Focus(Field());
    for (uint8_t c : {keys::kEnter, keys::kEsc}) {
        SCOPED_TRACE(static_cast<int>(c));
        ASSERT_TRUE(platform::TheKeyboard().Push({0, c}));
        toolkit::PollInput();
        Field().HandleEvent();
        EXPECT_EQ(Record().keyReady, 1);
        EXPECT_EQ(Text(), "abc");
    }
}

TEST_F(EditFieldTest, FirstClickSelectsAllAndLaterClicksPlaceTheCaret) {
    Field().SetText("abcdef");
    // The first press only focuses: dragging during it selects nothing more.
    MouseTo(kTextX + 9, kY + 10);
    Button(true);
    Pass();
    EXPECT_EQ(Field().focusState, 1);
    MouseTo(kTextX + 1, kY + 10);
    Pass();
    EXPECT_EQ(Field().selStart, 0);
    EXPECT_EQ(Field().selEnd, 6);
    Button(false);
    Pass();
    EXPECT_EQ(Field().acceptKeys, 1);

    // The nearest edge: 9 pixels in lies 1 past edge 2 and 3 short of edge 3.
    MouseTo(kTextX + 9, kY + 10);
    Button(true);
    Pass();
    EXPECT_EQ(Field().caret, 2);
    EXPECT_EQ(Field().selStart, Field().selEnd);
    // Keys are ignored while the button is held.
    Press("z");
    EXPECT_EQ(Text(), "abcdef");
    MouseTo(kTextX + 19, kY + 10);
    Pass();
    EXPECT_EQ(Field().caret, 5);
    EXPECT_EQ(Field().selStart, 2);
    EXPECT_EQ(Field().selEnd, 5);
    // Back across the anchor: only the start moves.
    MouseTo(kTextX + 3, kY + 10);
    Pass();
    EXPECT_EQ(Field().selStart, 1);
    EXPECT_EQ(Field().selEnd, 5);
    Button(false);
    Pass();
    Type("Q");
    EXPECT_EQ(Text(), "aQf");

    // Past the text's end: the length.
    Click(kX + 90, kY + 10);
    EXPECT_EQ(Field().caret, 3);
}

TEST_F(EditFieldTest, RightReleaseInsideTheFocusedFieldIsARightClick) {
    Focus(Field());
    MouseTo(kX + 10, kY + 10);
    platform::TheMouse().SetButton(platform::MouseDriver::kRight, true);
    Pass();
    platform::TheMouse().SetButton(platform::MouseDriver::kRight, false);
    Pass();
    EXPECT_TRUE(Field().WasRightClicked());
}

TEST_F(EditFieldTest, IBeamBelongsToTheFieldUnderThePointer) {
    using toolkit::GetCursorOwnerId;
    using toolkit::GetMouseCursorKind;
    // Unfocused, the field leaves the arrow.
    MouseTo(kX + 10, kY + 10);
    Pass();
    EXPECT_EQ(GetMouseCursorKind(), toolkit::kCursorArrow);

    Focus(Field());
    Pass();
    EXPECT_EQ(GetMouseCursorKind(), toolkit::kCursorIBeam);
    EXPECT_EQ(GetCursorOwnerId(), Field().id);
    MouseTo(kX + 10, kY + 30);
    Pass();
    EXPECT_EQ(GetMouseCursorKind(), toolkit::kCursorArrow);
    EXPECT_EQ(GetCursorOwnerId(), 0);

    constexpr int32_t kForeignId = 999;
    // Someone else's I-beam is neither taken over nor given back.
    toolkit::SetMouseCursorKind(toolkit::kCursorIBeam, kForeignId);
    MouseTo(kX + 10, kY + 10);
    Pass();
    EXPECT_EQ(GetCursorOwnerId(), kForeignId);
    MouseTo(kX + 10, kY + 30);
    Pass();
    EXPECT_EQ(GetMouseCursorKind(), toolkit::kCursorIBeam);
    EXPECT_EQ(GetCursorOwnerId(), kForeignId);
    toolkit::SetMouseCursorKind(toolkit::kCursorArrow, 0);

    const struct {
        const char* name;
        std::function<void()> act;
    } releases[] = {
        {"losing the focus", [&] { Focus(Other()); }},
        {"being hidden", [&] { Field().Hide(); }},
    };
    for (const auto& r : releases) {
        SCOPED_TRACE(r.name);
        Field().active = 1;
        Focus(Field());
        MouseTo(kX + 10, kY + 10);
        Pass();
        ASSERT_EQ(GetCursorOwnerId(), Field().id);
        r.act();
        EXPECT_EQ(GetMouseCursorKind(), toolkit::kCursorArrow);
        EXPECT_EQ(GetCursorOwnerId(), 0);
    }
}

TEST_F(EditFieldTest, DrawsTheSunkenBoxAndTheSelection) {
    Field().SetText("ab");
    Focus(Field());
    const int r = kX + 99;
    const int b = kY + 20;
    EXPECT_EQ(Cell(kX, kY), kInputShadowOne);
    EXPECT_EQ(Cell(kX, b - 1), kInputShadowOne);
    EXPECT_EQ(Cell(r, kY + 1), kInputHighlight);
    EXPECT_EQ(Cell(kX + 5, b), kInputHighlight);
    EXPECT_EQ(Cell(kX + 1, kY + 1), kInputShadowTwo);
    EXPECT_EQ(Cell(r - 1, b - 1), kFace);
    // Both characters selected: cells in the selection colours, the rest of the box clear.
    EXPECT_EQ(Cell(kTextX + 1, kTextY - 10), kSelectedBack);
    EXPECT_EQ(Cell(kTextX + 1, kTextY), kSelectedText);
    EXPECT_EQ(Cell(kTextX + 20, kTextY), kWindow);
    // The caret after "ab", reaching 2 below the baseline.
    EXPECT_EQ(Cell(kTextX + 7, kTextY + 2), kText);
    EXPECT_EQ(Cell(kTextX + 7, kTextY - 10), kText);

    // Unfocused: no selection, no caret.
    Focus(Other());
    EXPECT_EQ(Cell(kTextX + 1, kTextY), kText);
    EXPECT_EQ(Cell(kTextX + 1, kTextY - 10), kWindow);
    EXPECT_EQ(Cell(kTextX + 7, kTextY + 2), kWindow);

    // Disabled: the face colour, the text in Input Shadow One.
    Field().SetDisabled(1);
    Field().Draw();
    EXPECT_EQ(Cell(kX + 50, kY + 10), kFace);
    EXPECT_EQ(Cell(kTextX + 1, kTextY), kInputShadowOne);
}

TEST_F(EditFieldTest, ArrowFrameReachesSeventeenFurther) {
    ClearScreen();
    Field().flags = toolkit::kEditFlagArrowFrame;
    Field().Draw();
    EXPECT_EQ(Cell(kX + 99 + 16, kY), kInputShadowOne);
    EXPECT_EQ(Cell(kX + 99 + 17, kY + 10), kInputHighlight);
    EXPECT_EQ(Cell(kX + 99 + 15, kY + 1), kInputShadowTwo);
    EXPECT_EQ(Cell(kX + 99 + 16, kY + 10), kFace);
    EXPECT_EQ(Cell(kX + 99 + 10, kY + 10), kBackground);
}

// In the hidden fixture '*' is 2 pixels wide and every other character 4, so that what is
// measured on the asterisks shows.
class HiddenEditFieldTest : public EditFieldTest {
protected:
    void UseNarrowStars() {
        font_ = BlockFont();
        const size_t star = '*' - 32;
        font_[2 + star] = 2;
        for (size_t row = 0; row < 6; ++row) font_[194 + star * 6 + row] = 0xC0;
        resources::FontRegistry& fonts = resources::TheFontRegistry();
        const int slot = toolkit::RegularFontSlot();
        fonts.releaseFont(slot);
        ASSERT_EQ(fonts.registerFont(font_.data(), font_.size()), slot);
        Field().flags = toolkit::kEditFlagHidden;
        Field().SetText("abc");
    }

private:
    std::vector<uint8_t> font_;
};

TEST_F(HiddenEditFieldTest, ShowsAndMeasuresAsterisks) {
    UseNarrowStars();
    Focus(Field());
    Press("End");
    // The caret after three 2-pixel stars, not after three 4-pixel letters.
    EXPECT_EQ(Cell(kTextX + 5, kTextY + 2), kText);
    EXPECT_EQ(Cell(kTextX + 11, kTextY + 2), kWindow);
    // Three stars fill 6 columns; nothing of the text lies right of the caret.
    EXPECT_EQ(Count(kTextX, kY + 2, kTextX + 4, kY + 18, kText), 5 * 6);
    EXPECT_EQ(Count(kTextX + 6, kY + 2, kX + 97, kY + 18, kText), 0);

    // 3 pixels in lies nearer the star edge at 2 than the one at 4; on letters it would be
    // nearer the edge at 4, index 1.
    Click(kTextX + 3, kY + 10);
    EXPECT_EQ(Field().caret, 2);
    EXPECT_EQ(Text(), "abc");

    // Disabled, the stars are drawn.
    Field().SetDisabled(1);
    Field().Draw();
    EXPECT_EQ(Count(kX + 2, kY + 2, kX + 97, kY + 18, kInputShadowOne), 3 * 2 * 6);
}

}  // namespace
