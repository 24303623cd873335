/*
 * Paints one page of help text and turns clicks on its link lines into page changes. Painting and
 * clicking share the link boxes in the page image: DrawLines stores where each line landed and
 * LinkUnderPointer tests the pointer against those boxes, so a newly loaded page must be drawn
 * before its links answer in the right places. A click passes through HandleEvent to followLink,
 * which searches the file for the anchor and hands its page number to the parent help window,
 * whose gotoPage loads and redraws this view.
 */
#include "help/help_text_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "help/help_file.h"
#include "help/help_window.h"
#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "resources/font_registry.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/paint.h"
#include "toolkit/core/screen_session.h"

namespace help {

namespace {

constexpr int kInitialSize = 200;
// Both margins follow from the text area: 6 + 6 = 12 across and 58 + 6 = 64 down. A window of 416
// x 380 thus gives a view of 404 x 316, the size of the area itself.
constexpr int kWidthMargin = 12;
constexpr int kHeightMargin = 64;
constexpr int kLineTop = 3;
// The text area inside the parent window.
constexpr int kAreaSide = 6;
constexpr int kAreaTop = 58;
// Measured on letters with ascenders and descenders, so every line gets the font's full
// height.
constexpr char kHeightSample[] = "ABCgji";

}  // namespace

HelpTextView::HelpTextView(toolkit::Window* parent, int x, int y, const std::string& helpPath)
    : StaticControl(parent, x, y, kInitialSize, kInitialSize, nullptr),
      linkPressed(0),
      anchorPage(0),
      helpPath_(helpPath) {
    // Without a parent the view stays 200 x 200.
    if (parent != nullptr) {
        width = static_cast<int16_t>(parent->width - kWidthMargin);
        height = static_cast<int16_t>(parent->height - kHeightMargin);
    }
}

HelpTextView::~HelpTextView() {
    ReleaseHand();
}

int HelpTextView::loadPage(int n) {
    return help::loadPage(page_, helpPath_, n);
}

int HelpTextView::findInFile(uint32_t& position, uint32_t& page, const char* text,
                             int caseSensitive) {
    return help::findInFile(helpPath_, position, page, text, caseSensitive);
}

void HelpTextView::Draw() {
    const toolkit::Control& frame =
        parent != nullptr ? static_cast<const toolkit::Control&>(*parent) : *this;
    const int left = frame.x + kAreaSide;
    const int right = frame.x + frame.width - kAreaSide;
    const int top = frame.y + kAreaTop;
    const int bottom = frame.y + frame.height - kAreaSide;
    toolkit::HideMouse();
    DrawArea(left, right, top, bottom);
    // The bevel lies one pixel outside the area, so it is painted before the clip narrows. The new
    // clip is the overlap with the one in force, so the lines never spill past what the caller
    // allowed, and the old one is put back for later drawing.
    const platform::ClipRect saved = kit::GetClip();
    kit::SetClip(std::max(left, saved.x1), std::min(right, saved.x2), std::max(top, saved.y1),
                 std::min(bottom, saved.y2));
    DrawLines();
    kit::SetClip(saved.x1, saved.x2, saved.y1, saved.y2);
    toolkit::ShowMouse();
}

void HelpTextView::DrawArea(int left, int right, int top, int bottom) const {
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    kit::SetColour(scheme[resources::ColorRole::ChildWindow]);
    kit::FillRect(left, right, top, bottom);
    toolkit::paint::Bevel(left - 1, top - 1, right + 1, bottom + 1,
                          {scheme[resources::ColorRole::InputShadowOne],
                           scheme[resources::ColorRole::InputHighlight]});
}

void HelpTextView::DrawLines() {
    resources::FontRegistry& fonts = resources::TheFontRegistry();
    kit::SetColour(resources::TheLiveScheme()[resources::ColorRole::ChildWindowText]);
    kit::MoveTo(x, y);
    toolkit::HideMouse();
    toolkit::SelectRegularFont();
    fonts.SetTextJustify(-1, 1);
    const int middle = parent != nullptr ? parent->x + parent->width / 2 : x + width / 2;
    for (int i = 0; i < page_.lineCount; ++i) {
        const char* text = page_.Line(i);
        const int n = static_cast<int>(std::strlen(text));
        fonts.selectFont(page_.font[i]);
        const bool centred = page_.alignment[i] == 0;
        fonts.SetTextJustify(centred ? 0 : -1, 1);
        const int h = fonts.textHeight(kHeightSample, sizeof kHeightSample - 1);
        const int ly = y + i * h + kLineTop;
        const int w = fonts.textWidth(text, n);
        HelpPage::Link& link = page_.links[i];
        // Centred text is drawn from its middle, but the box needs the left edge: middle 208 and
        // width 100 give 158. Lines that are no link get a box too; their target of 0 keeps them
        // from matching.
        link.x = static_cast<int16_t>(centred ? middle - w / 2 : x);
        link.y = static_cast<int16_t>(ly);
        link.width = static_cast<int16_t>(w);
        link.height = static_cast<int16_t>(h);
        kit::MoveTo(centred ? middle : x, ly);
        fonts.DrawText(text, n);
    }
    toolkit::ShowMouse();
}

int HelpTextView::LinkUnderPointer() const {
    const toolkit::EventRecord& event = toolkit::TheEventRecord();
    for (int i = 0; i < page_.lineCount; ++i) {
        const HelpPage::Link& link = page_.links[i];
        // The box is half open: x 15 with width 40 takes columns 15 to 54, and a box of width 0
        // matches nothing.
        if (link.target != 0 && link.x <= event.mouseX && event.mouseX < link.x + link.width &&
            link.y <= event.mouseY && event.mouseY < link.y + link.height) {
            return i;
        }
    }
    return -1;
}

void HelpTextView::HandleEvent() {
    const toolkit::EventRecord& event = toolkit::TheEventRecord();
    // An idle pass leaves both the cursor and a pending press as they are.
    if (event.mouseState == toolkit::kMouseIdle) return;
    const int line = ContainsMouse() ? LinkUnderPointer() : -1;
    if (line >= 0) {
        if (toolkit::GetMouseCursorKind() != toolkit::kCursorHand) {
            toolkit::SetMouseCursorKind(toolkit::kCursorHand, id);
        }
        // Only the fact of a press is kept, not its line, so the link under the release is the one
        // followed.
        if (event.mouseState == toolkit::kMouseLeftUp && linkPressed != 0) {
            // The release ends the press; the page under the pointer is a new one.
            linkPressed = 0;
            // Under a help window this call reloads the page image, so line no longer stands for
            // the clicked link; hence the return straight after it.
            followLink(page_.links[line].target);
            return;
        }
        if (event.mouseState == toolkit::kMouseLeftDown) linkPressed = 1;
    }
    // A release away from the links also ends the press, so a later release over a link does
    // nothing without a new press.
    if (event.mouseState == toolkit::kMouseLeftUp) linkPressed = 0;
    if (line < 0) ReleaseHand();
}

void HelpTextView::ReleaseHand() const {
    if (toolkit::GetMouseCursorKind() == toolkit::kCursorHand) {
        toolkit::SetMouseCursorKind(toolkit::kCursorArrow, 0);
    }
}

void HelpTextView::followLink(unsigned anchor) {
    // Room for any 16-bit target: non-digits in a link give values past 999.
    char text[16];
    // Anchor 7 becomes ##007>. The second # tells the anchor from links to it, whose tag has only
    // one, and the closing bracket stops a match on a longer number. The largest target, 65535,
    // takes 8 characters and the NUL.
    std::snprintf(text, sizeof text, "##%03u>", anchor);
    uint32_t position = 0;
    // A failed search leaves anchorPage at the previous lookup's result, so it is reset here. The
    // local position starts at 0, which finds anchors before the current page and leaves the
    // window's own searchPosition alone.
    if (findInFile(position, anchorPage, text, 1) != 0) anchorPage = 0;
    if (auto* window = dynamic_cast<HelpWindow*>(parent)) window->gotoPage(anchorPage);
}

}  // namespace help
