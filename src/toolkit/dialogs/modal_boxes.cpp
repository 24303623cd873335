/*
 * Runs message boxes modally: each call builds a box, repeats the application's own loop pass
 * until the box reports a result, then destroys it. The pass is kept in one shared pointer, which
 * must be set before a box is run, since events reach the box only through it. RunBox takes
 * ownership of the box it is given.
 */
#include "toolkit/dialogs/modal_boxes.h"

#include <new>

#include "toolkit/dialogs/message_box.h"

namespace toolkit {

namespace {

void (*modalPass)() = nullptr;

// One pass of the application's loop, the one it installed.
void RunModalPass() {
    if (modalPass != nullptr) modalPass();
}

// The one modal pattern: shown centred on the parent, passes until a button decides.
int RunBox(MessageBox* box, std::string* input) {
    // A box that could not be created still costs one pass, and the 0 returned differs from every
    // button's code.
    if (box == nullptr) {
        RunModalPass();
        return 0;
    }
    box->Centre();
    box->Show();
    int result = 0;
    while (result == 0) {
        RunModalPass();
        result = box->GetResult();
    }
    // Copied before the delete, because the pointer leads into the box's input field. Without an
    // input line it is null and the string keeps its value.
    if (input != nullptr && box->GetInputText() != nullptr) *input = box->GetInputText();
    box->Hide();
    delete box;
    // One more pass runs with the box already gone from its parent.
    RunModalPass();
    return result;
}

MessageBox* NewBox(Window* parent, const char* title, int buttonSet, int iconKind, const char* text,
                   int inputLength, int extraWidth) {
    // The position is left at 0, 0 because RunBox centres the box. The cast keeps bit 15, so
    // callers can add kFlagDefaultNo to buttonSet.
    return new (std::nothrow)
        MessageBox(parent, 0, 0, title, static_cast<uint16_t>(buttonSet), iconKind, text, nullptr,
                   nullptr, nullptr, nullptr, nullptr, inputLength, extraWidth, nullptr, 0);
}

}  // namespace

void SetModalPass(void (*pass)()) {
    modalPass = pass;
}

int askQuestion(Window* parent, const char* title, int buttonSet, int iconKind, const char* text,
                int extraWidth) {
    return RunBox(NewBox(parent, title, buttonSet, iconKind, text, 0, extraWidth), nullptr);
}

int askText(Window* parent, const char* title, int buttonSet, int iconKind, const char* prompt,
            int maxLength, std::string& buffer, int extraWidth) {
    MessageBox* box = NewBox(parent, title, buttonSet, iconKind, prompt, maxLength, extraWidth);
    // Filled in before RunBox shows the box, so that the first drawing already has the text.
    if (box != nullptr) box->SetInputText(buffer.c_str());
    return RunBox(box, &buffer);
}

void showError(Window* parent, const char* title, const char* text) {
    RunBox(NewBox(parent, title, kButtonsOk, kIconError, text, 0, 0), nullptr);
}

}  // namespace toolkit
