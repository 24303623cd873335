/*
 * Checks frame windows by the pixels they leave on the screen, by their fields and by the order in
 * which probe controls log their calls. Some tests hand the event record straight to a frame; the
 * drag tests send mouse passes through an owner to its dialog. Frames form a tree of owned frames
 * beside the ordinary list of child controls, and much of the code here pins down how the two
 * differ in events, drawing, focus and destruction. Showing a dialog makes its owner inactive, so
 * the order of Show calls decides who receives events.
 */
#include "toolkit/core/frame_window.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/support/frame_fixtures.h"

namespace {

using platform::MouseDriver;
using toolkit::Control;
using toolkit::FrameWindow;

struct Rect {
    int x, y, width, height;
};

using Pixels = std::vector<uint16_t>;

// Mode 18 with the block font: title bars are 12 pixels high.
class FrameTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseDistinctFrameColours();
    }

    // Stores the screen row by row, so pixel (x, y) has index y * width + x; ExpectOutline turns
    // the index back into a position that way.
    static Pixels Snapshot() {
        const platform::Screen& s = platform::TheScreen();
        Pixels out;
        for (int y = 0; y < s.Height(); ++y) out.insert(out.end(), s.Row(y), s.Row(y) + s.Width());
        return out;
    }

    // The screen differs from `before` exactly by the 1-pixel exclusive-or outline of r.
    static void ExpectOutline(const Pixels& before, Rect r) {
        const Pixels now = Snapshot();
        const int w = platform::TheScreen().Width();
        int wrong = 0;
        for (size_t i = 0; i < now.size(); ++i) {
            const int x = static_cast<int>(i) % w;
            const int y = static_cast<int>(i) / w;
            const bool inside = x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
            const bool edge = inside && (x == r.x || x == r.x + r.width - 1 || y == r.y ||
                                         y == r.y + r.height - 1);
            // Exclusive-or with 15 turns the owner's colour 3 into 12 and black 0 into 15.
            // Applying it twice restores the pixel, which is why an outline can be compared with
            // the picture taken before the drag.
            const uint16_t expected = edge ? before[i] ^ 15 : before[i];
            // The count rises for each wrong pixel, but only the first is described, so a
            // misplaced outline does not flood the log.
            if (now[i] != expected && wrong++ == 0) {
                ADD_FAILURE() << "first wrong pixel at (" << x << ", " << y << "): " << now[i]
                              << " instead of " << expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    // How many pixels of the rectangle have the colour.
    static int Count(Rect r, unsigned colour) {
        return ToolkitTest::Count(r.x, r.y, r.x + r.width - 1, r.y + r.height - 1, colour);
    }

    static Rect TitleOf(const FrameWindow& f) {
        return {f.titleBar.x, f.titleBar.y, f.titleBar.width, f.titleBar.height};
    }

    // The mouse event as the poll would leave it, straight to the frame.
    static void Deliver(FrameWindow& f, int x, int y, uint16_t state = toolkit::kMouseLeftDown) {
        Record().mouseState = state;
        Record().mouseX = static_cast<int16_t>(x);
        Record().mouseY = static_cast<int16_t>(y);
        f.HandleEvent();
    }
};

// An owner filling the screen in cyan, with a 200 x 150 dialog at (100, 100) holding a red
// block at (120, 140).
class DragTest : public FrameTest {
protected:
    // Positions are given relative to the parent, so the block's (20, 40) lands at (120, 140). The
    // owner is shown first, and the dialog is then drawn over it. Only the owner is held by a
    // smart pointer: dialog and block belong to it and are destroyed with it.
    void SetUp() override {
        FrameTest::SetUp();
        owner = std::make_unique<PaintedFrame>(nullptr, 0, 0, 640, 480, 3, "Owner");
        dialog = new FrameWindow(owner.get(), 100, 100, 200, 150, "Dialog", 0);
        block = new Block(dialog, 20, 40, 30, 20, 12);
        owner->Show();
        dialog->Show();
    }
    void TearDown() override {
        // The frames have to go while the session of the base fixture still exists, so the owner
        // is released first.
        owner.reset();
        FrameTest::TearDown();
    }

    void Dispatch() override { owner->HandleEvent(); }
    // Presses in the dialog's title bar, moves to (x, y) and releases, a pass each.
    void DragTo(int x, int y) { Drag(150, 108, x, y); }

    std::unique_ptr<PaintedFrame> owner;
    FrameWindow* dialog = nullptr;
    Block* block = nullptr;
};

// The press grabs the dialog 50 pixels right of and 8 below its corner, and the outline keeps that
// offset: the mouse at (400, 158) puts it at (350, 150). At (639, 479) it would be (589, 471),
// which is held to 640 - 200 = 440 and 480 - 150 = 330. The window itself moves at the release,
// and title bar, client area and block shift with it.
TEST_F(DragTest, TheOutlineFollowsTheMouseClampedAndTheReleaseMovesEverything) {
    const Pixels before = Snapshot();
    ASSERT_EQ(Cell(120, 140), 12);

    MouseTo(150, 108);
    Button(true);
    Pass();
    ASSERT_EQ(dialog->dragging, 1);
    ExpectOutline(before, {100, 100, 200, 150});
    // Taken after the press pass, so the later comparison covers just the passes in which the
    // outline moves.
    const int passesBeforeDrag = block->passes;

    MouseTo(400, 158);
    Pass();
    ExpectOutline(before, {350, 150, 200, 150});

    // Past the bottom-right corner: the outline stops at the last column and row.
    MouseTo(639, 479);
    Pass();
    ExpectOutline(before, {440, 330, 200, 150});
    EXPECT_EQ(block->passes, passesBeforeDrag) << "children see no events while dragging";

    Button(false);
    Pass();
    EXPECT_EQ(dialog->dragging, 0);
    EXPECT_EQ(dialog->x, 440);
    EXPECT_EQ(dialog->y, 330);
    EXPECT_EQ(dialog->clientArea.left, 444);
    EXPECT_EQ(dialog->clientArea.top, 346);
    EXPECT_EQ(dialog->titleBar.x, 444);
    EXPECT_EQ(dialog->titleBar.y, 334);
    EXPECT_EQ(block->x, 460);
    EXPECT_EQ(block->y, 370);
    EXPECT_EQ(Cell(460, 370), 12);
    EXPECT_EQ(Cell(639, 400), 0) << "the right ring, not the outline";
    EXPECT_EQ(Count({100, 100, 200, 150}, 3), 200 * 150) << "the owner shows where it was";

    // What the drag left is exactly what a fresh redraw from the top shows.
    const Pixels afterDrag = Snapshot();
    // Colour 9 fills the screen first, so a pixel the redraw misses cannot match the picture left
    // by the drag.
    ClearScreen(9);
    owner->RedrawFromTop();
    EXPECT_TRUE(afterDrag == Snapshot());
}

// The new corner is the mouse position less the grab offset (50, 8), held to 0..440 and 0..330.
// Mouse x 490 gives exactly 440 and 491 would give 441, so both end at 440; y 338 and 339 do the
// same at 330.
TEST_F(DragTest, TheReleasePlacesTheWindowInsideEveryEdge) {
    const struct {
        int mouseX, mouseY;
        int x, y;
    } cases[] = {
        {0, 0, 0, 0},          // left and top
        {639, 108, 440, 100},  // right
        {150, 479, 100, 330},  // bottom
        {250, 158, 200, 150},  // nowhere near an edge
        {490, 108, 440, 100},  // the right edge just on the last column
        {491, 108, 440, 100},  // one further
        {150, 338, 100, 330},  // the bottom edge just on the last row
        {150, 339, 100, 330},  // one further
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("to " + std::to_string(c.mouseX) + ", " + std::to_string(c.mouseY));
        // DragTo presses at a fixed point, so the dialog must be back at (100, 100) for its title
        // bar to lie there.
        dialog->MoveTo(100, 100);
        dialog->Draw();
        DragTo(c.mouseX, c.mouseY);
        EXPECT_EQ(dialog->x, c.x);
        EXPECT_EQ(dialog->y, c.y);
        EXPECT_EQ(block->x, c.x + 20);
        EXPECT_EQ(Cell(c.x + 20, c.y + 40), 12);
    }
}

// The left column and top row of the title bar do not start a drag, the right column and bottom
// row do. With a border of 4 the bar begins at (54, 64) and is 192 by 12, so a press counts for x
// 55..245 and y 65..75.
TEST_F(FrameTest, ADragStartsOnlyOnePixelInsideTheTitleBar) {
    FrameWindow f(nullptr, 50, 60, 200, 100, "F", 0);
    f.Show();
    const int tx = f.titleBar.x, ty = f.titleBar.y;
    const int tr = tx + f.titleBar.width - 1, tb = ty + f.titleBar.height - 1;
    const struct {
        const char* name;
        int x, y;
        bool drags;
    } cases[] = {
        {"left column", tx, ty + 5, false}, {"one inside the left", tx + 1, ty + 5, true},
        {"top row", tx + 5, ty, false},     {"one inside the top", tx + 5, ty + 1, true},
        {"right column", tr, ty + 5, true}, {"right of it", tr + 1, ty + 5, false},
        {"bottom row", tx + 5, tb, true},   {"below it", tx + 5, tb + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Deliver(f, c.x, c.y);
        EXPECT_EQ(f.dragging, c.drags ? 1 : 0);
        // Releasing at the same spot ends the drag without moving the frame, so the next case
        // finds the title bar in the same place.
        Deliver(f, c.x, c.y, toolkit::kMouseLeftUp);
        EXPECT_EQ(f.dragging, 0);
        EXPECT_EQ(f.x, 50);
    }
}

// The second frame is never shown and so never active. Its title bar rectangle exists all the
// same, which lets the press land inside it.
TEST_F(FrameTest, NoDragWithFlagBit12OrWhileInactive) {
    FrameWindow fixed(nullptr, 50, 60, 200, 100, "F", toolkit::kFlagNoDrag);
    fixed.Show();
    FrameWindow hidden(nullptr, 300, 60, 200, 100, "H", 0);
    const Pixels before = Snapshot();
    Deliver(fixed, fixed.titleBar.x + 5, fixed.titleBar.y + 5);
    Deliver(hidden, hidden.titleBar.x + 5, hidden.titleBar.y + 5);
    EXPECT_EQ(fixed.dragging, 0);
    EXPECT_EQ(hidden.dragging, 0);
    EXPECT_TRUE(before == Snapshot()) << "no outline";
}

// The frame covers columns 10..109 and rows 10..89. The border of 4 puts the title bar at 14 with
// width 100 - 2 * 4 = 92, and the client area starts at 10 + 4 + 12 = 26. Draw without Show leaves
// the frame inactive, hence colours 6 and 11 in the title bar.
TEST_F(FrameTest, BorderRingsTitleBarAndClientArea) {
    FrameWindow f(nullptr, 10, 10, 100, 80, "Ab", 0);
    EXPECT_EQ(f.borderWidth, 4);
    EXPECT_EQ(TitleOf(f).x, 14);
    EXPECT_EQ(TitleOf(f).y, 14);
    EXPECT_EQ(TitleOf(f).width, 92);
    EXPECT_EQ(TitleOf(f).height, 12);
    EXPECT_EQ(f.clientArea.left, 14);
    EXPECT_EQ(f.clientArea.top, 26);
    EXPECT_EQ(f.clientArea.width, 92);
    EXPECT_EQ(f.clientArea.height, 64);
    f.Draw();
    const struct {
        int x, y;
        uint16_t colour;
    } pixels[] = {
        {10, 50, 7},  {11, 50, 15}, {12, 50, 7},                  // left: Dailog, highlight
        {109, 50, 0}, {108, 50, 8}, {107, 50, 7},                 // right: shadow two, one
        {50, 10, 7},  {50, 11, 15}, {50, 12, 7},   {50, 13, 7},   // top
        {50, 89, 0},  {50, 88, 8},  {50, 87, 7},                  // bottom
        {109, 10, 7}, {109, 11, 0}, {108, 11, 15}, {108, 12, 8},  // top-right corner
        {10, 89, 7},  {11, 89, 0},  {11, 88, 15},  {12, 88, 8},   // bottom-left corner
        {105, 25, 6}, {106, 25, 7}, {105, 26, 7},  {14, 14, 6},   // inactive title bar
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(Cell(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
    }
    EXPECT_GT(Count(TitleOf(f), 11), 0) << "the caption in the inactive text colour";

    f.SetBorderWidth(0);
    // A negative width has no effect here: the border stays 0, and the title bar then takes the
    // full width of 100.
    f.SetBorderWidth(-1);
    EXPECT_EQ(f.borderWidth, 0);
    EXPECT_EQ(TitleOf(f).x, 10);
    EXPECT_EQ(TitleOf(f).y, 10);
    EXPECT_EQ(TitleOf(f).width, 100);
    EXPECT_EQ(f.clientArea.top, 22);
    EXPECT_EQ(f.clientArea.height, 68);
    f.Draw();
    EXPECT_EQ(Cell(10, 10), 6);
    EXPECT_EQ(Count({10, 22, 100, 68}, 7), 100 * 68) << "no rings without a border";
}

// An owned frame keeps its owner as parent and is placed relative to it, 10 + 5 and 20 + 5, but
// goes into a list of its own. It therefore takes no part in the owner's children or focus.
TEST_F(FrameTest, AnOwnedFrameIsNotAChildOfItsOwner) {
    ProbeLog log;
    FrameWindow owner(nullptr, 10, 20, 300, 200, "O", 0);
    Control* p = new Probe(&owner, "p", &log);
    auto* dialog = new FrameWindow(&owner, 5, 5, 100, 50, "D", 0x0100);
    EXPECT_EQ(dialog->x, 15);
    EXPECT_EQ(dialog->y, 25);
    EXPECT_EQ(dialog->flags, 0x0100);
    EXPECT_EQ(dialog->parent, &owner);
    EXPECT_EQ(owner.Children().First(), p);
    EXPECT_EQ(owner.Children().Last(), p);
    EXPECT_EQ(owner.GetFocusChild(), p);
    EXPECT_EQ(owner.OwnedFrames().First(), dialog);
    EXPECT_EQ(owner.OwnedFrames().Last(), dialog);
}

// Both focus holders are marked quietly, without log entries. Moving the focus in the dialog then
// notifies a and b only; p in the owner keeps its state and hears nothing.
TEST_F(FrameTest, SetFocusChildStaysInsideTheFrame) {
    ProbeLog log;
    FrameWindow owner(nullptr, 0, 0, 300, 200, "O", 0);
    new Probe(&owner, "p", &log);
    auto* dialog = new FrameWindow(&owner, 5, 5, 100, 50, "D", 0);
    new Probe(dialog, "a", &log);
    Control* b = new Probe(dialog, "b", &log);
    owner.Children().First()->SetFocusStateQuietly(1);
    dialog->GetFocusChild()->SetFocusStateQuietly(1);
    dialog->SetFocusChild(b);
    EXPECT_EQ(log, (ProbeLog{"a:lost", "b:gained"}));
    EXPECT_EQ(dialog->GetFocusChild(), b);
    EXPECT_EQ(dialog->focusState, 0);
}

// Showing the dialogs has made the owner inactive, so at first only the open ones are served, in
// creation order, and d2 is skipped. Once the owner is active again its own children follow,
// beginning with the focus child: p2 comes before p1.
TEST_F(FrameTest, OwnedFramesAreServedFirstAndOnlyTheyWhileTheOwnerIsInactive) {
    ProbeLog log;
    FrameWindow owner(nullptr, 0, 0, 640, 480, "O", 0);
    new Probe(&owner, "p1", &log);
    Control* p2 = new Probe(&owner, "p2", &log);
    owner.SetFocusChildQuietly(p2);
    FrameWindow* frames[3];
    const char* names[3] = {"d1c", "d2c", "d3c"};
    for (int i = 0; i < 3; ++i) {
        frames[i] = new FrameWindow(&owner, 10 + 20 * i, 10, 100, 100, "D", 0);
        new Probe(frames[i], names[i], &log);
    }
    owner.Show();
    frames[0]->Show();
    frames[2]->Show();
    EXPECT_EQ(owner.active, 0);

    log.clear();
    owner.HandleEvent();
    EXPECT_EQ(log, (ProbeLog{"d1c:handle", "d3c:handle"}));

    owner.SetTitleActive(1);
    log.clear();
    owner.HandleEvent();
    EXPECT_EQ(log, (ProbeLog{"d1c:handle", "d3c:handle", "p2:handle", "p1:handle"}));
}

// A control that takes its hot key when it looks at the EventRecord.
class HotKeyProbe : public Probe {
public:
    using Probe::Probe;
    void HandleEvent() override { CheckHotKey(); }
};

TEST_F(FrameTest, ShowingADialogMakesTheOwnerInactiveUntilItIsHidden) {
    PaintedFrame owner(nullptr, 0, 0, 640, 480, 3, "Owner");
    auto* button = new HotKeyProbe(&owner, "k", nullptr, 20, 40, 10, 10, "\x7fK");
    owner.Show();
    EXPECT_GT(Count(TitleOf(owner), 14), 0);
    EXPECT_EQ(Count(TitleOf(owner), 6), 0);

    auto* dialog = new FrameWindow(&owner, 200, 150, 200, 100, "Dialog", 0);
    Control* inside = new Probe(dialog, "i");
    dialog->Show();
    EXPECT_EQ(owner.active, 0);
    EXPECT_EQ(dialog->open, 1);
    EXPECT_EQ(inside->focusState, 1);
    const Rect ownerTitle = TitleOf(owner);
    EXPECT_EQ(Count(ownerTitle, 1) + Count(ownerTitle, 14), 0) << "no active colours left";
    EXPECT_GT(Count(ownerTitle, 6), 0);
    EXPECT_GT(Count(ownerTitle, 11), 0);
    EXPECT_GT(Count(TitleOf(*dialog), 14), 0);
    EXPECT_EQ(Cell(300, 200), 7);

    // This one keystroke serves both halves of the test. The inactive owner leaves it pending, and
    // after Hide the same key, not pushed again, reaches the button and becomes a command.
    PendingKey('k', 0);
    owner.HandleEvent();
    EXPECT_NE(Record().code, toolkit::kCodeCommand) << "the owner's button is deaf";
    EXPECT_EQ(Record().keyReady, 1);

    dialog->Hide();
    EXPECT_EQ(owner.active, 1);
    EXPECT_EQ(dialog->open, 0);
    EXPECT_GT(Count(ownerTitle, 14), 0);
    EXPECT_EQ(Count(ownerTitle, 6) + Count(ownerTitle, 11), 0);
    EXPECT_EQ(Count({200, 150, 200, 100}, 3), 200 * 100) << "the dialog's place is uncovered";

    owner.HandleEvent();
    EXPECT_EQ(Record().code, toolkit::kCodeCommand);
    EXPECT_EQ(Record().id, static_cast<uint16_t>(button->id));
    delete dialog;
}

// Each frame is drawn with its owned frames before its next sibling: owner, d1, d1a, d2. Going
// level by level would put d1a above d2 and give 5 at (260, 300). The call starts at the innermost
// frame and still repaints from the owner down.
TEST_F(FrameTest, ARedrawFromTopDrawsOpenOwnedFramesInCreationOrder) {
    PaintedFrame owner(nullptr, 0, 0, 640, 480, 3);
    auto* d1 = new PaintedFrame(&owner, 100, 100, 200, 200, 2);
    auto* d1a = new PaintedFrame(d1, 150, 150, 200, 100, 5);  // 250..449 x 250..349
    auto* d2 = new PaintedFrame(&owner, 200, 200, 200, 200, 4);
    new PaintedFrame(&owner, 0, 0, 60, 60, 6);  // never shown
    for (FrameWindow* f : std::vector<FrameWindow*>{&owner, d1, d1a, d2}) f->Show();
    ClearScreen(9);
    d1a->RedrawFromTop();
    const struct {
        int x, y;
        uint16_t colour;
    } pixels[] = {
        {150, 150, 2},  // d1 alone
        {250, 220, 4},  // d2 above d1
        {260, 300, 4},  // d2 above d1 and d1a, although d1a came after d1
        {420, 300, 5},  // d1a beside d2
        {30, 30, 3},    // the hidden one is not drawn
        {500, 450, 3},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(Cell(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
    }
}

// With b disabled, Tab goes from a to c and then wraps to a; Shift+Tab takes the same way back. A
// code the frame uses is set to kCodeNone, while one it does not use, or any Tab while it is
// inactive, stays in the record for others.
TEST_F(FrameTest, TabAndShiftTabMoveTheFocusOnlyInAnActiveFrame) {
    FrameWindow f(nullptr, 0, 0, 300, 200, "F", 0);
    Control* a = new Probe(&f, "a");
    new Probe(&f, "b");
    Control* c = new Probe(&f, "c");
    f.Children().First()->next->disabled = 1;
    f.Show();
    ASSERT_EQ(a->focusState, 1);
    const struct {
        uint16_t code;
        Control* focus;
    } steps[] = {{toolkit::kCodeTab, c},
                 {toolkit::kCodeTab, a},
                 {toolkit::kCodeBackTab, c},
                 {toolkit::kCodeBackTab, a}};
    for (const auto& s : steps) {
        Record().code = s.code;
        f.HandleEvent();
        EXPECT_EQ(f.GetFocusChild(), s.focus);
        EXPECT_EQ(s.focus->focusState, 1);
        EXPECT_EQ(Record().code, toolkit::kCodeNone);
    }
    Record().code = toolkit::kCodeDown;
    f.HandleEvent();
    EXPECT_EQ(f.GetFocusChild(), a) << "arrows are not a frame window's";
    EXPECT_EQ(Record().code, toolkit::kCodeDown);

    f.SetTitleActive(0);
    Record().code = toolkit::kCodeTab;
    f.HandleEvent();
    EXPECT_EQ(f.GetFocusChild(), a);
    EXPECT_EQ(Record().code, toolkit::kCodeTab);
}

// Owned frames go before the frame's own controls, so d2ac is logged ahead of d2c. Deleting d2
// also takes it off the owner's list; the later delete of the owner therefore reaches d1 and p
// alone.
TEST_F(FrameTest, DestroyingAFrameTakesItsOwnedFramesAlongAndLeavesItsOwner) {
    ProbeLog log;
    auto* owner = new FrameWindow(nullptr, 0, 0, 640, 480, "O", 0);
    new Probe(owner, "p", &log);
    auto* d1 = new FrameWindow(owner, 10, 10, 100, 100, "1", 0);
    new Probe(d1, "d1c", &log);
    auto* d2 = new FrameWindow(owner, 20, 20, 100, 100, "2", 0);
    new Probe(d2, "d2c", &log);
    new Probe(new FrameWindow(d2, 5, 5, 50, 50, "2a", 0), "d2ac", &log);

    delete d2;
    EXPECT_EQ(log, (ProbeLog{"d2ac:gone", "d2c:gone"}));
    EXPECT_EQ(owner->OwnedFrames().First(), d1);
    EXPECT_EQ(owner->OwnedFrames().Last(), d1);

    log.clear();
    delete owner;
    EXPECT_EQ(log, (ProbeLog{"d1c:gone", "p:gone"}));
}

// Prints the error screen's message line and presses the key it waits for.
class KeyAtTheErrorScreen : public platform::IdleBackend {
public:
    // The low byte of a text cell is its character, so row 2 can be read back as a string. It goes
    // to stderr because the exit test matches its pattern there, and the pushed Enter lets the
    // error screen finish waiting.
    void WaitForKey() override {
        std::string line;
        const platform::Screen& s = platform::TheScreen();
        for (int column = 0; column < s.Width(); ++column) {
            line += static_cast<char>(s.Row(2)[column] & 0xFF);
        }
        std::fprintf(stderr, "%s\n", line.c_str());
        platform::TheKeyboard().Push({keys::kScanEnter, keys::kEnter});
    }
};

// A parent that is a plain Window ends the program with exit code 1. The exit test runs the block
// in a child process, so the backend installed there does not reach the other tests.
TEST_F(FrameTest, AFrameInAPlainWindowIsFatal) {
    toolkit::Window plain(nullptr, 0, 0, 100, 100, nullptr);
    EXPECT_EXIT(
        {
            platform::InstallBackend(std::make_unique<KeyAtTheErrorScreen>());
            new FrameWindow(&plain, 0, 0, 50, 50, "F", 0);
        },
        ::testing::ExitedWithCode(1), "ERR108");
}

}  // namespace
