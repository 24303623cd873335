#pragma once

#include <cstdint>

namespace toolkit {

class Window;

// The marker byte of a caption: the character after it is the hot key and is drawn
// underlined; the pair 0x7F '_' carries no hot key.
inline constexpr char kHotKeyMarker = '\x7f';

// flags bit 15: a matching hot key posts the command but does not move the focus here.
inline constexpr uint16_t kFlagHotKeyKeepsFocus = 0x8000;

// Styles of DrawCaption.
enum CaptionStyle : int {
    kCaptionLeft = 0,   // right-aligned, left of the control
    kCaptionAbove = 1,  // above the control
    kCaptionRight = 2,  // right of a square box as wide as the control is high
};

// The last id handed out; the next control takes this plus one, so the first gets 1.
extern int32_t nextControlId;
// Back to the start of the program, for tests.
void ResetControlIds();

// The base of everything the toolkit puts on the screen. A control has an absolute rectangle,
// the window that holds it, an id for the notifications it posts, a caption with a hot key and
// the three states the toolkit consults: active, disabled and the focus state.
//
// The fields are public because the whole toolkit reads and adjusts them: windows relink
// next/prev, frame windows and list boxes change parent and active.
// Nothing here redraws when a field changes; callers draw afterwards.
//
// Controls are created with new (std::nothrow): a null result is "no object", and because
// the constructor never ran, no id was taken. A control is deleted through its parent's
// destruction or by whoever created it, which unlinks it from the parent.
class Control {
public:
    // x and y are relative to the parent's top-left corner (not its client area). With a
    // parent the control is appended to the parent's children.
    Control(Window* parent, int x, int y, int width, int height, const char* caption);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Leaves the parent's children; nothing is redrawn.
    virtual ~Control();
    // Looks at the EventRecord once per pass of the event loop.
    virtual void HandleEvent() = 0;
    // Draws the control completely.
    virtual void Draw() = 0;
    virtual void Show();
    virtual void Hide();
    // Centred in the parent's outer rectangle, or on the screen without a parent.
    virtual void CentreHorizontally();
    virtual void CentreVertically();
    virtual void MoveBy(int dx, int dy);
    // Relative to the parent's top-left corner; absolute without a parent.
    virtual void MoveTo(int px, int py);
    // Hooks run by SetFocusState when the focus state changes.
    virtual void FocusGained();
    virtual void FocusLost();
    // The caption beside the control in one of the CaptionStyles, with the dotted focus
    // outline around it. Nothing without a caption.
    virtual void DrawCaption(int style);
    // The window this control is the face of, or null for a plain control.
    virtual Window* AsWindow();

    // Replaces the caption (not copied) and takes its hot key from the first marker.
    void SetCaption(const char* text);
    // The pending keystroke is this control's hot key, plain (letters in either case) or with
    // Alt (the scan code).
    bool MatchesHotKey() const;
    // The hot-key rule: on a match consumes the key, asks the parent for the focus (unless
    // kFlagHotKeyKeepsFocus or already focused) and posts Command with the id. Returns the
    // id, which is never 0, or 0 when the key is not this control's.
    int32_t CheckHotKey();
    // The EventRecord's mouse position lies inside the rectangle.
    bool ContainsMouse() const;
    // The mouse-focus rule: a button press inside asks the parent for the focus, a press
    // outside takes the focus away.
    void CheckMousePress();
    // Notifications of this pass about this control. Ids are compared by their low 16 bits,
    // which is all the EventRecord carries, so they keep working past 32767 controls.
    bool WasCommanded() const;
    bool WasRightClicked() const;
    bool WasDoubleClicked() const;
    // Runs FocusGained or FocusLost when the value changes (1 -> 2 counts as gaining).
    void SetFocusState(int value);
    void SetFocusStateQuietly(int value);
    // Disabling takes the focus away.
    void SetDisabled(int value);
    // SetDisabled and Draw, only when the disabled state really changes.
    static void SetDisabledAndRedraw(int value, Control& control);
    // CentreHorizontally, then CentreVertically, through the virtual slots.
    void Centre();

    // Absolute screen pixels; the rectangle covers x ... x + width - 1.
    int16_t x;
    int16_t y;
    int16_t width;
    int16_t height;
    // Borrowed: the window whose children include this control, null for none. The window
    // owns this control.
    Window* parent;
    // Siblings in the parent's ChildList; null at the ends and outside a list.
    Control* next;
    Control* prev;
    // Unique, from nextControlId; never reused.
    int32_t id;
    // Style bits; bit 15 kFlagHotKeyKeepsFocus, bit 12 for frame windows, the rest per class.
    uint16_t flags;
    // Borrowed, NUL-terminated, may be null: the creator keeps the text alive as long as the
    // control.
    const char* caption;
    // 1 while the control belongs to a shown window; input is handled only then.
    uint16_t active;
    // 1 = greyed: no focus, skipped by Tab, ignores input.
    uint16_t disabled;
    // 0 none, 1 keyboard focus, 2 focus captured by a held mouse button.
    uint16_t focusState;
    // From the caption as written, case kept; owners may store 13 (Enter) or 27 (Esc).
    uint8_t hotChar;
    // The Alt scan code of hotChar; owners may store any extended key's scan code.
    uint8_t hotScan;
};

}  // namespace toolkit
