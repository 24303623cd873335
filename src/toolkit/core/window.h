#pragma once

#include <cstdint>

#include "toolkit/core/container.h"
#include "toolkit/core/control.h"

namespace toolkit {

// A window's client area, in absolute pixels.
struct ClientArea {
    int16_t left;
    int16_t top;
    int16_t width;
    int16_t height;
};

// A control that contains controls. The Control base is the window's face: it is what the
// parent's ChildList holds, it carries the rectangle, id, caption and flags, and AsWindow
// maps it back to the window. Every Control operation called on the face is the window's.
//
// A window owns its children: destroying it destroys its whole subtree, deepest first after
// the window has left its own parent. It passes each pass of the event loop to them, draws
// them, moves them with itself and keeps the keyboard focus among them. Coordinates stay
// absolute; only the constructor's and MoveTo's arguments are relative to the parent.
class Window : public Container, public Control {
public:
    // Inactive, not open and unfocused, with no children; clientArea is the rectangle.
    Window(Window* parent, int x, int y, int width, int height, const char* caption);
    ~Window() override;
    // Also asks the parent to focus this window first when it has no focus, so that a request
    // from deep inside focuses the whole chain up to the top-level window.
    void SetFocusChild(Control* child) override;
    // The children in list order; the window itself paints nothing.
    void Draw() override;
    // Only while active and enabled: the focused child, the other children in list order,
    // Up/Down among the children when the window has the focus, then its own hot key.
    void HandleEvent() override;
    // The centring and moving operations take the client area and every descendant along.
    void CentreHorizontally() override;
    void CentreVertically() override;
    void MoveBy(int dx, int dy) override;
    void MoveTo(int px, int py) override;
    // Activate (or deactivate) the window and its direct children and set (clear) open.
    void Show() override;
    void Hide() override;
    // Pass the focus state on to the focused child.
    void FocusGained() override;
    void FocusLost() override;
    // Redraws the window tree from the top-level window down.
    virtual void RedrawFromTop();
    // The colour behind the children's captions: the top-level window's, 0 at the top.
    virtual unsigned BackgroundColour();
    Window* AsWindow() override;

    Control* GetFocusChild() const { return Children().Focus(); }
    // No focus state is touched.
    void SetFocusChildQuietly(Control* child);
    // The focus state moves from the focused child to child without notifications.
    void MoveFocusQuietly(Control* child);

    // Focus moves among the children; the old focused child loses its focus state, the new
    // one gains it. Next and Prev wrap; with skipDisabled they pass over disabled children and
    // come back to where they started when no other child is enabled.
    void FocusFirst();
    void FocusLast();
    void FocusNext(int skipDisabled);
    void FocusPrev(int skipDisabled);
    void FocusNextEnabled() { FocusNext(1); }
    void FocusPrevEnabled() { FocusPrev(1); }
    // Down and Up in the EventRecord move the focus and are consumed. Without wrapAtEnds,
    // Down on the last child and Up on the first are swallowed without moving.
    void MoveFocusByArrows(int wrapAtEnds, int skipDisabled);

    // Redraws what lies under the window, clipped to its rectangle, with the window counted
    // as not open. Leaves the clipping region on the whole screen.
    void Uncover();
    // SetDisabled on every direct child and on the face.
    void SetAllDisabled(int value);

    int ClientLeft() const { return clientArea.left; }
    int ClientRight() const { return clientArea.left + clientArea.width - 1; }
    int ClientTop() const { return clientArea.top; }
    int ClientBottom() const { return clientArea.top + clientArea.height - 1; }
    // Left and top keep the opposite edge; right and bottom keep left and top.
    void SetClientLeft(int v);
    void SetClientRight(int v);
    void SetClientTop(int v);
    void SetClientBottom(int v);

    // 1 while shown; cleared for the moment of an Uncover.
    uint16_t open;
    // Where children are laid out; moves with the window. FrameWindow recomputes it from its
    // border and title bar.
    ClientArea clientArea;

private:
    // Moves the client area and every child by the offset the face has just moved.
    void ShiftContents(int dx, int dy);
};

}  // namespace toolkit
