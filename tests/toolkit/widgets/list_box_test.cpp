/*
 * Drives a ListBox in a frame window with scripted keys and clicks and compares the view's
 * numbers, the notifications of the last pass and pixels read back from the screen. The fixture
 * gives each look of a row its own pair of colours, so two pixels identify it. Tests fill a list
 * and, where input or drawing matters, show it first. Press and Click deliver their input
 * themselves, so results can be read at once, while a bare SetButton needs a Pass after it. A
 * command or activation has to be read before the next pass clears it.
 */
#include "toolkit/widgets/list_box.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/mouse_driver.h"
#include "resources/color_role.h"
#include "tests/support/frame_session_test.h"
#include "toolkit/core/frame_window.h"

namespace {

using platform::MouseDriver;
using resources::ColorRole;
using toolkit::FrameWindow;
using toolkit::ListBox;
using toolkit::ListItem;
using toolkit::ListView;

// Colours that tell the looks of a row apart in mode 18.
constexpr unsigned kPlainBackground = 15;
constexpr unsigned kPlainText = 0;
constexpr unsigned kSelectedBackground = 1;
constexpr unsigned kSelectedText = 14;
constexpr unsigned kInactiveBackground = 6;
constexpr unsigned kInactiveText = 13;
constexpr unsigned kDialogColour = 7;
// Has the same value as kPlainText; the two are told apart by place, since CaptionMark reads above
// the list and LookOf inside a row.
constexpr unsigned kFocusMarkColour = 0;  // Control Shadow Two

struct RowLook {
    unsigned background;
    unsigned text;
    bool operator==(const RowLook&) const = default;
};

// GoogleTest finds this operator through the namespace of RowLook, so it has to stay beside the
// struct. With it a failed comparison prints both colours instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const RowLook& look) {
    return out << "{background " << look.background << ", text " << look.text << "}";
}

// Hands on a bare pointer without a length, so it works only for labels that end in a null
// character and outlive this call.
const char* RoleLabel(int position) {
    return resources::RoleAtListPosition(position).label.data();
}

// Mode 18 with the block font (every glyph a solid 4 x 6 block), a frame window like the
// editor's at (100, 40) and, after the list, a second control that Tab can focus.
class ListBoxTest : public FrameSessionTest {
protected:
    void SetUp() override {
        FrameSessionTest::SetUp();
        UseColours({{ColorRole::ChildWindow, kPlainBackground},
                    {ColorRole::ChildWindowText, kPlainText},
                    {ColorRole::ChildWindowSelectedBackground, kSelectedBackground},
                    {ColorRole::ChildWindowSelectedText, kSelectedText},
                    {ColorRole::ChildWindowInactiveSelectedBackground, kInactiveBackground},
                    {ColorRole::ChildWindowInactiveSelectedText, kInactiveText},
                    {ColorRole::Dialog, kDialogColour},
                    {ColorRole::ControlShadowTwo, kFocusMarkColour}});
        frame = std::make_unique<FrameWindow>(nullptr, 100, 40, 335, 385, "Chromat", 0);
    }
    // The editor's role list with the 31 labels, shown (and so focused) in the frame.
    void ShowRoleList(uint16_t flags = toolkit::kListInactiveSelection) {
        // The list is made before the probe, so Tab moves from the list to the probe; the test of
        // losing the focus depends on that order.
        list = new ListBox(frame.get(), 10, 65, 315, 138, flags, "Change");
        new Probe(frame.get(), "after");
        // A failed ASSERT leaves only this helper: the frame is then not shown, yet the calling
        // test runs on.
        for (int i = 0; i < resources::kColorRoleCount; ++i)
            ASSERT_NE(list->addItem(RoleLabel(i)), nullptr);
        frame->Show();
    }

    ListView& View() const { return *list->view; }
    // Searches by the number stored in the item, not by its place among the children. The two can
    // differ after a removal until the next pass renumbers the items. The cast relies on the view
    // having only items as children, and callers use the result unchecked, so they must ask for an
    // index that exists.
    ListItem* Item(int index) const {
        for (toolkit::Control* c = View().Children().First(); c != nullptr; c = c->next) {
            auto* item = static_cast<ListItem*>(c);
            if (item->index == index) return item;
        }
        return nullptr;
    }

    // Uses the item's own screen position, so the row has to be laid out and in view. A point 5
    // pixels down lies well within the row's 19.
    void ClickItem(int index, int ticks = 10) {
        const ListItem* item = Item(index);
        Click(item->x + 20, item->y + 5, ticks);
    }

    // A dot of the focus outline around the caption above the list: the block font's text
    // is 6 high, so the outline's top edge is 10 pixels above the list.
    unsigned CaptionMark() const { return Cell(list->x + 3, list->y - 10); }

    // The row's background beside the text and the colour of its first character.
    static RowLook LookOf(const ListItem& item) {
        // Text starts 5 pixels in and a glyph is 4 wide, so column 6 falls inside the first
        // character while column 1 is still left of it.
        return {Cell(item.x + 1, item.y + 1), Cell(item.x + 6, item.y + 9)};
    }

    // Set by ShowRoleList or by the test itself. View, Item, ClickItem and CaptionMark all go
    // through it, so it must be set before they are called.
    ListBox* list = nullptr;
};

TEST_F(ListBoxTest, TheRoleListShowsSevenRowsBesideItsScrollBar) {
    ShowRoleList();
    EXPECT_EQ(View().count, 31);
    // The height of 138 less a border of 2 above and below leaves 134 pixels. That holds seven
    // whole rows of 19, which take 133, and one spare pixel line, the one read at the end of this
    // test.
    EXPECT_EQ(View().rows, 7);
    EXPECT_EQ(View().topIndex, 0);
    EXPECT_EQ(View().bottomIndex, 6);
    EXPECT_EQ(View().border, 2);
    ASSERT_EQ(View().scrollBarShown, 1);

    // The scroll bar stands inside the right border: 15 x 134, a 104-pixel track whose
    // thumb, for 31 items of which 7 are shown, is 32 pixels long.
    const toolkit::ScrollBar& bar = *list->scrollBar;
    EXPECT_EQ(bar.x, list->x + 315 - 2 - 15);
    EXPECT_EQ(bar.y, list->y + 2);
    EXPECT_EQ(bar.height, 134);
    EXPECT_EQ(bar.track->height, 104);
    EXPECT_EQ(bar.track->thumbLength, 32);

    // Rows of 19 pixels from the top inside the border, as wide as the space left of the bar.
    for (int i = 0; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Item(i)->x, list->x + 2);
        EXPECT_EQ(Item(i)->y, list->y + 2 + 19 * i);
        EXPECT_EQ(Item(i)->width, 315 - 4 - 15);
    }
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_STREQ(list->selectedText(), "Desktop");
    EXPECT_EQ(LookOf(*Item(0)), (RowLook{kSelectedBackground, kSelectedText}));
    EXPECT_EQ(LookOf(*Item(1)), (RowLook{kPlainBackground, kPlainText}));
    // The eighth row is not drawn: below the seventh the view's background goes on.
    EXPECT_EQ(Cell(list->x + 20, list->y + 2 + 19 * 7), kPlainBackground);
}

TEST_F(ListBoxTest, TheSelectionMadeBeforeShowingIsScrolledIntoView) {
    list = new ListBox(frame.get(), 10, 65, 315, 138, toolkit::kListInactiveSelection, "Change");
    for (int i = 0; i < resources::kColorRoleCount; ++i) list->addItem(RoleLabel(i));
    // Selecting works while the frame is still hidden. Once shown, the list has scrolled just far
    // enough to make item 27 the bottom of seven rows, so the top row is 27 - 6 = 21.
    list->selectIndex(27);
    frame->Show();
    EXPECT_EQ(list->selectedIndex(), 27);
    EXPECT_STREQ(list->selectedText(), "Input Highlight");
    EXPECT_EQ(View().topIndex, 21);
    EXPECT_EQ(View().bottomIndex, 27);
    EXPECT_EQ(Item(27)->y, list->y + 2 + 19 * 6);
    EXPECT_EQ(LookOf(*Item(27)), (RowLook{kSelectedBackground, kSelectedText}));
    EXPECT_EQ(LookOf(*Item(26)), (RowLook{kPlainBackground, kPlainText}));
}

// Keys pressed one after the other from the first item, with the selection and the top row
// after each.
struct KeyStep {
    const char* name;
    const char* key;
    int selected;
    int top;
};

TEST_F(ListBoxTest, KeysMoveTheSelectionAndScrollItIntoView) {
    ShowRoleList();
    // Each step starts from the state the one before it left, so steps cannot be reordered or
    // dropped singly. With seven rows a page moves by 6: the second Page Down goes from 6 to 12
    // and brings 6 to the top. End puts item 30 in the bottom row, which makes the top 30 - 6 =
    // 24.
    const KeyStep steps[] = {
        {"Up on the first item is swallowed", "Up", 0, 0},
        {"Down", "Down", 1, 0},
        {"Page Down selects the bottom row without scrolling", "PgDn", 6, 0},
        {"Page Down again scrolls a page less one row", "PgDn", 12, 6},
        {"Page Up selects the top row", "PgUp", 6, 6},
        {"Page Up again", "PgUp", 0, 0},
        {"End", "End", 30, 24},
        {"Down on the last item is swallowed", "Down", 30, 24},
        {"Page Down on the last item", "PgDn", 30, 24},
        {"Up", "Up", 29, 24},
        {"Home", "Home", 0, 0},
        {"Down to the bottom row", "Down", 1, 0},
    };
    for (const KeyStep& step : steps) {
        SCOPED_TRACE(step.name);
        Press(step.key);
        EXPECT_EQ(list->selectedIndex(), step.selected);
        // The list's answer and the view's own field are checked separately, because the two must
        // agree after every key.
        EXPECT_EQ(View().selectedIndex, step.selected);
        EXPECT_EQ(View().topIndex, step.top);
        EXPECT_EQ(View().bottomIndex, step.top + 6);
        EXPECT_EQ(Record().code, toolkit::kCodeNone) << "the arrow codes are used up";
        EXPECT_EQ(LookOf(*Item(step.selected)), (RowLook{kSelectedBackground, kSelectedText}));
        // Exactly one row looks selected.
        int selectedRows = 0;
        for (int i = step.top; i <= step.top + 6; ++i) {
            selectedRows += LookOf(*Item(i)).background == kSelectedBackground ? 1 : 0;
        }
        EXPECT_EQ(selectedRows, 1);
    }
    EXPECT_EQ(list->focusState, 1) << "the list keeps the focus";
}

TEST_F(ListBoxTest, AClickCommandsAndADoubleClickOrEnterActivates) {
    ShowRoleList();
    ClickItem(2);
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_STREQ(list->commandedText(), "Active Title Bar Text");
    EXPECT_EQ(list->activatedText(), nullptr) << "a single click does not activate";
    EXPECT_EQ(LookOf(*Item(2)), (RowLook{kSelectedBackground, kSelectedText}));
    EXPECT_EQ(LookOf(*Item(0)), (RowLook{kPlainBackground, kPlainText}));

    Pass();
    EXPECT_FALSE(list->wasItemCommanded()) << "notifications last one pass";

    // The second press of a double click, in the same tick as the first click.
    ClickItem(5);
    // Only the press is given here, and the Pass lets the list see it. Activation is expected
    // already on this second press, before the button is released.
    platform::TheMouse().SetButton(MouseDriver::kLeft, true);
    Pass();
    ASSERT_EQ(Record().doubleClick, 1);
    EXPECT_STREQ(list->activatedText(), "Menu");
    EXPECT_TRUE(list->wasItemActivated());
    // The release must not activate the item a second time, and the pass it takes also ends the
    // earlier notification.
    platform::TheMouse().SetButton(MouseDriver::kLeft, false);
    Pass();
    EXPECT_EQ(list->activatedText(), nullptr);

    // Enter acts on the item the mouse left selected, number 5, and reports it both as commanded
    // and as activated, where a single click only commands.
    Press("Enter");
    EXPECT_STREQ(list->activatedText(), "Menu");
    EXPECT_STREQ(list->commandedText(), "Menu");
    EXPECT_EQ(Record().keyReady, 0) << "Enter is used up";
}

TEST_F(ListBoxTest, TheScrollBarScrollsWithoutMovingTheSelection) {
    ShowRoleList();
    const toolkit::ScrollBar& bar = *list->scrollBar;
    Click(bar.downArrow->x + 7, bar.downArrow->y + 7);
    EXPECT_EQ(View().topIndex, 1);
    EXPECT_EQ(Item(1)->y, list->y + 2);
    EXPECT_EQ(Item(7)->y, list->y + 2 + 19 * 6);
    EXPECT_EQ(LookOf(*Item(7)), (RowLook{kPlainBackground, kPlainText}));
    // The 104-pixel track less the 32-pixel thumb leaves 72 pixels of travel for 31 - 7 = 24 top
    // positions, so each row scrolled moves the thumb by 3.
    EXPECT_EQ(bar.track->thumbOffset, 3);
    // Below the thumb: a page.
    Click(bar.track->x + 7, bar.track->y + bar.track->height - 2);
    // A page on the scroll bar is all seven rows, 1 + 7 = 8, while Page Down on the keyboard moves
    // by six. Item 0 stays selected although it is now out of view.
    EXPECT_EQ(View().topIndex, 8);
    EXPECT_EQ(Record().code, toolkit::kCodeNone);
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_EQ(list->focusState, 1);
}

TEST_F(ListBoxTest, LosingTheFocusShowsTheInactiveSelectionOnlyWithFlagsBitTwo) {
    struct Case {
        uint16_t flags;
        RowLook unfocused;
    };
    // The cases differ only in the flag. Without it the selected row looks like any other once the
    // focus is gone, though the index is kept.
    const Case cases[] = {
        {toolkit::kListInactiveSelection, {kInactiveBackground, kInactiveText}},
        {0, {kPlainBackground, kPlainText}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // The new frame is built before the old one is destroyed. From here on `list` still points
        // at the previous case's list, until ShowRoleList replaces it.
        frame = std::make_unique<FrameWindow>(nullptr, 100, 40, 335, 385, "Chromat", 0);
        ShowRoleList(c.flags);
        Press("Down");
        ASSERT_EQ(LookOf(*Item(1)), (RowLook{kSelectedBackground, kSelectedText}));
        ASSERT_EQ(CaptionMark(), kFocusMarkColour);

        // The focus goes to the probe that ShowRoleList put after the list.
        Press("Tab");
        ASSERT_EQ(list->focusState, 0);
        EXPECT_EQ(LookOf(*Item(1)), c.unfocused);
        EXPECT_EQ(LookOf(*Item(0)), (RowLook{kPlainBackground, kPlainText}));
        EXPECT_EQ(list->selectedIndex(), 1) << "the selection stays";

        EXPECT_EQ(CaptionMark(), kDialogColour) << "the caption's focus marks are erased";

        // A click on another row brings the focus back to the list and selects that row.
        ClickItem(3);
        ASSERT_EQ(list->focusState, 1);
        EXPECT_EQ(list->selectedIndex(), 3);
        EXPECT_EQ(LookOf(*Item(3)), (RowLook{kSelectedBackground, kSelectedText}));
        EXPECT_EQ(LookOf(*Item(1)), (RowLook{kPlainBackground, kPlainText}));
        EXPECT_EQ(CaptionMark(), kFocusMarkColour);
    }
}

// Insertion keeps the order at every step: \"a\" goes before the first \"b\", \"c\" to the end,
// and the second \"b\" behind the first. The capital \"B\" lands in front of \"a\", so case counts
// in the comparison and capitals come first. Numbers are right at once, without showing the list
// or running a pass, unlike after a removal.
TEST_F(ListBoxTest, ASortedListPlacesEachNewItemAfterItsEquals) {
    list = new ListBox(frame.get(), 10, 10, 200, 100, toolkit::kListSorted, nullptr);
    const ListItem* b1 = list->addItem("b");
    const ListItem* a = list->addItem("a");
    const ListItem* c = list->addItem("c");
    const ListItem* b2 = list->addItem("b");
    const ListItem* upper = list->addItem("B");
    const std::vector<const ListItem*> expected = {upper, a, b1, b2, c};
    std::vector<const ListItem*> order;
    for (toolkit::Control* i = View().Children().First(); i != nullptr; i = i->next) {
        order.push_back(static_cast<ListItem*>(i));
    }
    EXPECT_EQ(order, expected);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i]->index, static_cast<int>(i));
}

TEST_F(ListBoxTest, ColumnsStartOrEndAtTheirOffsetsAndTheRowIsCutAtTheEdge) {
    list = new ListBox(frame.get(), 10, 10, 300, 100, toolkit::kListThinBorder, nullptr);
    // Offsets 100 and 255 + 45 = 300; the third column ends at 200 (8 pixels wide).
    // The first item is the selected one.
    const ListItem* cut = list->addItem(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The literal is cut after the escapes because a hex escape takes in every hex digit that
    // follows: \"\x64B\" would be read as a single escape and lose the letter. The same goes for
    // the C and the E.
    const ListItem* columns = list->addItem(
        "A\xff\x64"
        "B\xff\xc8\xff"
        "CD\xff\xff\x2d"
        "E");
    frame->Show();
    const int row = columns->y + 9;
    const int left = columns->x;
    // The thin border takes one pixel on each side, 300 - 2 = 298, and two items need no scroll
    // bar. Offset 300 therefore lies outside the row, and the E is left out.
    EXPECT_EQ(columns->width, 298);
    EXPECT_EQ(Cell(left + 5, row), kPlainText);
    EXPECT_EQ(Cell(left + 9, row), kPlainBackground);
    EXPECT_EQ(Cell(left + 99, row), kPlainBackground);
    EXPECT_EQ(Cell(left + 100, row), kPlainText);
    EXPECT_EQ(Cell(left + 191, row), kPlainBackground);
    EXPECT_EQ(Cell(left + 192, row), kPlainText);
    EXPECT_EQ(Cell(left + 199, row), kPlainText);
    EXPECT_EQ(Cell(left + 200, row), kPlainBackground);
    EXPECT_EQ(Cell(left + 296, row), kPlainBackground) << "a column beyond the row is not drawn";

    // 5 + 4 n < 298 holds up to n = 73: the last character drawn ends at 5 + 292 - 1.
    const int cutRow = cut->y + 9;
    // Of the 78 characters 73 are drawn. Column 297 still belongs to the row but has no room for
    // another glyph, so it keeps the background, here in the selected colours.
    EXPECT_EQ(Cell(cut->x + 296, cutRow), kSelectedText);
    EXPECT_EQ(Cell(cut->x + 297, cutRow), kSelectedBackground);
}

TEST_F(ListBoxTest, SearchesSelectTheFirstMatchGoingRound) {
    list = new ListBox(frame.get(), 10, 10, 200, 100, 0, nullptr);
    // An octal escape ends after three digits, so the B of \"\177Banana\" remains a letter. The
    // mark stays part of the text that selectedText returns.
    static const char* const kTexts[] = {"Apple", "\177Banana", "apricot", "Cherry", "Ap"};
    for (const char* text : kTexts) list->addItem(text);
    frame->Show();
    struct Search {
        const char* name;
        int (*run)(ListBox&);
        int result;
        const char* selected;
    };
    // The searches run in order on one list, and each starts from the selection the last one left.
    // After \"Ap\", the last item, looking for 'a' wraps round to \"Apple\", and the next 'A'
    // moves on to \"apricot\". A result of 0 means no match and leaves the selection as it was.
    const Search searches[] = {
        {"a prefix, ignoring case", [](ListBox& l) { return l.findText("aP", 0); }, 1, "Apple"},
        {"an exact text", [](ListBox& l) { return l.findText("ap", 1); }, 2, "Ap"},
        {"an exact text that is only a prefix", [](ListBox& l) { return l.findText("appl", 1); }, 0,
         "Ap"},
        {"a character, after the current item, round the end",
         [](ListBox& l) { return l.findByChar('a', 0); }, 1, "Apple"},
        {"the next one", [](ListBox& l) { return l.findByChar('A', 0); }, 1, "apricot"},
        {"a hot key", [](ListBox& l) { return l.findByChar('b', 1); }, 1, "\177Banana"},
        {"a hot key is no first character", [](ListBox& l) { return l.findByChar('c', 1); }, 0,
         "\177Banana"},
        {"no character", [](ListBox& l) { return l.findByChar(0, 0); }, 0, "\177Banana"},
    };
    for (const Search& s : searches) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.run(*list), s.result);
        EXPECT_STREQ(list->selectedText(), s.selected);
    }
}

TEST_F(ListBoxTest, RemovingItemsScrollsUpAndRenumbersAtTheNextEvent) {
    ShowRoleList();
    Press("End");
    ASSERT_EQ(View().topIndex, 24);
    // Deleting an item takes it out of the view at once. With 30 items left the last is number 29,
    // so the top row moves back to 29 - 6 = 23. The deleted item was also the selected one, so the
    // selection has to pass to another.
    delete Item(30);
    EXPECT_EQ(View().count, 30);
    EXPECT_EQ(View().topIndex, 23) << "the bottom row was gone";
    // This item lies above the visible rows. Its removal only marks the view for a new layout, and
    // the numbers of the items after it are brought up to date in the next pass.
    delete Item(10);
    EXPECT_EQ(View().relayoutPending, 1);
    Pass();
    EXPECT_EQ(View().relayoutPending, 0);
    int expected = 0;
    for (toolkit::Control* c = View().Children().First(); c != nullptr; c = c->next) {
        EXPECT_EQ(static_cast<ListItem*>(c)->index, expected++);
    }
    EXPECT_EQ(expected, 29);
    // With 29 items and seven rows the highest possible top row is 29 - 7 = 22.
    EXPECT_EQ(Item(22)->y, list->y + 2) << "laid out again from the top row";
    EXPECT_STREQ(list->selectedText(), "Input Window Shadow Two");

    list->removeAll();
    EXPECT_EQ(View().count, 0);
    EXPECT_EQ(View().scrollBarShown, 0);
    EXPECT_EQ(list->selectedText(), nullptr);
    // An empty list also answers 0, the same as for its first item, so only the null text shows
    // that nothing is selected.
    EXPECT_EQ(list->selectedIndex(), 0);
    Pass();
    EXPECT_EQ(Cell(list->x + 20, list->y + 20), kPlainBackground);
}

TEST_F(ListBoxTest, AListWithoutParentRepaintsWhatItCoveredWhenHidden) {
    // The block covers 120 to 319 by 80 to 109 on the screen, since the frame stands at (100, 40).
    // The list is placed in screen coordinates and overlaps it, so (143, 92) belongs to both.
    new Block(frame.get(), 20, 40, 200, 30, 12);
    frame->Show();
    ASSERT_EQ(Cell(143, 92), 12);
    ListBox dropped(nullptr, 140, 90, 50, 40, toolkit::kListThinBorder | toolkit::kListSorted,
                    nullptr);
    for (const char* text : {"Line 1", "Line 2", "Line 3", "Line 4"}) dropped.addItem(text);
    dropped.setOwner(frame.get());
    dropped.setWidth(60);
    dropped.Show();
    dropped.Draw();
    // Inside the thin border 40 - 2 = 38 pixels hold exactly two rows of 19. Four items then need
    // the scroll bar, whose place follows the width set before showing.
    EXPECT_EQ(dropped.view->rows, 2);
    EXPECT_EQ(dropped.scrollBar->x, 140 + 60 - 1 - 15);
    EXPECT_EQ(Cell(143, 92), kPlainBackground);
    dropped.Hide();
    // Hide alone brings the block's colour back; no pass and no drawing of the frame comes
    // between.
    EXPECT_EQ(Cell(143, 92), 12);
}

}  // namespace
