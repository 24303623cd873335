/*
 * Keeps controls in a doubly linked list whose links, next and prev, sit in the controls
 * themselves, so a control can be in only one such list at a time. Two positions run through it:
 * the cursor, which walks, and the focus. Insertion and removal work at the cursor, and searches
 * such as Contains and Remove move it, so a walk in progress loses its place when they are called.
 */
#include "toolkit/core/child_list.h"

#include "toolkit/core/control.h"

namespace toolkit {

int ChildList::CursorFirst() {
    cursor_ = first_;
    return cursor_ != nullptr;
}

int ChildList::CursorLast() {
    cursor_ = last_;
    return cursor_ != nullptr;
}

int ChildList::CursorToFocus() {
    cursor_ = focus_;
    return cursor_ != nullptr;
}

int ChildList::CursorNext() {
    if (cursor_ == nullptr || cursor_ == last_) return 0;
    cursor_ = cursor_->next;
    return 1;
}

int ChildList::CursorPrev() {
    if (cursor_ == nullptr || cursor_ == first_) return 0;
    cursor_ = cursor_->prev;
    return 1;
}

Control* ChildList::CursorNextOf() const {
    return cursor_ ? cursor_->next : nullptr;
}
Control* ChildList::CursorPrevOf() const {
    return cursor_ ? cursor_->prev : nullptr;
}
Control* ChildList::FocusNextOf() const {
    return focus_ ? focus_->next : nullptr;
}
Control* ChildList::FocusPrevOf() const {
    return focus_ ? focus_->prev : nullptr;
}

void ChildList::FocusAtCursor() {
    if (!IsEmpty()) focus_ = cursor_;
}

// Searches with a pointer of its own and leaves the cursor alone; a control outside the list
// changes nothing.
int ChildList::SetFocus(Control* element) {
    for (Control* c = first_; c != nullptr; c = c->next) {
        if (c == element) {
            focus_ = element;
            return 1;
        }
    }
    return 0;
}

int ChildList::FocusNextWrap() {
    focus_ = (focus_ == nullptr || focus_ == last_) ? first_ : focus_->next;
    return focus_ != nullptr;
}

int ChildList::FocusPrevWrap() {
    focus_ = (focus_ == nullptr || focus_ == first_) ? last_ : focus_->prev;
    return focus_ != nullptr;
}

// Leaves the cursor on the element when found, else on the last one.
int ChildList::Contains(Control* element) {
    if (!CursorFirst()) return 0;
    do {
        if (cursor_ == element) return 1;
    } while (CursorNext());
    return 0;
}

// In a list that is not empty the cursor must stand on an element. It then moves to the new one,
// so repeated calls insert in order; the first control also gets the focus.
void ChildList::InsertAfterCursor(Control* element) {
    element->next = element->prev = nullptr;
    if (IsEmpty()) {
        first_ = last_ = focus_ = element;
    } else if (cursor_ == last_) {
        element->prev = last_;
        last_->next = element;
        last_ = element;
    } else {
        element->prev = cursor_;
        element->next = cursor_->next;
        cursor_->next->prev = element;
        cursor_->next = element;
    }
    cursor_ = element;
}

void ChildList::RemoveAtCursor() {
    Control* gone = cursor_;
    if (gone == nullptr) return;
    if (first_ == last_) {
        first_ = last_ = cursor_ = focus_ = nullptr;
    } else if (gone == first_) {
        // The focus moves on while gone is still linked, because FocusNextWrap reads its next.
        if (gone == focus_) {
            gone->SetFocusState(0);
            FocusNextWrap();
        }
        first_ = cursor_ = gone->next;
        first_->prev = nullptr;
    } else if (gone == last_) {
        // Backwards, as FocusNextWrap would jump from the last element to the first.
        if (gone == focus_) {
            gone->SetFocusState(0);
            FocusPrevWrap();
        }
        last_ = cursor_ = gone->prev;
        last_->next = nullptr;
    } else {
        if (gone == focus_) {
            gone->SetFocusState(0);
            FocusNextWrap();
        }
        gone->prev->next = gone->next;
        gone->next->prev = gone->prev;
        cursor_ = gone->next;
    }
    gone->next = gone->prev = nullptr;
}

int ChildList::Remove(Control* element) {
    if (!CursorFirst()) return 0;
    do {
        if (cursor_ == element) {
            RemoveAtCursor();
            return 1;
        }
    } while (CursorNext());
    return 0;
}

int ChildList::MoveEarlier(Control* element) {
    if (!Contains(element) || element->prev == nullptr) return 0;
    SwapWithNext(element->prev);
    return 1;
}

int ChildList::MoveLater(Control* element) {
    if (!Contains(element) || element->next == nullptr) return 0;
    SwapWithNext(element);
    return 1;
}

// element and its successor trade places. The cursor, left on the moving element by Contains,
// stays on it.
void ChildList::SwapWithNext(Control* element) {
    // All three neighbours are read before any link changes. In A B C D, swapping B gives A C B D;
    // at either end first_ or last_ is updated instead.
    Control* after = element->next;
    Control* before = element->prev;
    Control* beyond = after->next;

    (before ? before->next : first_) = after;
    after->prev = before;
    after->next = element;
    element->prev = after;
    element->next = beyond;
    (beyond ? beyond->prev : last_) = element;
}

// Nothing here moves first_ on, so the loop relies on the deletion of a control to take it out of
// the list.
void ChildList::DeleteAll() {
    while (!IsEmpty()) delete first_;
}

}  // namespace toolkit
