// The help window's search: the dialog in which the text and the case rule are chosen, and
// the box that says the text was not found. Both are built once with the window, hidden, and
// served from its event handling.
#include <cstring>
#include <new>

#include "help/help_text_view.h"
#include "help/help_window.h"
#include "platform/keys.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/edit_field.h"
#include "toolkit/widgets/push_button.h"

namespace help {

namespace {

constexpr int kSearchWidth = 270;
constexpr int kSearchHeight = 155;
constexpr int kFieldWidth = 150;
constexpr int kMaxSearchText = 100;
constexpr int kResultExtraWidth = 110;

std::unique_ptr<char[]> CopyOf(const char* text) {
    const size_t n = std::strlen(text);
    std::unique_ptr<char[]> copy(new (std::nothrow) char[n + 1]);
    if (copy == nullptr) toolkit::FatalError(toolkit::fatal::kHelpViewer);
    std::memcpy(copy.get(), text, n + 1);
    return copy;
}

}  // namespace

void HelpWindow::BuildSearch() {
    lastSearchText_ = CopyOf("");
    caseSensitive = 0;
    searchFrame_ = new (std::nothrow)
        toolkit::FrameWindow(this, 0, 0, kSearchWidth, kSearchHeight, "Search", 0);
    if (searchFrame_ == nullptr) toolkit::FatalError(toolkit::fatal::kHelpViewer);
    searchField_ =
        new (std::nothrow) toolkit::EditField(searchFrame_, 80, 45, kFieldWidth, kMaxSearchText,
                                              "\x7f"
                                              "Search for:");
    caseBox_ = new (std::nothrow) toolkit::CheckBox(searchFrame_, 80, 80,
                                                    "\x7f"
                                                    "Case Sensitive");
    searchOk_ = new (std::nothrow) toolkit::PushButton(searchFrame_, 50, 115, "OK");
    searchCancel_ = new (std::nothrow) toolkit::PushButton(searchFrame_, 140, 115, "Cancel");
    if (searchField_ == nullptr || caseBox_ == nullptr || searchOk_ == nullptr ||
        searchCancel_ == nullptr) {
        toolkit::FatalError(toolkit::fatal::kHelpViewer);
    }
    // The field leaves Enter and Esc to the buttons, as in every dialog.
    searchOk_->hotChar = keys::kEnter;
    searchCancel_->hotChar = keys::kEsc;
    resultBox_ = new (std::nothrow) toolkit::MessageBox(
        this, 0, 0, "Search Results", toolkit::kButtonsOk, toolkit::kIconInformation, " ", " ",
        "Text not found.", nullptr, nullptr, nullptr, 0, kResultExtraWidth, nullptr, 0);
    if (resultBox_ == nullptr) toolkit::FatalError(toolkit::fatal::kHelpViewer);

    searchFrame_->Centre();
    searchField_->SetText(lastSearchText_.get());
    caseBox_->checked = caseSensitive;
    searchOk_->SetDisabled(1);
    resultBox_->Centre();
}

void HelpWindow::ServeSearch() {
    if (searchFrame_->open) {
        searchFrame_->HandleEvent();
        if (searchCancel_->WasCommanded()) searchFrame_->Hide();
        const int empty = searchField_->TextLength() == 0 ? 1 : 0;
        if (searchFrame_->open) {
            toolkit::Control::SetDisabledAndRedraw(empty, *searchOk_);
        } else {
            searchOk_->SetDisabled(empty);
        }
        if (searchOk_->WasCommanded() && empty == 0) RunSearch();
    }
    if (resultBox_->open) {
        resultBox_->HandleEvent();
        if (resultBox_->GetResult() == toolkit::kResultOk) {
            resultBox_->Hide();
            searchPosition = 0;
        }
    }
}

// The same text goes on from the last match; a new text, or the same in other letter case,
// starts again from the start of the file.
void HelpWindow::RunSearch() {
    searchFrame_->Hide();
    caseSensitive = caseBox_->checked;
    if (std::strcmp(searchField_->GetText(), lastSearchText_.get()) != 0) {
        searchPosition = 0;
        currentPage = 0;
        lastSearchText_ = CopyOf(searchField_->GetText());
    }
    const int notFound = textView_ != nullptr
                             ? textView_->findInFile(searchPosition, currentPage,
                                                     lastSearchText_.get(), caseSensitive)
                             : 1;
    if (notFound != 0) {
        resultBox_->Centre();
        resultBox_->Show();
    } else {
        gotoPage(currentPage);
    }
}

}  // namespace help
