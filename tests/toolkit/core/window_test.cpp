/*
 * Tests how a window hands focus, events, drawing and movement through its tree of children. The
 * probes write entries such as "b:lost" or "s:handle" into a shared log, so the tests can check
 * the order of calls as well as the final state. A window remembers a focus child even while it
 * has no focus itself, and the child's focusState tells whether the focus is really there; the
 * tests set and check the two separately. Input comes in through the global event record, where a
 * key or arrow code that was taken is cleared.
 */
#include "toolkit/core/window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/toolkit_test.h"

namespace {

using toolkit::Control;
using toolkit::Window;

using WindowTest = ToolkitTest;

// A control that takes its hot key when it looks at the EventRecord.
class HotKeyProbe : public Probe {
public:
    using Probe::Probe;
    void HandleEvent() override {
        // Logs the visit first, so it appears in the log whether or not the key is then taken.
        Probe::HandleEvent();
        CheckHotKey();
    }
};

// A window with the four children a, b, c, d.
class FocusTest : public ToolkitTest {
protected:
    // Valid for 'a' to 'd' only; there is no range check.
    Control* Child(char name) { return children[static_cast<size_t>(name - 'a')]; }
    char FocusName() {
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i] == window.GetFocusChild()) return static_cast<char>('a' + i);
        }
        // The focus child is null or not one of the four.
        return '?';
    }
    // The focus on `name`, in focus state `state`, and every other child unfocused.
    void FocusOn(char name, int state) {
        window.SetFocusChildQuietly(Child(name));
        // State 0 gives a window that remembers `name` as its focus child while that child is not
        // focused.
        for (Control* c : children) c->SetFocusStateQuietly(c == Child(name) ? state : 0);
        log.clear();
    }

    // Declared before the window and the probes that write to it, so it is built first and
    // destroyed last.
    ProbeLog log;
    Window window{nullptr, 0, 0, 200, 100, nullptr};
    std::vector<Control*> children = {new Probe(&window, "a", &log), new Probe(&window, "b", &log),
                                      new Probe(&window, "c", &log), new Probe(&window, "d", &log)};
};

TEST_F(FocusTest, MoveFocusByArrows) {
    struct Case {
        const char* name;
        char focus;
        int focusState;
        const char* disabled;
        uint16_t code;
        int wrap, skip;
        char focusAfter;
        uint16_t codeAfter;
    };
    using toolkit::kCodeDown, toolkit::kCodeUp, toolkit::kCodeLeft, toolkit::kCodeNone;
    // `wrap` lets the move run past the end of the list and `skip` passes over disabled children.
    // With wrap 0 an arrow at the end moves nothing but is still consumed. From an unfocused child
    // the move starts at the end of the list instead of next to it, so down from c gives a and not
    // d.
    const Case cases[] = {
        {"down one", 'a', 1, "", kCodeDown, 1, 0, 'b', kCodeNone},
        {"up one", 'c', 1, "", kCodeUp, 1, 0, 'b', kCodeNone},
        {"down wraps to the first", 'd', 1, "", kCodeDown, 1, 0, 'a', kCodeNone},
        {"up wraps to the last", 'a', 1, "", kCodeUp, 1, 0, 'd', kCodeNone},
        {"down on the last is swallowed", 'd', 1, "", kCodeDown, 0, 1, 'd', kCodeNone},
        {"up on the first is swallowed", 'a', 1, "", kCodeUp, 0, 1, 'a', kCodeNone},
        {"down without wrapping inside", 'b', 1, "", kCodeDown, 0, 1, 'c', kCodeNone},
        {"down skips a disabled child", 'b', 1, "c", kCodeDown, 1, 1, 'd', kCodeNone},
        {"up skips disabled children", 'd', 1, "bc", kCodeUp, 1, 1, 'a', kCodeNone},
        {"skipping wraps too", 'c', 1, "da", kCodeDown, 1, 1, 'b', kCodeNone},
        {"without skipping onto a disabled one", 'b', 1, "c", kCodeDown, 1, 0, 'c', kCodeNone},
        {"down from an unfocused child: the first", 'c', 0, "", kCodeDown, 1, 0, 'a', kCodeNone},
        {"up from an unfocused child: the last", 'b', 0, "", kCodeUp, 1, 0, 'd', kCodeNone},
        {"left is not an arrow for this", 'b', 1, "", kCodeLeft, 1, 0, 'b', kCodeLeft},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // The same four children serve the whole table, so the flags of the previous case have to
        // go first.
        for (Control* c : children) c->disabled = 0;
        for (const char* d = t.disabled; *d != '\0'; ++d) Child(*d)->disabled = 1;
        FocusOn(t.focus, t.focusState);
        Record().code = t.code;

        window.MoveFocusByArrows(t.wrap, t.skip);

        EXPECT_EQ(FocusName(), t.focusAfter);
        EXPECT_EQ(Record().code, t.codeAfter);
        for (Control* c : children) {
            const bool focused = c == window.GetFocusChild();
            const bool moved = t.focusAfter != t.focus;
            // The focus child ends with state 1 if the focus moved to it or it was focused before;
            // the others must be 0. Moving from an unfocused child thus turns the focus on.
            EXPECT_EQ(c->focusState, focused && (moved || t.focusState) ? 1 : 0);
        }
    }
}

TEST_F(FocusTest, TabOrderPassesOverDisabledChildrenBothWays) {
    Child('c')->disabled = 1;
    FocusOn('a', 1);
    // With c disabled the forward steps from a are b, d, a, b. Going back from that b gives a, d,
    // b, a.
    std::string forward, backward;
    for (int i = 0; i < 4; ++i) {
        window.FocusNextEnabled();
        forward += FocusName();
    }
    for (int i = 0; i < 4; ++i) {
        window.FocusPrevEnabled();
        backward += FocusName();
    }
    EXPECT_EQ(forward, "bdab");
    EXPECT_EQ(backward, "adba");
}

TEST_F(FocusTest, WithNoOtherEnabledChildTheFocusComesBack) {
    for (char d : std::string("acd")) Child(d)->disabled = 1;
    FocusOn('b', 1);
    // The search passes c, d and a, which are disabled, and arrives at b again. b has given up the
    // focus by then, so it hears of both the loss and the gain.
    window.FocusNextEnabled();
    EXPECT_EQ(FocusName(), 'b');
    EXPECT_EQ(Child('b')->focusState, 1);
    EXPECT_EQ(log, (ProbeLog{"b:lost", "b:gained"}));

    // Even when the child it started from is disabled too, the search ends there.
    Child('b')->disabled = 1;
    window.FocusPrevEnabled();
    window.FocusNextEnabled();
    EXPECT_EQ(FocusName(), 'b');
}

TEST_F(FocusTest, QuietMovesTellNobody) {
    FocusOn('a', 1);
    // MoveFocusQuietly updates the focusState of the old and the new child, while
    // SetFocusChildQuietly changes just the window's pointer, which leaves d at state 0. Neither
    // one calls the children.
    window.MoveFocusQuietly(Child('c'));
    EXPECT_EQ(FocusName(), 'c');
    EXPECT_EQ(Child('a')->focusState, 0);
    EXPECT_EQ(Child('c')->focusState, 1);
    window.SetFocusChildQuietly(Child('d'));
    EXPECT_EQ(FocusName(), 'd');
    EXPECT_EQ(Child('d')->focusState, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(FocusTest, ARequestForAStrangerKeepsTheFocus) {
    FocusOn('b', 1);
    Probe stranger(nullptr, "stranger", &log);
    // The stranger is not in the window's list. b loses the focus before that is noticed and then
    // gets it back, hence the two log entries.
    window.SetFocusChild(&stranger);
    EXPECT_EQ(FocusName(), 'b');
    EXPECT_EQ(Child('b')->focusState, 1);
    EXPECT_EQ(log, (ProbeLog{"b:lost", "b:gained"}));
}

// top > [x, inner > [p, deeper > [r, s]]]
class WindowTreeTest : public ToolkitTest {
protected:
    ProbeLog log;
    // Positions passed to the constructors are relative to the parent, while x and y hold screen
    // positions: inner is at (10, 20), deeper at (60, 60), r at (61, 61) and s at (80, 61). Until
    // a test changes it, the focus child of a window is its first child.
    ProbeWindow top{nullptr, "top", &log, 0, 0, 400, 300};
    Probe* x = new Probe(&top, "x", &log, 0, 0, 10, 10);
    ProbeWindow* inner = new ProbeWindow(&top, "inner", &log, 10, 20, 200, 100);
    Probe* p = new Probe(inner, "p", &log, 5, 5, 10, 10);
    ProbeWindow* deeper = new ProbeWindow(inner, "deeper", &log, 50, 40, 100, 50);
    Probe* r = new Probe(deeper, "r", &log, 1, 1, 10, 10);
    Probe* s = new Probe(deeper, "s", &log, 20, 1, 10, 10);
};

TEST_F(WindowTreeTest, AFocusRequestTravelsUpTheParentChain) {
    Record().mouseState = toolkit::kMouseLeftDown;
    // One pixel inside the corner of s, at (81, 62), which hits s and not its sibling r.
    Record().mouseX = static_cast<int16_t>(s->x + 1);
    Record().mouseY = static_cast<int16_t>(s->y + 1);
    s->CheckMousePress();

    // Each window is focused in its parent first, which hands the focus to its old focused
    // child for a moment, before the requested child takes it.
    const ProbeLog expected = {"inner:gained", "p:gained", "p:lost",  "deeper:gained",
                               "r:gained",     "r:lost",   "s:gained"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(top.GetFocusChild(), inner);
    EXPECT_EQ(inner->GetFocusChild(), deeper);
    EXPECT_EQ(deeper->GetFocusChild(), s);
    EXPECT_EQ(inner->focusState, 1);
    EXPECT_EQ(deeper->focusState, 1);
    EXPECT_EQ(s->focusState, 1);
    EXPECT_EQ(p->focusState + r->focusState + x->focusState, 0);

    // Inside a focused chain the request stops at the first focused window.
    log.clear();
    inner->SetFocusChild(p);
    // inner already has the focus, so top and inner log nothing. deeper passes its loss on to its
    // own focus child s.
    EXPECT_EQ(log, (ProbeLog{"deeper:lost", "s:lost", "p:gained"}));
    EXPECT_EQ(deeper->GetFocusChild(), s);  // kept for when deeper is focused again
}

TEST_F(WindowTreeTest, HandleEventServesTheFocusedChildFirst) {
    top.Show();
    top.SetFocusChild(inner);
    inner->SetFocusChild(deeper);
    deeper->SetFocusChild(s);
    log.clear();
    top.HandleEvent();
    // A window logs its own visit, then serves the focus child with its whole subtree, then the
    // remaining children. That puts s before r, deeper before p and inner before x.
    const ProbeLog expected = {"top:handle", "inner:handle", "deeper:handle", "s:handle",
                               "r:handle",   "p:handle",     "x:handle"};
    EXPECT_EQ(log, expected);
}

TEST_F(WindowTreeTest, InactiveOrDisabledWindowsPassNothingOn) {
    top.HandleEvent();
    // Before Show, top is inactive: it is visited itself but does not go on to its children. The
    // disabled inner below behaves the same way, so p and deeper are missing from the log.
    EXPECT_EQ(log, (ProbeLog{"top:handle"}));
    top.Show();
    inner->disabled = 1;
    log.clear();
    top.HandleEvent();
    EXPECT_EQ(log, (ProbeLog{"top:handle", "x:handle", "inner:handle"}));
}

TEST_F(WindowTreeTest, ArrowsMoveTheFocusOnlyInAFocusedWindow) {
    top.Show();
    Record().code = toolkit::kCodeDown;
    // deeper is called directly and has no focus yet, so the arrow has to stay in the record for
    // another window.
    deeper->HandleEvent();
    EXPECT_EQ(Record().code, toolkit::kCodeDown);
    EXPECT_EQ(deeper->GetFocusChild(), r);

    deeper->SetFocusChild(r);
    deeper->HandleEvent();
    EXPECT_EQ(Record().code, toolkit::kCodeNone);
    EXPECT_EQ(deeper->GetFocusChild(), s);
    EXPECT_EQ(s->focusState, 1);
}

TEST_F(WindowTreeTest, TheWindowsOwnHotKeyComesAfterItsChildren) {
    top.Show();
    deeper->SetCaption("\x7fW");
    // Lower case matches the caption's W, and further down an upper-case W matches a lower-case
    // caption.
    PendingKey('w', 0);
    top.HandleEvent();
    EXPECT_TRUE(deeper->WasCommanded());
    EXPECT_EQ(inner->GetFocusChild(), deeper);  // the hot key asked for the focus

    // A child with the same hot key takes the key first.
    auto* eater = new HotKeyProbe(deeper, "eater", &log, 40, 1, 10, 10, "\x7fw");
    // top.Show ran before this child existed, so it has to be shown on its own.
    eater->Show();
    // Clears what the first key left in the pump, so the checks below see the second key alone.
    toolkit::ResetEventPump();
    PendingKey('W', 0);
    top.HandleEvent();
    EXPECT_TRUE(eater->WasCommanded());
    EXPECT_FALSE(deeper->WasCommanded());
    EXPECT_EQ(Record().keyReady, 0);
}

TEST_F(WindowTreeTest, MovingAWindowMovesEveryDescendantAndTheClientArea) {
    // The starting point for the sums below: r lies at 10 + 50 + 1 = 61 across and 20 + 40 + 1 =
    // 61 down.
    ASSERT_EQ(inner->x, 10);
    ASSERT_EQ(r->x, 61);
    ASSERT_EQ(r->y, 61);

    inner->MoveTo(0, 0);  // relative to top, at (0, 0): dx = -10, dy = -20
    EXPECT_EQ(inner->x, 0);
    EXPECT_EQ(inner->y, 0);
    EXPECT_EQ(p->x, 5);
    EXPECT_EQ(p->y, 5);
    EXPECT_EQ(deeper->x, 50);
    EXPECT_EQ(deeper->y, 40);
    EXPECT_EQ(r->x, 51);
    EXPECT_EQ(r->y, 41);
    EXPECT_EQ(inner->ClientLeft(), 0);
    EXPECT_EQ(inner->ClientTop(), 0);
    EXPECT_EQ(deeper->ClientLeft(), 50);
    EXPECT_EQ(deeper->ClientTop(), 40);
    EXPECT_EQ(x->x, 0);  // a sibling stays

    // s started at (80, 61), went to (70, 41) with the move above and now reaches (77, 38).
    inner->MoveBy(7, -3);
    EXPECT_EQ(s->x, 77);
    EXPECT_EQ(s->y, 38);
    EXPECT_EQ(deeper->ClientTop(), 37);

    // (400 - 200) / 2 = 100 and (300 - 100) / 2 = 100. The descendants keep their offsets, so
    // deeper lands at 100 + 50 and 100 + 40.
    inner->Centre();  // in top's 400 x 300: (100, 100)
    EXPECT_EQ(inner->x, 100);
    EXPECT_EQ(inner->y, 100);
    EXPECT_EQ(inner->ClientLeft(), 100);
    EXPECT_EQ(deeper->x, 150);
    EXPECT_EQ(deeper->y, 140);
    EXPECT_EQ(r->x, 151);
    EXPECT_EQ(r->y, 141);
}

TEST_F(WindowTreeTest, ShowAndHideReachTheWholeTree) {
    top.Show();
    for (Control* c : std::vector<Control*>{&top, x, inner, p, deeper, r, s}) {
        EXPECT_EQ(c->active, 1);
    }
    EXPECT_EQ(top.open, 1);
    EXPECT_EQ(deeper->open, 1);
    inner->Hide();
    EXPECT_EQ(top.active, 1);
    EXPECT_EQ(x->active, 1);
    // Hiding works downwards from inner; the parent and the sibling x stay active.
    for (Control* c : std::vector<Control*>{inner, p, deeper, r, s}) EXPECT_EQ(c->active, 0);
    EXPECT_EQ(inner->open, 0);
    EXPECT_EQ(deeper->open, 0);
    EXPECT_EQ(top.open, 1);
}

TEST_F(WindowTreeTest, DrawDrawsTheChildrenInOrder) {
    top.Draw();
    // Parents come before their children and siblings follow creation order, so a later sibling is
    // painted over an earlier one.
    const ProbeLog expected = {"top:draw",    "x:draw", "inner:draw", "p:draw",
                               "deeper:draw", "r:draw", "s:draw"};
    EXPECT_EQ(log, expected);
}

TEST_F(WindowTreeTest, SetAllDisabledReachesChildrenButNotGrandchildren) {
    top.SetFocusChild(x);
    inner->SetAllDisabled(1);
    EXPECT_EQ(inner->disabled, 1);
    EXPECT_EQ(p->disabled, 1);
    EXPECT_EQ(deeper->disabled, 1);
    EXPECT_EQ(r->disabled, 0);
    EXPECT_EQ(x->disabled, 0);

    ASSERT_EQ(x->focusState, 1);
    top.SetAllDisabled(1);
    EXPECT_EQ(x->focusState, 0);  // disabling takes the focus
    // p was disabled through inner and is a grandchild of top, so enabling from top does not reach
    // it.
    top.SetAllDisabled(0);
    EXPECT_EQ(x->disabled, 0);
    EXPECT_EQ(inner->disabled, 0);
    EXPECT_EQ(p->disabled, 1);
}

// Records, whenever it is drawn, the clipping region and whether `watched` was open.
class Witness : public Probe {
public:
    Witness(Window* parent, const Window* watched, ProbeLog* log)
        : Probe(parent, "witness", log), watched_(watched) {}
    void Draw() override {
        Probe::Draw();
        clip = kit::GetClip();
        watchedOpen = watched_->open;
    }
    platform::ClipRect clip{};
    // Stays at -1 until the first Draw, so a witness that was never drawn is not mistaken for one
    // that saw the window closed.
    int watchedOpen = -1;

private:
    const Window* watched_;
};

TEST_F(WindowTreeTest, UncoverRedrawsFromTheTopInsideTheWindowWithTheWindowClosed) {
    EnterMode(18);
    // The witness hangs on top and not on deeper, so it is reached only if the redraw really
    // starts at the root.
    auto* witness = new Witness(&top, deeper, &log);
    top.Show();
    log.clear();

    deeper->Uncover();

    EXPECT_EQ(log.front(), "top:draw");
    EXPECT_EQ(std::count(log.begin(), log.end(), "top:draw"), 1);
    // The clip edges are inclusive and ordered left, right, top, bottom. deeper is 100 by 50 at
    // (60, 60), which makes {60, 159, 60, 109}.
    EXPECT_EQ(witness->clip,
              (platform::ClipRect{deeper->x, deeper->x + 99, deeper->y, deeper->y + 49}));
    EXPECT_EQ(witness->watchedOpen, 0);
    EXPECT_EQ(deeper->open, 1);
}

using UncoverTest = SessionTest;

TEST_F(UncoverTest, LeavesTheClipOnTheWholeScreen) {
    Window top(nullptr, 0, 0, 640, 480, nullptr);
    auto* dialog = new Window(&top, 100, 100, 200, 100, nullptr);
    top.Show();
    // A clip other than the full screen, to show that Uncover does not put the caller's clip back.
    // Code that needs its own clip has to set it again afterwards.
    kit::SetClip(10, 20, 30, 40);
    dialog->Uncover();
    EXPECT_EQ(kit::GetClip(), (platform::ClipRect{0, 639, 0, 479}));
}

TEST_F(WindowTest, BackgroundColourIsZeroAtTheTopAndInheritedBelow) {
    Window top(nullptr, 0, 0, 100, 100, nullptr);
    auto* inner = new Window(&top, 0, 0, 50, 50, nullptr);
    EXPECT_EQ(top.BackgroundColour(), 0u);
    EXPECT_EQ(inner->BackgroundColour(), 0u);
}

TEST_F(WindowTest, ClientAreaEdges) {
    Window w(nullptr, 10, 20, 100, 50, nullptr);
    EXPECT_EQ(w.ClientLeft(), 10);
    EXPECT_EQ(w.ClientRight(), 109);
    EXPECT_EQ(w.ClientTop(), 20);
    EXPECT_EQ(w.ClientBottom(), 69);

    // Setting one edge keeps the opposite edge and changes the size. Edges are inclusive: moving
    // left to 30 with right at 109 gives a width of 109 - 30 + 1 = 80, and top 25 with bottom 69
    // gives a height of 45.
    w.SetClientLeft(30);
    EXPECT_EQ(w.ClientRight(), 109);
    EXPECT_EQ(w.clientArea.width, 80);
    w.SetClientTop(25);
    EXPECT_EQ(w.ClientBottom(), 69);
    EXPECT_EQ(w.clientArea.height, 45);
    w.SetClientRight(59);
    EXPECT_EQ(w.ClientLeft(), 30);
    EXPECT_EQ(w.clientArea.width, 30);
    w.SetClientBottom(44);
    EXPECT_EQ(w.ClientTop(), 25);
    EXPECT_EQ(w.clientArea.height, 20);
    // The window's own rectangle is not the client area.
    EXPECT_EQ(w.x, 10);
    EXPECT_EQ(w.width, 100);
}

}  // namespace
