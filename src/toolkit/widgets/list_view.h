#pragma once

#include <cstdint>

#include "toolkit/core/window.h"

namespace toolkit {

class ListItem;
class ScrollBar;

// List flags, given to the ListBox and stored in both its and its view's flags.
inline constexpr uint16_t kListKeepHighlight = 0x0001;      // reset leaves the items' focus
inline constexpr uint16_t kListThinBorder = 0x0002;         // 1-pixel outline, border 1
inline constexpr uint16_t kListInactiveSelection = 0x0004;  // unfocused list marks its item
inline constexpr uint16_t kListSorted = 0x0008;             // new items go to their byte order
inline constexpr uint16_t kListKeepHighlightToo = 0x0010;   // the same as kListKeepHighlight

// The inside of a list box: a window over the whole box whose children are the ListItems, in
// display order. It lays out the rows that fit from topIndex on, draws the frame and the
// background, and keeps the selection: its focused child is the current item. Scrolling
// moves the rows' positions; rows outside topIndex .. bottomIndex keep stale ones and are
// neither drawn nor given events.
class ListView : public Window {
public:
    // scrollBar is the list box's (may be null); the view only borrows it.
    ListView(Window* parent, int x, int y, int width, int height, uint16_t flags,
             ScrollBar* scrollBar);
    // The items go while the view is whole, and nothing is drawn meanwhile.
    ~ListView() override;

    // Selecting an item. Shown: the list takes the focus in its window first, then the item
    // becomes current and gains the focus. Hidden: the item becomes current quietly and is
    // scrolled into view.
    void SetFocusChild(Control* child) override;
    // Background, border, rows and scroll bar.
    void Draw() override;
    // A pending relayout; then, with the focus, the scroll bar, the rows shown, Up and Down,
    // Home, End, PgUp and PgDn.
    void HandleEvent() override;
    // Reset, scroll-bar need and layout, then the view and its items become active.
    void Show() override;

    // Clamps topIndex and selectedIndex, counts the rows that fit and, unless the list keeps
    // its highlight, clears every item's focus state quietly.
    void reset();
    // The scroll bar is shown while there are more items than rows; its range follows.
    void updateScrollBar();
    // Positions the rows topIndex .. bottomIndex.
    void layout();
    // Every item draws itself (those not shown draw nothing); the thumb follows topIndex.
    void redrawItems();
    // t becomes the top row, clamped so that the last page is full.
    void scrollTo(int t);
    // 1 when the view had to scroll to show item i.
    int scrollIntoView(int i);
    // Moves the selection to index i (clamped), as the keys do.
    void selectByKey(int i);

    // Called by the item constructor; the new item is the last child.
    void itemAdded(ListItem* item);
    // Called by the item destructor while the item is still a child.
    void itemRemoved();
    void removeAll();

    // The incremental search from the item after the current one: mode 2 (hotKey) matches
    // the character after an item's 0x7F marker, mode 1 the first character. 0 without a
    // match, else the item found is selected.
    int findByChar(int c, int hotKey);
    // The search from the first item for an item starting with text (exact 0) or equal to
    // it (exact 1), ignoring case. 0 without a match; 2 for an equal text, 1 for a prefix.
    int findText(const char* text, int exact);

    // The current item, null without items.
    ListItem* currentItem() const;

    // Index of the item that last gained the focus.
    int16_t selectedIndex;
    int16_t topIndex;
    // topIndex + rows - 1.
    int16_t bottomIndex;
    // Whole rows that fit inside the border.
    int16_t rows;
    int16_t count;
    // 1 with kListThinBorder, else 2.
    int16_t border;
    // 1 while count > rows and there is a scroll bar.
    uint16_t scrollBarShown;
    // Set when an item was removed from a shown list; the next event renumbers and redraws.
    uint16_t relayoutPending;
    // Borrowed: the item that most recently lost the focus; cleared when it is destroyed.
    ListItem* lastUnfocused;
    // Borrowed from the owning list box, whose child it is.
    ScrollBar* scrollBar;

private:
    // Walks the items cyclically from start, selecting and returning the first match's
    // result; 0 when no item matches.
    int search(ListItem* start, const char* text, int mode);
    void renumber();
    void scrollBy(uint16_t code);
    void handleKeys();
};

}  // namespace toolkit
