/*
 * Checks the linked list that holds sibling controls: its order, its links in both directions, and
 * the two marks it keeps, a cursor moved by searches and edits and a focus that stays on its
 * element until told otherwise or until that element leaves. The first tests drive a bare list of
 * lettered probes and compare order, cursor and focus as characters. The later ones go through a
 * window, where controls join on construction and leave on deletion. Probes write what they are
 * told into a log, so the tests can also show who was not notified.
 */
#include "toolkit/core/child_list.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/toolkit_test.h"

namespace {

using toolkit::ChildList;
using toolkit::Control;

// Five parentless probes a to e; Fill puts the first few into a new list in that order.
class ChildListTest : public ToolkitTest {
protected:
    // A new list of the first `count` probes.
    void Fill(int count) {
        // The list only links the probes and the fixture owns them, so replacing the list leaves
        // them alive for the next case.
        list = std::make_unique<ChildList>();
        // An insertion leaves the cursor on the new element, so the next one lands behind it and
        // the order is a, b, c.
        for (int i = 0; i < count; ++i) list->InsertAfterCursor(probes[i].get());
    }

    Control* P(char name) {
        for (size_t i = 0; i < probes.size(); ++i) {
            if (names[i] == name) return probes[i].get();
        }
        return nullptr;
    }

    // The inverse of P. Null gives '-' and a control outside the fixture '?', so a wrong result
    // still prints as a readable character.
    char Name(const Control* c) const {
        for (size_t i = 0; i < probes.size(); ++i) {
            if (probes[i].get() == c) return names[i];
        }
        return c == nullptr ? '-' : '?';
    }

    // The list read forwards; fails the test when the backward links or the ends disagree.
    std::string Chain() {
        std::string forward;
        const Control* last = nullptr;
        for (const Control* c = list->First(); c != nullptr; c = c->next) {
            // At this point `last` is the element before c, or null on the first pass, so the
            // first element must have a null prev.
            EXPECT_EQ(c->prev, last) << "prev link of " << Name(c);
            forward += Name(c);
            last = c;
        }
        EXPECT_EQ(list->Last(), last);
        std::string backward;
        // Each name goes in at the front, so a sound backward walk spells the same string as the
        // forward one.
        for (const Control* c = list->Last(); c != nullptr; c = c->prev)
            backward.insert(0, 1, Name(c));
        EXPECT_EQ(backward, forward);
        return forward;
    }

    // Declaration order matters: the probes keep the address of `log` and their initializer reads
    // `names`, so both come first. Destruction runs in reverse, so the log outlives the probes
    // that write to it.
    ProbeLog log;
    std::string names = "abcde";
    std::vector<std::unique_ptr<Control>> probes = [this] {
        std::vector<std::unique_ptr<Control>> made;
        for (char n : names)
            made.push_back(std::make_unique<Probe>(nullptr, std::string(1, n).c_str(), &log));
        return made;
    }();
    std::unique_ptr<ChildList> list = std::make_unique<ChildList>();
};

// On an empty list the movements and searches return 0 and change nothing, and taking the focus
// from a null cursor leaves it null.
TEST_F(ChildListTest, NewListIsEmptyAndNothingMoves) {
    EXPECT_TRUE(list->IsEmpty());
    EXPECT_EQ(list->First(), nullptr);
    EXPECT_EQ(list->Focus(), nullptr);
    EXPECT_EQ(list->CursorFirst(), 0);
    EXPECT_EQ(list->CursorLast(), 0);
    EXPECT_EQ(list->CursorToFocus(), 0);
    EXPECT_EQ(list->CursorNext(), 0);
    EXPECT_EQ(list->CursorPrev(), 0);
    EXPECT_EQ(list->FocusNextWrap(), 0);
    EXPECT_EQ(list->Contains(P('a')), 0);
    EXPECT_EQ(list->Remove(P('a')), 0);
    EXPECT_EQ(list->MoveEarlier(P('a')), 0);
    list->FocusAtCursor();
    EXPECT_EQ(list->Focus(), nullptr);
}

TEST_F(ChildListTest, CursorStopsAtTheEndsAndFocusWraps) {
    Fill(3);
    ASSERT_EQ(Chain(), "abc");
    EXPECT_EQ(Name(list->Focus()), 'a');  // the first element inserted

    ASSERT_EQ(list->CursorLast(), 1);
    EXPECT_EQ(list->CursorNext(), 0);
    EXPECT_EQ(Name(list->Cursor()), 'c');
    // CursorPrevOf only looks: had it moved the cursor to b, the next line would find c instead of
    // null.
    EXPECT_EQ(Name(list->CursorPrevOf()), 'b');
    EXPECT_EQ(list->CursorNextOf(), nullptr);
    ASSERT_EQ(list->CursorFirst(), 1);
    EXPECT_EQ(list->CursorPrev(), 0);
    EXPECT_EQ(Name(list->Cursor()), 'a');
    ASSERT_EQ(list->CursorNext(), 1);
    EXPECT_EQ(Name(list->Cursor()), 'b');

    list->FocusAtCursor();
    EXPECT_EQ(Name(list->Focus()), 'b');
    EXPECT_EQ(Name(list->FocusNextOf()), 'c');
    EXPECT_EQ(Name(list->FocusPrevOf()), 'a');
    // From b, four steps forward give c, a, b, c and four steps back give b, a, c, b, so each
    // direction crosses the end of the list once.
    std::string walk;
    for (int i = 0; i < 4; ++i) {
        list->FocusNextWrap();
        walk += Name(list->Focus());
    }
    for (int i = 0; i < 4; ++i) {
        list->FocusPrevWrap();
        walk += Name(list->Focus());
    }
    EXPECT_EQ(walk, "cabcbacb");

    // An element outside the list is refused with 0, and the old focus stays.
    EXPECT_EQ(list->SetFocus(P('d')), 0);
    EXPECT_EQ(Name(list->Focus()), 'b');
    EXPECT_EQ(list->SetFocus(P('c')), 1);
    EXPECT_EQ(Name(list->Focus()), 'c');
    ASSERT_EQ(list->CursorFirst(), 1);
    ASSERT_EQ(list->CursorToFocus(), 1);
    EXPECT_EQ(Name(list->Cursor()), 'c');
}

// The search walks with the cursor itself: a hit leaves it on the element, a miss on the last one.
// Later tests use Contains to place the cursor, so this side effect is part of the contract.
TEST_F(ChildListTest, ContainsLeavesTheCursorOnTheElementOrTheLast) {
    Fill(3);
    EXPECT_EQ(list->Contains(P('b')), 1);
    EXPECT_EQ(Name(list->Cursor()), 'b');
    EXPECT_EQ(list->Contains(P('d')), 0);
    EXPECT_EQ(Name(list->Cursor()), 'c');
}

TEST_F(ChildListTest, InsertAfterCursorSplicesAndKeepsTheFocus) {
    struct Case {
        char cursor;
        const char* chain;
    };
    for (const Case& t : {Case{'a', "aebc"}, Case{'b', "abec"}, Case{'c', "abce"}}) {
        SCOPED_TRACE(std::string("cursor on ") + t.cursor);
        // A new list for each case, since e is still linked into the previous one.
        Fill(3);
        ASSERT_EQ(list->Contains(P(t.cursor)), 1);
        list->InsertAfterCursor(P('e'));
        EXPECT_EQ(Chain(), t.chain);
        EXPECT_EQ(Name(list->Cursor()), 'e');
        EXPECT_EQ(Name(list->Focus()), 'a');
    }
}

// The focus passes to the next element, or to the previous one when the last is removed, and the
// cursor follows the same rule. With "abc", removing b gives c, and removing c gives b. A focus on
// another element does not move.
TEST_F(ChildListTest, RemoveAtCursorMovesTheFocusWithoutTellingItsHeir) {
    struct Case {
        char remove, focus;
        const char* chain;
        char focusAfter, cursorAfter;
        ProbeLog log;
    };
    const Case cases[] = {
        {'a', 'a', "bc", 'b', 'b', {"a:lost"}}, {'b', 'b', "ac", 'c', 'c', {"b:lost"}},
        {'c', 'c', "ab", 'b', 'b', {"c:lost"}}, {'b', 'a', "ac", 'a', 'c', {}},
        {'a', 'c', "bc", 'c', 'b', {}},         {'c', 'a', "ab", 'a', 'b', {}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string("remove ") + t.remove + " with the focus on " + t.focus);
        // The cases share the probes, so a focus state left by the previous case is reset without
        // a log entry.
        for (auto& p : probes) p->SetFocusStateQuietly(0);
        Fill(3);
        list->SetFocus(P(t.focus));
        P(t.focus)->SetFocusStateQuietly(1);
        log.clear();

        ASSERT_EQ(list->Contains(P(t.remove)), 1);
        list->RemoveAtCursor();

        EXPECT_EQ(Chain(), t.chain);
        EXPECT_EQ(Name(list->Focus()), t.focusAfter);
        EXPECT_EQ(Name(list->Cursor()), t.cursorAfter);
        EXPECT_EQ(log, t.log);
        // A removed control keeps no links into the list it has left.
        EXPECT_EQ(P(t.remove)->next, nullptr);
        EXPECT_EQ(P(t.remove)->prev, nullptr);
        if (t.remove == t.focus) {
            EXPECT_EQ(list->Focus()->focusState, 0);  // the heir was not notified
        }
    }
}

TEST_F(ChildListTest, RemovingTheOnlyElementEmptiesEverything) {
    Fill(1);
    EXPECT_EQ(list->Remove(P('a')), 1);
    EXPECT_TRUE(list->IsEmpty());
    EXPECT_EQ(list->Last(), nullptr);
    EXPECT_EQ(list->Cursor(), nullptr);
    EXPECT_EQ(list->Focus(), nullptr);
    EXPECT_EQ(list->Remove(P('a')), 0);
}

// A move swaps the element with its neighbour and returns 1; at the end of the list, or for an
// element not in it, the result is 0 and the order stays. The cursor ends on the element, or on
// the last one after a failed search, as with 'e'. The focus stays on a even when a itself moves.
TEST_F(ChildListTest, MoveEarlierAndLaterSwapNeighbours) {
    struct Case {
        bool earlier;
        char element;
        int result;
        const char* chain;
        char cursor;
    };
    const Case cases[] = {
        {true, 'b', 1, "bacd", 'b'},  {true, 'd', 1, "abdc", 'd'},  {true, 'a', 0, "abcd", 'a'},
        {false, 'a', 1, "bacd", 'a'}, {false, 'c', 1, "abdc", 'c'}, {false, 'd', 0, "abcd", 'd'},
        {true, 'e', 0, "abcd", 'd'},  {false, 'e', 0, "abcd", 'd'},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(t.earlier ? "earlier " : "later ") + t.element);
        Fill(4);
        const int result =
            t.earlier ? list->MoveEarlier(P(t.element)) : list->MoveLater(P(t.element));
        EXPECT_EQ(result, t.result);
        EXPECT_EQ(Chain(), t.chain);
        EXPECT_EQ(Name(list->Cursor()), t.cursor);
        EXPECT_EQ(Name(list->Focus()), 'a');
    }
}

// Children of a window: the list the window owns.
class WindowChildrenTest : public ToolkitTest {
protected:
    ProbeLog log;
};

TEST_F(WindowChildrenTest, ChildrenStayInCreationOrderAndTheFirstHasTheFocus) {
    toolkit::Window window(nullptr, 0, 0, 100, 100, nullptr);
    auto* a = new Probe(&window, "a", &log);
    auto* b = new Probe(&window, "b", &log);
    auto* c = new Probe(&window, "c", &log);
    const ChildList& children = window.Children();
    EXPECT_EQ(children.First(), a);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->next, c);
    EXPECT_EQ(children.Last(), c);
    EXPECT_EQ(window.GetFocusChild(), a);
    EXPECT_EQ(a->focusState, 0);  // a pointer only: nobody was told
    EXPECT_TRUE(log.empty());

    // Here 1 means that there was nothing to do: b is already a child, and later already gone. A
    // call that changes the list returns 0, the reverse of ChildList::Remove.
    EXPECT_EQ(window.AddChild(b), 1);
    EXPECT_EQ(window.RemoveChild(b), 0);
    EXPECT_EQ(window.RemoveChild(b), 1);
    EXPECT_EQ(window.AddChild(b), 0);
    EXPECT_EQ(children.Last(), b);
    delete b;
}

// A child deleted on its own unlinks itself from the living window. The focus pointer moves to b,
// but b's state stays 0 and the log holds no entry for it.
TEST_F(WindowChildrenTest, DeletingAChildUnlinksItAndPassesTheFocusOn) {
    toolkit::Window window(nullptr, 0, 0, 100, 100, nullptr);
    auto* a = new Probe(&window, "a", &log);
    auto* b = new Probe(&window, "b", &log);
    window.SetFocusChild(a);
    log.clear();
    delete a;
    EXPECT_EQ(window.Children().First(), b);
    EXPECT_EQ(b->prev, nullptr);
    EXPECT_EQ(window.GetFocusChild(), b);
    EXPECT_EQ(b->focusState, 0);
    EXPECT_EQ(log, (ProbeLog{"a:gone"}));
}

TEST_F(WindowChildrenTest, DestroyingAWindowDestroysItsSubtreeAfterLeavingItsParent) {
    toolkit::Window top(nullptr, 0, 0, 200, 200, nullptr);
    auto* before = new Probe(&top, "before", &log);
    auto* inner = new ProbeWindow(&top, "inner", &log);
    new Probe(inner, "x", &log);
    auto* deeper = new ProbeWindow(inner, "deeper", &log);
    new Probe(deeper, "y", &log);
    new Probe(inner, "z", &log);
    // The focus reaches x through inner, whose first child it is. The probe y is the first child
    // of deeper, but the focus never got that far, so no loss is expected for it.
    top.SetFocusChild(inner);
    log.clear();

    delete inner;

    // The window leaves its parent first, so its focused child still hears that the focus is
    // gone; then the children go, first to last, each window with its own subtree.
    const ProbeLog expected = {"inner:gone", "x:lost", "x:gone", "deeper:gone", "y:gone", "z:gone"};
    EXPECT_EQ(log, expected);
    // The removed window was the last child, so the focus falls back to the element before it.
    EXPECT_EQ(top.Children().First(), before);
    EXPECT_EQ(top.Children().Last(), before);
    EXPECT_EQ(top.GetFocusChild(), before);
}

}  // namespace
