#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/core/frame_window.h"

namespace toolkit {
class CheckBox;
class EditField;
class MessageBox;
class PushButton;
}  // namespace toolkit

namespace help {

class HelpTextView;

// The help viewer: a frame window with a row of buttons (Close, Contents, Search, Back and the
// previous and next page) over a sunken text area, the text view, that shows one page of the
// help file. The view is the last child, so the frame's drawing paints the text area after
// everything else. The window is not modal by itself: its owner keeps passing events to it and
// closes it once CloseState is kCloseRequested (Close, F10 or Esc). The search dialog and its
// result box belong to it for its whole life; they are shown and served from its own event
// handling.
class HelpWindow : public toolkit::FrameWindow {
public:
    enum Button { kClose, kContents, kSearch, kBack, kPrevious, kNext, kButtonCount };
    // CloseState once the user asked to close the window.
    static constexpr int kCloseRequested = 2;

    // 416 x 380, centred on the owner, hidden; the path is borrowed and must outlive the
    // window. A part that cannot be made stops the program with "ERR107!".
    HelpWindow(toolkit::Window* owner, const char* title, const std::string& helpPath,
               uint16_t flags);
    ~HelpWindow() override;

    // The window's buttons and keys, the links, the search dialog and the result box.
    void HandleEvent() override;
    // Builds the buttons and the text view; they exist only while the window is shown.
    void Show() override;
    void Hide() override;

    // Loads and shows page n; the page left becomes the one Back returns to.
    void gotoPage(int n);
    // kCloseRequested once the user asked to close the window, while it is shown; else 0.
    int CloseState() const { return open ? closeState : 0; }

    HelpTextView* TextView() const { return textView_; }
    toolkit::PushButton* ButtonAt(Button b) const { return buttons_[b]; }
    toolkit::FrameWindow* SearchFrame() const { return searchFrame_; }
    toolkit::EditField* SearchField() const { return searchField_; }
    toolkit::CheckBox* CaseBox() const { return caseBox_; }
    toolkit::PushButton* SearchOk() const { return searchOk_; }
    toolkit::PushButton* SearchCancel() const { return searchCancel_; }
    toolkit::MessageBox* ResultBox() const { return resultBox_; }

    int16_t closeState;
    // 32 bits, as the search position: a long file has more than 65535 pages.
    uint32_t currentPage;
    uint16_t atEnd;
    uint32_t backPage;
    // Characters of the file passed by the last successful search; 0 = from the start. 32 bits,
    // so that a help file longer than 65535 characters is searched to its end.
    uint32_t searchPosition;
    uint16_t caseSensitive;

private:
    void BuildSearch();
    void DestroyParts();
    bool DialogShown() const;
    bool Activated(Button b) const;
    // The window's own buttons and keys, after the children had the pass; keys only while no
    // dialog is up.
    void HandleButtons(bool keys);
    void ServeSearch();
    void RunSearch();
    void UpdateButtons();

    // Children of the window, borrowed here; present while it is shown.
    HelpTextView* textView_;
    std::array<toolkit::PushButton*, kButtonCount> buttons_;
    // Owned frames of the window and their children, borrowed here; built once, hidden.
    toolkit::FrameWindow* searchFrame_;
    toolkit::PushButton* searchOk_;
    toolkit::PushButton* searchCancel_;
    toolkit::EditField* searchField_;
    toolkit::CheckBox* caseBox_;
    toolkit::MessageBox* resultBox_;
    const std::string& helpPath_;
    // The text searched last; empty at first.
    std::unique_ptr<char[]> lastSearchText_;
};

}  // namespace help
