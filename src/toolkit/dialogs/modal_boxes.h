#pragma once

#include <string>

namespace toolkit {

class Window;

// The pass of the application's loop that the boxes below run while they wait: poll, dispatch,
// remember the key the controls left. Set once by the application.
void SetModalPass(void (*pass)());

// Modal message boxes on the given parent (a frame window), run with that pass until a button
// decides. Each returns the MessageBox result code, 0 when the box could not be created.
int askQuestion(Window* parent, const char* title, int buttonSet, int iconKind, const char* text,
                int extraWidth);
// With an input line of at most maxLength characters that starts with buffer; buffer gets the
// final input text whatever the button.
int askText(Window* parent, const char* title, int buttonSet, int iconKind, const char* prompt,
            int maxLength, std::string& buffer, int extraWidth);
// An "OK" box with the error icon.
void showError(Window* parent, const char* title, const char* text);

}  // namespace toolkit
