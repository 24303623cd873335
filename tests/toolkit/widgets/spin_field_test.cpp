/*
 * Checks the conversion of text to a number and a spin field, which joins an edit field to an up
 * and a down arrow. The committed value and the typed text are separate: typing changes only the
 * text, and losing the focus or clicking an arrow parses it, clamps it and writes the value back
 * as text. The Up and Down keys step from the committed value instead. The fixture shows the field
 * beside a second control, so a click there takes the focus away.
 */
#include "toolkit/widgets/spin_field.h"

#include <limits>
#include <string>

#include "tests/support/widget_test.h"
#include "toolkit/widgets/arrow_button.h"
#include "toolkit/widgets/edit_field.h"

namespace {

using toolkit::SpinField;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
// Parentheses matter: braces would make a string of two characters instead of forty nines.
const std::string kFortyDigits(40, '9');

TEST(DecimalValueTest, ReadsLikeTheCLibraryButSaturates) {
    // Reading skips leading blanks, takes a sign and stops at the first character that is no
    // digit; without digits the result is 0. The values just past both limits tell saturation from
    // wrapping, since 2147483648 would wrap to the minimum.
    const struct {
        std::string text;
        int32_t value;
    } cases[] = {
        {"  42", 42},
        {"-17x3", -17},
        {"+5", 5},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"2147483647", kMax},
        {"2147483648", kMax},
        {"-2147483648", kMin},
        {"-2147483649", kMin},
        {kFortyDigits, kMax},
        {"-" + kFortyDigits, kMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toolkit::DecimalValue(c.text.c_str()), c.value);
    }
}

// A spin field 60 wide at (20, 10) in the shown window at (100, 50), beside a second control
// that can take the focus away.
class SpinFieldTest : public ToggleTest {
protected:
    void SetUpControls() override {
        spin_ = new SpinField(&Top(), 20, 10, 60, "\x7fR");
        other_ = new Probe(&Top(), "other", nullptr, 20, 100, 40, 20);
        Top().Show();
    }

    SpinField& Spin() { return *spin_; }
    std::string Text() const { return spin_->edit->GetText(); }
    // Focusing selects the whole text, so what is typed next replaces it.
    void Focus() { Top().SetFocusChild(spin_); }
    void ClickOther() { Click(other_->x + 5, other_->y + 5); }
    void ClickArrow(toolkit::ArrowButton* arrow) { Click(arrow->x + 7, arrow->y + 5); }

private:
    SpinField* spin_ = nullptr;
    toolkit::Control* other_ = nullptr;
};

TEST_F(SpinFieldTest, CoversTheEditFieldAndTheArrowsRightOfIt) {
    EXPECT_EQ(Spin().x, 120);
    EXPECT_EQ(Spin().y, 60);
    // 60 for the text, a gap of 3 and 15 for the arrows.
    EXPECT_EQ(Spin().width, 78);
    EXPECT_EQ(Spin().height, 21);
    EXPECT_EQ(Spin().edit->x, 120);
    EXPECT_EQ(Spin().edit->width, 60);
    EXPECT_EQ(Spin().upArrow->x, 183);
    EXPECT_EQ(Spin().upArrow->y, 60);
    EXPECT_EQ(Spin().downArrow->y, 71);
    EXPECT_EQ(Spin().downArrow->height, 10);
    EXPECT_EQ(Spin().GetFocusChild(), Spin().edit);
    Focus();
    EXPECT_EQ(Spin().edit->focusState, 1);
    EXPECT_EQ(Spin().value, 0);
    EXPECT_EQ(Spin().minimum, -1000);
    EXPECT_EQ(Spin().maximum, 1000);
}

TEST_F(SpinFieldTest, TheCaptionsHotKeyFocusesTheText) {
    Press("Alt+R");  // Alt+R
    EXPECT_NE(Spin().focusState, 0);
    EXPECT_EQ(Spin().GetFocusChild(), Spin().edit);
    EXPECT_NE(Spin().edit->focusState, 0);
}

TEST_F(SpinFieldTest, LosingTheFocusCommitsTheClampedText) {
    const struct {
        const char* typed;
        int32_t value;
        const char* shown;
    } cases[] = {
        {"5000", 1000, "1000"}, {"-2000", -1000, "-1000"}, {"abc", 0, "0"},
        {"12ab", 12, "12"},     {"  -7", -7, "-7"},
    };
    for (bool byClick : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) +
                         (byClick ? " then a click elsewhere" : " then Tab"));
            // The start value of 5 is none of the expected results, so a commit that did nothing
            // would show.
            Spin().SetValue(5);
            Focus();
            Type(c.typed);
            EXPECT_EQ(Text(), c.typed);
            EXPECT_EQ(Spin().value, 5);
            if (byClick) {
                ClickOther();
            } else {
                Top().FocusNextEnabled();
            }
            EXPECT_EQ(Spin().focusState, 0);
            EXPECT_EQ(Spin().value, c.value);
            EXPECT_EQ(Text(), c.shown);
            EXPECT_EQ(Spin().edited, 0);
        }
    }
}

TEST_F(SpinFieldTest, FortyTypedDigitsSaturateAndStepsStopAtTheLimit) {
    auto* wide = new SpinField(&Top(), 20, 40, 300, nullptr);
    wide->Show();
    wide->SetRange(kMin, kMax, 1);
    Top().SetFocusChild(wide);
    Type(kFortyDigits);
    // The field must hold all forty digits; a shortened text could fit an int32_t, and the
    // saturation would go untested.
    ASSERT_EQ(std::string(wide->edit->GetText()), kFortyDigits);
    ClickOther();
    EXPECT_EQ(wide->value, kMax);
    EXPECT_EQ(std::string(wide->edit->GetText()), "2147483647");
    Top().SetFocusChild(wide);
    // The value is already kMax, so a plain 32-bit sum with the step of 1 would overflow; the
    // expected result is that it stays.
    Press("Up");
    EXPECT_EQ(wide->value, kMax);
    ClickOther();
    Top().SetFocusChild(wide);
    Type("-" + kFortyDigits);
    ClickOther();
    EXPECT_EQ(wide->value, kMin);
    EXPECT_EQ(std::string(wide->edit->GetText()), "-2147483648");
}

TEST_F(SpinFieldTest, UpAndDownStepFromTheCommittedValueAndClamp) {
    Spin().SetRange(-1000, 1000, 10);
    Spin().SetValue(7);
    Focus();
    Type("500");
    Press("Up");
    // 7 + 10 = 17: the typed 500 is dropped, not committed first, which would give 510.
    EXPECT_EQ(Spin().value, 17);
    EXPECT_EQ(Text(), "17");
    Press("Down");
    Press("Down");
    EXPECT_EQ(Text(), "-3");
    Spin().SetValue(995);
    Press("Up");
    // 995 + 10 = 1005, clamped to 1000.
    EXPECT_EQ(Spin().value, 1000);
    EXPECT_EQ(Record().code, toolkit::kCodeNone);
}

TEST_F(SpinFieldTest, AnArrowCommitsTheTextStepsAndKeepsTheCaretInTheText) {
    Spin().SetValue(7);
    Focus();
    Type("20");
    ClickArrow(Spin().upArrow);
    // Unlike the Up key, the arrow commits the text first: 20 + 1 = 21, not 7 + 1 = 8.
    EXPECT_EQ(Spin().value, 21);
    EXPECT_EQ(Text(), "21");
    EXPECT_EQ(Spin().GetFocusChild(), Spin().edit);
    EXPECT_NE(Spin().edit->focusState, 0);
    ClickArrow(Spin().downArrow);
    ClickArrow(Spin().downArrow);
    EXPECT_EQ(Spin().value, 19);
    // The step comes before the clamp.
    Focus();
    Type("5000");
    ClickArrow(Spin().downArrow);
    // 5000 - 1 = 4999 clamps to 1000; clamping before the step would give 999.
    EXPECT_EQ(Spin().value, 1000);
}

TEST_F(SpinFieldTest, ARedrawWhileTypingShowsTheCommittedValue) {
    Spin().SetValue(42);
    Focus();
    Type("99");
    Spin().Draw();
    // Draw writes the value back into the edit field, so the typed 99 is lost.
    EXPECT_EQ(Text(), "42");
    EXPECT_EQ(Spin().value, 42);
}

TEST_F(SpinFieldTest, GetValueClampsButLeavesTheTypedText) {
    Focus();
    Type("5000");
    EXPECT_EQ(Spin().GetValue(), 1000);
    // GetValue reads and clamps the text but does not rewrite it, unlike the commit on losing the
    // focus, so asking for the value does not disturb the typing.
    EXPECT_EQ(Text(), "5000");
}

TEST_F(SpinFieldTest, SetRangeClampsTheValueIntoTheNewRange) {
    Spin().SetValue(5);
    Spin().SetRange(10, 20, 2);
    EXPECT_EQ(Spin().value, 10);
    EXPECT_EQ(Text(), "10");
    Spin().SetRange(0, 15, 1);
    // 10 lies within 0 to 15, so it stays; the 5 from before the first clamp is not brought back.
    EXPECT_EQ(Spin().value, 10);
    Spin().SetRange(-5, 3, 1);
    EXPECT_EQ(Spin().value, 3);
    EXPECT_EQ(Text(), "3");
    Spin().SetValue(-50);
    EXPECT_EQ(Text(), "-5");
}

}  // namespace
