/*
 * Lays a strip of menu titles along the top of the parent's client area and manages the focus and
 * arrow keys for them. Events go to the titles first; the bar then acts on what they left in the
 * shared event record. MenuMode is shared with the menu items: they set it when a menu opens, and
 * the bar clears it when it loses the focus.
 */
#include "toolkit/menus/menu_bar.h"

#include "platform/keys.h"
#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/screen_session.h"

namespace toolkit {

uint16_t MenuMode = 0;

MenuBar::MenuBar(Window* parent, uint16_t flags) : Window(parent, 0, 0, 0, 0, nullptr) {
    SelectRegularFont();
    height = static_cast<int16_t>(RegularFontHeight() + 4);
    this->flags |= flags;
    // Read before SetClientTop changes the area. With a client area at 10, 30 that is 300 wide and
    // a font height of 16, the bar is 299 by 20 and the client area then starts at 50, or at 52
    // when raised.
    x = static_cast<int16_t>(parent->ClientLeft());
    y = static_cast<int16_t>(parent->ClientTop() + ((this->flags & kMenuBarRaised) ? 2 : 0));
    width = static_cast<int16_t>(parent->ClientRight() - x);
    clientArea = {x, y, width, height};
    parent->SetClientTop(y + height);
}

MenuBar::~MenuBar() {
    // MenuMode is shared by all bars, so only a bar that has the focus resets it.
    if (focusState != 0) MenuMode = 0;
}

void MenuBar::Draw() {
    using resources::ColorRole;
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    const bool raised = (flags & kMenuBarRaised) != 0;
    HideMouse();
    kit::SetColour(scheme[ColorRole::Menu]);
    kit::FillRect(x, x + width, y, y + height);
    if (raised) {
        kit::SetColour(scheme[ColorRole::MenuHighlight]);
        kit::MoveTo(x - 1, y + height);
        kit::LineTo(x - 1, y - 1);
        kit::LineTo(x + width, y - 1);
    }
    kit::SetColour(scheme[ColorRole::MenuShadowInactiveText]);
    kit::MoveTo(x, y + height + 1);
    kit::LineTo(x + width, y + height + 1);
    // Continues from the end of the bottom line, so it must directly follow that LineTo.
    if (raised) kit::LineTo(x + width, y - 1);
    Window::Draw();
    ShowMouse();
}

void MenuBar::HandleEvent() {
    if (!active || disabled) return;
    EventRecord& record = TheEventRecord();
    // Without the focus, plain pointer movement does not reach the titles, so hovering selects
    // nothing.
    if (focusState == 0 && !IsButtonPress() && !record.keyReady) return;
    Window::HandleEvent();
    // A command posted by another control while the bar is not involved is not the menus'
    // business: moving the focus on would take it from the control that just acted.
    const bool involved = focusState != 0;
    // This clears focusState, which is why involved was saved beforehand.
    if ((IsButtonPress() && !ContainsMouse()) || record.code == kCodeCommand) SetFocusState(0);
    if (involved && record.code == kCodeCommand && parent != nullptr) parent->FocusNextEnabled();
    // An Esc that closes an open menu is consumed by its title, so it takes a second Esc to leave
    // the bar.
    if (focusState != 0 && MenuMode == 0 && record.keyChar == keys::kEsc) {
        ConsumeKey();
        record.code = kCodeTab;
    }
    if (focusState != 0 && (record.code == kCodeRight || record.code == kCodeLeft)) {
        const Control* title = GetFocusChild();
        // A title with no neighbours has equal links, and there is nowhere to move.
        if (title != nullptr && title->next != title->prev) {
            if (record.code == kCodeRight) {
                FocusNextEnabled();
            } else {
                FocusPrevEnabled();
            }
        }
        // Cleared even when nothing moved, so that the arrow does not act on another control.
        record.code = kCodeNone;
    }
}

void MenuBar::FocusLost() {
    MenuMode = 0;
    Window::FocusLost();
}

}  // namespace toolkit
