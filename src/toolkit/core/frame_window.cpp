/*
 * Draws a frame window, feeds it events and lets the user drag it by its title bar. Events arrive
 * through the shared event record: HandleEvent offers them to the owned frames, then to the
 * children, and last to the drag code. A drag moves only an exclusive-or outline; the window
 * itself moves once, when the button is released. Showing and hiding an owned frame switches its
 * owner's active state, which decides whether the owner's children and drag code see events.
 * Drawing and layout need the bold font's height, so a screen session must be running first.
 */
#include "toolkit/core/frame_window.h"

#include <cstring>

#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "resources/font_registry.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/paint.h"
#include "toolkit/core/screen_session.h"

namespace toolkit {

namespace {

using resources::ColorRole;

constexpr int kInitialBorder = 4;
// The title bar is this much higher than the bold font.
constexpr int kTitlePadding = 6;
constexpr int kTitleTextIndent = 3;
// Exclusive-or with white inverts every colour of the 16-colour palette.
constexpr unsigned kOutlineColour = 15;

// There is one pointer, so at most one frame is being dragged.
FrameWindow* draggedFrame = nullptr;

// Read from the live scheme at every call, so a changed colour shows at the next drawing.
unsigned Role(ColorRole role) {
    return resources::TheLiveScheme()[role];
}

// Keeps the span [v, v + size - 1] on the screen's [0, limit - 1].
int16_t Clamp(int v, int size, int limit) {
    // With size 100 and limit 640, v = 600 would end at 699 and becomes 540, whose last pixel is
    // 639; v = -5 becomes 0.
    if (v < 0) return 0;
    if (v + size - 1 >= limit) return static_cast<int16_t>(limit - size);
    return static_cast<int16_t>(v);
}

}  // namespace

FrameWindow::FrameWindow(Window* parent, int x, int y, int width, int height, const char* caption,
                         uint16_t flags)
    : Window(parent, x, y, width, height, caption),
      titleBar{0, 0, 0, 0},
      borderWidth(0),
      dragging(0),
      dragRect_{this->x, this->y, this->width, this->height},
      lastDragX_(0),
      lastDragY_(0) {
    // The parameter hides the member of the same name, hence this->.
    this->flags = flags;
    SetBorderWidth(kInitialBorder);
    if (parent == nullptr) return;
    auto* owner = dynamic_cast<FrameWindow*>(parent);
    if (owner == nullptr) FatalError(fatal::kNoChildList);
    // The Window constructor made this a child; an owned frame lives in the other list.
    owner->RemoveChild(this);
    // Moving the cursor to the end first turns the insertion into an append. List order is drawing
    // order, so the newest frame is painted over its older siblings.
    ChildList& owned = owner->ownedFrames_;
    owned.CursorLast();
    owned.InsertAfterCursor(this);
}

FrameWindow::~FrameWindow() {
    // Otherwise Dragged and EndDragAtPointer would reach a destroyed window.
    if (draggedFrame == this) draggedFrame = nullptr;
    // Each owned frame leaves this list as it goes.
    ownedFrames_.DeleteAll();
    // ~Window takes the window out of its parent's children and clears parent, so leaving the
    // owned frames has to happen here, while parent is still set.
    if (parent != nullptr) Owner()->ownedFrames_.Remove(this);
}

FrameWindow* FrameWindow::Owner() const {
    return static_cast<FrameWindow*>(parent);
}

void FrameWindow::SetFocusChild(Control* child) {
    // Goes past Window::SetFocusChild, which would ask the parent to focus this window; the owner
    // does not hold it among its children.
    Container::SetFocusChild(child);
}

void FrameWindow::Draw() {
    const int r = x + width - 1;
    const int b = y + height - 1;
    HideMouse();
    kit::SetFrameThickness(1, 1);
    kit::SetColour(BackgroundColour());
    kit::FillRect(x, r, y, b);
    // The two rings take two pixels whatever the border width. With the initial 4, two more pixels
    // of background remain between them and the title bar.
    if (borderWidth > 0) {
        paint::Bevel(x, y, r, b, {Role(ColorRole::Dialog), Role(ColorRole::DialogShadowTwo)},
                     {Role(ColorRole::DialogHighlight), Role(ColorRole::DialogShadowOne)});
    }
    DrawTitleBar();
    Window::Draw();
    ShowMouse();
}

void FrameWindow::HandleEvent() {
    EventRecord& record = TheEventRecord();
    if (!dragging) {
        // next is read after the handler returns, so a frame must not be destroyed by its own
        // handler.
        for (Control* f = ownedFrames_.First(); f != nullptr; f = f->next) {
            if (f->AsWindow()->open) f->HandleEvent();
        }
        // This return also skips the drag code below, so a frame made inactive by a dialog cannot
        // be dragged either.
        if (!active) return;
        // The focused child gets the first chance at the event. The pointer is kept, so even if a
        // handler moves the focus, that child is not served again in the loop.
        Control* focused = Children().Focus();
        if (focused != nullptr) focused->HandleEvent();
        for (Control* c = Children().First(); c != nullptr; c = c->next) {
            if (c != focused) c->HandleEvent();
        }
        // Tested after the children, so a child that clears the code keeps the key for itself.
        // Clearing it here stops an owner, which runs after its owned frames, from moving its own
        // focus too.
        if (record.code == kCodeTab) {
            FocusNextEnabled();
            record.code = kCodeNone;
        } else if (record.code == kCodeBackTab) {
            FocusPrevEnabled();
            record.code = kCodeNone;
        }
    }
    if (flags & kFlagNoDrag) return;
    switch (record.mouseState) {
        case kMouseLeftDown:
            if (!dragging && InTitleBar(record.mouseX, record.mouseY)) {
                StartDrag(record.mouseX, record.mouseY);
            }
            break;
        // A held button only continues a drag that began with a press in the title bar; sliding
        // into the bar with the button down starts nothing.
        case kMouseLeftHeld:
            if (dragging) ContinueDrag(record.mouseX, record.mouseY);
            break;
        case kMouseLeftUp:
            if (dragging) EndDrag();
            break;
        default:
            break;
    }
}

// The left column and the top row of the title bar do not start a drag.
bool FrameWindow::InTitleBar(int mx, int my) const {
    // For a title bar at x = 14 with width 192, columns 15 to 205 count as inside.
    return titleBar.x < mx && mx <= titleBar.x + titleBar.width - 1 && titleBar.y < my &&
           my <= titleBar.y + titleBar.height - 1;
}

FrameWindow* FrameWindow::Dragged() {
    return draggedFrame;
}

void FrameWindow::EndDragAtPointer() {
    if (draggedFrame == nullptr) return;
    const EventRecord& record = TheEventRecord();
    // Catches up with the pointer first, because EndDrag drops the window at the last outline
    // position.
    draggedFrame->ContinueDrag(record.mouseX, record.mouseY);
    draggedFrame->EndDrag();
}

void FrameWindow::StartDrag(int mx, int my) {
    dragging = 1;
    draggedFrame = this;
    lastDragX_ = static_cast<int16_t>(mx);
    lastDragY_ = static_cast<int16_t>(my);
    // The window may have moved since the rectangle was last set. From here until the drag stops,
    // the outline stays on the screen drawn exactly once; each step relies on that to erase it.
    dragRect_ = {x, y, width, height};
    XorDragOutline();
}

void FrameWindow::ContinueDrag(int mx, int my) {
    // The outline moves by the pointer's travel since the last event, so the pointer keeps its
    // grip on the title bar. With a 200 pixel wide frame at 430 on a 640 pixel screen, a move of
    // 20 to the right gives 450, which Clamp pulls back to 440. An unmoved pointer skips the
    // redraw and so avoids flicker.
    if (mx != lastDragX_ || my != lastDragY_) {
        XorDragOutline();
        dragRect_.x = Clamp(dragRect_.x + mx - lastDragX_, dragRect_.width, ScreenWidth());
        dragRect_.y = Clamp(dragRect_.y + my - lastDragY_, dragRect_.height, ScreenHeight());
        XorDragOutline();
    }
    lastDragX_ = static_cast<int16_t>(mx);
    lastDragY_ = static_cast<int16_t>(my);
}

void FrameWindow::EndDrag() {
    // The order matters: the outline is erased while the pixels under it are unchanged, Uncover
    // repaints the old place while x and y still name it, and only then does the window move and
    // draw itself. MoveBy takes the difference so that the children and the client area travel
    // along.
    StopDragOutline();
    Uncover();
    MoveBy(dragRect_.x - x, dragRect_.y - y);
    Draw();
}

void FrameWindow::StopDragOutline() {
    dragging = 0;
    draggedFrame = nullptr;
    XorDragOutline();
}

// Drawing the outline a second time erases it.
void FrameWindow::XorDragOutline() const {
    kit::SetColour(kOutlineColour);
    HideMouse();
    kit::XorFrameRect(dragRect_.x, dragRect_.x + dragRect_.width - 1, dragRect_.y,
                      dragRect_.y + dragRect_.height - 1);
    ShowMouse();
}

void FrameWindow::Show() {
    if (parent != nullptr) Owner()->SetTitleActive(0);
    // Sets active before Draw, which picks the title bar colours from it.
    Window::Show();
    Draw();
    SetFocusState(1);
}

void FrameWindow::Hide() {
    // A drag cut short leaves the window where it was.
    if (dragging) StopDragOutline();
    Window::Hide();
    // The owner becomes active before Uncover, so the repaint already uses its active title
    // colours. open is 0 by now, which keeps this window out of that repaint when the owner draws
    // its owned frames.
    if (parent != nullptr) Owner()->SetTitleActive(1);
    Uncover();
}

void FrameWindow::RedrawFromTop() {
    if (parent != nullptr) {
        // Starting at the topmost frame repaints the owners below this window as well as the
        // dialogs above them, in their stacking order.
        parent->RedrawFromTop();
        return;
    }
    Draw();
    DrawOwnedFrames();
}

unsigned FrameWindow::BackgroundColour() {
    return Role(ColorRole::Dialog);
}

void FrameWindow::SetBorderWidth(int w) {
    if (w >= 0) borderWidth = static_cast<int16_t>(w);
    // Must come first, since the client area is placed directly below the title bar and takes its
    // left edge and width.
    ComputeTitleBar();
    clientArea = {titleBar.x, static_cast<int16_t>(titleBar.y + titleBar.height), titleBar.width,
                  static_cast<int16_t>(height - titleBar.height - borderWidth)};
}

void FrameWindow::ComputeTitleBar() {
    // A window of width 200 at (10, 20) with border 4 and a bold font 14 high gets a title bar at
    // (14, 24), 192 wide and 20 high.
    titleBar = {static_cast<int16_t>(x + borderWidth), static_cast<int16_t>(y + borderWidth),
                static_cast<int16_t>(width - 2 * borderWidth),
                static_cast<int16_t>(BoldFontHeight() + kTitlePadding)};
}

void FrameWindow::SetTitleActive(int value) {
    // More than a colour: with active at 0, HandleEvent serves the open owned frames and then
    // stops.
    active = static_cast<uint16_t>(value);
    DrawTitleBar();
}

void FrameWindow::DrawTitleBar() {
    HideMouse();
    kit::SetColour(Role(active ? ColorRole::ActiveTitleBar : ColorRole::InactiveTitleBar));
    // Moving the window shifts the client area and the children but not titleBar, so it is brought
    // up to date here. InTitleBar tests against this result.
    ComputeTitleBar();
    const FrameRectangle& t = titleBar;
    kit::FillRect(t.x, t.x + t.width - 1, t.y, t.y + t.height - 1);
    kit::MoveTo(t.x + kTitleTextIndent, t.y + t.height / 2);
    kit::SetColour(Role(active ? ColorRole::ActiveTitleBarText : ColorRole::InactiveTitleBarText));
    SelectBoldFont();
    if (caption != nullptr) {
        resources::FontRegistry& fonts = resources::TheFontRegistry();
        fonts.SetTextJustify(-1, 0);
        fonts.DrawText(caption, static_cast<int>(std::strlen(caption)));
    }
    ShowMouse();
}

void FrameWindow::DrawOwnedFrames() {
    for (Control* f = ownedFrames_.First(); f != nullptr; f = f->next) {
        auto* frame = static_cast<FrameWindow*>(f);
        // Skips the frames owned by a closed frame along with it. Uncover uses this by setting
        // open to 0 for the length of a repaint.
        if (!frame->open) continue;
        frame->Draw();
        frame->DrawOwnedFrames();
    }
}

}  // namespace toolkit
