#include "toolkit/widgets/check_box.h"

#include <functional>
#include <string>
#include <vector>

#include "tests/support/widget_test.h"

namespace {

using toolkit::CheckBox;

// A box at (20, 30) in the window, so at (120, 80) on the screen; with the block font
// "\x7f""Case" is 16 pixels wide, so the box is 38 x 15.
class CheckBoxTest : public ToggleTest {
protected:
    void SetUpControls() override {
        box_ = new CheckBox(&Top(), 20, 30,
                            "\x7f"
                            "Case");
        other_ = new CheckBox(&Top(), 20, 60, "Other");
        Top().Show();
    }

    CheckBox& Box() { return *box_; }
    CheckBox& Other() { return *other_; }

    static constexpr int kX = 120;
    static constexpr int kY = 80;

private:
    CheckBox* box_ = nullptr;
    CheckBox* other_ = nullptr;
};

TEST_F(CheckBoxTest, IsAsWideAsItsCaptionPlusTheSquare) {
    EXPECT_EQ(Box().width, 16 + 22);
    EXPECT_EQ(Box().height, 15);
    EXPECT_EQ(Box().checked, 0);
    EXPECT_EQ(Box().flags, 0);
}

TEST_F(CheckBoxTest, ClickSpaceAndHotKeyFlipIt) {
    const struct {
        const char* name;
        std::function<void()> act;
        int flips;  // 0 or 1 per act
        int otherFlips = 0;
    } cases[] = {
        {"a click on the square", [this] { Click(kX + 5, kY + 5); }, 1},
        {"a click on the caption's far end", [this] { Click(kX + 37, kY + 14); }, 1},
        {"a click just past the box", [this] { Click(kX + 38, kY + 5); }, 0},
        {"press, drag off, release outside", [this] { Drag(kX + 5, kY + 5, kX + 100, kY + 5); }, 0},
        {"press, drag off and back, release",
         [this] {
             MouseTo(kX + 5, kY + 5);
             Button(true);
             Pass();
             MouseTo(kX + 100, kY + 5);
             Pass();
             MouseTo(kX + 30, kY + 5);
             Pass();
             Button(false);
             Pass();
         },
         1},
        {"its hot key", [this] { Press("c"); }, 1},
        {"Alt and its hot key", [this] { Press("Alt+C"); }, 1},
        {"Space while the other box has the focus",
         [this] {
             Top().SetFocusChild(&Other());
             Press("Space");
         },
         0, 1},
        {"Space while focused",
         [this] {
             Top().SetFocusChild(&Box());
             Press("Space");
         },
         1},
    };
    for (const auto& c : cases) {
        for (uint16_t before : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (before ? ", checked before" : ""));
            Box().checked = before;
            Other().checked = 0;
            Record() = toolkit::EventRecord();
            c.act();
            EXPECT_EQ(Box().checked, c.flips ? 1 - before : before);
            // The Command stays for the owner to see in the same pass.
            EXPECT_EQ(Box().WasCommanded(), c.flips == 1);
            EXPECT_EQ(Other().checked, c.otherFlips);
            EXPECT_EQ(Box().pressed, 0);
            Pass();
        }
    }
}

TEST_F(CheckBoxTest, TheHotKeyAlsoFocusesIt) {
    Top().SetFocusChild(&Other());
    Press("C");
    EXPECT_EQ(Box().checked, 1);
    EXPECT_EQ(Box().focusState, 1);
    EXPECT_EQ(Other().focusState, 0);
}

TEST_F(CheckBoxTest, ADisabledBoxIgnoresInput) {
    Box().SetDisabled(1);
    Click(kX + 5, kY + 5);
    Press("c");
    EXPECT_EQ(Box().checked, 0);
    EXPECT_EQ(Record().code, toolkit::kCodeNone);
}

// The 13 x 13 square: a dark and a black ring on the upper left, light and face on the lower
// right, the interior in Child Window, and the check mark three pixels thick.
const std::vector<std::string> kUnchecked = {
    "ddddddddddddh",  //
    "dkkkkkkkkkkch",  //
    "dkwwwwwwwwwch",  //
    "dkwwwwwwwwwch",  //
    "dkwwwwwwwwwch",  //
    "dkwwwwwwwwwch",  //
    "dkwwwwwwwwwch",  //
    "dkwwwwwwwwwch",  //
    "dkwwwwwwwwwch",  //
    "dkwwwwwwwwwch",  //
    "dkwwwwwwwwwch",  //
    "dccccccccccch",  //
    "hhhhhhhhhhhhh",
};
const std::vector<std::string> kChecked = {
    "ddddddddddddh",  //
    "dkkkkkkkkkkch",  //
    "dkwwwwwwwwwch",  //
    "dkwwwwwwwkwch",  //
    "dkwwwwwwkkwch",  //
    "dkwwwwwkkkwch",  //
    "dkwkwwkkkwwch",  //
    "dkwkkkkkwwwch",  //
    "dkwkkkkwwwwch",  //
    "dkwwkkwwwwwch",  //
    "dkwwwwwwwwwch",  //
    "dccccccccccch",  //
    "hhhhhhhhhhhhh",
};

TEST_F(CheckBoxTest, SquareAndCheckMarkPixels) {
    Box().Draw();
    ExpectPicture(kX, kY, kUnchecked, Legend());
    Box().checked = 1;
    Box().Draw();
    ExpectPicture(kX, kY, kChecked, Legend());
}

TEST_F(CheckBoxTest, HeldOrDisabledTheSquareIsFilledInTheFaceColour) {
    MouseTo(kX + 5, kY + 5);
    Button(true);
    Pass();
    EXPECT_EQ(Box().pressed, 1);
    EXPECT_EQ(Count(kX + 2, kY + 2, kX + 10, kY + 10, kFace), 81);
    Button(false);
    Pass();
    EXPECT_EQ(Count(kX + 2, kY + 2, kX + 10, kY + 10, kWindow), 81 - 21);
    Box().SetDisabled(1);
    Box().Draw();
    EXPECT_EQ(Count(kX + 2, kY + 2, kX + 10, kY + 10, kFace), 81 - 21);
}

TEST_F(CheckBoxTest, CaptionStartsRightOfTheSquare) {
    Box().Draw();
    // Style 2 measures from the height: the text starts at x + 15 + 7.
    EXPECT_EQ(Count(kX + 13, kY, kX + 21, kY + 14, kText), 0);
    // Four glyphs, and the hot key's 3-pixel underline.
    EXPECT_EQ(Count(kX + 22, kY, kX + 37, kY + 14, kText), 16 * 6 + 3);
    // Focused, the dotted outline around the caption is drawn in Control Shadow Two.
    EXPECT_EQ(Count(kX + 13, kY, kX + 39, kY + 14, kShadowTwo), 0);
    Top().SetFocusChild(&Box());
    EXPECT_GT(Count(kX + 20, kY, kX + 39, kY + 14, kShadowTwo), 20);
}

}  // namespace
