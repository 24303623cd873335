#pragma once

#include <cstdint>

#include "toolkit/core/window.h"

namespace toolkit {

class ArrowButton;
class EditField;
class ListBox;

// flags bit 0 of a DropDownList: list-only, the field takes no keys; a letter selects the
// next item starting with it and a click anywhere on the control opens the list.
inline constexpr uint16_t kDropDownListOnly = 0x0001;

// A one-line text field with a down arrow at its right end that drops a list box down under
// the field (or up above it near the bottom of the screen). Picking an item copies its text
// into the field and closes the list. The arrow's `pressed` is the mark that the list is open.
//
// In the combo style the field takes the keys; while the list is open, typing selects the
// first item that starts with the field's text.
class DropDownList : public Window {
public:
    static constexpr int kHeight = 21;

    // A kHeight high control with the caption to its left. list is borrowed: the caller
    // creates it without a parent and destroys it after this control; it may be null.
    // FatalError("ERR115") when the field cannot be created.
    DropDownList(Window* parent, int x, int y, int width, int maxLength, const char* caption,
                 uint16_t flags, ListBox* list);

    // Only asks the parent for the focus; the field stays the focused child.
    void SetFocusChild(Control* child) override;
    // The field and the arrow, then the caption. An open list drawn over is closed at the
    // next HandleEvent.
    void Draw() override;
    void HandleEvent() override;
    // The field gains the focus and the caption shows the mark.
    void FocusGained() override;
    // Closes an open list, then the field loses the focus and the caption its mark.
    void FocusLost() override;

    // The field's text; setText does not redraw.
    void setText(const char* text);
    const char* text() const;
    const char* fieldCaption() const;
    void setFieldCaption(const char* caption);

    bool isOpen() const;

    // Borrowed, may be null.
    ListBox* list;
    // Owned as children.
    ArrowButton* arrow;
    EditField* edit;

private:
    void DrawField();
    void openList();
    void closeList();
    // Takes the focus from the open list, then closes it.
    void dismissList();
    // The pass while the list is open; false when the pass ends there.
    bool handleOpenList();
    // List-only style: the next item starting with the key's character goes into the field.
    void selectByChar();

    bool listCovered_ = false;
};

}  // namespace toolkit
