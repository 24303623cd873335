#pragma once

#include "toolkit/menus/popup_window.h"

namespace toolkit {

class MenuItem;

// The menu that drops down below a title or opens to the right of a sub-menu line. Its
// parent is the owning MenuItem, its children are the line kinds of MenuItem, stacked in
// creation order. Opening sizes it to its lines, keeps it on the screen and gives it the
// focus with no line selected; Up and Down then move the selection, wrapping at the ends and
// stopping on disabled lines too.
class PopupMenu : public PopupWindow {
public:
    // Placed below the owner (to its right for a sub-menu line); closed.
    explicit PopupMenu(MenuItem* owner);

    // The lines, then Up and Down. While open it keeps what happens over it and the keys its
    // lines leave, so that neither reaches the controls beneath.
    void HandleEvent() override;
    // Opens the menu: lays out the lines, moves it back onto the screen when it would reach
    // past an edge (the shift is kept), draws it and takes the focus.
    void Show() override;

private:
    MenuItem* Owner() const;
    void LayOut();
    void KeepOnScreen();
};

}  // namespace toolkit
