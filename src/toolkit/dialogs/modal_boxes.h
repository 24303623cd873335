#pragma once

#include <string>

namespace toolkit {
class Window;
}

namespace app {

// Modal message boxes on the given parent (a frame window), run with pumpOnce until a button
// decides. Each returns the MessageBox result code, 0 when the box could not be created.
int askQuestion(toolkit::Window* parent, const char* title, int buttonSet, int iconKind,
                const char* text, int extraWidth);
// With an input line of at most maxLength characters that starts with buffer; buffer gets the
// final input text whatever the button.
int askText(toolkit::Window* parent, const char* title, int buttonSet, int iconKind,
            const char* prompt, int maxLength, std::string& buffer, int extraWidth);
// An "OK" box with the error icon.
void showError(toolkit::Window* parent, const char* title, const char* text);

}  // namespace app
