#include <string>
#include <vector>

#include "resources/color_role.h"
#include "tests/scenario/run_chromat.h"

namespace {

using resources::ColorRole;

using ColorDialogRun = ChromatRun;

// On 640 x 480 the RGB dialog is at (142, 71) with its colour field at (152, 106).
constexpr int kFieldLeft = 152;
constexpr int kFieldTop = 106;

// The colour field's value at a column of the top band: red is the column, blue 0, and green
// runs 0, 4, ... 252, 252, 248, ... 0 from column to column.
uint16_t TopBandColour(int column) {
    const int phase = column % 128;
    const int green = phase < 64 ? phase * 4 : 252 - (phase - 64) * 4;
    return static_cast<uint16_t>(((column & 0xF8) << 8) | ((green & 0xFC) << 3));
}

TEST_F(ColorDialogRun, AClickedCellIsTheNewColourAtOnceAndSaveStoresIt) {
    MakeLodestarInMode(18);
    const RunResult run = RunScript("key Alt+C\n" + CellClick(193, 4) +
                                    "expect-pixel 40 240 4\nkey Alt+S\nclose\npass 5\n");
    EXPECT_EQ(run.status, 0) << run.err;  // saved, so closing asks nothing
    EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], 4);
}

TEST_F(ColorDialogRun, ADoubleClickOnARoleChangesThatRole) {
    MakeLodestarInMode(18);
    // "Active Title Bar" is the second row of the list.
    const RunResult run =
        RunScript("dblclick 200 142\n" + CellClick(193, 12) + "key Alt+S\nclose\npass 5\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(StoredSettings().scheme[ColorRole::ActiveTitleBar], 12);
    EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], 8);
}

TEST_F(ColorDialogRun, EnterOnARoleChangesTheRoleAtThatListPosition) {
    MakeLodestarInMode(18);
    // "Input Highlight" is at list position 27 and storage index 22.
    std::string script;
    for (int i = 0; i < 27; ++i) script += "key Down\n";
    const RunResult run =
        RunScript(script + "key Enter\n" + CellClick(193, 3) + "key Alt+S\nexit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const resources::SettingsEntry stored = StoredSettings();
    EXPECT_EQ(stored.scheme.Values()[22], 3);
    EXPECT_EQ(stored.scheme[ColorRole::InputHighlight], 3);
}

TEST_F(ColorDialogRun, CancellingChangesNothingAndLeavingAsksNothing) {
    MakeLodestarInMode(18);
    for (const char* cancel : {"key Esc\n", "click 319 268\n", "key Right\nkey Up\nkey Enter\n",
                               "key Right\nkey Down\nkey Enter\n"}) {
        const RunResult run = RunScript(std::string("key Alt+C\n") + cancel +
                                        "expect-pixel 40 240 8\nclose\npass 5\n");
        EXPECT_EQ(run.status, 0) << cancel << run.err;
    }
    EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], 8);
}

TEST_F(ColorDialogRun, ArrowKeysWalkTheGridAndEnterChooses) {
    struct Case {
        uint8_t mode;
        std::vector<std::string> keys;
        uint16_t desktop;  // 8, the built-in value, when the keys end on Cancel
    };
    // The cursor starts on the current colour, 8; on Cancel the keys act as from no cell.
    const std::vector<Case> cases = {
        {25, {"Up"}, 8},
        {25, {"Up", "Up"}, 248},
        {25, {"Down"}, 24},
        {25, {"Left"}, 7},
        {25, {"Right", "Right", "Down"}, 26},
        {25, {"Up", "Down"}, 8},
        {25, {"Up", "Left"}, 255},
        {25, {"Up", "Right"}, 0},
        {18, {"Left", "Left"}, 6},
        {18, {"Down"}, 8},
        {18, {"Up", "Left"}, 15},
    };
    for (const Case& c : cases) {
        MakeLodestarInMode(c.mode);
        std::string script = "key Alt+C\n";
        for (const std::string& key : c.keys) script += "key " + key + "\n";
        const RunResult run = RunScript(script + "key Enter\nkey Alt+S\nexit\n");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], c.desktop)
            << "mode " << int(c.mode) << ", first key " << c.keys.front();
    }
}

TEST_F(ColorDialogRun, ThePaletteDialogOf256CellsChoosesFromTheLastRow) {
    MakeLodestarInMode(25);
    const RunResult run =
        RunScript("key Alt+C\n" + CellClick(5, 250) + "expect-pixel 40 240 250\nkey Alt+S\nexit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], 250);
}

TEST_F(ColorDialogRun, APickInTheColourFieldIsTheColourUnderThePointer) {
    MakeLodestarInMode(34);
    // Column 255 of the top band is full red without blue.
    const std::string corner =
        "click " + std::to_string(kFieldLeft + 255) + " " + std::to_string(kFieldTop) + "\n";
    const RunResult run = RunScript("key Alt+C\n" + corner + "key Enter\nexpect-pixel 40 240 " +
                                    std::to_string(TopBandColour(255)) + "\nkey Alt+S\nexit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const uint16_t stored = StoredSettings().scheme[ColorRole::Desktop];
    EXPECT_EQ(stored >> 11, 31);
    EXPECT_EQ(stored & 0x1F, 0);
}

TEST_F(ColorDialogRun, DraggingOverTheFieldFollowsThePointer) {
    MakeLodestarInMode(34);
    const std::string y = std::to_string(kFieldTop + 2);
    const RunResult run =
        RunScript("key Alt+C\ndrag " + std::to_string(kFieldLeft + 5) + " " + y + " " +
                  std::to_string(kFieldLeft + 147) + " " + y + "\nkey Enter\nkey Alt+S\nexit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], TopBandColour(147));
}

TEST_F(ColorDialogRun, TypedRedIsStoredAtTheResolutionOfItsField) {
    // The red field has the focus with its text selected; Enter is OK.
    struct Case {
        const char* red;
        int field;
    };
    for (const Case c : {Case{"100", 12}, Case{"7", 0}, Case{"255", 31}}) {
        MakeLodestarInMode(34);
        const uint16_t before = StoredSettings().scheme[ColorRole::Desktop];
        RunResult run = RunScript("key Alt+C\ntype \"" + std::string(c.red) +
                                  "\"\nkey Enter\nkey Alt+S\nexit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const uint16_t stored = StoredSettings().scheme[ColorRole::Desktop];
        EXPECT_EQ(stored >> 11, c.field) << c.red;
        EXPECT_EQ(stored & 0x7FF, before & 0x7FF) << "green and blue stay";
        // Opened again, the fields show the decoded components, which OK stores unchanged.
        run = RunScript("key Alt+C\nkey Enter\nkey Alt+S\nexit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], stored) << c.red;
    }
}

TEST_F(ColorDialogRun, EscInTheRgbDialogKeepsTheColour) {
    MakeLodestarInMode(34);
    const uint16_t before = StoredSettings().scheme[ColorRole::Desktop];
    const RunResult run =
        RunScript("key Alt+C\nclick " + std::to_string(kFieldLeft + 100) + " " +
                  std::to_string(kFieldTop + 100) + "\nkey Esc\n" + "expect-pixel 40 240 " +
                  std::to_string(before) + "\nclose\npass 5\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

// The RGB dialog's spin fields step, take typed values and keep to 0 ... 255; OK and Save store
// the components at the 5-6-5 resolution. The red field has the focus at first; the fields
// are at (428, 141), (428, 166) and (428, 191), each with its up arrow at x = 478 four pixels
// down and its down arrow eleven pixels below that.
TEST_F(ColorDialogRun, TheSpinFieldsStepTypeAndClampTheirComponents) {
    const auto arrow = [](int field, bool up) {
        return std::to_string(478) + " " + std::to_string(145 + 25 * field + (up ? 0 : 11));
    };
    const auto click = [&](int field, bool up, int times = 1) {
        std::string script;
        for (int i = 0; i < times; ++i) script += "click " + arrow(field, up) + "\n";
        return script;
    };
    // Held for 10 ticks: one step at the press, a repeat 5 ticks later and every 2 after.
    const auto hold = [&](int field, bool up) {
        return "move " + arrow(field, up) + "\ndown\nwait 10\nup\n";
    };
    struct Case {
        const char* what;
        uint16_t start;
        std::string keys;
        uint16_t stored;
    };
    const Case cases[] = {
        {"red up", 0x0000, click(0, true), 0x0800},
        {"green up twice", 0x0000, click(1, true, 2), 0x0040},
        {"blue up three times", 0x0000, click(2, true, 3), 0x0003},
        {"red down at 0", 0x0000, click(0, false), 0x0000},
        {"red up held", 0x0000, hold(0, true), 0x2000},
        {"red 200 typed", 0x0000, "type \"200\"\n", 0xC800},
        {"red 300 typed", 0x0000, "type \"300\"\nkey Tab\n", 0xF800},
        {"green 255 typed", 0x0000, "key Alt+G\ntype \"255\"\n", 0x07E0},
        {"blue letters typed", 0x001F, "key Alt+B\ntype \"abc\"\nkey Tab\n", 0x0000},
        // The dialog reads the typed value at every pass, so Up steps from it.
        {"Up after typing", 0x0000, "type \"100\"\nkey Up\n", 0x6800},
        {"an arrow steps from the typed value", 0x0000, "type \"100\"\n" + click(0, true), 0x6800},
        {"an arrow past 255", 0x0000, "type \"250\"\n" + click(0, true), 0xF800},
        {"red up at 255", 0xFFFF, click(0, true), 0xFFFF},
        {"green down", 0xFFFF, click(1, false), 0xFFDF},
        {"blue Down twice", 0xFFFF, "key Alt+B\nkey Down\nkey Down\n", 0xFFFD},
        {"blue down held", 0xFFFF, hold(2, false), 0xFFFB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resources::SettingsEntry vi;
        vi.mode = 34;
        vi.scheme[ColorRole::Desktop] = c.start;
        MakeLodestar("LODESTAR.DAT", "lodestar.str", vi);
        const RunResult run = RunScript("key Alt+C\n" + c.keys + "key Enter\nkey Alt+S\nexit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], c.stored);
    }
}

}  // namespace
