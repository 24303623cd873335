/*
 * Turns the help viewer's buttons and keys into page numbers, with one page of history, and loads
 * pages through the text view. Loading goes through gotoPage, which sets currentPage, backPage and
 * atEnd; UpdateButtons derives the disabled buttons from these at the end of a pass. Show has to
 * come before gotoPage, because the view is missing until then and starts with an empty page. The
 * owner reads CloseState after each HandleEvent, since the next full pass clears it.
 */
#include "help/help_window.h"

#include <new>

#include "help/help_text_view.h"
#include "platform/keys.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/widgets/push_button.h"

namespace help {

namespace {

constexpr int kWidth = 416;
constexpr int kHeight = 380;
constexpr int kButtonWidth = 67;
constexpr int kButtonHeight = 21;
// The buttons end at 30 + 21 = 51, above the text area, which starts at 58.
constexpr int kButtonY = 30;
constexpr int kViewX = 15;
constexpr int kViewY = 65;

// The entries below are indexed by HelpWindow::Button, so both must keep the same order. The x
// values step by the button width: 7 + 5 * 67 = 342, and the last button ends at 409.
struct ButtonPlace {
    int x;
    const char* caption;
};

// Split so that a letter does not continue the hex escape.
constexpr std::array<ButtonPlace, HelpWindow::kButtonCount> kButtons{{
    {7, "Close"},
    {74,
     "\x7f"
     "Contents"},
    {141,
     "\x7f"
     "Search"},
    {208,
     "\x7f"
     "Back"},
    {275, "< <"},
    {342, "> >"},
}};

}  // namespace

HelpWindow::HelpWindow(toolkit::Window* owner, const char* title, const std::string& helpPath,
                       uint16_t flags)
    : FrameWindow(owner, 0, 0, kWidth, kHeight, title, flags),
      closeState(0),
      currentPage(0),
      atEnd(0),
      backPage(0),
      searchPosition(0),
      caseSensitive(0),
      textView_(nullptr),
      buttons_{},
      searchFrame_(nullptr),
      searchOk_(nullptr),
      searchCancel_(nullptr),
      searchField_(nullptr),
      caseBox_(nullptr),
      resultBox_(nullptr),
      helpPath_(helpPath) {
    Centre();
    BuildSearch();
}

// The buttons, the view, the search dialog and the result box go with the frame window, as
// its children and owned frames.
HelpWindow::~HelpWindow() = default;

void HelpWindow::Show() {
    // Lets Show be called twice in a row without leaking the first set of parts.
    DestroyParts();
    for (int b = 0; b < kButtonCount; ++b) {
        buttons_[b] = new (std::nothrow) toolkit::PushButton(
            this, kButtons[b].x, kButtonY, kButtonWidth, kButtonHeight, kButtons[b].caption);
        if (buttons_[b] == nullptr) toolkit::FatalError(toolkit::fatal::kHelpViewer);
        buttons_[b]->SetBevelWidth(1);
    }
    // F10 reaches HandleButtons as a command of this button, so it has no key test there.
    buttons_[kClose]->hotScan = keys::kScanF10;
    textView_ = new (std::nothrow) HelpTextView(this, kViewX, kViewY, helpPath_);
    if (textView_ == nullptr) toolkit::FatalError(toolkit::fatal::kHelpViewer);
    buttons_[kBack]->SetDisabled(1);
    if (currentPage == 0) {
        buttons_[kContents]->SetDisabled(1);
        buttons_[kPrevious]->SetDisabled(1);
    }
    FrameWindow::Show();
    closeState = 0;
    // Equal pages mean there is nothing to go back to, so UpdateButtons keeps Back disabled.
    backPage = currentPage;
}

void HelpWindow::Hide() {
    FrameWindow::Hide();
    // Page numbers and the search position are members of the window and survive; the loaded page
    // goes with the view.
    DestroyParts();
}

void HelpWindow::DestroyParts() {
    delete textView_;
    // The null pointers are what gotoPage, Activated and UpdateButtons test to see that the parts
    // are gone.
    textView_ = nullptr;
    for (toolkit::PushButton*& button : buttons_) {
        delete button;
        button = nullptr;
    }
}

void HelpWindow::gotoPage(int n) {
    // Without a view nothing can be loaded, and the page counts as the last one.
    atEnd = textView_ != nullptr ? static_cast<uint16_t>(textView_->loadPage(n)) : 1;
    backPage = currentPage;
    currentPage = static_cast<uint32_t>(n);
    if (open && textView_ != nullptr) textView_->Draw();
}

bool HelpWindow::DialogShown() const {
    return searchFrame_->open || resultBox_->open;
}

bool HelpWindow::Activated(Button b) const {
    return buttons_[b] != nullptr && buttons_[b]->WasCommanded();
}

void HelpWindow::HandleEvent() {
    // While a dialog is up it takes the keys: Esc is its own, and a page drawn now would
    // cover it.
    const bool keys = !DialogShown();
    if (keys) {
        // The pass over the children runs the text view's links as well.
        FrameWindow::HandleEvent();
        if (!active) return;
    }
    // Buttons come before the search, so a dialog opened by the Search button is served in this
    // same pass. The button states come last, because links, buttons and a search can all change
    // the page.
    HandleButtons(keys);
    ServeSearch();
    UpdateButtons();
}

void HelpWindow::HandleButtons(bool keys) {
    toolkit::EventRecord& event = toolkit::TheEventRecord();
    closeState = 0;
    if (Activated(kClose)) {
        closeState = kCloseRequested;
    } else if (keys && event.keyChar == keys::kEsc) {
        closeState = kCloseRequested;
        toolkit::ConsumeKey();
    } else if (Activated(kContents)) {
        gotoPage(0);
    }
    // While a dialog is up the scan code reads as 0, so Page Up and Page Down do not turn pages
    // behind it.
    const uint8_t scan = keys ? event.keyScan : 0;
    if (Activated(kPrevious) || scan == keys::kScanPgUp) {
        if (scan == keys::kScanPgUp) toolkit::ConsumeKey();
        if (currentPage > 0) gotoPage(currentPage - 1);
    } else if (Activated(kNext) || scan == keys::kScanPgDn) {
        if (scan == keys::kScanPgDn) toolkit::ConsumeKey();
        // The key obeys the button's state: on the last page Page Down is consumed but moves
        // nowhere.
        if (buttons_[kNext] != nullptr && buttons_[kNext]->disabled == 0) {
            gotoPage(currentPage + 1);
        }
    } else if (Activated(kBack)) {
        gotoPage(backPage);
        // Going back is one step, not a toggle. On page 5 with backPage 2, gotoPage leaves
        // currentPage 2 and backPage 5; this line makes both 2, which disables Back.
        backPage = currentPage;
    } else if (Activated(kSearch)) {
        searchFrame_->Centre();
        searchFrame_->Show();
    }
}

void HelpWindow::UpdateButtons() {
    // One button stands for all six: Show makes the whole set or stops the program, and
    // DestroyParts removes the whole set.
    if (buttons_[kClose] == nullptr) return;
    using toolkit::Control;
    Control::SetDisabledAndRedraw(currentPage == backPage, *buttons_[kBack]);
    Control::SetDisabledAndRedraw(currentPage == 0, *buttons_[kContents]);
    Control::SetDisabledAndRedraw(currentPage == 0, *buttons_[kPrevious]);
    Control::SetDisabledAndRedraw(atEnd == 1, *buttons_[kNext]);
}

}  // namespace help
