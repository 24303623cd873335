#include "toolkit/widgets/list_item.h"

#include <new>

#include "platform/keys.h"
#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "resources/font_registry.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/widgets/list_view.h"

namespace toolkit {

namespace {

using resources::ColorRole;

constexpr int kFirstColumnOffset = 5;
constexpr int kIconIndent = 18;
constexpr int kIconInsetX = 5;
constexpr int kIconInsetY = 2;

// One column of an item's text and where it goes.
struct Column {
    const char* text;
    int length;
    int offset;  // from the row's left edge; where the text ends when rightAligned
    bool rightAligned;
};

// Reads the column at p and moves p to the start of the next one, or to the terminating NUL.
// The first column starts at kFirstColumnOffset; the others at the offset their marker gives.
Column NextColumn(const uint8_t*& p, int offset, bool rightAligned) {
    const uint8_t* start = p;
    while (*p != 0 && *p != kColumnMarker) ++p;
    return {reinterpret_cast<const char*>(start), static_cast<int>(p - start), offset,
            rightAligned};
}

// After a column's end marker: the next column's offset and alignment. False when the text
// ends inside the header.
bool ReadColumnHeader(const uint8_t*& p, int& offset, bool& rightAligned) {
    ++p;  // the marker
    if (*p == 0) return false;
    offset = *p++;
    if (offset == 255) {
        if (*p == 0) return false;
        offset += *p++;
    }
    rightAligned = *p == kColumnMarker;
    if (rightAligned) ++p;
    return true;
}

// A disabled row has no background of its own (the field is unused then).
RowColours ColoursOf(const ListItem& item, const ListView& view) {
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    if (item.disabled) {
        return {scheme[ColorRole::ChildWindow], scheme[ColorRole::InputShadowOne]};
    }
    if (item.focusState != 0) {
        return {scheme[ColorRole::ChildWindowSelectedBackground],
                scheme[ColorRole::ChildWindowSelectedText]};
    }
    if (view.GetFocusChild() == &item && view.focusState == 0 &&
        (view.flags & kListInactiveSelection)) {
        return {scheme[ColorRole::ChildWindowInactiveSelectedBackground],
                scheme[ColorRole::ChildWindowInactiveSelectedText]};
    }
    return {
        scheme[ColorRole::ChildWindow],
        scheme[(item.flags & kItemDimText) ? ColorRole::ChildWindow : ColorRole::ChildWindowText]};
}

}  // namespace

ListItem::ListItem(ListView* view, const char* text, uint16_t itemFlags)
    : PressableControl(view, 0, 0, 0, kHeight, text), index(view->count) {
    flags = itemFlags;
    view->itemAdded(this);
}

ListItem::~ListItem() {
    ListView& view = View();
    if (view.lastUnfocused == this) view.lastUnfocused = nullptr;
    view.itemRemoved();
}

ListView& ListItem::View() const {
    return *static_cast<ListView*>(parent);
}

void ListItem::HandleEvent() {
    if (!active || disabled) return;
    EventRecord& record = TheEventRecord();
    CheckMousePress();
    if (focusState != 0 && ContainsMouse()) {
        if (record.mouseState == kMouseRightUp) {
            record.code = kCodeRightClick;
            record.id = static_cast<uint16_t>(id);
        } else if (record.mouseState == kMouseLeftUp) {
            postCommand();
        }
        if (record.doubleClick) record.doubleClickId = static_cast<uint16_t>(id);
    }
    // Enter both clicks and activates the item.
    if (focusState != 0 && record.keyChar == keys::kEnter) {
        postCommand();
        record.doubleClick = 1;
        record.doubleClickId = static_cast<uint16_t>(id);
        ConsumeKey();
    }
}

void ListItem::Draw() {
    const ListView& view = View();
    if (index < view.topIndex || index > view.bottomIndex || caption == nullptr) return;
    HideMouse();
    if (flags & kItemBold) {
        SelectBoldFont();
    } else {
        SelectRegularFont();
    }
    resources::TheFontRegistry().SetTextJustify(-1, 0);
    drawColumns(ColoursOf(*this, view));
    ShowMouse();
}

void ListItem::drawColumns(const RowColours& colours) {
    resources::FontRegistry& fonts = resources::TheFontRegistry();
    const int indent = (flags & kItemHasIcon) ? kIconIndent : 0;
    const int textY = (2 * y + height) / 2 + (disabled ? 1 : 0);
    const auto* p = reinterpret_cast<const uint8_t*>(caption);
    int offset = kFirstColumnOffset;
    bool rightAligned = false;
    bool first = true;
    for (;;) {
        Column column = NextColumn(p, offset + indent, rightAligned);
        if (column.length > 0) {
            if (column.rightAligned) column.offset -= fonts.textWidth(column.text, column.length);
            // Cut the column at the last whole character that fits inside the row.
            while (column.length > 0 &&
                   column.offset + fonts.textWidth(column.text, column.length) >= width) {
                --column.length;
            }
            if (column.length == 0) break;
        }
        if (first && !disabled) {
            kit::SetColour(colours.background);
            kit::FillRect(x, x + width - 1, y, y + height - 1);
            if (icon_) {
                icon_->MoveTo(x + kIconInsetX, y + kIconInsetY);
                icon_->Draw();
            }
        }
        first = false;
        if (column.length > 0) {
            kit::MoveTo(x + column.offset, textY);
            kit::SetColour(colours.text);
            fonts.DrawText(column.text, column.length);
        }
        if (*p == 0 || !ReadColumnHeader(p, offset, rightAligned)) break;
    }
}

void ListItem::FocusGained() {
    ListView& view = View();
    view.selectedIndex = index;
    // A click selects a row that is already shown; scrolling would move it from under the pointer.
    if (!IsButtonEvent() && view.scrollIntoView(index)) return;
    if (!active) return;
    if (view.lastUnfocused != nullptr) view.lastUnfocused->Draw();
    Draw();
}

void ListItem::FocusLost() {
    ListView& view = View();
    view.lastUnfocused = this;
    if (view.focusState == 0 && active) Draw();
}

void ListItem::setIcon(int number) {
    if (icon_) {
        icon_->icon = static_cast<uint8_t>(number);
        icon_->width = icon_->height = static_cast<int16_t>(IconWidth(number));
    } else {
        icon_.reset(new (std::nothrow)
                        IconControl(nullptr, x + kIconInsetX, y + kIconInsetY, number));
    }
    if (icon_) flags |= kItemHasIcon;
}

int ListItem::iconNumber() const {
    return icon_ ? icon_->icon : -1;
}

}  // namespace toolkit
