#pragma once

#include <cstdint>

#include "toolkit/core/frame_window.h"

namespace toolkit {

class CheckBox;
class EditField;
class IconControl;
class PushButton;
class StaticText;

// The button sets of a message box: exactly one goes into the flags argument.
enum MessageBoxButtons : uint16_t {
    kButtonsOk = 16,
    kButtonsClose = 32,
    kButtonsOkCancel = 64,
    kButtonsOkCancelHelp = 128,
    kButtonsYesNo = 256,
    kButtonsYesNoCancel = 512,
    kButtonsYesNoHelp = 1024,
    // Also kFlagNoDrag: this box cannot be dragged.
    kButtonsContinueCancel = 4096,
};

// flags bit 15: in the Yes/No sets "No" has the focus at first instead of "Yes".
inline constexpr uint16_t kFlagDefaultNo = 0x8000;

// The icon kinds of a message box: the screen session's icon slots they show.
inline constexpr int kIconError = 1;
inline constexpr int kIconQuestion = 2;
inline constexpr int kIconInformation = 3;
inline constexpr int kIconWarning = 5;

// What ended a pass of a message box; 0 while it is still open.
enum MessageBoxResult : int16_t {
    kResultNone = 0,
    kResultOk = 1,
    kResultClose = 2,
    kResultCancel = 3,
    kResultHelp = 4,
    kResultYes = 5,
    kResultNo = 6,
    kResultContinue = 7,
};

// The toolkit's modal question: a frame window 150 pixels high with a title, an optional icon,
// up to five lines of text, an optional one-line input, an optional check box and one of the
// fixed button sets along the bottom. Each pass it reports which button, or Esc, decided.
//
// The caller runs it: construct it owned by its frame, Centre, Show (which makes the owner
// inactive), pass events until GetResult is not 0, read the input or check box, Hide, delete.
// Help is only reported; the caller decides what it means.
class MessageBox : public FrameWindow {
public:
    // Positions are relative to owner. flags holds the button set (bits 0-3 are ignored) and
    // kFlagDefaultNo. iconNumber 0 means none; kIconWarning also makes "No" the first focus. text1
    // alone decides the width, widened by extraWidth. Texts and captions are borrowed, the lines
    // are copied; null means absent. An input line exists when inputLength > 0 and then has the
    // focus; a check box exists when checkCaption is given. A button that cannot be created
    // stops the program with "ERR101".
    MessageBox(Window* owner, int x, int y, const char* title, uint16_t flags, int iconNumber,
               const char* text1, const char* text2, const char* text3, const char* text4,
               const char* text5, const char* inputCaption, int inputLength, int extraWidth,
               const char* checkCaption, int checkState);

    // The frame window's handling, then this pass's result from the buttons and Esc.
    void HandleEvent() override;
    // Also starts with no result.
    void Show() override;

    // This pass's result while shown, else 0.
    int GetResult() const;
    // Into the input line, shortened to its length and width; nothing without one.
    void SetInputText(const char* text);
    // The input line's text in place, or null without one.
    const char* GetInputText() const;
    // The input line shows one '*' per character.
    void HideInput();
    // The check box's state, 0 without one.
    int GetCheckState() const;

    // The button set: flags with bits 0-3 and bit 15 removed.
    int ButtonSet() const { return flags & 0x7FF0; }

    // Children of the box, borrowed here; null when absent. button1 is OK, Close, Yes or
    // Continue; button2 Cancel or No; button3 Help or Cancel.
    PushButton* button1;
    PushButton* button2;
    PushButton* button3;
    IconControl* icon;
    StaticText* text;
    EditField* input;
    CheckBox* checkBox;
    int16_t result;

private:
    void CreateButtons(int set);
    // The icon, the text, the input line and the check box, top to bottom.
    void CreateContents(int iconNumber, const char* const lines[5], const char* inputCaption,
                        int inputLength, const char* checkCaption, int checkState);
    PushButton* AddButton(int bx, const char* caption);
};

}  // namespace toolkit
