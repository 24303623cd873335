#pragma once

namespace toolkit {

class Control;

// The children of a window in creation order, chained through the controls' own next and prev
// fields (not circular: first->prev and last->next are null). Besides the ends the list keeps
// an iteration cursor, which its operations and the callers that walk it share, and the
// window's focused child.
//
// Invariants: cursor and focus are null exactly when the list is empty. The list does not own
// its elements by itself; DeleteAll destroys them, and every element must then have as its
// parent the window that holds this list, because a control's destructor is what unlinks it.
//
// Operations that answer "did it work" return 1 or 0, as the toolkit's callers expect.
class ChildList {
public:
    ChildList() = default;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    // Cursor moves; 0 when there is nothing to move to. Next and Prev never wrap.
    int CursorFirst();
    int CursorLast();
    int CursorToFocus();
    int CursorNext();
    int CursorPrev();

    Control* First() const { return first_; }
    Control* Last() const { return last_; }
    Control* Cursor() const { return cursor_; }
    Control* Focus() const { return focus_; }
    Control* CursorNextOf() const;
    Control* CursorPrevOf() const;
    Control* FocusNextOf() const;
    Control* FocusPrevOf() const;

    // focus = cursor when the list is not empty.
    void FocusAtCursor();
    // 1 and focus = element when it is in the list; 0 and the focus unchanged otherwise.
    int SetFocus(Control* element);
    // One step with wrapping from one end to the other; 1 when there is a focused child.
    int FocusNextWrap();
    int FocusPrevWrap();

    // Leaves the cursor on element when found, on the last child when not.
    int Contains(Control* element);
    bool IsEmpty() const { return first_ == nullptr; }

    // Links element after the cursor and moves the cursor onto it. The focus changes only when
    // the list was empty.
    void InsertAfterCursor(Control* element);
    // Unlinks the child at the cursor. When it was the focused child it loses its focus state
    // and the focus pointer moves on to a neighbour, which is not notified.
    void RemoveAtCursor();
    // 1 when element was found and removed.
    int Remove(Control* element);
    // Swap element with its predecessor (or successor); 1 when it moved. The cursor ends on it.
    int MoveEarlier(Control* element);
    int MoveLater(Control* element);
    // Destroys every child, first to last.
    void DeleteAll();

private:
    void SwapWithNext(Control* element);

    Control* first_ = nullptr;
    Control* last_ = nullptr;
    Control* cursor_ = nullptr;
    Control* focus_ = nullptr;
};

}  // namespace toolkit
