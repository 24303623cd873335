#pragma once

#include <cstdint>
#include <memory>

#include "toolkit/widgets/icon_control.h"
#include "toolkit/widgets/pressable_control.h"

namespace toolkit {

class ListView;

// The two colours a row is drawn in.
struct RowColours {
    unsigned background;
    unsigned text;
};

// Item flags, in the item's own flags word.
inline constexpr uint16_t kItemBold = 0x0001;     // the bold interface font
inline constexpr uint16_t kItemHasIcon = 0x0002;  // set with an icon; columns move 18 right
inline constexpr uint16_t kItemDimText = 0x0004;  // plain rows in the Child Window colour

// Column markup in an item's text: 0xFF ends a column and is followed by the next column's x
// offset in one byte (255 adds the byte after it); a further 0xFF makes the column end at that
// x instead of starting there.
inline constexpr uint8_t kColumnMarker = 0xFF;

// One row of a list: a child of its ListView, which lays it out, numbers it and keeps the
// selection in its focus. The caption is the row's text (not copied). The row replaces the
// pressable handling: a press selects it, a release over it posts its Command, a double click
// or Enter activates it.
class ListItem : public PressableControl {
public:
    static constexpr int kHeight = 19;

    // Appended to view's items with the next index; the view is told at once.
    ListItem(ListView* view, const char* text, uint16_t itemFlags);
    // Tells the view before the item leaves its children; the icon goes with the item.
    ~ListItem() override;

    void HandleEvent() override;
    // Only while its index is among the rows shown, and only with a text.
    void Draw() override;
    // Makes the item the view's selection and scrolls it into view unless a mouse button
    // caused the change; then redraws the row that lost the focus and this one.
    void FocusGained() override;
    // Redraws at once only when the whole list lost the focus; otherwise the next item's
    // FocusGained redraws this row.
    void FocusLost() override;

    // Attaches the icon of a screen-session slot, or changes the attached one's slot.
    void setIcon(int number);
    // -1 without an icon.
    int iconNumber() const;

    // 0-based position in the list, kept by the view.
    int16_t index;

private:
    ListView& View() const;
    // The columns of the text; the background is filled before the first one that fits.
    void drawColumns(const RowColours& colours);

    // Owned; parentless, placed at the row's left end when the row is drawn.
    std::unique_ptr<IconControl> icon_;
};

}  // namespace toolkit
