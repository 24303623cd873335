#pragma once

#include <cstdint>

#include "toolkit/core/window.h"
#include "toolkit/widgets/list_item.h"
#include "toolkit/widgets/list_view.h"
#include "toolkit/widgets/scroll_bar.h"

namespace toolkit {

// A framed, scrollable list of one-line items with one selected, its caption drawn above it.
// The box owns two children, the scroll bar at its right edge inside the border and the
// ListView over its whole rectangle, which holds the items; the box forwards the
// application's requests to the view. After each pass the application asks which item was
// clicked (commandedText), activated by a double click or Enter (activatedText) or
// right-clicked.
//
// A list box may have no parent: a drop-down list shows it over its window and is its owner,
// through which hiding the box repaints what lay beneath it.
class ListBox : public Window {
public:
    // flags are the list flags of list_view.h. FatalError("ERR114") when the view cannot be
    // created.
    ListBox(Window* parent, int x, int y, int width, int height, uint16_t flags,
            const char* caption);
    // The view (with the items), then the scroll bar.
    ~ListBox() override;

    // Only asks the parent to focus the list box; the view stays its focused child.
    void SetFocusChild(Control* child) override;
    // The view, then the caption above.
    void Draw() override;
    // The mouse-focus and hot-key rules, the view; a press taken by the focused list is
    // hidden from the controls after it.
    void HandleEvent() override;
    // Without a parent also repaints, through the owner, what the box covered.
    void Hide() override;
    // The caption with (or without) its focus marks, and the view gains (loses) the focus.
    void FocusGained() override;
    void FocusLost() override;

    // A new last item (or sorted into place); text is not copied and must outlive the item.
    // Null when the item cannot be created.
    ListItem* addItem(const char* text, uint16_t itemFlags = 0);
    // Selects the item n steps from the first, stopping at the last.
    void selectIndex(int n);
    // The current item's index, 0 without items.
    int selectedIndex() const;
    // The current item's text, null without items.
    const char* selectedText() const;
    // The text of the item clicked or given Enter in this pass, else null.
    const char* commandedText() const;
    bool wasItemCommanded() const;
    // The text of the item double-clicked or given Enter in this pass, else null.
    const char* activatedText() const;
    bool wasItemActivated() const;
    // An item was right-clicked in this pass.
    bool wasItemRightClicked() const;
    // The searches of ListView.
    int findByChar(int c, int hotKey);
    int findText(const char* text, int exact);
    void removeAll();
    // The box and the view become w wide; the scroll bar moves to the new right edge.
    void setWidth(int w);
    void setOwner(Control* control);

    // Owned as children of the box; kept here to reach them. The scroll bar may be null.
    ScrollBar* scrollBar;
    // Borrowed: the control that pops this list up, or null.
    Control* owner;
    ListView* view;

private:
    // The first item for which the notification test holds in this pass, or null.
    const Control* itemWhere(bool (Control::*notified)() const) const;
};

}  // namespace toolkit
