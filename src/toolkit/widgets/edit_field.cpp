/*
 * Implements a one-line text field: a fixed buffer edited at a caret, with a selection made by
 * mouse or by Shift and the caret keys. HandleEvent settles focus and mouse first, then applies
 * one key to the buffer, redraws and consumes the key it used. Drawing, mouse and key code share
 * caret, selStart, selEnd and anchor; equal selStart and selEnd mean no selection. The text does
 * not scroll, so its width in pixels limits it as well as maxLength.
 */
#include "toolkit/widgets/edit_field.h"

#include <cstring>
#include <new>
#include <string>

#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "resources/font_registry.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/fatal_error_texts.h"
#include "toolkit/core/paint.h"
#include "toolkit/core/screen_session.h"

namespace toolkit {

using resources::ColorRole;

namespace {

// The text starts this far right of the field's left edge.
constexpr int kTextInset = 6;
// Typing stops while the text leaves fewer pixels of the width free.
constexpr int kTypingMargin = 20;

bool IsCaretKey(uint8_t scan) {
    return scan == keys::kScanLeft || scan == keys::kScanRight || scan == keys::kScanHome ||
           scan == keys::kScanEnd || scan == keys::kScanCtrlLeft || scan == keys::kScanCtrlRight;
}

int Width(const char* text, int count) {
    return resources::TheFontRegistry().textWidth(text, count);
}

}  // namespace

EditField::EditField(Window* parent, int x, int y, int width, int maxLength, const char* caption)
    : PressableControl(parent, x, y, width, kHeight, caption),
      buffer(new (std::nothrow) char[static_cast<uint16_t>(maxLength) + 1]),
      caret(0),
      maxLength(static_cast<uint16_t>(maxLength)),
      selEnd(0),
      selStart(0),
      anchor(0),
      dragSelect(0),
      acceptKeys(1) {
    if (buffer == nullptr) FatalError(fatal::kEditFieldBuffer);
    buffer[0] = '\0';
}

EditField::~EditField() {
    delete[] buffer;
}

// Copies up to the terminator or a 0xFF byte, cut to maxLength and then to the pixels available:
// at width 100 a text of 94 pixels is shortened, one of 93 fits. Null gives an empty field. The
// caret goes to the end and nothing is redrawn.
void EditField::SetText(const char* text) {
    SelectRegularFont();
    int n = 0;
    if (text != nullptr) {
        while (text[n] != '\0' && static_cast<uint8_t>(text[n]) != 0xFF) ++n;
    }
    if (n > maxLength) n = maxLength;
    while (n > 0 && Width(text, n) + kTextInset >= width) --n;
    if (n > 0) std::memcpy(buffer, text, static_cast<size_t>(n));
    buffer[n] = '\0';
    caret = static_cast<int16_t>(n);
    selStart = selEnd = anchor = 0;
}

const char* EditField::GetText() const {
    return buffer;
}

// Counted anew each time, so edits to the buffer must carry the terminator along.
int EditField::TextLength() const {
    return static_cast<int>(std::strlen(buffer));
}

void EditField::Draw() {
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    const int w = width - 1;
    const int h = height - 1;
    const int r = x + w + ((flags & kEditFlagArrowFrame) ? kArrowFrameExtra : 0);
    HideMouse();
    kit::SetColour(scheme[disabled ? ColorRole::Control : ColorRole::ChildWindow]);
    kit::FillRect(x, x + w, y, y + h);

    paint::SunkenField(x, y, r, y + h,
                       {scheme[ColorRole::InputShadowOne], scheme[ColorRole::InputHighlight]},
                       {scheme[ColorRole::InputWindowShadowTwo], scheme[ColorRole::Control]});

    DrawCaption(kCaptionLeft);
    RedrawText();
    ShowMouse();
}

void EditField::RedrawText() {
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    resources::FontRegistry& fonts = resources::TheFontRegistry();
    const int tx = x + kTextInset;
    const int ty = y + height - 7;
    const int n = TextLength();
    const std::string stars((flags & kEditFlagHidden) ? static_cast<size_t>(n) : 0, '*');
    const char* shown = (flags & kEditFlagHidden) ? stars.c_str() : buffer;

    HideMouse();
    SelectRegularFont();
    fonts.SetTextJustify(-1, -1);
    kit::MoveTo(tx, ty);
    if (disabled) {
        kit::SetColour(scheme[ColorRole::InputShadowOne]);
        fonts.DrawText(shown, n);
    } else {
        const unsigned text = scheme[ColorRole::ChildWindowText];
        const unsigned back = scheme[ColorRole::ChildWindow];
        // Without a selection both are n, so the first call draws the whole text and the other two
        // draw nothing. With n 6 and selection 2 to 4, the three calls draw 2 characters each.
        const int from = selStart < selEnd ? selStart : n;
        const int to = selStart < selEnd ? selEnd : n;
        fonts.drawTextOpaque(shown, from, text, back, 3, 14);
        fonts.drawTextOpaque(shown + from, to - from, scheme[ColorRole::ChildWindowSelectedText],
                             scheme[ColorRole::ChildWindowSelectedBackground], 3, 14);
        fonts.drawTextOpaque(shown + to, n - to, text, back, 3, 14);
        kit::SetColour(back);
        // Clears what a longer text left behind, from where the pen stopped after the last call.
        kit::FillRect(kit::GetXPos(), x + width - 3, y + 2, y + height - 3);
        // Erases a caret at index 0, which stands one pixel left of the text, outside the area
        // repainted above.
        kit::MoveTo(tx - 1, ty + 2);
        kit::LineBy(0, -12);
        if (focusState != 0) {
            kit::SetColour(text);
            kit::MoveTo(tx + Width(shown, caret) - 1, ty + 2);
            kit::LineBy(0, -12);
        }
    }
    ShowMouse();
}

// Compares the pointer with the character boundaries on both sides of it. In five characters of 10
// pixels, 13 pixels in is 3 from boundary 1 and 7 from boundary 2, so the result is 1; at 17 it is
// 2. Hidden text is measured as the stars drawn for it.
int EditField::IndexAtPointer() const {
    const int n = TextLength();
    const std::string stars((flags & kEditFlagHidden) ? static_cast<size_t>(n) : 0, '*');
    const char* shown = (flags & kEditFlagHidden) ? stars.c_str() : buffer;
    const int px = TheEventRecord().mouseX;
    const int left = x + kTextInset;
    int previous = left;
    SelectRegularFont();
    for (int i = 0; i < n; ++i) {
        const int edge = left + Width(shown, i);
        if (edge > px) return (edge - px > px - previous && i > 0) ? i - 1 : i;
        previous = edge;
    }
    return n;
}

// The anchor stays put while the other end follows b: anchor 3 and b 5 select 3 to 5, and b back
// at 3 empties the selection. Unchanged ends cause no redraw while the mouse is held still.
void EditField::ExtendSelectionTo(int b) {
    if (b > anchor) {
        if (selEnd != b) {
            selEnd = static_cast<int16_t>(b);
            RedrawText();
        }
    } else if (b < anchor) {
        if (selStart != b) {
            selStart = static_cast<int16_t>(b);
            RedrawText();
        }
    } else if (selStart != selEnd) {
        selStart = selEnd = static_cast<int16_t>(b);
        RedrawText();
    }
}

// Checks the owner id so that the field does not take away an I-beam another control has set.
void EditField::ReleaseIBeam() const {
    if (GetMouseCursorKind() == kCursorIBeam && GetCursorOwnerId() == id) {
        SetMouseCursorKind(kCursorArrow, 0);
    }
}

void EditField::HandleEvent() {
    if (disabled || !active) return;
    EventRecord& record = TheEventRecord();
    // Taken before the hot key and the press below can give the focus, so that the rest can tell a
    // focusing event from a later one.
    const bool hadFocus = focusState != 0;
    if (focusState == 0) CheckHotKey();
    CheckMousePress();

    if (ContainsMouse()) {
        if (record.mouseState == kMouseLeftDown) {
            if (hadFocus) {
                caret = static_cast<int16_t>(IndexAtPointer());
                selStart = selEnd = anchor = caret;
                dragSelect = 1;
                RedrawText();
            }
            acceptKeys = 0;
        } else if (record.mouseState == kMouseLeftHeld) {
            if (dragSelect && focusState != 0) {
                caret = static_cast<int16_t>(IndexAtPointer());
                ExtendSelectionTo(caret);
            }
        } else if (focusState != 0 && record.mouseState == kMouseRightUp) {
            record.code = kCodeRightClick;
            record.id = static_cast<uint16_t>(id);
        }
        if (focusState != 0 && GetMouseCursorKind() == kCursorArrow) {
            SetMouseCursorKind(kCursorIBeam, id);
        }
    } else {
        ReleaseIBeam();
    }

    // The press that focuses the field does nothing else.
    if (!hadFocus) return;
    if (record.mouseState == kMouseLeftUp) {
        dragSelect = 1;
        acceptKeys = 1;
    }
    // Enter and Tab stay unconsumed, for whoever handles them after the field.
    if (record.keyChar == keys::kEnter || record.keyReady != 1 || record.keyChar == keys::kTab ||
        record.keyScan == keys::kScanTab || acceptKeys == 0) {
        return;
    }

    const uint8_t ch = record.keyChar;
    const uint8_t scan = record.keyScan;
    const bool shift = (record.shiftFlags & platform::kEitherShift) != 0;
    bool consumed = false;
    bool moved = false;
    int length = TextLength();

    if (shift && IsCaretKey(scan)) {
        // A new selection starts at the caret; an existing one keeps its anchor. After FocusGained
        // with 5 characters, Shift+Left gives caret 4 and selection 0 to 4.
        if (selStart == selEnd) anchor = selStart = selEnd = caret;
    } else if (selStart != selEnd) {
        // The selection is removed first and a typed character is then inserted at its start
        // further down. Delete ends with the removal, as the branch for the character after the
        // caret is skipped.
        if (ch >= keys::kSpace || scan == keys::kScanDelete) {
            std::memmove(buffer + selStart, buffer + selEnd,
                         static_cast<size_t>(length - selEnd) + 1);
            caret = selStart;
            consumed = true;
        }
        selStart = selEnd = 0;
        RedrawText();
    } else if (scan == keys::kScanDelete) {
        if (caret < length) {
            // The count includes the terminator: for "abcd" with caret 1, 3 bytes move and "acd"
            // remains.
            std::memmove(buffer + caret, buffer + caret + 1, static_cast<size_t>(length - caret));
            RedrawText();
        }
        consumed = true;
    }

    length = TextLength();
    // Measured after a selection was replaced, so that typing over it is not refused for the
    // width of text that is gone.
    SelectRegularFont();
    const int textWidth = Width(buffer, length);
    if (ch == keys::kBackspace) {
        if (caret > 0) {
            --caret;
            std::memmove(buffer + caret, buffer + caret + 1, static_cast<size_t>(length - caret));
            RedrawText();
        }
        consumed = true;
    } else if (scan == keys::kScanLeft) {
        if (caret > 0) {
            --caret;
            moved = true;
        }
        consumed = true;
    } else if (scan == keys::kScanRight) {
        if (caret < length) {
            ++caret;
            moved = true;
        }
        consumed = true;
    } else if (scan == keys::kScanHome || scan == keys::kScanEnd) {
        caret = static_cast<int16_t>(scan == keys::kScanHome ? 0 : length);
        moved = consumed = true;
    } else if (scan == keys::kScanCtrlLeft) {
        // Back over spaces, then to the start of the word before them: in "ab cd ef" caret 6
        // passes the space at 5 and stops at 3.
        if (caret > 0) {
            do {
                --caret;
            } while (caret > 0 && buffer[caret] == ' ');
        }
        while (caret > 0 && buffer[caret - 1] != ' ') --caret;
        moved = consumed = true;
    } else if (scan == keys::kScanCtrlRight) {
        while (caret < length && buffer[caret] != ' ') ++caret;
        while (caret < length && buffer[caret] == ' ') ++caret;
        moved = consumed = true;
    } else if (ch >= keys::kSpace && ch != 127) {
        // Room is needed in characters and in pixels: at width 100 typing works while the text is
        // under 80 pixels wide. A refused character is still consumed.
        if (length < maxLength && textWidth < width - kTypingMargin) {
            std::memmove(buffer + caret + 1, buffer + caret,
                         static_cast<size_t>(length - caret) + 1);
            buffer[caret] = static_cast<char>(ch);
            ++caret;
            RedrawText();
        }
        consumed = true;
    }

    if (moved) {
        if (shift) {
            ExtendSelectionTo(caret);
        } else {
            RedrawText();
        }
    }
    if (consumed) ConsumeKey();
}

// Selects the whole text with the caret at its end, so the first typed character replaces it.
void EditField::FocusGained() {
    acceptKeys = 1;
    selStart = 0;
    selEnd = caret = static_cast<int16_t>(TextLength());
    anchor = 0;
    dragSelect = 0;
    if (active) Draw();
}

void EditField::FocusLost() {
    selEnd = selStart = anchor = 0;
    dragSelect = 0;
    if (active) Draw();
    ReleaseIBeam();
}

void EditField::Hide() {
    Control::Hide();
    // HandleEvent returns at once for an inactive field, so the cursor has to be restored here.
    ReleaseIBeam();
}

}  // namespace toolkit
