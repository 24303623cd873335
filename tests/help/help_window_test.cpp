#include "help/help_window.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "help/help_text_view.h"
#include "tests/support/owner_frame_test.h"
#include "tests/support/temp_dir.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/edit_field.h"
#include "toolkit/widgets/push_button.h"

namespace {

using help::HelpWindow;

// Nine pages. Links: page 0 to 3 (left-aligned) and to 5 (centred), page 1 to an anchor
// that does not exist, page 3 to 7. "zebra" stands on pages 1, 4 and 6.
constexpr char kHelpFile[] =
    "Contents\n<a#003>To three\n<c><a#005>Centred five\n"
    "<p>one zebra\n<a#099>Nowhere\n"
    "<p>two\n"
    "<p><##003>three\n<a#007>To seven\n"
    "<p>four zebra\n"
    "<p><##005>five\n"
    "<p>six zebra\n"
    "<p><##007>seven\n"
    "<p>last\n";

// A help window on a full-screen owner in mode 18 with the block font, driven by real
// passes, as the editor drives it.
class HelpWindowTest : public OwnerFrameTest {
protected:
    void SetUp() override {
        OwnerFrameTest::SetUp();
        std::ofstream(path_, std::ios::binary) << kHelpFile;
        help_ = new HelpWindow(owner_.get(), "Help", path_, 0);
        help_->Show();
        help_->gotoPage(0);
        Pass();
    }
    // The pointer first rests on the point for a pass, as a user's does.
    void PointAndClick(int x, int y) {
        MouseTo(x, y);
        Pass();
        Click(x, y);
    }
    void ClickLink(int line) {
        const help::HelpPage::Link& link = help_->TextView()->Page().links[line];
        ASSERT_NE(link.target, 0) << "line " << line << " is no link";
        PointAndClick(link.x + link.width / 2, link.y + link.height / 2);
    }
    int Disabled(HelpWindow::Button b) const { return help_->ButtonAt(b)->disabled; }
    void Search(const char* text) {
        Press("Alt+S");
        ASSERT_EQ(help_->SearchFrame()->open, 1);
        if (text != nullptr) Type(text);
        Press("Enter");
    }

    TempDir temp_;
    const std::string path_ = temp_.File("CHROMAT.HLP");
    // Owned by owner_.
    HelpWindow* help_ = nullptr;
};

TEST_F(HelpWindowTest, ButtonsFollowThePageAndTheFileEnd) {
    EXPECT_EQ(help_->currentPage, 0);
    EXPECT_EQ(Disabled(HelpWindow::kContents), 1);
    EXPECT_EQ(Disabled(HelpWindow::kPrevious), 1);
    EXPECT_EQ(Disabled(HelpWindow::kBack), 1);
    EXPECT_EQ(Disabled(HelpWindow::kNext), 0);
    Press("PgUp");
    EXPECT_EQ(help_->currentPage, 0);

    Press("PgDn");
    EXPECT_EQ(help_->currentPage, 1);
    EXPECT_EQ(Disabled(HelpWindow::kContents), 0);
    EXPECT_EQ(Disabled(HelpWindow::kPrevious), 0);
    EXPECT_EQ(Disabled(HelpWindow::kBack), 0);

    for (int i = 0; i < 7; ++i) Press("PgDn");
    EXPECT_EQ(help_->currentPage, 8);
    EXPECT_EQ(help_->atEnd, 1);
    EXPECT_EQ(Disabled(HelpWindow::kNext), 1);
    Press("PgDn");
    EXPECT_EQ(help_->currentPage, 8);
    Press("PgUp");
    EXPECT_EQ(help_->currentPage, 7);

    Press("Alt+C");
    EXPECT_EQ(help_->currentPage, 0);
    EXPECT_EQ(Disabled(HelpWindow::kContents), 1);
}

TEST_F(HelpWindowTest, LinksLeadToTheirAnchorAndBackGoesOneStep) {
    help_->gotoPage(3);
    Pass();
    ClickLink(1);
    EXPECT_EQ(help_->currentPage, 7);
    EXPECT_EQ(help_->backPage, 3);
    Press("Alt+B");
    EXPECT_EQ(help_->currentPage, 3);
    EXPECT_EQ(Disabled(HelpWindow::kBack), 1);
    Press("Alt+B");
    EXPECT_EQ(help_->currentPage, 3);

    // An anchor that is nowhere in the file leads to the contents.
    help_->gotoPage(1);
    Pass();
    ClickLink(1);
    EXPECT_EQ(help_->currentPage, 0);
}

TEST_F(HelpWindowTest, TheHandShowsOverLinksOnlyAndAPressElsewhereFollowsNothing) {
    const help::HelpPage::Link link = help_->TextView()->Page().links[1];
    MouseTo(link.x + 1, link.y + 1);
    Pass();
    EXPECT_EQ(toolkit::GetMouseCursorKind(), toolkit::kCursorHand);
    // Line 0 is text, not a link.
    const help::HelpPage::Link text = help_->TextView()->Page().links[0];
    MouseTo(text.x + 1, text.y + 1);
    Pass();
    EXPECT_EQ(toolkit::GetMouseCursorKind(), toolkit::kCursorArrow);
    // Pressed beside the link and released on it: no press on a link, so no jump.
    Button(true);
    Pass();
    MouseTo(link.x + 1, link.y + 1);
    Pass();
    Button(false);
    Pass();
    EXPECT_EQ(help_->currentPage, 0);
}

TEST_F(HelpWindowTest, LinkBoxesStartAtTheViewOrAreCentredOnTheWindow) {
    const help::HelpTextView& view = *help_->TextView();
    const help::HelpPage::Link& left = view.Page().links[1];
    const help::HelpPage::Link& centred = view.Page().links[2];
    EXPECT_EQ(left.x, view.x);
    EXPECT_EQ(centred.x, help_->x + help_->width / 2 - centred.width / 2);
    EXPECT_EQ(centred.y - left.y, left.height);
    ClickLink(2);
    EXPECT_EQ(help_->currentPage, 5);
}

TEST_F(HelpWindowTest, TheTextAreaIsSunkenInTheChildWindowColours) {
    using resources::ColorRole;
    UseColours({{ColorRole::ChildWindow, 14},
                {ColorRole::InputShadowOne, 5},
                {ColorRole::InputHighlight, 13},
                {ColorRole::ChildWindowText, 4}});
    help_->Draw();
    const int left = help_->x + 6;
    const int right = help_->x + help_->width - 6;
    const int top = help_->y + 58;
    const int bottom = help_->y + help_->height - 6;
    EXPECT_EQ(Cell(left - 1, bottom), 5u);
    EXPECT_EQ(Cell(right, top - 1), 5u);
    EXPECT_EQ(Cell(right + 1, top), 13u);
    EXPECT_EQ(Cell(left, bottom + 1), 13u);
    EXPECT_EQ(Cell(left, top), 14u);
    EXPECT_EQ(Cell(right, bottom), 14u);
    // The first line's text, in the text colour, three pixels below the view's top.
    const help::HelpTextView& view = *help_->TextView();
    EXPECT_EQ(BoundsOf(4, {left, top, right, bottom}).top, view.y + 3);
}

TEST_F(HelpWindowTest, EscF10AndCloseAskToClose) {
    const toolkit::PushButton& close = *help_->ButtonAt(HelpWindow::kClose);
    const int closeX = close.x + close.width / 2;
    const int closeY = close.y + close.height / 2;
    for (const char* way : {"Esc", "F10", "Close"}) {
        SCOPED_TRACE(way);
        help_->Hide();
        help_->Show();
        Pass();
        EXPECT_EQ(help_->CloseState(), 0);
        if (way[0] == 'E') Press("Esc");
        if (way[0] == 'F') Press("F10");
        if (way[0] == 'C') PointAndClick(closeX, closeY);
        EXPECT_EQ(help_->CloseState(), 2);
    }
    help_->Hide();
    EXPECT_EQ(help_->CloseState(), 0);
    EXPECT_EQ(help_->TextView(), nullptr);
}

TEST_F(HelpWindowTest, SearchWalksThroughTheOccurrencesAndStartsAgainAfterTheLast) {
    Press("Alt+S");
    EXPECT_EQ(help_->SearchOk()->disabled, 1);
    Press("z");
    EXPECT_EQ(help_->SearchOk()->disabled, 0);
    Type("ebra");
    Press("Enter");
    EXPECT_EQ(help_->SearchFrame()->open, 0);
    EXPECT_EQ(help_->currentPage, 1);
    // The page is written straight into the current page, so Back has nowhere to go.
    EXPECT_EQ(Disabled(HelpWindow::kBack), 1);
    for (const int page : {4, 6}) {
        Search(nullptr);
        EXPECT_STREQ(help_->SearchField()->GetText(), "zebra");
        EXPECT_EQ(help_->currentPage, page);
    }
    Search(nullptr);
    EXPECT_EQ(help_->ResultBox()->open, 1);
    EXPECT_EQ(help_->currentPage, 6);
    // The box takes the keys: Esc is its OK and does not close the help window.
    Press("Esc");
    EXPECT_EQ(help_->ResultBox()->open, 0);
    EXPECT_EQ(help_->CloseState(), 0);
    EXPECT_EQ(help_->searchPosition, 0u);
    Search(nullptr);
    EXPECT_EQ(help_->currentPage, 1);
}

TEST_F(HelpWindowTest, ANewTextStartsAtTheTopAndTheCaseBoxAloneGoesOn) {
    Search("zebra");
    ASSERT_EQ(help_->currentPage, 1);
    // Only the case rule changes: the walk goes on.
    Press("Alt+S");
    Press("Alt+C");
    EXPECT_EQ(help_->CaseBox()->checked, 1);
    Press("Enter");
    EXPECT_EQ(help_->caseSensitive, 1);
    EXPECT_EQ(help_->currentPage, 4);
    // The same word in capitals is another text; case-sensitively it is nowhere, and the
    // current page becomes 0 although page 4 stays on the screen.
    Press("Alt+S");
    EXPECT_EQ(help_->SearchField()->TextLength(), 5);
    // The focus is still on the case box; the field's own hot key selects its text.
    Press("Alt+S");
    Type("ZEBRA");
    Press("Enter");
    EXPECT_EQ(help_->ResultBox()->open, 1);
    EXPECT_EQ(help_->currentPage, 0);
    EXPECT_STREQ(help_->TextView()->Page().Line(0), "four zebra");
    Press("Enter");
    EXPECT_EQ(Disabled(HelpWindow::kContents), 1);
    EXPECT_EQ(Disabled(HelpWindow::kPrevious), 1);
}

TEST_F(HelpWindowTest, CancelAndEscLeaveTheSearchAndKeepTheWindowOpen) {
    Press("Alt+S");
    Type("zebra");
    Press("Esc");
    EXPECT_EQ(help_->SearchFrame()->open, 0);
    EXPECT_EQ(help_->CloseState(), 0);
    EXPECT_EQ(help_->currentPage, 0);
    // Page keys while the dialog is up stay with the dialog.
    Press("Alt+S");
    Press("PgDn");
    EXPECT_EQ(help_->currentPage, 0);
    const toolkit::PushButton& cancel = *help_->SearchCancel();
    PointAndClick(cancel.x + cancel.width / 2, cancel.y + cancel.height / 2);
    EXPECT_EQ(help_->SearchFrame()->open, 0);
    EXPECT_EQ(help_->currentPage, 0);
}

TEST_F(HelpWindowTest, AMissingFileShowsEmptyPagesAndFindsNothing) {
    std::filesystem::remove(path_);
    help_->gotoPage(0);
    Pass();
    EXPECT_EQ(help_->TextView()->Page().lineCount, 0);
    EXPECT_EQ(Disabled(HelpWindow::kNext), 1);
    Search("zebra");
    EXPECT_EQ(help_->ResultBox()->open, 1);
}

}  // namespace
