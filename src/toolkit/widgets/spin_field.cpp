/*
 * Keeps a clamped 32-bit number and its decimal text in step while the user types, clicks an arrow
 * or presses Up and Down. HandleEvent lets the child controls see the event first, then asks
 * StepDelta for a change, adds it to value, clamps and shows the result. Typed text reaches value
 * only through DecimalValue, and ShowValue is the way back to the text. The edited flag, set by
 * StepDelta, makes a loss of focus commit what was typed, from either HandleEvent or FocusLost.
 */
#include "toolkit/widgets/spin_field.h"

#include <cctype>
#include <cstdio>
#include <limits>

#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/widgets/arrow_button.h"
#include "toolkit/widgets/edit_field.h"
#include "toolkit/widgets/scroll_repeat.h"

namespace toolkit {

namespace {

constexpr int kArrowGap = 3;
constexpr int kArrowWidth = 15;
constexpr int kArrowHeight = 10;
constexpr int kDownArrowTop = 11;
// kArrowGap plus kArrowWidth, 3 + 15; it has to change with them or the window no longer ends
// where the arrows do.
constexpr int kExtraWidth = 18;
// Characters the text part accepts, far more than any number needs.
constexpr int kTextLimit = 100;

// A step past the 32-bit limits stops at them, so the clamp still sees a sane value.
int32_t SaturatingSum(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace

int32_t DecimalValue(const char* text) {
    const char* p = text;
    while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    // Accumulated as a negative number, whose range reaches the minimum.
    constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
    int64_t sum = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        // The sum is at or above kLowest before each digit, so multiplying by 10 cannot overflow
        // 64 bits.
        sum = sum * 10 - (*p - '0');
        if (sum < kLowest) {
            sum = kLowest;
            break;
        }
    }
    if (negative) return static_cast<int32_t>(sum);
    // "2147483648" arrives as -2147483648: with a minus sign it is returned as it is, without one
    // it becomes 2147483647.
    return static_cast<int32_t>(-sum > kHighest ? kHighest : -sum);
}

SpinField::SpinField(Window* parent, int x, int y, int width, const char* caption)
    : Window(parent, x, y, width, 0, caption),
      value(0),
      edit(nullptr),
      upArrow(nullptr),
      downArrow(nullptr),
      minimum(-1000),
      maximum(1000),
      step(1),
      edited(0) {
    TheScrollRepeat().last = 0;
    upArrow = new ArrowButton(this, width + kArrowGap, 0, kArrowWidth, kArrowHeight, kArrowUp);
    downArrow = new ArrowButton(this, width + kArrowGap, kDownArrowTop, kArrowWidth, kArrowHeight,
                                kArrowDown);
    edit = new EditField(this, 0, 0, width, kTextLimit, caption);
    height = edit->height;
    this->width = static_cast<int16_t>(width + kExtraWidth);
    // The SetFocusChild override ignores its argument, so the edit field is made the focused child
    // here.
    SetFocusChildQuietly(edit);
}

void SpinField::SetFocusChild(Control*) {
    if (focusState == 0 && parent != nullptr) parent->SetFocusChild(this);
}

void SpinField::Draw() {
    HideMouse();
    edit->Draw();
    ShowValue();
    upArrow->Draw();
    downArrow->Draw();
    ShowMouse();
}

void SpinField::HandleEvent() {
    if (disabled || !active) return;
    upArrow->HandleEvent();
    downArrow->HandleEvent();
    edit->HandleEvent();
    if (focusState != 0) {
        CheckMousePress();
        // Asked again after CheckMousePress, so that a focus given up there ends the pass without
        // a step.
        if (focusState != 0) {
            if (edit->focusState == 0) edit->SetFocusState(1);
            const int32_t delta = StepDelta();
            if (delta != 0) {
                // With value 995, step 10 and maximum 1000 the sum 1005 is clamped to 1000.
                value = SaturatingSum(value, delta);
                Clamp();
                ShowValue();
            }
        }
    }
    // Covers a focus that went away without FocusLost; once that has committed, edited is 0 and
    // nothing happens here.
    if (edited == 1 && focusState == 0) {
        edited = 0;
        Commit();
    }
}

void SpinField::FocusLost() {
    if (edited) {
        Commit();
        edited = 0;
    }
    Window::FocusLost();
}

void SpinField::SetRange(int32_t minimumValue, int32_t maximumValue, int32_t stepValue) {
    minimum = minimumValue;
    maximum = maximumValue;
    step = stepValue;
    // Clamps the stored value, not the typed text, which stays untouched when that value already
    // fits.
    if (Clamp()) ShowValue();
}

void SpinField::SetValue(int32_t v) {
    value = v;
    Clamp();
    ShowValue();
}

int32_t SpinField::GetValue() {
    value = DecimalValue(edit->GetText());
    Clamp();
    return value;
}

bool SpinField::Clamp() {
    const int32_t before = value;
    if (value > maximum) {
        value = maximum;
    } else if (value < minimum) {
        value = minimum;
    }
    return value != before;
}

void SpinField::ShowValue() {
    char text[16];
    // The longest result, "-2147483648", needs 12 bytes with its terminator.
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    edit->SetText(text);
    if (active) edit->RedrawText();
}

void SpinField::Commit() {
    value = DecimalValue(edit->GetText());
    Clamp();
    ShowValue();
}

int32_t SpinField::StepDelta() {
    EventRecord& record = TheEventRecord();
    if (!upArrow->pressed && !downArrow->pressed) {
        // Set on every focused pass without a pressed arrow, whether or not anything was typed.
        edited = 1;
        int32_t delta = 0;
        if (record.code == kCodeUp) delta = step;
        if (record.code == kCodeDown) delta = -step;
        if (delta != 0) record.code = kCodeNone;
        return delta;
    }
    // Arrows step from the typed text: 40 typed and step 5 give 45. It is not clamped until
    // HandleEvent has added the step.
    value = DecimalValue(edit->GetText());
    if (upArrow->WasCommanded()) return step;
    if (downArrow->WasCommanded()) return -step;
    return 0;
}

}  // namespace toolkit
