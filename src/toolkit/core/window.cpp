/*
 * Gives windows their shared behaviour: passing drawing, events, showing and moving on to the
 * children, and moving the focus among them. The child list holds both the order of the children
 * and which one has the focus; the focus methods change that and each child's own focus state
 * together, except where noted. Positions are absolute, so every move of a window has to be passed
 * on to its contents. Repainting what a window covered starts at the topmost parent.
 */
#include "toolkit/core/window.h"

#include "platform/kit.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/screen_session.h"

namespace toolkit {

// Starts closed, with the client area covering the whole window. It is copied from the members as
// Control stored them, not from the parameters.
Window::Window(Window* parent, int x, int y, int width, int height, const char* caption)
    : Control(parent, x, y, width, height, caption),
      open(0),
      clientArea{this->x, this->y, this->width, this->height} {}

// The face leaves the parent first, while the children are still there to lose the focus with
// it; then the subtree goes. ~Control finds no parent left to leave.
Window::~Window() {
    if (parent != nullptr) parent->RemoveChild(this);
    parent = nullptr;
    Children().DeleteAll();
}

void Window::SetFocusChild(Control* child) {
    // A window without the focus first claims it from its parent, so the windows above already
    // lead here when the child receives it.
    if (focusState == 0 && parent != nullptr) parent->SetFocusChild(this);
    Container::SetFocusChild(child);
}

void Window::Draw() {
    // In list order, so a later child is painted over an earlier one.
    for (Control* c = Children().First(); c != nullptr; c = c->next) c->Draw();
}

void Window::HandleEvent() {
    if (!active || disabled) return;
    Control* focused = Children().Focus();
    if (focused != nullptr) focused->HandleEvent();
    for (Control* c = Children().First(); c != nullptr; c = c->next) {
        if (c != focused) c->HandleEvent();
    }
    // After the children, so an inner window that used the arrow key has already cleared the code.
    // The arguments ask for wrapping at the ends and for stopping on disabled children too.
    if (focusState != 0) MoveFocusByArrows(1, 0);
    CheckHotKey();
}

void Window::CentreHorizontally() {
    // The shift is measured from the position before and after, so the contents follow whatever
    // Control decided. A window going from x = 10 to x = 60 shifts them by 50.
    const int before = x;
    Control::CentreHorizontally();
    ShiftContents(x - before, 0);
}

void Window::CentreVertically() {
    const int before = y;
    Control::CentreVertically();
    ShiftContents(0, y - before);
}

void Window::MoveBy(int dx, int dy) {
    Control::MoveBy(dx, dy);
    ShiftContents(dx, dy);
}

void Window::MoveTo(int px, int py) {
    const int beforeX = x;
    const int beforeY = y;
    Control::MoveTo(px, py);
    ShiftContents(x - beforeX, y - beforeY);
}

void Window::ShiftContents(int dx, int dy) {
    clientArea.left = static_cast<int16_t>(clientArea.left + dx);
    clientArea.top = static_cast<int16_t>(clientArea.top + dy);
    // A child that is itself a window passes the shift on to its own contents in turn.
    for (Control* c = Children().First(); c != nullptr; c = c->next) c->MoveBy(dx, dy);
}

void Window::Show() {
    active = 1;
    for (Control* c = Children().First(); c != nullptr; c = c->next) c->Show();
    // Nothing is painted here; drawing is left to the caller, as FrameWindow::Show does after
    // this.
    open = 1;
}

void Window::Hide() {
    active = 0;
    for (Control* c = Children().First(); c != nullptr; c = c->next) c->Hide();
    open = 0;
}

void Window::FocusGained() {
    // Relies on a non-empty list having a focused child, so only emptiness is tested. The focus
    // passes down to that child.
    if (!Children().IsEmpty()) Children().Focus()->SetFocusState(1);
}

void Window::FocusLost() {
    if (!Children().IsEmpty()) Children().Focus()->SetFocusState(0);
}

void Window::RedrawFromTop() {
    if (parent != nullptr) {
        parent->RedrawFromTop();
    } else {
        Draw();
    }
}

unsigned Window::BackgroundColour() {
    return parent ? parent->BackgroundColour() : 0;
}

Window* Window::AsWindow() {
    return this;
}

void Window::SetFocusChildQuietly(Control* child) {
    // Changes only which child the list names; the focus states of the old and the new child stay
    // as they are.
    Children().SetFocus(child);
}

void Window::MoveFocusQuietly(Control* child) {
    ChildList& list = Children();
    if (list.IsEmpty()) return;
    // The old child is reached through Focus(), so its state must be cleared before the list's
    // focus changes.
    list.Focus()->SetFocusStateQuietly(0);
    list.SetFocus(child);
    list.Focus()->SetFocusStateQuietly(1);
}

void Window::FocusFirst() {
    ChildList& list = Children();
    if (list.IsEmpty()) return;
    list.Focus()->SetFocusState(0);
    list.CursorFirst();
    list.FocusAtCursor();
    list.Focus()->SetFocusState(1);
}

void Window::FocusLast() {
    ChildList& list = Children();
    if (list.IsEmpty()) return;
    list.Focus()->SetFocusState(0);
    list.CursorLast();
    list.FocusAtCursor();
    list.Focus()->SetFocusState(1);
}

void Window::FocusNext(int skipDisabled) {
    ChildList& list = Children();
    if (list.IsEmpty()) return;
    Control* start = list.Focus();
    start->SetFocusState(0);
    // Takes one step, and further ones while the child reached is disabled. With A focused, B
    // disabled and C enabled, it passes B and stops on C. If all the others are disabled it comes
    // back to the start, which ends the loop and gives that child its focus state back.
    do {
        list.FocusNextWrap();
    } while (skipDisabled && list.Focus() != start && list.Focus()->disabled);
    list.Focus()->SetFocusState(1);
}

void Window::FocusPrev(int skipDisabled) {
    ChildList& list = Children();
    if (list.IsEmpty()) return;
    Control* start = list.Focus();
    start->SetFocusState(0);
    // The same walk backwards, with the same stop at the starting child.
    do {
        list.FocusPrevWrap();
    } while (skipDisabled && list.Focus() != start && list.Focus()->disabled);
    list.Focus()->SetFocusState(1);
}

void Window::MoveFocusByArrows(int wrapAtEnds, int skipDisabled) {
    ChildList& list = Children();
    if (list.IsEmpty()) return;
    EventRecord& record = TheEventRecord();
    const bool down = record.code == kCodeDown;
    const bool up = record.code == kCodeUp;
    if (!down && !up) return;
    // Cleared even if the focus then stays put at an end of the list, so an enclosing window does
    // not act on the same key.
    record.code = kCodeNone;
    Control* focused = list.Focus();
    if (!wrapAtEnds && (down ? focused == list.Last() : focused == list.First())) return;
    if (down) {
        // The list can name a child that does not currently hold the focus. The key then enters
        // the list instead of stepping through it: Down at the first child, Up at the last.
        if (focused->focusState == 0) {
            FocusFirst();
        } else {
            FocusNext(skipDisabled);
        }
    } else if (focused->focusState == 0) {
        FocusLast();
    } else {
        FocusPrev(skipDisabled);
    }
}

void Window::Uncover() {
    const uint16_t wasOpen = open;
    // Marking the window closed keeps it out of the owned frames drawn by RedrawFromTop, so what
    // lies beneath appears. The clip limits the repaint to its rectangle: x = 10 and width 200
    // give columns 10 to 209. open is put back afterwards because a drag uncovers a window that
    // stays shown.
    open = 0;
    kit::SetClip(x, x + width - 1, y, y + height - 1);
    RedrawFromTop();
    kit::SetClip(0, ScreenWidth() - 1, 0, ScreenHeight() - 1);
    open = wasOpen;
}

void Window::SetAllDisabled(int value) {
    for (Control* c = Children().First(); c != nullptr; c = c->next) c->SetDisabled(value);
    SetDisabled(value);
}

void Window::SetClientLeft(int v) {
    // Read before left changes, so that the right edge stays fixed. With left 10 and width 100 the
    // right edge is 109; moving left to 20 makes the width 90.
    const int right = ClientRight();
    clientArea.left = static_cast<int16_t>(v);
    clientArea.width = static_cast<int16_t>(right + 1 - v);
}

void Window::SetClientRight(int v) {
    // The left edge stays and the width follows; v is the last column inside.
    clientArea.width = static_cast<int16_t>(v + 1 - clientArea.left);
}

void Window::SetClientTop(int v) {
    // As with the left edge, the opposite side is saved first and the height makes up the
    // difference.
    const int bottom = ClientBottom();
    clientArea.top = static_cast<int16_t>(v);
    clientArea.height = static_cast<int16_t>(bottom + 1 - v);
}

void Window::SetClientBottom(int v) {
    clientArea.height = static_cast<int16_t>(v - clientArea.top + 1);
}

}  // namespace toolkit
