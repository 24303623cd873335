/*
 * Implements one entry of a menu bar or pull-down menu, which either posts a command or opens the
 * menu that is its first child. An event goes to the open menu first, then to the entry's own
 * mouse, hot key and key handling, so the innermost menu gets the first chance to use it. Whoever
 * uses an event changes the shared event record to stop the outer levels from acting on it again.
 * MenuMode tells a newly selected title whether to open its menu at once.
 */
#include "toolkit/menus/menu_item.h"

#include <cstring>

#include "platform/keys.h"
#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "resources/font_registry.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/paint.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/menus/menu_bar.h"
#include "toolkit/menus/popup_menu.h"

namespace toolkit {

namespace {

using resources::ColorRole;

// Lines of a menu start their text further right than titles, leaving room for a check mark.
constexpr int kLineIndent = 10;

int CaptionLength(const char* caption) {
    return caption != nullptr ? static_cast<int>(std::strlen(caption)) : 0;
}

}  // namespace

// The entry sizes itself from its caption, so the base starts with an empty rectangle. A title
// with text 40 pixels wide becomes 52 wide, and the next title starts where it ends.
MenuItem::MenuItem(Window* parent, const char* caption, uint16_t kind)
    : Window(parent, 0, 0, 0, 0, caption), checked(0) {
    flags = kind;
    SelectRegularFont();
    const resources::FontRegistry& fonts = resources::TheFontRegistry();
    const int n = CaptionLength(caption);
    const int tw = fonts.textWidth(caption, n);
    const int th = fonts.textHeight(caption, n);
    if (IsLine()) {
        width = static_cast<int16_t>(tw + 36);
        height = static_cast<int16_t>(th + 6);
        // Inside a menu only the letter itself selects an entry, not Alt and the letter.
        hotScan = 0;
    } else if (IsTitle()) {
        width = static_cast<int16_t>(tw + 12);
        height = static_cast<int16_t>(th + 4);
        if (prev != nullptr) x = static_cast<int16_t>(prev->x + prev->width);
    }
    // Set again because the base took it from the empty rectangle.
    clientArea = {x, y, width, height};
}

PopupMenu* MenuItem::Menu() const {
    if ((flags & (kMenuItemBar | kMenuItemSubmenu)) == 0) return nullptr;
    // Gives null when there is no child yet or the first child is not a PopupMenu, so callers must
    // test it.
    return dynamic_cast<PopupMenu*>(Children().First());
}

void MenuItem::Draw() {
    if (!active) return;
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    resources::FontRegistry& fonts = resources::TheFontRegistry();
    const int m = IsLine() ? kLineIndent : 0;
    // The vertical middle of the entry: y 20 and height 20 give 30.
    const int cy = (2 * y + height) / 2;
    const int n = CaptionLength(caption);
    const unsigned background =
        scheme[focusState != 0 ? ColorRole::MenuSelectionBar : ColorRole::Menu];

    HideMouse();
    SelectRegularFont();
    fonts.SetTextJustify(-1, 0);
    kit::SetColour(background);
    kit::FillRect(x, x + width, y, y + height);
    if (disabled) {
        // The highlight copy, one pixel right and down, makes disabled text look engraved. It must
        // be drawn first so that the shadow text lies over it, and it is left out on the selection
        // bar.
        if (focusState == 0) {
            kit::MoveTo(x + m + 8, cy + 1);
            kit::SetColour(scheme[ColorRole::MenuHighlight]);
            fonts.DrawText(caption, n);
        }
        kit::MoveTo(x + m + 7, cy);
        kit::SetColour(scheme[ColorRole::MenuShadowInactiveText]);
    } else {
        kit::MoveTo(x + m + 7, cy);
        kit::SetColour(
            scheme[focusState != 0 ? ColorRole::MenuSelectionBarText : ColorRole::MenuText]);
    }
    fonts.DrawText(caption, n);
    if (checked) paint::CheckMark(x, y + 4, scheme[ColorRole::ControlShadowTwo]);
    // These two lines lie 4 and 5 pixels below the entry's own rectangle, so the space under it
    // must be kept free.
    if (flags & kMenuItemSeparator) {
        kit::SetColour(scheme[ColorRole::MenuShadowInactiveText]);
        kit::MoveTo(x, y + height + 4);
        kit::LineTo(x + width, y + height + 4);
        kit::SetColour(scheme[ColorRole::MenuHighlight]);
        kit::MoveTo(x, y + height + 5);
        kit::LineTo(x + width, y + height + 5);
    }
    // Redrawing the bar must not paint over the open menu.
    PopupMenu* menu = Menu();
    if (IsTitle() && menu != nullptr && menu->open) menu->Draw();
    ShowMouse();
}

void MenuItem::HandleEvent() {
    if (!active || disabled) return;
    PopupMenu* menu = Menu();
    // First, so that an open menu can use up the event before this entry looks at it.
    if (menu != nullptr && menu->open) menu->HandleEvent();
    if (TheEventRecord().mouseState != kMouseIdle) HandleMouse(menu);
    CheckHotKey();
    EventRecord& record = TheEventRecord();
    // Here the command comes from the hot key, since HandleMouse does not post for an entry with a
    // menu.
    if (menu != nullptr && WasCommanded()) {
        // An entry with a menu opens it instead of posting.
        record.code = kCodeNone;
        if (!menu->open) {
            menu->Show();
            MenuMode = 1;
        }
    }
    if (record.keyReady && focusState != 0) HandleKeys(menu);
}

void MenuItem::HandleMouse(PopupMenu* menu) {
    EventRecord& record = TheEventRecord();
    // Taken once at the start, before the focus changes and menu calls below.
    const bool press = IsButtonPress();
    if (ContainsMouse()) {
        if (record.mouseState == kMouseLeftDown) {
            if (focusState == 0) {
                // The parent, on gaining the focus, then focuses this entry, not the last one.
                if (parent->focusState == 0) parent->SetFocusChildQuietly(this);
                parent->SetFocusChild(this);
            }
            if (IsTitle() && menu != nullptr) {
                // A press on a title toggles its menu.
                if (menu->open) {
                    menu->Hide();
                    MenuMode = 0;
                } else {
                    menu->Show();
                    MenuMode = 1;
                }
            }
        } else if (record.mouseState == kMouseLeftUp) {
            // Commands are posted on release, so the button can be pressed on one entry and let go
            // on another.
            if (menu == nullptr) PostCommand();
        } else {
            // The selection follows the pointer.
            if (focusState == 0) parent->SetFocusChild(this);
            // A submenu opens as soon as the pointer is over it; a title only does so through
            // FocusGained while MenuMode is 1.
            if (IsSubmenu() && menu != nullptr && !menu->open) menu->Show();
        }
        // Marks the press as used, so that entries handled later do not react to it too.
        if (press) record.mouseState = kMouseIdle;
    } else if (focusState != 0 && menu != nullptr && press) {
        menu->Hide();
        MenuMode = 0;
    }
}

void MenuItem::HandleKeys(PopupMenu* menu) {
    EventRecord& record = TheEventRecord();
    if (record.keyChar == keys::kEsc && menu != nullptr && menu->open) {
        ConsumeKey();
        menu->Hide();
        // Closing a submenu leaves MenuMode alone, because the title's menu is still down.
        if (IsTitle()) MenuMode = 0;
    }
    if (IsTitle() && menu != nullptr && (record.code == kCodeDown || record.code == kCodeUp)) {
        ConsumeKey();
        MenuMode = 1;
        if (!menu->open) menu->Show();
        // The code is still Down or Up: the menu selects its first or last line.
        menu->HandleEvent();
    }
    if (IsSubmenu() && menu != nullptr) {
        // Left closes only this submenu. Clearing the code keeps the bar from also moving to the
        // previous title.
        if (record.code == kCodeLeft && menu->open) {
            menu->Hide();
            ConsumeKey();
            record.code = kCodeNone;
        } else if (record.code == kCodeRight && !menu->open) {
            menu->Show();
            // Right is turned into Down so that the newly opened submenu selects its first line.
            record.code = kCodeDown;
            menu->HandleEvent();
        }
    }
    if (record.keyChar == keys::kEnter) {
        // Enter opens the menu of an entry that has one and posts the command of one that does
        // not.
        if (menu != nullptr) {
            if (!menu->open) menu->Show();
            if (IsTitle()) MenuMode = 1;
        } else {
            PostCommand();
        }
        ConsumeKey();
    }
}

void MenuItem::PostCommand() {
    // The record has room for one command, so a later post in the same pass replaces this one.
    EventRecord& record = TheEventRecord();
    record.code = kCodeCommand;
    record.id = static_cast<uint16_t>(id);
}

void MenuItem::Show() {
    // The base version is not called: it would activate the child menu and mark this entry as
    // open.
    active = 1;
}

void MenuItem::FocusGained() {
    Draw();
    PopupMenu* menu = Menu();
    // Shown after Draw so that the menu is painted last. With MenuMode at 1, moving from one title
    // to the next closes the old menu and opens the new one.
    if (IsTitle() && !disabled && MenuMode == 1 && menu != nullptr) menu->Show();
}

void MenuItem::FocusLost() {
    PopupMenu* menu = Menu();
    // Hidden before Draw, which would paint a title's menu again if it were still open. MenuMode
    // stays as it is, so the next title can still open its menu.
    if (menu != nullptr) menu->Hide();
    Draw();
}

}  // namespace toolkit
