/*
 * Runs the program on generated libraries and checks what its display shows from start to end: the
 * opening screen, the error screens and the return to mode 3. Each test first writes a library,
 * then hands RunScript a script whose expect lines are checked inside the run, so the exit status
 * carries the verdict. Status 0 is a normal end, 1 an end through an error screen, and 3 a script
 * that ran out with the program still running.
 */
#include <string>

#include "resources/color_role.h"
#include "resources/library_entries.h"
#include "tests/scenario/run_chromat.h"

namespace {

using resources::ColorRole;

class DisplayCycleRun : public ChromatRun {
protected:
    // Settings whose roles can be told apart on screen.
    static resources::SettingsEntry Distinct(uint8_t mode) {
        resources::SettingsEntry vi;
        vi.mode = mode;
        // The four values differ, so a probe that hits the wrong area fails. With the active title
        // bar at 1 and the inactive one at 5, the title probes also tell which state was drawn.
        vi.scheme[ColorRole::Desktop] = 2;
        vi.scheme[ColorRole::InactiveTitleBar] = 5;
        vi.scheme[ColorRole::ActiveTitleBar] = 1;
        vi.scheme[ColorRole::Dialog] = 4;
        return vi;
    }
};

TEST_F(DisplayCycleRun, TheSampleWindowFillsTheScreenInEveryModeFamily) {
    struct Case {
        uint8_t mode;
        int width, height;
    };
    for (const Case c : {Case{18, 640, 480}, Case{25, 640, 480}, Case{36, 1024, 768}}) {
        MakeLodestar("LODESTAR.DAT", "lodestar.str", Distinct(c.mode));
        const auto pixel = [](int x, int y, int value) {
            return "expect-pixel " + std::to_string(x) + " " + std::to_string(y) + " " +
                   std::to_string(value) + "\n";
        };
        // Pixels count from 0, so 640 x 480 gives right 639 and bottom 479, and the client probes
        // sit on row 463.
        const int right = c.width - 1, bottom = c.height - 1;
        const RunResult run = RunScript(
            "expect-mode " + std::to_string(c.mode) + "\n" +
            // the client area in the Desktop colour, to the corners above the status strip
            pixel(40, 240, 2) + pixel(0, bottom - 16, 2) + pixel(right, bottom - 16, 2) +
            // the status strip in "Dailog" along the bottom edge
            pixel(0, bottom, 4) + pixel(right, bottom, 4) +
            // the title bar in the inactive colour
            pixel(1, 1, 5) + pixel(right, 1, 5) + "exit\n");
        EXPECT_EQ(run.status, 0) << "mode " << int(c.mode) << ": " << run.err;
    }
}

TEST_F(DisplayCycleRun, ALibraryWithoutTheBoldFontEndsAtTheErrorScreen) {
    MakeLodestar("LODESTAR.DAT", "lodestar.str", resources::SettingsEntry(),
                 {resources::kBoldFontName});
    const RunResult run = RunScript(
        "expect-mode 3\n"
        "expect-text 1 \" An error has occured in the program.\"\n"
        "expect-text 2 \" ERR103\"\n"
        "expect-text 3 \" To determine how to solve this problem please contact Fenwright.\"\n"
        "expect-text 4 \" Press any key to continue...\"\n"
        "key a\n");
    EXPECT_EQ(run.status, 1) << run.err;
}

TEST_F(DisplayCycleRun, DisplaysThatCannotStartSayWhy) {
    struct Case {
        uint8_t mode;
        const char* fault;
        const char* text;
    };
    // The same fault stops modes 18 and 36, while mode 25 is stopped by the SVGA one. Either way
    // the text is expected in mode 3, and Enter then ends the run with status 1.
    for (const Case c : {Case{18, "mode18", "Video mode not available"},
                         Case{36, "mode18", "Video mode not available"},
                         Case{25, "svga", "SVGA initialization failed"}}) {
        MakeLodestarInMode(c.mode);
        const RunResult run =
            RunScript(std::string("fault ") + c.fault + "\nexpect-mode 3\nexpect-text 2 \" " +
                      c.text + "\"\nkey Enter\n");
        EXPECT_EQ(run.status, 1) << c.fault << " in mode " << int(c.mode) << ": " << run.err;
    }
}

TEST_F(DisplayCycleRun, AScriptThatRunsOutLeavesTheProgramRunningAndClosingEndsIt) {
    MakeLodestar();
    EXPECT_EQ(RunScript("pass 5\n").status, 3);
    // Nothing was changed, so closing asks no question; mode 3 must be back after it.
    const RunResult run = RunScript("close\npass 2\nexpect-mode 3\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
