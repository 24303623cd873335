/*
 * Builds a dialog of fixed height as wide as its first text line needs, and turns button commands
 * or Esc into one result code per pass. The constructor creates the buttons first, then the icon,
 * text, input line and check box, so the focus starts on a button unless an input line takes it
 * over. HandleEvent lets the children act, then looks for their commands in the shared event
 * record and stores the result until the next pass. GetResult must therefore be read after each
 * pass and before Hide, since a box that is not open reports 0.
 */
#include "toolkit/dialogs/message_box.h"

#include <array>
#include <cstring>
#include <new>

#include "platform/keys.h"
#include "resources/font_registry.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/edit_field.h"
#include "toolkit/widgets/icon_control.h"
#include "toolkit/widgets/push_button.h"
#include "toolkit/widgets/static_text.h"

namespace toolkit {

namespace {

constexpr int kHeight = 150;
constexpr int kButtonY = 115;
constexpr int kIconX = 30;
constexpr int kIconY = 50;
constexpr int kContentX = 80;
// Room around the first text line: the icon column and margins, or margins only.
constexpr int kMarginWithIcon = 110;
constexpr int kMarginWithoutIcon = 40;

// Split so that the C does not continue the hex escape.
constexpr const char* kContinue =
    "\x7f"
    "Continue";

// Tried in this order; the first bit found in flags picks the buttons. HandleEvent compares the
// whole masked value instead, so flags must hold exactly one of these.
constexpr std::array<uint16_t, 8> kSets = {
    kButtonsOk,    kButtonsClose,       kButtonsOkCancel,  kButtonsOkCancelHelp,
    kButtonsYesNo, kButtonsYesNoCancel, kButtonsYesNoHelp, kButtonsContinueCancel,
};

int BoxWidth(const char* text1, int icon, int extraWidth) {
    SelectRegularFont();
    const int n = text1 != nullptr ? static_cast<int>(std::strlen(text1)) : 0;
    const int tw = resources::TheFontRegistry().textWidth(text1 != nullptr ? text1 : "", n);
    return tw + (icon != 0 ? kMarginWithIcon : kMarginWithoutIcon) + extraWidth;
}

bool IsYesNoSet(int set) {
    return set == kButtonsYesNo || set == kButtonsYesNoCancel || set == kButtonsYesNoHelp;
}

// The block of lines moves up as it grows, so that it stays above the buttons.
int TextTop(const char* const lines[5], int inputLength) {
    // One line starts at 63, three lines at 51, five lines with an input at 25. Each line after
    // the first is tested by itself, so a null between two texts only leaves out its own shift.
    int ty = kHeight / 2 - 12;
    if (lines[1] != nullptr) ty -= 6;
    if (lines[2] != nullptr) ty -= 6;
    if (lines[3] != nullptr) ty -= 8;
    if (lines[4] != nullptr) ty -= 8;
    if (inputLength > 0) ty -= 10;
    return ty;
}

// Sets with a Cancel button answer Cancel, single-button sets their only button. The default
// covers Yes/No and Yes/No/Help, where No is the way to decline.
int16_t EscResult(int set) {
    switch (set) {
        case kButtonsOk:
            return kResultOk;
        case kButtonsClose:
            return kResultClose;
        case kButtonsOkCancel:
        case kButtonsOkCancelHelp:
        case kButtonsYesNoCancel:
        case kButtonsContinueCancel:
            return kResultCancel;
        default:
            return kResultNo;
    }
}

}  // namespace

MessageBox::MessageBox(Window* owner, int x, int y, const char* title, uint16_t flags,
                       int iconNumber, const char* text1, const char* text2, const char* text3,
                       const char* text4, const char* text5, const char* inputCaption,
                       int inputLength, int extraWidth, const char* checkCaption, int checkState)
    : FrameWindow(owner, x, y, BoxWidth(text1, iconNumber, extraWidth), kHeight, title, 0),
      button1(nullptr),
      button2(nullptr),
      button3(nullptr),
      icon(nullptr),
      text(nullptr),
      input(nullptr),
      checkBox(nullptr),
      result(kResultNone) {
    this->flags = flags;
    for (uint16_t set : kSets) {
        if (flags & set) {
            CreateButtons(set);
            break;
        }
    }
    const int set = ButtonSet();
    // Yes was created first and is the focused child up to here. The box is not shown yet, so the
    // focus can move to No without notifications. An input line created below still becomes the
    // focused child.
    if (IsYesNoSet(set) && button2 != nullptr &&
        ((flags & kFlagDefaultNo) != 0 || iconNumber == kIconWarning)) {
        MoveFocusQuietly(button2);
    }
    const char* const lines[5] = {text1, text2, text3, text4, text5};
    CreateContents(iconNumber, lines, inputCaption, inputLength, checkCaption, checkState);
}

// The box owns the button as its child, so nothing here deletes it.
PushButton* MessageBox::AddButton(int bx, const char* caption) {
    auto* button = new (std::nothrow) PushButton(this, bx, kButtonY, caption);
    if (button == nullptr) FatalError(fatal::kMessageBoxButton);
    return button;
}

void MessageBox::CreateButtons(int set) {
    // Neighbouring buttons start 90 pixels apart. In a box 310 wide u is 155: two buttons start at
    // 70 and 160, three at 25, 115 and 205.
    const int u = width / 2;
    switch (set) {
        case kButtonsOk:
            button1 = AddButton(u - 40, "OK");
            break;
        case kButtonsClose:
            button1 = AddButton(u - 40, "Close");
            break;
        case kButtonsOkCancel:
        case kButtonsOkCancelHelp: {
            const bool help = set == kButtonsOkCancelHelp;
            button1 = AddButton(help ? u - 130 : u - 85, "OK");
            // As hot keys, Enter and F10 can choose OK while another control has the focus.
            button1->hotChar = keys::kEnter;
            button1->hotScan = keys::kScanF10;
            button2 = AddButton(help ? u - 40 : u + 5, "Cancel");
            if (help) {
                button3 = AddButton(u + 50, "Help");
                button3->hotScan = keys::kScanF1;
            }
            break;
        }
        case kButtonsYesNo:
            button1 = AddButton(u - 85, "\x7fYes");
            button2 = AddButton(u + 5, "\x7fNo");
            break;
        case kButtonsYesNoCancel:
        case kButtonsYesNoHelp:
            button1 = AddButton(u - 130, "\x7fYes");
            button2 = AddButton(u - 40, "\x7fNo");
            if (set == kButtonsYesNoCancel) {
                button3 = AddButton(u + 50, "Cancel");
            } else {
                button3 = AddButton(u + 50, "Help");
                button3->hotScan = keys::kScanF1;
            }
            break;
        // Reached for kButtonsContinueCancel, the one value in kSets without a case of its own.
        default:
            // Cancel first, so that it is the child focused at first.
            button2 = AddButton(u + 5, "Cancel");
            button1 = AddButton(u - 85, kContinue);
            break;
    }
}

void MessageBox::CreateContents(int iconNumber, const char* const lines[5],
                                const char* inputCaption, int inputLength, const char* checkCaption,
                                int checkState) {
    // If the allocation fails, icon stays null and the layout below is the one without an icon,
    // although the width already includes the icon column.
    if (iconNumber != 0) {
        icon = new (std::nothrow) IconControl(this, kIconX, kIconY, iconNumber);
    }
    int ty = TextTop(lines, inputLength);
    text = new (std::nothrow) StaticText(this, kContentX, ty, icon != nullptr ? -1 : 0, lines[0],
                                         lines[1], lines[2], lines[3], lines[4]);
    // The text control is 0 wide: centring puts its x, where every line is centred, in the
    // middle of the box.
    if (text != nullptr && icon == nullptr) text->CentreHorizontally();
    if (inputLength > 0) {
        // The text control is 0 high, so the field starts 12 pixels below the first line's top.
        const int fy = ty + 12;
        // Either way the field ends 15 pixels before the right edge. With an icon and a width of
        // 310 it spans 215 from 80, up to 295; without one, 210 of 240 is centred with 15 left on
        // each side.
        const int fw = icon != nullptr ? width - 95 : width - 30;
        input = new (std::nothrow) EditField(this, kContentX, fy, fw, inputLength, inputCaption);
        if (input != nullptr) {
            if (icon == nullptr) input->CentreHorizontally();
            // The quiet call is enough before the box is shown: on gaining the focus, the box
            // passes the focus state on to this child.
            SetFocusChildQuietly(input);
        }
        // The check box is placed from ty, so it must follow the field when there is one: with one
        // text line it lands at 86 below a field and at 84 without.
        ty = fy;
    }
    if (checkCaption != nullptr) {
        checkBox = new (std::nothrow) CheckBox(this, kContentX, ty + 21, checkCaption);
        if (checkBox != nullptr && checkState != 0) checkBox->checked = 1;
    }
}

void MessageBox::HandleEvent() {
    FrameWindow::HandleEvent();
    // Cleared on each pass before the buttons are tested, so that an answer does not outlast the
    // pass that produced it.
    result = kResultNone;
    const int set = ButtonSet();
    auto posted = [](const PushButton* b) { return b != nullptr && b->WasCommanded(); };
    if (set == kButtonsOk || set == kButtonsOkCancel || set == kButtonsOkCancelHelp) {
        if (posted(button1)) {
            // button1 and button2 change meaning with the set, hence a branch per set. Consuming
            // the key keeps the keystroke that chose the button from acting again further on.
            result = kResultOk;
            ConsumeKey();
        }
        if (set != kButtonsOk && posted(button2)) result = kResultCancel;
        if (set == kButtonsOkCancelHelp && posted(button3)) result = kResultHelp;
    } else if (set == kButtonsClose) {
        if (posted(button1)) result = kResultClose;
    } else if (IsYesNoSet(set)) {
        if (posted(button1)) {
            result = kResultYes;
            ConsumeKey();
        } else if (posted(button2)) {
            result = kResultNo;
            ConsumeKey();
        }
        if (set == kButtonsYesNoCancel && posted(button3)) result = kResultCancel;
        if (set == kButtonsYesNoHelp && posted(button3)) result = kResultHelp;
    } else if (set == kButtonsContinueCancel) {
        if (posted(button1)) result = kResultContinue;
        if (posted(button2)) result = kResultCancel;
    }
    // Tested last, so an Esc still in the record overrides a result set by a button above.
    if (TheEventRecord().keyChar == keys::kEsc) {
        result = EscResult(set);
        ConsumeKey();
    }
}

void MessageBox::Show() {
    // Cleared before the base call opens the box, because GetResult hands result out from then on.
    result = kResultNone;
    FrameWindow::Show();
}

int MessageBox::GetResult() const {
    return open ? result : 0;
}

void MessageBox::SetInputText(const char* value) {
    if (input != nullptr) input->SetText(value);
}

// The pointer leads into the field, so the text must be copied before the box is deleted.
const char* MessageBox::GetInputText() const {
    return input != nullptr ? input->GetText() : nullptr;
}

void MessageBox::HideInput() {
    if (input != nullptr) input->flags |= kEditFlagHidden;
}

int MessageBox::GetCheckState() const {
    return checkBox != nullptr ? checkBox->checked : 0;
}

}  // namespace toolkit
