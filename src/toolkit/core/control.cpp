/*
 * Supplies the base behaviour of controls: geometry, caption, hot key, mouse test and focus state.
 * Construction and destruction link a control into its parent and out again. The input checks read
 * the shared EventRecord; when a key or press belongs to the control they call the parent's
 * SetFocusChild, which in Container comes back through SetFocusState and so runs the focus hooks.
 * Commands are posted into that same record, where WasCommanded finds them later in the pass.
 */
#include "toolkit/core/control.h"

#include <cstring>

#include "platform/ascii.h"
#include "platform/keys.h"
#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "resources/font_registry.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/paint.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/core/window.h"

namespace toolkit {

int32_t nextControlId = 0;

void ResetControlIds() {
    nextControlId = 0;
}

namespace {

// The same 16 bits that a notification carries in EventRecord.id.
uint16_t LowBits(int32_t id) {
    // Ids 65536 apart become equal here: 65541 is stored and compared as 5.
    return static_cast<uint16_t>(id);
}

// Where DrawCaption puts the caption box and its text, by style.
struct CaptionLayout {
    int left, right, top, bottom;  // the box that is filled and outlined
    int anchorX, anchorY;          // the graphics cursor for the text
    int xjust;                     // SetTextJustify's x; y is always 0 (centred)
};

// Works in absolute pixels. With x = 100, y = 50, height = 20 and tw = 40, the left style fills 55
// to 95 by 53 to 68 and anchors the text's right end at 95, 60.
CaptionLayout LayOutCaption(const Control& c, int style, int tw, int th) {
    switch (style) {
        case kCaptionLeft:
            return {.left = c.x - 5 - tw,
                    .right = c.x - 5,
                    .top = c.y + 3,
                    .bottom = c.y + c.height - 2,
                    .anchorX = c.x - 5,
                    .anchorY = (2 * c.y + c.height) / 2,
                    .xjust = 1};
        case kCaptionAbove:
            // With y = 50 and th = 8 the box runs from 38 to 48 and anchorY is 38 + 11 / 2 = 43,
            // its middle.
            return {.left = c.x + 2,
                    .right = c.x + tw + 4,
                    .top = c.y - th - 4,
                    .bottom = c.y - 2,
                    .anchorX = c.x + 4,
                    .anchorY = c.y - th - 4 + (th + 3) / 2,
                    .xjust = -1};
        default:
            // Measured from a square box as wide as the control is high.
            return {.left = c.x + c.height + 5,
                    .right = c.x + c.height + tw + 7,
                    .top = c.y,
                    .bottom = c.y + c.height - 1,
                    .anchorX = c.x + c.height + 7,
                    .anchorY = (2 * c.y + c.height - 2) / 2,
                    .xjust = -1};
    }
}

}  // namespace

// The parameters hide the fields of the same name, hence this-> in the body. A child given 10, 20
// in a parent at 100, 50 ends up at 110, 70; the offset is added once, and from then on x and y
// are absolute.
Control::Control(Window* parent, int x, int y, int width, int height, const char* caption)
    : x(static_cast<int16_t>(x)),
      y(static_cast<int16_t>(y)),
      width(static_cast<int16_t>(width)),
      height(static_cast<int16_t>(height)),
      parent(parent),
      next(nullptr),
      prev(nullptr),
      id(++nextControlId),
      flags(0),
      caption(nullptr),
      active(0),
      disabled(0),
      focusState(0),
      hotChar(0),
      hotScan(0) {
    SetCaption(caption);
    if (parent != nullptr) {
        this->x = static_cast<int16_t>(this->x + parent->x);
        this->y = static_cast<int16_t>(this->y + parent->y);
        parent->AddChild(this);
    }
}

Control::~Control() {
    // The derived part is already destroyed, so a focus hook run during the unlinking would be
    // Control's own empty one.
    if (parent != nullptr) parent->RemoveChild(this);
}

void Control::Show() {
    active = 1;
}

void Control::Hide() {
    active = 0;
}

// A width of 50 in a parent 200 wide at x = 100 gives 150 / 2 + 100 = 175. A control wider than
// its surroundings gets a negative offset and sticks out on both sides.
void Control::CentreHorizontally() {
    const int outer = parent ? parent->width : ScreenWidth();
    const int origin = parent ? parent->x : 0;
    x = static_cast<int16_t>((outer - width) / 2 + origin);
}

void Control::CentreVertically() {
    const int outer = parent ? parent->height : ScreenHeight();
    const int origin = parent ? parent->y : 0;
    y = static_cast<int16_t>((outer - height) / 2 + origin);
}

void Control::MoveBy(int dx, int dy) {
    x = static_cast<int16_t>(x + dx);
    y = static_cast<int16_t>(y + dy);
}

void Control::MoveTo(int px, int py) {
    x = static_cast<int16_t>(parent ? px + parent->x : px);
    y = static_cast<int16_t>(parent ? py + parent->y : py);
}

void Control::FocusGained() {}

void Control::FocusLost() {}

void Control::DrawCaption(int style) {
    // Leaves before HideMouse, so the pointer's counter stays balanced.
    if (caption == nullptr) return;
    resources::FontRegistry& fonts = resources::TheFontRegistry();
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    const int n = static_cast<int>(std::strlen(caption));

    HideMouse();
    // The font must be selected before the caption is measured, or the box would be sized for
    // whichever font was current.
    SelectRegularFont();
    const CaptionLayout box =
        LayOutCaption(*this, style, fonts.textWidth(caption, n), fonts.textHeight(caption, n));
    fonts.SetTextJustify(box.xjust, 0);

    const unsigned background =
        parent ? parent->BackgroundColour() : scheme[resources::ColorRole::Desktop];
    kit::SetColour(background);
    kit::FillRect(box.left, box.right, box.top, box.bottom);

    if (disabled) {
        paint::EngravedText(box.anchorX - 1, box.anchorY, caption, n,
                            scheme[resources::ColorRole::ControlHighlight],
                            scheme[resources::ColorRole::ControlShadowOne]);
    } else {
        kit::MoveTo(box.anchorX, box.anchorY);
        kit::SetColour(scheme[resources::ColorRole::ControlText]);
        fonts.DrawText(caption, n);
        // Colour for the focus outline below; it is replaced by the background when the control
        // has no focus.
        kit::SetColour(scheme[resources::ColorRole::ControlShadowTwo]);
    }
    // Without the focus the outline is drawn in the background, erasing an earlier one.
    if (focusState == 0) kit::SetColour(background);

    paint::FocusRectangle(box.left, box.top, box.right, box.bottom);
    ShowMouse();
}

Window* Control::AsWindow() {
    return nullptr;
}

void Control::SetCaption(const char* text) {
    // Cleared first, so a caption without a marker also drops the old hot key, including one an
    // owner stored directly.
    hotChar = hotScan = 0;
    caption = text;
    if (text == nullptr) return;
    const char* marker = std::strchr(text, kHotKeyMarker);
    if (marker == nullptr) return;
    // In bounds even when the marker ends the text, since marker[1] is then the terminating NUL. A
    // character for which AltKey gives 0 sets neither field.
    const auto c = static_cast<uint8_t>(marker[1]);
    hotScan = keys::AltKey(static_cast<char>(c));
    if (hotScan != 0) hotChar = c;
}

// The tests against 0 matter: without them a control with no hot key would match each pass without
// a keystroke, and each one whose key was already consumed.
bool Control::MatchesHotKey() const {
    const EventRecord& record = TheEventRecord();
    // Only letters have a case: folding every character with OR 0x20 would let '-' match Enter
    // and ';' match Esc, which dialogs use as the hot keys of Ok and Cancel.
    return (hotChar != 0 && ascii::ToLower(hotChar) == ascii::ToLower(record.keyChar)) ||
           (hotScan != 0 && hotScan == record.keyScan);
}

int32_t Control::CheckHotKey() {
    if (!MatchesHotKey()) return 0;
    // Consumed before anything else, so a control checked later in the pass cannot match the same
    // key.
    ConsumeKey();
    if (focusState == 0 && parent != nullptr && (flags & kFlagHotKeyKeepsFocus) == 0) {
        parent->SetFocusChild(this);
    }
    // Posted after the focus change, so nothing the focus hooks write can replace the command. The
    // record gets the low 16 bits, the caller the whole id.
    EventRecord& record = TheEventRecord();
    record.id = LowBits(id);
    record.code = kCodeCommand;
    return id;
}

// The right and bottom edges are exclusive: x = 10 with width 5 covers 10 to 14, and a width of 0
// contains nothing.
bool Control::ContainsMouse() const {
    const EventRecord& record = TheEventRecord();
    return x <= record.mouseX && record.mouseX < x + width && y <= record.mouseY &&
           record.mouseY < y + height;
}

void Control::CheckMousePress() {
    if (!IsButtonPress()) return;
    if (ContainsMouse()) {
        if (focusState == 0 && parent != nullptr) parent->SetFocusChild(this);
    } else if (focusState != 0) {
        // Only this control's state changes; the parent's focus pointer stays here, and a later
        // press inside gets the state back through SetFocusChild.
        SetFocusState(0);
    }
}

bool Control::WasCommanded() const {
    const EventRecord& record = TheEventRecord();
    // Both parts are needed: ReadKeyboard resets code on each pass but leaves the previous id
    // standing.
    return record.code == kCodeCommand && record.id == LowBits(id);
}

bool Control::WasRightClicked() const {
    const EventRecord& record = TheEventRecord();
    return record.code == kCodeRightClick && record.id == LowBits(id);
}

bool Control::WasDoubleClicked() const {
    const EventRecord& record = TheEventRecord();
    // DetectDoubleClick sets the id to 0, so for ids below 65536 this is false until a control's
    // id has been written there.
    return record.doubleClick == 1 && record.doubleClickId == LowBits(id);
}

void Control::SetFocusState(int value) {
    if (value == focusState) return;
    // Stored before the hook runs, so the hook sees the new state and a nested call with the same
    // value returns at once.
    focusState = static_cast<uint16_t>(value);
    if (value != 0) {
        FocusGained();
    } else {
        FocusLost();
    }
}

// No hook runs, and a later SetFocusState with the same value will not run one either.
void Control::SetFocusStateQuietly(int value) {
    focusState = static_cast<uint16_t>(value);
}

void Control::SetDisabled(int value) {
    // Set before the focus is dropped, so FocusLost already sees the control as disabled. Enabling
    // it again does not restore the focus.
    disabled = static_cast<uint16_t>(value);
    if (value != 0) SetFocusState(0);
}

void Control::SetDisabledAndRedraw(int value, Control& control) {
    // Compared as truth values, so passing 2 to a control already disabled with 1 draws nothing.
    if ((value != 0) == (control.disabled != 0)) return;
    control.SetDisabled(value != 0 ? 1 : 0);
    control.Draw();
}

void Control::Centre() {
    CentreHorizontally();
    CentreVertically();
}

}  // namespace toolkit
