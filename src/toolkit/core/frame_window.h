#pragma once

#include <cstdint>

#include "toolkit/core/child_list.h"
#include "toolkit/core/window.h"

namespace toolkit {

// flags bit 12: the frame window cannot be dragged by its title bar.
inline constexpr uint16_t kFlagNoDrag = 0x1000;

// x, y, width, height in absolute pixels.
struct FrameRectangle {
    int16_t x;
    int16_t y;
    int16_t width;
    int16_t height;
};

// The toolkit's top-level window: a 3-D border, a title bar with the caption in the bold
// interface font, and a client area for the children. It can be dragged by its title bar,
// moves the focus among its children with Tab and Shift-Tab, and owns further frame windows
// (dialogs), which are served and drawn before it, the later above the earlier.
//
// An owned frame is not one of its owner's children: it lives in the owner's owned frames,
// has the owner as its parent and is destroyed with it. Showing an owned frame makes its
// owner inactive, which is how dialogs run modally; hiding it makes the owner active again
// and redraws what the dialog covered.
class FrameWindow : public Window {
public:
    // A parent must be a frame window (FatalError ERR108 otherwise); the new window becomes
    // one of its owned frames. flags are the window's own, see kFlagNoDrag. Hidden, with a
    // border of 4.
    FrameWindow(Window* parent, int x, int y, int width, int height, const char* caption,
                uint16_t flags);
    // The owned frames go first, then this window leaves its owner; ~Window does the rest.
    ~FrameWindow() override;
    // Only among the children: a frame window never asks its parent for the focus.
    void SetFocusChild(Control* child) override;
    // Background, border rings, title bar and children; not the owned frames.
    void Draw() override;
    // Open owned frames first; then, when active, the children, Tab and Shift-Tab; then the
    // drag by the title bar. While a drag is going on nothing else sees any event.
    void HandleEvent() override;
    // The owner becomes inactive; the window and its children are shown, drawn and focused.
    void Show() override;
    // The owner becomes active again and the screen under the window is redrawn.
    void Hide() override;
    // The top-level frame draws itself and then its open owned frames, recursively.
    void RedrawFromTop() override;
    // The "Dailog" colour.
    unsigned BackgroundColour() override;

    // w >= 0 becomes the border width; a negative w keeps it. Lays out the title bar and the
    // client area again.
    void SetBorderWidth(int w);
    // Sets active and redraws the title bar only.
    void SetTitleActive(int value);
    void DrawTitleBar();
    // Every open owned frame in list order, each followed by its own owned frames.
    void DrawOwnedFrames();

    // The frame whose title bar is being dragged, or null.
    static FrameWindow* Dragged();
    // Ends a drag in progress as a release at the pointer would.
    static void EndDragAtPointer();

    ChildList& OwnedFrames() { return ownedFrames_; }
    const ChildList& OwnedFrames() const { return ownedFrames_; }

    // Absolute; recomputed from the window's position whenever the title bar is drawn.
    FrameRectangle titleBar;
    int16_t borderWidth;
    // 1 while the title bar is being dragged.
    uint16_t dragging;

private:
    // The construction made sure that a parent is a frame window.
    FrameWindow* Owner() const;
    void ComputeTitleBar();
    bool InTitleBar(int mx, int my) const;
    void StartDrag(int mx, int my);
    void ContinueDrag(int mx, int my);
    void EndDrag();
    // Ends the drag and erases its outline, leaving the window where it is.
    void StopDragOutline();
    void XorDragOutline() const;

    // Owns the frame windows created with this one as parent.
    ChildList ownedFrames_;
    // The outline shown while dragging; the window's rectangle outside a drag.
    FrameRectangle dragRect_;
    int16_t lastDragX_;
    int16_t lastDragY_;
};

}  // namespace toolkit
