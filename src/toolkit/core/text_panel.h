#pragma once

#include <string>
#include <vector>

namespace toolkit {

struct PanelLine {
    std::string text;
    bool emphasised = false;  // blinking white rather than yellow
};

// The look of the program's error screens: the text screen, a red panel across its top with a
// line per row from row 1, then a wait for a key (or the window's close button).
void ShowTextPanel(const std::vector<PanelLine>& lines);

}  // namespace toolkit
