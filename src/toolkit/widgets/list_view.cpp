/*
 * Lays out, scrolls, selects and searches the rows of a list. The rows are the view's children and
 * the focused child is the current one; a row gaining the focus updates selectedIndex. Positions,
 * input and drawing are limited to the rows from topIndex to bottomIndex, which scrollTo moves.
 * Items report their own creation and removal, and the renumbering after a removal waits for the
 * next HandleEvent.
 */
#include "toolkit/widgets/list_view.h"

#include <algorithm>
#include <cstring>

#include "platform/ascii.h"
#include "platform/keys.h"
#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/paint.h"
#include "toolkit/widgets/list_item.h"
#include "toolkit/widgets/scroll_bar.h"

namespace toolkit {

namespace {

using resources::ColorRole;

// The search modes.
constexpr int kMatchExact = 0;
constexpr int kMatchPrefix = 1;
constexpr int kMatchHotKey = 2;

// Every child of a view is one of its items.
ListItem* AsItem(Control* c) {
    return static_cast<ListItem*>(c);
}

const char* TextOf(const ListItem* item) {
    // The empty string lets the compare and search functions run on items without a text.
    return item->caption != nullptr ? item->caption : "";
}

// What an item's text gives for the searched text: 2 equal, 1 a match of the mode, 0 none.
int MatchOf(const char* itemText, const char* text, int mode) {
    if (mode == kMatchHotKey) {
        const char* marker = std::strchr(itemText, kHotKeyMarker);
        // Just the character after the first marker counts, compared without regard to case.
        return marker != nullptr && ascii::ToUpper(marker[1]) == ascii::ToUpper(text[0]) ? 1 : 0;
    }
    const size_t n = std::strlen(text);
    for (size_t i = 0; i < n; ++i) {
        // The NUL test comes first so that a shorter item text is not read past its end.
        if (itemText[i] == '\0' || ascii::ToUpper(itemText[i]) != ascii::ToUpper(text[i])) return 0;
    }
    // For the item "Open", "op" gives 1 as a prefix and 0 as an exact search; "open" gives 2 in
    // both.
    const int result = std::strlen(itemText) == n ? 2 : 1;
    return mode == kMatchPrefix || result == 2 ? result : 0;
}

}  // namespace

ListView::ListView(Window* parent, int x, int y, int width, int height, uint16_t flags,
                   ScrollBar* scrollBar)
    : Window(parent, x, y, width, height, nullptr),
      selectedIndex(0),
      topIndex(0),
      bottomIndex(0),
      rows(0),
      count(0),
      border((flags & kListThinBorder) ? 1 : 2),
      scrollBarShown(0),
      relayoutPending(0),
      lastUnfocused(nullptr),
      scrollBar(scrollBar) {
    this->flags = flags;
}

ListView::~ListView() {
    // Cleared first so that the removals reported by the items cause no drawing. The items must go
    // here, while the fields their destructors touch still exist.
    active = 0;
    Children().DeleteAll();
}

ListItem* ListView::currentItem() const {
    return AsItem(GetFocusChild());
}

void ListView::reset() {
    if (topIndex >= count) topIndex = 0;
    if (selectedIndex >= count) selectedIndex = 0;
    if (count == 0) return;
    // Whole rows only: height 100 with border 2 leaves 96 pixels, which is 5 rows of 19. In a
    // short list bottomIndex may lie past the last item.
    rows = static_cast<int16_t>((height - 2 * border) / Children().First()->height);
    bottomIndex = static_cast<int16_t>(topIndex + rows - 1);
    if (flags & (kListKeepHighlight | kListKeepHighlightToo)) return;
    for (Control* c = Children().First(); c != nullptr; c = c->next) c->SetFocusStateQuietly(0);
}

void ListView::updateScrollBar() {
    scrollBarShown = count > rows && count > 0 && scrollBar != nullptr ? 1 : 0;
    if (scrollBarShown) scrollBar->setRange(0, count - 1, rows);
}

void ListView::layout() {
    const int rowWidth = width - 2 * border - (scrollBarShown ? scrollBar->width : 0);
    int rowY = y + border;
    for (Control* c = Children().First(); c != nullptr; c = c->next) {
        const ListItem* item = AsItem(c);
        if (item->index < topIndex) continue;
        // Stopping here relies on the children being in index order. Rows outside the range keep
        // old coordinates, which is harmless as they neither draw nor get input.
        if (item->index > bottomIndex) break;
        c->x = static_cast<int16_t>(x + border);
        c->y = static_cast<int16_t>(rowY);
        c->width = static_cast<int16_t>(rowWidth);
        rowY += c->height;
    }
}

void ListView::redrawItems() {
    for (Control* c = Children().First(); c != nullptr; c = c->next) c->Draw();
    if (scrollBarShown) scrollBar->setPosition(topIndex);
}

void ListView::Show() {
    // The order matters: reset computes rows, the scroll bar's visibility depends on rows, and the
    // row width depends on the scroll bar.
    reset();
    updateScrollBar();
    layout();
    Window::Show();
}

void ListView::scrollTo(int t) {
    if (count == 0) return;
    // The lower limit is applied last: 3 items in 5 rows give an upper limit of -2, and the result
    // must be 0.
    t = std::max(std::min(t, count - rows), 0);
    if (t == topIndex) return;
    topIndex = static_cast<int16_t>(t);
    bottomIndex = static_cast<int16_t>(t + rows - 1);
    if (!active) return;
    layout();
    redrawItems();
}

int ListView::scrollIntoView(int i) {
    if (topIndex <= i && i <= bottomIndex) return 0;
    // Scrolls just far enough: with 5 rows showing 0 to 4, i = 7 makes row 3 the top. The result 1
    // tells ListItem::FocusGained that it need not draw the rows itself.
    scrollTo(i < topIndex ? i : i - rows + 1);
    return 1;
}

void ListView::selectByKey(int i) {
    if (count == 0) return;
    i = std::clamp(i, 0, count - 1);
    if (i == selectedIndex) return;
    ChildList& list = Children();
    // The old row must lose the focus first: it notes itself in lastUnfocused, and the new row
    // then redraws it.
    list.Focus()->SetFocusState(0);
    for (Control* c = list.First(); c != nullptr; c = c->next) {
        if (AsItem(c)->index == i) {
            list.SetFocus(c);
            break;
        }
    }
    list.Focus()->SetFocusState(1);
}

void ListView::SetFocusChild(Control* child) {
    if (child == nullptr || child->parent != this) return;
    ListItem* item = AsItem(child);
    // While the view is not shown, the selection is recorded without focus changes or drawing.
    if (!active) {
        SetFocusChildQuietly(item);
        scrollIntoView(item->index);
        selectedIndex = item->index;
        return;
    }
    if (focusState == 0 && parent != nullptr) parent->SetFocusChild(this);
    ChildList& list = Children();
    if (list.Focus() != item) list.Focus()->SetFocusState(0);
    list.SetFocus(item);
    item->SetFocusState(1);
}

void ListView::renumber() {
    int16_t i = 0;
    for (Control* c = Children().First(); c != nullptr; c = c->next) AsItem(c)->index = i++;
}

void ListView::itemAdded(ListItem* item) {
    const bool scrollBarWasShown = scrollBarShown != 0;
    ++count;
    if (flags & kListSorted) {
        // Equal texts keep their order of arrival.
        while (item->prev != nullptr && std::strcmp(TextOf(AsItem(item->prev)), TextOf(item)) > 0) {
            Children().MoveEarlier(item);
        }
        renumber();
    }
    // The row height is taken from the first item, so the number of rows cannot be computed
    // earlier.
    if (count == 1) reset();
    updateScrollBar();
    if (scrollBarShown) {
        scrollBar->setPosition(topIndex);
        scrollTo(scrollBar->position());
    }
    if (!active) return;
    item->Show();
    // If the bar was already shown, an unsorted new row lands below the rows shown and they stay
    // as they are. Otherwise the bar may have narrowed the rows, or sorting may have shifted them.
    if (!scrollBarWasShown || (flags & kListSorted)) {
        layout();
        redrawItems();
    }
    if (scrollBarShown) scrollBar->Draw();
}

void ListView::itemRemoved() {
    --count;
    updateScrollBar();
    // Avoids an empty last row: with 5 rows showing 3 to 7 of 8 items, a removal leaves 7 and the
    // top moves to 2.
    if (bottomIndex >= count) scrollTo(topIndex - 1);
    // The item is still among the children at this point, so renumbering now would count it.
    if (active) relayoutPending = 1;
}

void ListView::removeAll() {
    // The count falls through itemRemoved, called by the items' destructors.
    Children().DeleteAll();
}

void ListView::Draw() {
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    const int right = x + width - 1;
    const int bottom = y + height - 1;
    HideMouse();
    kit::SetFrameThickness(1, 1);
    kit::SetColour(scheme[disabled ? ColorRole::Control : ColorRole::ChildWindow]);
    // Filled before the rows are drawn; disabled rows paint no background and rely on this one.
    kit::FillRect(x + border, right - border - (scrollBarShown ? scrollBar->width : 0), y + border,
                  bottom - border);
    if (flags & kListThinBorder) {
        kit::SetColour(scheme[ColorRole::ControlShadowTwo]);
        kit::FrameRect(x, right, y, bottom);
    } else {
        paint::SunkenField(
            x, y, right, bottom,
            {scheme[ColorRole::ControlShadowOne], scheme[ColorRole::ControlHighlight]},
            {scheme[ColorRole::ControlShadowTwo], scheme[ColorRole::Control]});
    }
    redrawItems();
    if (scrollBarShown) scrollBar->Draw();
    ShowMouse();
}

void ListView::HandleEvent() {
    if (!active) return;
    // Done before the input is handled, so that rows are tested at their new places, and before
    // the disabled test, so that a disabled list is updated too.
    if (relayoutPending > 0) {
        renumber();
        layout();
        Draw();
        relayoutPending = 0;
    }
    if (disabled) return;
    CheckMousePress();
    if (focusState == 0) return;

    EventRecord& record = TheEventRecord();
    if (scrollBarShown) {
        scrollBar->HandleEvent();
        if (record.id == static_cast<uint16_t>(scrollBar->id)) {
            scrollBy(record.code);
            // The scroll bar's code has been used up; the record is left with the view's id and no
            // code.
            record.code = kCodeNone;
            record.id = static_cast<uint16_t>(id);
            return;
        }
    }

    // Copied because a row's handling can scroll the list; rows that come into view this way must
    // not get the same event.
    const int top = topIndex;
    const int bottom = bottomIndex;
    for (Control* c = Children().First(); c != nullptr; c = c->next) {
        const int i = AsItem(c)->index;
        if (top <= i && i <= bottom) c->HandleEvent();
    }
    // After a reset the current item has lost its highlight; it comes back with the focus.
    ListItem* current = currentItem();
    if (current != nullptr && current->focusState == 0) {
        current->SetFocusStateQuietly(1);
        current->Draw();
    }

    MoveFocusByArrows(0, 1);
    handleKeys();
}

void ListView::scrollBy(uint16_t code) {
    switch (code) {
        case kCodeScrollTo:
            // Scrolling moves the rows shown and leaves the selection alone; scrollTo limits steps
            // that go too far.
            scrollTo(scrollBar->position());
            break;
        case kCodePageUp:
            scrollTo(topIndex - rows);
            break;
        case kCodePageDown:
            scrollTo(topIndex + rows);
            break;
        case kCodeLineUp:
            scrollTo(topIndex - 1);
            break;
        case kCodeLineDown:
            scrollTo(topIndex + 1);
            break;
        default:
            break;
    }
}

void ListView::handleKeys() {
    const EventRecord& record = TheEventRecord();
    if (!record.keyReady || count == 0) return;
    switch (record.keyScan) {
        case keys::kScanHome:
            selectByKey(0);
            break;
        case keys::kScanEnd:
            selectByKey(count - 1);
            break;
        case keys::kScanPgDn:
            // The first press goes to the last row shown, the next a page further with one row of
            // overlap: with 5 rows showing 0 to 4, selection 1 goes to 4, then to 8. Page Up
            // mirrors this, and selectByKey limits the result.
            selectByKey(selectedIndex < bottomIndex ? bottomIndex : bottomIndex + rows - 1);
            break;
        case keys::kScanPgUp:
            selectByKey(selectedIndex > topIndex ? topIndex : topIndex - rows + 1);
            break;
        default:
            break;
    }
}

int ListView::search(ListItem* start, const char* text, int mode) {
    ChildList& list = Children();
    Control* c = start;
    // start must not be null. The search wraps from the last item to the first and ends after one
    // full round.
    do {
        const int result = MatchOf(TextOf(AsItem(c)), text, mode);
        if (result != 0) {
            SetFocusChild(c);
            return result;
        }
        c = c->next != nullptr ? c->next : list.First();
    } while (c != start);
    return 0;
}

int ListView::findByChar(int c, int hotKey) {
    ListItem* current = currentItem();
    if (c == 0 || current == nullptr) return 0;
    const char text[2] = {static_cast<char>(c), '\0'};
    // Starting after the current item lets a repeated character step through the matches: with
    // "Apple" current and "Avocado" next, 'a' selects "Avocado", then wraps back to "Apple". The
    // current item is tested last.
    Control* start = current->next != nullptr ? current->next : Children().First();
    return search(AsItem(start), text, hotKey ? kMatchHotKey : kMatchPrefix);
}

int ListView::findText(const char* text, int exact) {
    if (count == 0 || text == nullptr) return 0;
    // Starts at the first item whatever is selected, so the earliest match wins.
    return search(AsItem(Children().First()), text, exact ? kMatchExact : kMatchPrefix);
}

}  // namespace toolkit
