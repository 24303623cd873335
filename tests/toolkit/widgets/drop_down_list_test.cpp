/*
 * Drives a drop-down made of an edit field, an arrow button and a separately created list box
 * through mouse clicks and key presses. Make() builds and draws the controls; the tests then open
 * the list, move or type in it, and close it by picking, Esc, an outside press or loss of focus.
 * They compare the field's text, the list's selection, the arrow's pressed mark and screen pixels.
 * Several also check that keyReady is 0 afterwards, so that a key the control used does not reach
 * anyone else.
 */
#include "toolkit/widgets/drop_down_list.h"

#include <array>
#include <memory>
#include <string>

#include "resources/color_role.h"
#include "tests/support/frame_session_test.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/widgets/arrow_button.h"
#include "toolkit/widgets/edit_field.h"
#include "toolkit/widgets/list_box.h"

namespace {

using resources::ColorRole;
using toolkit::DropDownList;
using toolkit::FrameWindow;
using toolkit::ListBox;

constexpr unsigned kListBackground = 15;
constexpr unsigned kFrameBackground = 7;  // "Dailog"

const std::array<const char*, 4> kLines{"Sample Line 1", "Sample Line 2", "Sample Line 3",
                                        "Sample Line 4"};

// The editor's sample: a frame at (100, 40), a control before the drop-down, the parentless
// 50 x 40 list of four lines with a thin border, and the drop-down at (60, 280), 180 wide.
class DropDownListTest : public FrameSessionTest {
protected:
    void SetUp() override {
        FrameSessionTest::SetUp();
        UseDistinctFrameColours();
        resources::TheLiveScheme()[ColorRole::ChildWindow] = kListBackground;
    }
    // The frame goes before the list because the drop-down inside it was given a plain pointer to
    // that list. Both go before the base class ends its part of the set-up.
    void TearDown() override {
        frame.reset();
        list.reset();
        FrameSessionTest::TearDown();
    }

    // The field text "Sample" is the beginning of all four lines, so opening has a match to
    // select. The list is made 50 wide, which lets a test see that opening stretches it to the
    // drop-down's 180.
    void Make(int frameY = 40, int dropDownY = 280, uint16_t flags = 0) {
        frame = std::make_unique<FrameWindow>(nullptr, 100, frameY, 335, 385, "Chromat", 0);
        before = new Probe(frame.get(), "before", nullptr, 10, 60);
        list = std::make_unique<ListBox>(
            nullptr, 0, 0, 50, 40, toolkit::kListKeepHighlight | toolkit::kListThinBorder, nullptr);
        for (const char* line : kLines) list->addItem(line);
        dropDown =
            new DropDownList(frame.get(), 60, dropDownY, 180, 25, "Sample", flags, list.get());
        dropDown->setText("Sample");
        frame->Show();
        frame->Draw();
    }

    // Aims at the middle of the 15 x 17 arrow. The position is read from the control, so it holds
    // for any place Make() was given.
    void ClickArrow() { Click(dropDown->arrow->x + 7, dropDown->arrow->y + 8); }
    // Focus the drop-down without opening it: Tab from the control before it.
    void FocusField() {
        // Relies on the control made first having the focus after Make(). The ASSERT below leaves
        // this helper alone; the calling test carries on.
        Press("Tab");
        ASSERT_EQ(dropDown->focusState, 1);
    }

    bool Open() const { return dropDown->isOpen(); }
    std::string Field() const { return dropDown->text(); }

    // The fixture owns the list; the two plain pointers below are controls made with the frame as
    // parent, and no test deletes them.
    std::unique_ptr<ListBox> list;
    Probe* before = nullptr;
    DropDownList* dropDown = nullptr;
};

// The height of 25 passed by Make() has no effect: two frame pixels, the 17-pixel arrow and two
// more give 21. Across, the arrow starts at 163, and 163 + 15 + 2 = 180.
TEST_F(DropDownListTest, IsAFieldWithTheArrowInsideItsFrame) {
    Make();
    EXPECT_EQ(dropDown->height, 21);
    EXPECT_EQ(dropDown->x, frame->x + 60);
    EXPECT_EQ(dropDown->arrow->x, dropDown->x + 180 - 17);
    EXPECT_EQ(dropDown->arrow->y, dropDown->y + 2);
    EXPECT_EQ(dropDown->arrow->width, 15);
    EXPECT_EQ(dropDown->arrow->height, 17);
    EXPECT_EQ(dropDown->edit->width, 180 - 17);
    EXPECT_EQ(dropDown->edit->flags & toolkit::kEditFlagArrowFrame, toolkit::kEditFlagArrowFrame);
    EXPECT_EQ(Field(), "Sample");
    EXPECT_FALSE(Open());
    EXPECT_EQ(dropDown->arrow->pressed, 0);
    // The caption stands to the left of the field.
    EXPECT_LT(
        Count(dropDown->x - 40, dropDown->y, dropDown->x - 1, dropDown->y + 20, kFrameBackground),
        40 * 21);
}

TEST_F(DropDownListTest, TheArrowOpensTheListBelowOnTheLineThatStartsWithTheField) {
    Make();
    // The probe is 100 pixels in, beyond the list's original width of 50, and 20 rows down its 40,
    // so the list colour there also proves the widening.
    const int belowX = dropDown->x + 100, belowY = dropDown->y + 21 + 20;
    EXPECT_EQ(Cell(belowX, belowY), kFrameBackground);
    ClickArrow();
    ASSERT_TRUE(Open());
    EXPECT_EQ(list->x, dropDown->x);
    EXPECT_EQ(list->y, dropDown->y + 21);
    EXPECT_EQ(list->width, 180);
    EXPECT_EQ(list->owner, dropDown);
    // Inside the thin border 38 pixels: two rows of 19, and a scroll bar for the other two.
    EXPECT_EQ(list->view->rows, 2);
    EXPECT_EQ(list->view->scrollBarShown, 1);
    // The bar is 15 wide and stands inside the one-pixel border on the right.
    EXPECT_EQ(list->scrollBar->x, list->x + 180 - 1 - 15);
    EXPECT_STREQ(list->selectedText(), "Sample Line 1");
    EXPECT_EQ(list->focusState, 1);
    EXPECT_EQ(dropDown->arrow->pressed, 1) << "the open mark";
    EXPECT_EQ(Cell(belowX, belowY), kListBackground);
    EXPECT_EQ(Field(), "Sample") << "opening changes nothing";
}

// With the frame at 268 the drop-down is at 418 and the list would cover rows 439 to 478, so it
// opens downwards. At 269 it would cover 440 to 479, the screen's last row, so it opens upwards
// from 419 - 40 = 379.
TEST_F(DropDownListTest, OpensUpwardsWhenTheListWouldReachTheBottomOfTheScreen) {
    struct Case {
        int frameY;
        bool up;
    };
    // The drop-down is 150 pixels into the frame; the list is 40 high on a 480-line screen.
    for (const Case c : {Case{268, false}, Case{269, true}, Case{40, false}}) {
        SCOPED_TRACE(c.frameY);
        Make(c.frameY, 150);
        ClickArrow();
        ASSERT_TRUE(Open());
        EXPECT_EQ(list->y, c.up ? dropDown->y - 40 : dropDown->y + 21);
        frame.reset();
        list.reset();
    }
}

TEST_F(DropDownListTest, DownSpaceAndAltDownOpenTheFocusedList) {
    struct Case {
        const char* key;
        uint16_t flags;
    };
    // Space is paired with the list-only style because the combo style takes it as text.
    for (const Case c :
         {Case{"Down", 0}, Case{"Alt+Down", 0}, Case{"Space", toolkit::kDropDownListOnly}}) {
        SCOPED_TRACE(c.key);
        Make(40, 280, c.flags);
        FocusField();
        ASSERT_FALSE(Open());
        Press(c.key);
        EXPECT_TRUE(Open());
        EXPECT_EQ(Record().keyReady, 0);
        EXPECT_EQ(Record().code, toolkit::kCodeNone);
        EXPECT_EQ(Field(), "Sample");
        frame.reset();
        list.reset();
    }
}

TEST_F(DropDownListTest, TheFocusedComboFieldTakesSpaceAsText) {
    Make();
    FocusField();
    // Focusing an edit field selects its whole text, and a typed space would replace it. End drops
    // the selection and puts the caret behind "Sample".
    Press("End");
    Press("Space");
    EXPECT_FALSE(Open());
    EXPECT_EQ(Field(), "Sample ");
}

TEST_F(DropDownListTest, EscClosesTheListAndLeavesTheFieldAsItWas) {
    Make();
    ClickArrow();
    Press("Down");
    Press("Down");
    EXPECT_STREQ(list->selectedText(), "Sample Line 3");
    Press("Esc");
    EXPECT_FALSE(Open());
    EXPECT_EQ(Record().keyReady, 0) << "Esc is used up";
    EXPECT_EQ(dropDown->arrow->pressed, 0);
    EXPECT_EQ(Field(), "Sample");
    EXPECT_EQ(Cell(dropDown->x + 100, dropDown->y + 21 + 20), kFrameBackground);
}

TEST_F(DropDownListTest, PickingALineSetsTheFieldAndUncoversTheWindow) {
    Make();
    ClickArrow();
    Press("Down");
    Press("Down");
    // Two steps down select index 2; with two rows in view the list scrolls by one, so indexes 1
    // and 2 are showing. The click below skips the border pixel and the first 19-pixel row and
    // lands in the middle of the second.
    ASSERT_EQ(list->view->topIndex, 1);
    // The third line is the lower of the two rows now.
    Click(list->x + 40, list->y + 1 + 19 + 9);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Field(), "Sample Line 3");
    EXPECT_EQ(dropDown->arrow->pressed, 0);
    EXPECT_EQ(Cell(dropDown->x + 100, dropDown->y + 21 + 20), kFrameBackground);
    // The arrow opens it again; Enter picks the selected line.
    ClickArrow();
    ASSERT_TRUE(Open());
    // Reopening matches the field again, which now holds the third line, so Up leads to the
    // second.
    EXPECT_STREQ(list->selectedText(), "Sample Line 3");
    Press("Up");
    Press("Enter");
    EXPECT_FALSE(Open());
    EXPECT_EQ(Field(), "Sample Line 2");
    EXPECT_EQ(Record().keyReady, 0);
}

TEST_F(DropDownListTest, APressOutsideOrLosingTheFocusClosesTheList) {
    Make();
    ClickArrow();
    ASSERT_TRUE(Open());
    // The point is in the frame but away from the drop-down at (60, 280) and from the list below
    // it.
    Click(frame->x + 20, frame->y + 100);
    EXPECT_FALSE(Open());
    EXPECT_EQ(dropDown->arrow->pressed, 0);

    ClickArrow();
    ASSERT_TRUE(Open());
    Press("Tab");
    EXPECT_FALSE(Open());
    EXPECT_EQ(dropDown->focusState, 0);
    EXPECT_EQ(list->focusState, 0);
    EXPECT_EQ(Field(), "Sample");
}

TEST_F(DropDownListTest, TypingIntoTheOpenComboSelectsTheMatchingLine) {
    Make();
    FocusField();
    Press("Down");
    ASSERT_TRUE(Open());
    Press("End");
    Type(" Line 4");
    EXPECT_EQ(Field(), "Sample Line 4");
    EXPECT_STREQ(list->selectedText(), "Sample Line 4");
    Press("Backspace");
    Press("2");
    EXPECT_STREQ(list->selectedText(), "Sample Line 2");
    EXPECT_TRUE(Open());
}

TEST_F(DropDownListTest, TheListOnlyStyleOpensOnAnyClickAndTakesLettersItself) {
    Make(40, 280, toolkit::kDropDownListOnly);
    Click(dropDown->x + 20, dropDown->y + 10);
    ASSERT_TRUE(Open()) << "a click on the field opens the list";
    Press("Esc");
    ASSERT_FALSE(Open());
    // A letter selects the next line after the current one (the first, which opening chose)
    // starting with it, and copies it into the field.
    Press("s");
    EXPECT_EQ(Field(), "Sample Line 2");
    Press("S");
    EXPECT_EQ(Field(), "Sample Line 3");
    EXPECT_EQ(Record().keyReady, 0);
}

TEST_F(DropDownListTest, WithoutAListNothingOpens) {
    // Built by hand because Make() always supplies a list. The arrow must not keep its pressed
    // mark, which otherwise stands for an open list.
    frame = std::make_unique<FrameWindow>(nullptr, 100, 40, 335, 385, "Chromat", 0);
    dropDown = new DropDownList(frame.get(), 60, 280, 180, 25, "Sample", 0, nullptr);
    frame->Show();
    frame->Draw();
    ClickArrow();
    Press("Down");
    EXPECT_FALSE(dropDown->isOpen());
    EXPECT_EQ(dropDown->arrow->pressed, 0);
}

}  // namespace
