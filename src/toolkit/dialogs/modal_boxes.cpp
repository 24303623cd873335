#include "toolkit/dialogs/modal_boxes.h"

#include <new>

#include "toolkit/dialogs/message_box.h"

namespace toolkit {

namespace {

void (*modalPass)() = nullptr;

// One pass of the application's loop, the one it installed.
void pumpOnce() {
    if (modalPass != nullptr) modalPass();
}

// The one modal pattern: shown centred on the parent, passes until a button decides.
int RunBox(toolkit::MessageBox* box, std::string* input) {
    if (box == nullptr) {
        pumpOnce();
        return 0;
    }
    box->Centre();
    box->Show();
    int result = 0;
    while (result == 0) {
        pumpOnce();
        result = box->GetResult();
    }
    if (input != nullptr && box->GetInputText() != nullptr) *input = box->GetInputText();
    box->Hide();
    delete box;
    pumpOnce();
    return result;
}

toolkit::MessageBox* NewBox(toolkit::Window* parent, const char* title, int buttonSet, int iconKind,
                            const char* text, const char* inputCaption, int inputLength,
                            int extraWidth) {
    return new (std::nothrow) toolkit::MessageBox(
        parent, 0, 0, title, static_cast<uint16_t>(buttonSet), iconKind, text, nullptr, nullptr,
        nullptr, nullptr, inputCaption, inputLength, extraWidth, nullptr, 0);
}

}  // namespace

void SetModalPass(void (*pass)()) {
    modalPass = pass;
}

int askQuestion(toolkit::Window* parent, const char* title, int buttonSet, int iconKind,
                const char* text, int extraWidth) {
    return RunBox(NewBox(parent, title, buttonSet, iconKind, text, nullptr, 0, extraWidth),
                  nullptr);
}

int askText(toolkit::Window* parent, const char* title, int buttonSet, int iconKind,
            const char* prompt, int maxLength, std::string& buffer, int extraWidth) {
    toolkit::MessageBox* box =
        NewBox(parent, title, buttonSet, iconKind, prompt, nullptr, maxLength, extraWidth);
    if (box != nullptr) box->SetInputText(buffer.c_str());
    return RunBox(box, &buffer);
}

void showError(toolkit::Window* parent, const char* title, const char* text) {
    RunBox(NewBox(parent, title, toolkit::kButtonsOk, kIconError, text, nullptr, 0, 0), nullptr);
}

}  // namespace toolkit
