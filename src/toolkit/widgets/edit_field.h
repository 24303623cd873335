#pragma once

#include <cstdint>

#include "toolkit/widgets/pressable_control.h"

namespace toolkit {

// flags bit 0: the frame reaches 17 pixels further right, around a drop-down's arrow button.
inline constexpr uint16_t kEditFlagArrowFrame = 0x0001;
// flags bit 1: every character is shown as '*'.
inline constexpr uint16_t kEditFlagHidden = 0x0002;

// The one-line text input: a sunken box with a caret and a selection made with the mouse or
// with Shift and the cursor keys. Insertion is limited by a character count and by the box's
// pixel width. While the pointer is over the focused field the I-beam cursor is shown, owned
// by this field's id. The field never posts a command; Enter, Tab, Shift+Tab and Esc are left
// for other controls. `pressed` is not used.
class EditField : public PressableControl {
public:
    static constexpr int kHeight = 21;
    // Extra frame width right of the field with kEditFlagArrowFrame.
    static constexpr int kArrowFrameExtra = 17;

    // kHeight high, with the caption drawn as a label left of the field; empty text. An
    // allocation failure of the text buffer stops the program with "ERR111".
    EditField(Window* parent, int x, int y, int width, int maxLength, const char* caption);
    ~EditField() override;

    void HandleEvent() override;
    void Draw() override;
    // Also gives the arrow cursor back when this field owns the I-beam.
    void Hide() override;
    // Selects the whole text with the caret at its end; draws while active.
    void FocusGained() override;
    // Empties the selection, draws while active and gives back the I-beam.
    void FocusLost() override;

    // Copies at most maxLength characters of text (up to a NUL or 0xFF byte; null counts as
    // empty), shortened further until it leaves 6 pixels of the width free. The caret goes to
    // the end, the selection is emptied. Does not redraw.
    void SetText(const char* text);
    // The text in place, NUL-terminated; valid until the next change.
    const char* GetText() const;
    int TextLength() const;

    // Only the text part of the box, inside HideMouse and ShowMouse.
    void RedrawText();

    // Owned, maxLength + 1 bytes.
    char* buffer;
    int16_t caret;
    uint16_t maxLength;
    // Exclusive end; the selection is empty when selStart == selEnd.
    int16_t selEnd;
    int16_t selStart;
    // The fixed end of a selection being extended.
    int16_t anchor;
    // 1 when dragging with the left button may extend the selection.
    uint16_t dragSelect;
    // 0 while the left button is held after a press inside the field: keys are ignored.
    uint16_t acceptKeys;

private:
    // The index whose edge lies nearest the pointer x, measured on the shown string.
    int IndexAtPointer() const;
    void ExtendSelectionTo(int b);
    // Arrow cursor again, but only while the I-beam is still this field's.
    void ReleaseIBeam() const;
};

}  // namespace toolkit
