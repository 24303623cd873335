#include "toolkit/widgets/drop_down_list.h"

#include <new>

#include "platform/keys.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/fatal_error_texts.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/widgets/arrow_button.h"
#include "toolkit/widgets/edit_field.h"
#include "toolkit/widgets/list_box.h"

namespace toolkit {

namespace {

constexpr int kArrowWidth = 15;
constexpr int kArrowHeight = 17;
// The arrow sits this far in from the right end, inside the field's frame.
constexpr int kArrowInset = 17;

}  // namespace

DropDownList::DropDownList(Window* parent, int x, int y, int width, int maxLength,
                           const char* caption, uint16_t flags, ListBox* list)
    : Window(parent, x, y, width, kHeight, caption), list(list), arrow(nullptr), edit(nullptr) {
    this->flags = flags;
    arrow = new (std::nothrow)
        ArrowButton(this, width - kArrowInset, 2, kArrowWidth, kArrowHeight, kArrowDown);
    edit = new (std::nothrow) EditField(this, 0, 0, width - kArrowInset, maxLength, nullptr);
    if (edit == nullptr) FatalError(fatal::kDropDownEdit);
    // The field's sunken frame reaches around the arrow.
    edit->flags |= kEditFlagArrowFrame;
    SetFocusChildQuietly(edit);
}

void DropDownList::SetFocusChild(Control*) {
    if (focusState == 0 && parent != nullptr) parent->SetFocusChild(this);
}

void DropDownList::Draw() {
    DrawField();
    // Whatever redrew this control has painted over the open list, which has no place in the
    // window tree to be redrawn from; it is closed at the next pass.
    if (isOpen()) listCovered_ = true;
}

void DropDownList::DrawField() {
    Window::Draw();
    DrawCaption(kCaptionLeft);
}

void DropDownList::HandleEvent() {
    if (!active || disabled) return;
    if (isOpen() && listCovered_) dismissList();
    if (isOpen() && !handleOpenList()) return;
    EventRecord& record = TheEventRecord();
    if (focusState == 0) CheckHotKey();
    const bool hadFocus = focusState != 0;
    CheckMousePress();
    if (focusState == 0) return;

    const bool listOnly = (flags & kDropDownListOnly) != 0;
    const bool typed = record.keyReady && record.keyChar >= keys::kSpace;
    if (isOpen()) {
        // The arrow stays out of it while it shows the open mark: its own handling would
        // take `pressed` for a held button and repeat its Command.
        if (!listOnly && hadFocus) edit->HandleEvent();
        if (typed && !listOnly) list->findText(edit->GetText(), 0);
        return;
    }
    if (arrow != nullptr) {
        arrow->HandleEvent();
        // Held down, the arrow repeats its Command; it means nothing here, only `pressed` does.
        if (arrow->WasCommanded()) record.code = kCodeNone;
    }
    if (!listOnly && hadFocus) edit->HandleEvent();
    if (record.code == kCodeDown || (record.keyReady && record.keyChar == keys::kSpace) ||
        record.keyScan == keys::kScanAltDown) {
        openList();
        record.code = kCodeNone;
        ConsumeKey();
        return;
    }
    if (listOnly && record.keyReady && record.keyChar > keys::kSpace) {
        selectByChar();
        return;
    }
    if ((arrow != nullptr && arrow->pressed) || (listOnly && record.mouseState == kMouseLeftDown)) {
        openList();
    }
}

bool DropDownList::handleOpenList() {
    EventRecord& record = TheEventRecord();
    list->HandleEvent();
    if (record.keyChar == keys::kEsc || list->focusState == 0) {
        closeList();
        ConsumeKey();
        return false;
    }
    if (const char* picked = list->commandedText()) {
        edit->SetText(picked);
        closeList();
        Draw();
        return false;
    }
    if ((flags & kDropDownListOnly) && record.keyReady && record.keyChar >= keys::kSpace) {
        selectByChar();
    }
    return true;
}

void DropDownList::selectByChar() {
    if (list == nullptr) return;
    list->findByChar(TheEventRecord().keyChar, 0);
    ConsumeKey();
    edit->SetText(list->selectedText());
    DrawField();
}

void DropDownList::FocusGained() {
    Window::FocusGained();
    if (active) DrawCaption(kCaptionLeft);
}

void DropDownList::FocusLost() {
    if (isOpen()) dismissList();
    Window::FocusLost();
    if (active) DrawCaption(kCaptionLeft);
}

void DropDownList::setText(const char* text) {
    edit->SetText(text);
}

const char* DropDownList::text() const {
    return edit->GetText();
}

const char* DropDownList::fieldCaption() const {
    return edit->caption;
}

void DropDownList::setFieldCaption(const char* caption) {
    edit->SetCaption(caption);
}

bool DropDownList::isOpen() const {
    return list != nullptr && list->active;
}

void DropDownList::openList() {
    if (list == nullptr) return;
    listCovered_ = false;
    list->setWidth(width);
    list->setOwner(this);
    int top = y + height;
    // Near the bottom of the screen the list opens upwards, its bottom on the field's top.
    if (top + list->height >= ScreenHeight()) top = y - list->height;
    list->MoveTo(x, top);
    list->Show();
    list->SetFocusState(1);
    list->Draw();
    list->findText(edit->GetText(), 0);
    if (arrow != nullptr) {
        arrow->pressed = 1;
        arrow->SetFocusStateQuietly(0);
        arrow->Draw();
    }
}

void DropDownList::closeList() {
    list->Hide();
    if (arrow != nullptr) {
        arrow->pressed = 0;
        arrow->Draw();
    }
}

void DropDownList::dismissList() {
    list->SetFocusState(0);
    closeList();
}

}  // namespace toolkit
