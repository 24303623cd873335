#pragma once

#include <cstdint>
#include <string>

#include "help/help_page.h"
#include "toolkit/widgets/static_control.h"

namespace help {

class HelpWindow;

// Shows one page of the help file in the sunken text area of its parent and follows its links:
// over a link the pointer becomes the hand, and a left click on it (press and release on
// links) goes to the anchor's page. The view reaches further right than the area; its lines
// are clipped to the area.
class HelpTextView : public toolkit::StaticControl {
public:
    // At (x, y) in the parent, as wide as the parent less 12 and as high as it less 64. The
    // path is borrowed and must outlive the view.
    HelpTextView(toolkit::Window* parent, int x, int y, const std::string& helpPath);
    // Gives the arrow back when the hand is still this view's.
    ~HelpTextView() override;

    // Links; run by the parent's pass over its children while the parent is active.
    void HandleEvent() override;
    // The text area (6 pixels inside the parent's sides and bottom, 58 below its top) in
    // "Child Window" with a sunken edge, then the lines clipped to it.
    void Draw() override;

    // Page n of the help file into the page image; 1 when it is the file's last page.
    int loadPage(int n);
    // The help file's search, see help_file.h.
    int findInFile(uint32_t& position, uint32_t& page, const char* text, int caseSensitive);
    // The page of the anchor, or page 0 when the file has no such anchor, shown in the parent.
    void followLink(unsigned anchor);

    const HelpPage& Page() const { return page_; }

    // 1 between a left press on a link and the next release.
    uint16_t linkPressed;
    // The page found by the last anchor lookup.
    uint32_t anchorPage;

private:
    // The first line that is a link and whose box holds the pointer, or -1.
    int LinkUnderPointer() const;
    void DrawArea(int left, int right, int top, int bottom) const;
    // Also stores every line's link box.
    void DrawLines();
    void ReleaseHand() const;

    HelpPage page_;
    const std::string& helpPath_;
};

}  // namespace help
