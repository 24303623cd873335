#include <filesystem>
#include <string>

#include "tests/scenario/run_chromat.h"

namespace {

using EditFieldRun = ChromatRun;

// The keys of the scripts, held Shift included, reach the edit field of the Export box as the
// window's keys do; the name the box wrote its file under tells what the field held.
TEST_F(EditFieldRun, ShiftSelectionInTheExportNameField) {
    struct Case {
        const char* keys;
        const char* name;
    };
    const Case cases[] = {
        {"type \"abcdef\"\nkey Shift+Left\nkey Shift+Left\ntype \"Z\"\n", "abcdZ"},
        {"type \"abcdef\"\nkey Shift+Left\nkey Shift+Left\nkey Shift+Right\ntype \"Z\"\n",
         "abcdeZ"},
        // Backspace clears the selection and takes only the character before the caret.
        {"type \"abcdef\"\nkey Shift+Left\nkey Shift+Left\nkey Backspace\n", "abcef"},
        {"type \"abc\"\nkey Shift+Left\nkey Delete\n", "ab"},
        {"type \"abcdef\"\nkey Shift+Home\ntype \"x\"\n", "x"},
        {"type \"ab cd\"\nkey Shift+Ctrl+Left\ntype \"X\"\n", "ab X"},
        // A plain key after the shifted ones clears the selection before it moves.
        {"type \"abcdef\"\nkey Shift+Left\nkey Shift+Left\nkey Left\ntype \"Z\"\n", "abcZdef"},
        // Focus coming back selects the whole text with the anchor at its start: Shift+End
        // keeps all of it, Shift+Home leaves nothing selected.
        {"type \"abcdef\"\nkey Tab\nkey Shift+Tab\nkey Shift+End\ntype \"q\"\n", "q"},
        {"type \"abcdef\"\nkey Tab\nkey Shift+Tab\nkey Shift+Home\ntype \"q\"\n", "qabcdef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        MakeLodestarInMode(25);
        const RunResult run = RunScript(std::string("key Alt+E\n") + c.keys + "key Enter\nexit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadFile(c.name).size(), resources::SettingsEntry::kBytes);
        std::filesystem::remove(dir_ / c.name);
    }
}

}  // namespace
