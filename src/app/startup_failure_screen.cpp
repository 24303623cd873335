#include "app/startup_failure_screen.h"

#include <algorithm>
#include <string_view>

#include "toolkit/core/text_panel.h"

namespace app {

namespace {

constexpr int kColumns = 78;  // within the 80 of the text screen, a blank at each side
constexpr int kRows = 25;
constexpr const char* kHowToStart =
    "Chromat works on the LODESTAR.DAT of the directory it is started in or given: open that "
    "file with Chromat from a file manager, or run chromat DIR in a terminal.";

// The text screen shows code page 437; a byte outside printable ASCII (a UTF-8 file name, say)
// shows as '?' rather than as some other character.
std::string Printable(std::string_view text) {
    std::string out(text);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    return out;
}

// Breaks at the last blank that keeps a row within kColumns; a word longer than a row is cut.
std::vector<std::string> Wrap(std::string_view text) {
    std::vector<std::string> rows;
    while (text.size() > kColumns) {
        size_t cut = text.rfind(' ', kColumns);
        if (cut == std::string_view::npos || cut == 0) cut = kColumns;
        rows.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut);
        if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    rows.emplace_back(text);
    return rows;
}

}  // namespace

void ShowStartupFailure(const std::vector<std::string>& lines) {
    std::vector<toolkit::PanelLine> rows;
    for (const std::string& line : lines) {
        for (std::string& row : Wrap(Printable(line))) rows.push_back({std::move(row)});
    }
    rows.emplace_back();
    for (std::string& row : Wrap(kHowToStart)) rows.push_back({std::move(row)});
    // The key prompt keeps the last row whatever the lines took.
    rows.resize(std::min<size_t>(rows.size(), kRows - 3));
    rows.emplace_back();
    rows.push_back({"Press any key to continue..."});
    toolkit::ShowTextPanel(rows);
}

}  // namespace app
