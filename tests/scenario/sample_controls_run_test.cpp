#include <string>

#include "resources/color_role.h"
#include "tests/scenario/run_chromat.h"

namespace {

using resources::ColorRole;

using SampleControlsRun = ChromatRun;

// On 640 x 480 the editor is at (152, 47). Its raised "Sample Menu" title is at (156, 72);
// the pop-up's entries are 19 pixels high from y = 91, the third 9 pixels lower for the
// groove. The drop-down's arrow is at (375, 329); its list opens at y = 348 with rows of 19.
// In the built-in colours the menu is 7, the selection bar 1, a focused list's selected row 1.
constexpr const char* kClickTitle = "click 180 80\n";
constexpr const char* kClickArrow = "click 382 337\n";

std::string Pixel(int x, int y, int value) {
    return "expect-pixel " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(value) + "\n";
}

std::string Keys(const char* name, int count) {
    std::string script;
    for (int i = 0; i < count; ++i) script += std::string("key ") + name + "\n";
    return script;
}

TEST_F(SampleControlsRun, TheEditorsMenuOpensOnAClickAndDownSelectsTheFirstEntry) {
    MakeLodestarInMode(18);
    const RunResult run = RunScript(
        std::string(kClickTitle) +
        // open, nothing highlighted; the title on the selection bar
        Pixel(170, 93, 7) + Pixel(160, 75, 1) + "key Down\n" + Pixel(170, 93, 1) +
        Pixel(170, 112, 7) +
        // the disabled entry takes the selection bar, but Enter on it posts nothing and
        // does not reach the Ok button, which Enter would otherwise press
        "key Down\n" + Pixel(170, 112, 1) + "key Enter\n" + Pixel(170, 112, 1) +
        // a letter no entry takes stays in the menu: "d" would press Default
        "key d\n" + Pixel(170, 112, 1) +
        // Esc closes the menu, a second leaves the bar as Tab would, a third is the Cancel
        "key Esc\n" + Pixel(170, 93, 7) + Pixel(232, 100, 7) + "key Esc\n" + Pixel(160, 75, 7) +
        "key Esc\npass 5\n");
    EXPECT_EQ(run.status, 0) << run.err;  // nothing changed, so Cancel asks nothing
}

TEST_F(SampleControlsRun, TabReachesTheMenuBarAfterTheButtonsAndLeavesItClosingTheMenu) {
    MakeLodestarInMode(18);
    // The role list, the mode group, the drop-down and eight enabled buttons come first.
    const RunResult run = RunScript(Keys("Tab", 11) + Pixel(160, 75, 1) + Pixel(170, 93, 7) +
                                    "key Down\n" + Pixel(170, 93, 1) + "key Tab\n" +
                                    Pixel(160, 75, 7) + Pixel(170, 93, 7) + "exit\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST_F(SampleControlsRun, ChoosingAnEntryClosesTheMenuAndChangesNothing) {
    MakeLodestarInMode(18);
    const RunResult run = RunScript(std::string(kClickTitle) + "key Down\nkey Enter\n" +
                                    Pixel(170, 93, 7) + Pixel(160, 75, 7) + "key Esc\npass 5\n");
    EXPECT_EQ(run.status, 0) << run.err;  // nothing changed, so leaving asks nothing
    EXPECT_EQ(StoredSettings().scheme, resources::SettingsEntry().scheme);
}

TEST_F(SampleControlsRun, ANewColourShowsOnTheOpenSampleControls) {
    struct Case {
        const char* role;
        int listPosition;
        std::string open;
        int x, y;
    };
    // The palette dialog of 16 cells is at (111, 193); cell 4 is at (231, 238).
    for (const Case& c :
         {Case{"Menu Selection Bar", 9, std::string(kClickTitle) + "key Down\n", 170, 93},
          Case{"Child Window Selected Background", 24, kClickArrow, 300, 358}}) {
        SCOPED_TRACE(c.role);
        MakeLodestarInMode(18);
        const RunResult run = RunScript(Keys("Down", c.listPosition) + "key Alt+C\n" +
                                        "click 231 238\n" + c.open + Pixel(c.x, c.y, 4) + "exit\n");
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

TEST_F(SampleControlsRun, TheDropDownOpensOnTheFirstLineAndShowsThePickedOne) {
    MakeLodestarInMode(18);
    // In the field, (278, 334) is ink of the "3" of "Sample Line 3" only.
    const RunResult run =
        RunScript(Pixel(300, 358, 7) + Pixel(278, 334, 15) + kClickArrow +
                  // "Sample Line 1" selected on the first row
                  Pixel(300, 358, 1) + Pixel(300, 377, 15) + "key Down\nkey Down\n" +
                  // scrolled: line 3 selected on the lower row; a click picks it
                  Pixel(300, 377, 1) + "click 300 377\n" + Pixel(278, 334, 0) +
                  // the list is gone and the editor beneath painted again
                  Pixel(300, 358, 7) +
                  // Esc with the list open keeps the field and is not the editor's Cancel
                  kClickArrow + "key Esc\n" + Pixel(300, 358, 7) + Pixel(278, 334, 0) + "exit\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

// A redraw of the editor paints over the open list, which then closes: a click where it was
// reaches the editor (Revert at (292, 377), under the list's second row) and picks nothing.
// Desktop shows 8 at (40, 240) as stored, 6 after Default, 4 from the palette's cell 4.
TEST_F(SampleControlsRun, TheListClosesWhenTheEditorIsDrawnOverIt) {
    struct Case {
        const char* what;
        std::string script;
    };
    const std::string revert = "click 292 377\n" + Pixel(40, 240, 8);
    const Case cases[] = {
        {"Default", std::string(kClickArrow) + "key Alt+D\n" + Pixel(40, 240, 6) + revert},
        {"help closing over it",
         "key Alt+D\n" + std::string(kClickArrow) + "key Alt+H\nkey Esc\n" + revert},
        {"a colour chosen",
         std::string(kClickArrow) + "key Alt+C\nclick 231 238\n" + Pixel(40, 240, 4) + revert},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeLodestarInMode(18);
        const RunResult run = RunScript(c.script + Pixel(300, 358, 7) + "exit\n");
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

}  // namespace
