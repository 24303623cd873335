#include <array>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/palette.h"
#include "platform/screen.h"
#include "resources/color_role.h"
#include "resources/color_scheme.h"
#include "resources/data_library.h"
#include "resources/settings_entry.h"
#include "tests/scenario/run_chromat.h"
#include "tests/support/png_image.h"
#include "tests/support/toolkit_test.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/widgets/static_text.h"

namespace {

using resources::ColorRole;

constexpr int kStripTop = 464;  // the 16 rows at the bottom of a 640 x 480 screen

class CurrentColourRun : public ChromatRun {
protected:
    void TearDown() override {
        ResetMachine();
        ChromatRun::TearDown();
    }

    // The machine just switched on, and nothing above it started.
    static void ResetMachine() {
        KitTest::ResetMachine();
        ToolkitTest::ResetToolkit();
    }

    // The status strip holding text as this process draws it: the strip's colours of the
    // scheme, the text in the demo library's font; its rows as RGB.
    static PngImage DrawnStrip(uint8_t mode, const resources::ColorScheme& scheme,
                               const std::string& text) {
        ResetMachine();
        const int handle = resources::TheDataLibrary().openLibrary(std::string(CHROMAT_DEMO_DIR) +
                                                                   "/LODESTAR.DAT");
        EXPECT_NE(handle, 0);
        toolkit::StartSession(mode, 29, handle);
        resources::TheLiveScheme() = scheme;
        kit::SetColour(scheme[ColorRole::Dialog]);
        kit::FillRect(0, 639, kStripTop, 479);
        kit::SetColour(scheme[ColorRole::MenuShadowInactiveText]);
        kit::MoveTo(0, kStripTop);
        kit::LineTo(639, kStripTop);
        toolkit::StaticText(nullptr, 2, kStripTop + 3, -1, text.c_str()).Draw();
        PngImage strip;
        strip.width = 640;
        strip.height = 16;
        const platform::Screen& screen = platform::TheScreen();
        for (int y = kStripTop; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const uint32_t argb = platform::CellToArgb(screen.Mode().family, screen.Row(y)[x]);
                strip.rgb.insert(strip.rgb.end(),
                                 {static_cast<png_byte>(argb >> 16),
                                  static_cast<png_byte>(argb >> 8), static_cast<png_byte>(argb)});
            }
        }
        toolkit::StopSession();
        resources::TheDataLibrary().closeLibrary(handle);
        resources::ResetDataLibrary();
        return strip;
    }

    // The strip's rows of a shot of the run.
    PngImage ShotStrip(const std::string& shot) const {
        PngImage image, strip;
        EXPECT_TRUE(PngImage::Load(dir_ / shot, image)) << shot;
        if (image.width != 640) return strip;
        strip.width = 640;
        strip.height = 16;
        strip.rgb.assign(image.rgb.begin() + 3 * 640 * kStripTop, image.rgb.end());
        return strip;
    }
};

TEST_F(CurrentColourRun, ThePaletteOpensWithTheCurrentCellMarkedAndTheCursorOnIt) {
    struct Case {
        uint8_t mode;
        int dialogY;
    };
    for (const Case c : {Case{25, 5}, Case{18, 193}}) {
        resources::SettingsEntry vi;
        vi.mode = c.mode;
        vi.scheme[ColorRole::Desktop] = 3;
        MakeLodestar("LODESTAR.DAT", "lodestar.str", vi);
        // Cell 3 is cyan, so its mark is black; two pixels inside the bevel, where cell 4 shows
        // its own colour. Right then Space chooses the cell after the cursor.
        const int cellX = 111 + 10 + 3 * 25;
        const int markY = c.dialogY + 35 + 10;
        const RunResult run = RunScript(
            "key Alt+C\n"
            "expect-pixel " +
            std::to_string(cellX + 2) + " " + std::to_string(markY) +
            " 0\n"
            "expect-pixel " +
            std::to_string(cellX + 25 + 2) + " " + std::to_string(markY) +
            " 4\n"
            "key Right\nkey Space\nkey Alt+S\nexit\n");
        EXPECT_EQ(run.status, 0) << "mode " << int(c.mode) << ": " << run.err;
        EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], 4) << "mode " << int(c.mode);
    }
}

TEST_F(CurrentColourRun, TheStatusStripNamesTheSelectedRoleAndItsValue) {
    struct Case {
        uint8_t mode;
        const char* desktop;
        const char* activeTitleBar;
    };
    for (const Case c :
         {Case{25, "Desktop: 8 (#555555)", "Active Title Bar: 1 (#0000AA)"},
          Case{34, "Desktop: 0x52AA (#525552)", "Active Title Bar: 0x0015 (#0000AC)"}}) {
        MakeLodestarInMode(c.mode);
        const RunResult run =
            RunScript("pass 1\nshot first.png\nkey Down\nshot second.png\nexit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const resources::ColorScheme scheme = BuiltInScheme(c.mode);
        EXPECT_TRUE(ShotStrip("first.png") == DrawnStrip(c.mode, scheme, c.desktop)) << c.desktop;
        EXPECT_TRUE(ShotStrip("second.png") == DrawnStrip(c.mode, scheme, c.activeTitleBar))
            << c.activeTitleBar;
    }
}

TEST_F(CurrentColourRun, AnUnreadableTextIsNamedOnTheStripUntilItIsReadableAgain) {
    MakeLodestarInMode(25);
    // "Menu Text" is list position 8; the menu itself is 7.
    std::string select;
    for (int i = 0; i < 8; ++i) select += "key Down\n";
    const RunResult run = RunScript(select + "key Alt+C\n" + CellClick(5, 7) +
                                    "shot unreadable.png\nkey Ctrl+Z\nshot readable.png\nexit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    resources::ColorScheme scheme = BuiltInScheme(25);
    EXPECT_TRUE(ShotStrip("readable.png") == DrawnStrip(25, scheme, "Menu Text: 0 (#000000)"));
    scheme[ColorRole::MenuText] = 7;
    EXPECT_TRUE(ShotStrip("unreadable.png") ==
                DrawnStrip(25, scheme, "Menu Text: 7 (#AAAAAA)     Menu Text on Menu: 1.0:1"));
}

TEST_F(CurrentColourRun, ARightClickPicksTheRoleThatPaintedThePixel) {
    struct Case {
        uint8_t mode;
        int dialogY;
        std::array<int, 4> cells;
    };
    // 640x480x16 keeps four bits a pixel, fewer than the roles need.
    for (const Case c : {Case{25, 5, {40, 41, 42, 43}}, Case{18, 193, {4, 5, 6, 9}}}) {
        MakeLodestarInMode(c.mode);
        // The desktop, the editor's title bar, the face of its Change button right of the focus
        // mark, the status strip away from its text; each role gets a colour of its own.
        const RunResult run =
            RunScript("click 60 240 right\nkey Alt+C\n" + CellClick(c.dialogY, c.cells[0]) +
                      "click 300 54 right\nkey Alt+C\n" + CellClick(c.dialogY, c.cells[1]) +
                      "click 209 376 right\nkey Alt+C\n" + CellClick(c.dialogY, c.cells[2]) +
                      "click 500 474 right\nkey Alt+C\n" + CellClick(c.dialogY, c.cells[3]) +
                      "key Alt+S\nexit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::array<ColorRole, 4> picked{ColorRole::Desktop, ColorRole::ActiveTitleBar,
                                              ColorRole::Control, ColorRole::Dialog};
        resources::ColorScheme expected;
        if (resources::IsSixteenColourMode(c.mode)) {
            resources::ApplySixteenColourReplacements(expected);
        }
        for (size_t i = 0; i < picked.size(); ++i) expected[picked[i]] = c.cells[i];
        EXPECT_EQ(StoredSettings().scheme, expected) << "mode " << int(c.mode);
    }
}

TEST_F(CurrentColourRun, UndoGoesBackToTheStartAndRedoBringsTheFirstChangeBack) {
    struct Keys {
        const char* undo;
        const char* redo;
    };
    for (const Keys keys :
         {Keys{"Ctrl+Z", "Ctrl+Y"}, Keys{"Alt+Backspace", "Shift+Alt+Backspace"}}) {
        MakeLodestarInMode(25);
        const std::string twoChanges =
            "key Alt+C\n" + CellClick(5, 40) + "key Alt+C\n" + CellClick(5, 41);
        const std::string undo = std::string("key ") + keys.undo + "\n";
        // Back at the start the screen is as it was, Revert disabled, and Esc leaves at once.
        RunResult run = RunScript("pass 1\nshot start.png\n" + twoChanges + undo + undo +
                                  "shot undone.png\nkey Esc\npass 10\n");
        ASSERT_EQ(run.status, 0) << keys.undo << ": " << run.err;
        PngImage start, undone;
        ASSERT_TRUE(PngImage::Load(dir_ / "start.png", start));
        ASSERT_TRUE(PngImage::Load(dir_ / "undone.png", undone));
        EXPECT_TRUE(start == undone) << keys.undo;

        run = RunScript(twoChanges + undo + undo + "key " + keys.redo +
                        "\nexpect-pixel 60 240 40\nkey Alt+S\nexit\n");
        ASSERT_EQ(run.status, 0) << keys.redo << ": " << run.err;
        EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], 40) << keys.redo;
    }
}

TEST_F(CurrentColourRun, UndoAndRedoCrossModeChangesAndDefault) {
    MakeLodestarInMode(25);
    // "800x600x256" is position 1 of the Mode group; Default returns to 640x480x256.
    const RunResult run = RunScript(
        "click 282 277\nexpect-mode 26\nkey Alt+D\nexpect-mode 25\nexpect-pixel 60 240 150\n"
        "key Ctrl+Z\nexpect-mode 26\nexpect-pixel 60 240 8\n"
        "key Ctrl+Z\nexpect-mode 25\nkey Ctrl+Y\nexpect-mode 26\nkey Ctrl+Z\nexpect-mode 25\n"
        "key Esc\npass 10\n");
    EXPECT_EQ(run.status, 0) << run.err;  // back at the saved mode, so no question
}

TEST_F(CurrentColourRun, AChangeAfterAnUndoDropsWhatWasUndone) {
    MakeLodestarInMode(25);
    const RunResult run =
        RunScript("key Alt+C\n" + CellClick(5, 40) + "key Ctrl+Z\nkey Alt+C\n" + CellClick(5, 41) +
                  "key Ctrl+Y\nexpect-pixel 60 240 41\n"
                  "key Ctrl+Z\nexpect-pixel 60 240 8\nkey Alt+S\nexit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], 8);
}

// A save that failed wrote nothing: stepping back to the scheme it tried to write is still a
// change, so leaving asks "Save Changed Data?" (the script then ends with the question up);
// after a save that worked it is not.
TEST_F(CurrentColourRun, UndoAndRedoKnowWhatTheFileHolds) {
    MakeLodestarInMode(25);
    const std::string backAndForth = "key Ctrl+Z\nkey Ctrl+Y\nexpect-pixel 60 240 150\n";
    // Enter closes the "Unable to save data." box.
    RunResult run = RunScript("fault open-write\nkey Alt+D\nkey Alt+S\nkey Enter\n" + backAndForth +
                              "key Esc\npass 10\n");
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], 8);
    run = RunScript("key Alt+D\nkey Alt+S\n" + backAndForth + "key Esc\npass 10\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], 150);
}

}  // namespace
