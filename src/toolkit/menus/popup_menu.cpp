#include "toolkit/menus/popup_menu.h"

#include <algorithm>

#include "platform/keys.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/menus/menu_item.h"

namespace toolkit {

namespace {

// The frame around the lines: 2 pixels left and right, 1 above and 3 below in all.
constexpr int kFrameWidth = 4;
constexpr int kFrameHeight = 4;
constexpr int kSeparatorGap = 9;

}  // namespace

PopupMenu::PopupMenu(MenuItem* owner) : PopupWindow(owner, 0, 0, 0, 0, nullptr) {
    if (owner->flags & kMenuItemSubmenu) {
        x = static_cast<int16_t>(owner->x + owner->width);
        y = owner->y;
    } else {
        x = owner->x;
        y = static_cast<int16_t>(owner->y + owner->height + 1);
    }
    clientArea = {x, y, width, height};
}

MenuItem* PopupMenu::Owner() const {
    return static_cast<MenuItem*>(parent);
}

void PopupMenu::HandleEvent() {
    if (!active || disabled) return;
    for (Control* c = Children().First(); c != nullptr; c = c->next) c->HandleEvent();
    if (focusState != 0) MoveFocusByArrows(1, 0);
    EventRecord& record = TheEventRecord();
    // A click on a disabled line or a separator is still a click into the open menu: it must
    // neither close the menu nor reach the controls beneath.
    if (IsButtonEvent() && ContainsMouse()) record.mouseState = kMouseIdle;
    // Neither do Enter on a disabled line nor a letter no line takes; Esc and the extended
    // keys are left for the owner and the bar.
    if (record.keyReady && (record.keyChar == keys::kEnter || record.keyChar >= keys::kSpace))
        ConsumeKey();
}

void PopupMenu::Show() {
    MenuItem* owner = Owner();
    if (owner->flags & kMenuItemSubmenu) {
        x = static_cast<int16_t>(owner->x + owner->width);
        y = owner->y;
    }
    LayOut();
    KeepOnScreen();
    for (Control* c = Children().First(); c != nullptr; c = c->next) {
        c->width = static_cast<int16_t>(width - kFrameWidth);
        c->Show();
    }
    disabled = 0;
    active = 1;
    Draw();
    open = 1;
    SetFocusStateQuietly(1);
}

// No line is selected when the menu opens.
void PopupMenu::LayOut() {
    width = 0;
    height = 0;
    ChildList& lines = Children();
    if (!lines.IsEmpty()) SetFocusChildQuietly(lines.First());
    const Control* previous = nullptr;
    for (Control* c = lines.First(); c != nullptr; c = c->next) {
        c->SetFocusStateQuietly(0);
        if (previous == nullptr) {
            c->y = static_cast<int16_t>(y + 1);
        } else {
            const bool groove = (previous->flags & kMenuItemSeparator) != 0;
            c->y =
                static_cast<int16_t>(previous->y + previous->height + (groove ? kSeparatorGap : 0));
            if (groove) height = static_cast<int16_t>(height + kSeparatorGap);
        }
        height = static_cast<int16_t>(height + c->height);
        width = static_cast<int16_t>(std::max<int>(width, c->width + kFrameWidth));
        c->x = static_cast<int16_t>(x + 2);
        previous = c;
    }
    height = static_cast<int16_t>(height + kFrameHeight);
    clientArea = {x, y, width, height};
}

// The shifted place stays: a menu moved once opens there again.
void PopupMenu::KeepOnScreen() {
    const int nx = x + width > ScreenWidth() ? x - width : x;
    const int ny = y + height > ScreenHeight() ? y - height : y;
    if (nx != x || ny != y) MoveBy(nx - x, ny - y);
}

}  // namespace toolkit
