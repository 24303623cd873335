/*
 * Shows a message in text mode and blocks until a key arrives, needing neither fonts nor a running
 * session.
 */
#include "toolkit/core/text_panel.h"

#include <algorithm>

#include "platform/kit.h"
#include "platform/video_mode.h"

namespace toolkit {

namespace {

constexpr int kLastRow = 24;
constexpr int kRed = 4;

}  // namespace

// Four lines fill rows 0 to 5 with red and put the text on rows 1 to 4, which leaves a blank row
// above and below.
void ShowTextPanel(const std::vector<PanelLine>& lines) {
    kit::SetVideoMode(platform::kTextMode);
    kit::EraseScreen();
    kit::SetColour(kRed);
    // Text mode: cells, so the panel's rows are character rows.
    kit::FillRect(0, 79, 0, std::min(static_cast<int>(lines.size()) + 1, kLastRow));
    for (size_t i = 0; i < lines.size(); ++i) {
        kit::SetTextCursor(static_cast<int>(i) + 1, 1);
        if (lines[i].emphasised) {
            kit::SetTextAttribute(15, kRed, 1);
        } else {
            kit::SetTextAttribute(14, kRed, 0);
        }
        kit::WriteText(lines[i].text);
    }
    kit::WaitKey();
}

}  // namespace toolkit
