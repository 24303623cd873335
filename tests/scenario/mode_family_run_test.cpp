#include <cstdlib>
#include <string>

#include "platform/palette.h"
#include "resources/color_role.h"
#include "resources/scheme_conversion.h"
#include "tests/scenario/run_chromat.h"

namespace {

using resources::ColorRole;
using resources::SettingsEntry;

using ModeFamilyRun = ChromatRun;

// The Mode group's buttons on a 640 x 480 screen: "640x480x256" and "640x480x64K" in the first
// column, the other resolutions 100 pixels apart. Save with Alt+S, then leave.
constexpr const char* k256 = "click 182 277\nexpect-mode 25\n";
constexpr const char* k64K = "click 182 293\nexpect-mode 34\n";
constexpr const char* kSaveAndLeave = "key Alt+S\nexit\n";

// A scheme that uses many palette entries, one per role.
SettingsEntry VariedPaletteScheme() {
    SettingsEntry entry;
    entry.mode = 25;
    for (int i = 0; i < resources::kColorRoleCount; ++i) {
        entry.scheme.Values()[i] = static_cast<uint16_t>(i * 8 + 3);
    }
    return entry;
}

std::string Rgb(platform::Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

TEST_F(ModeFamilyRun, ThereAndBackKeepsEveryColourWithinTheDirectColoursPrecision) {
    const SettingsEntry start = VariedPaletteScheme();
    MakeLodestar("LODESTAR.DAT", "lodestar.str", start);
    // In 64K colours the desktop (at 40, 240) shows its palette colour, in 5-6-5 precision.
    const uint16_t desktop = start.scheme[ColorRole::Desktop];
    const std::string shown = Rgb(platform::Expand565(platform::VgaDefaultTo565(desktop)));
    const RunResult run =
        RunScript(std::string(k64K) + "expect-rgb 40 240 " + shown + "\n" + k256 + kSaveAndLeave);
    ASSERT_EQ(run.status, 0) << run.err;
    const SettingsEntry stored = StoredSettings();
    EXPECT_EQ(stored.mode, 25);
    for (int i = 0; i < resources::kColorRoleCount; ++i) {
        const platform::Rgb was = platform::VgaDefaultColour(start.scheme.Values()[i]);
        const platform::Rgb now = platform::VgaDefaultColour(stored.scheme.Values()[i]);
        EXPECT_LE(std::abs(was.r - now.r), 8) << resources::kColorRoles[i].label;
        EXPECT_LE(std::abs(was.g - now.g), 4) << resources::kColorRoles[i].label;
        EXPECT_LE(std::abs(was.b - now.b), 8) << resources::kColorRoles[i].label;
    }
}

TEST_F(ModeFamilyRun, DirectColoursBecomeTheNearestPaletteEntries) {
    SettingsEntry start;
    start.mode = 34;
    for (int i = 0; i < resources::kColorRoleCount; ++i) {
        start.scheme.Values()[i] = static_cast<uint16_t>(i * 2111 + 0x0841);
    }
    start.scheme[ColorRole::Desktop] = 0xF800;              // pure red
    start.scheme[ColorRole::MenuText] = 0x0010;             // dark blue
    start.scheme[ColorRole::ChildWindow] = 0xFFFF;          // white
    start.scheme[ColorRole::ScrollBarBackground] = 0x8410;  // middle grey
    MakeLodestar("LODESTAR.DAT", "lodestar.str", start);
    const RunResult run = RunScript(std::string(k256) + "expect-pixel 40 240 40\n" + kSaveAndLeave);
    ASSERT_EQ(run.status, 0) << run.err;
    const SettingsEntry stored = StoredSettings();
    EXPECT_EQ(stored.mode, 25);
    EXPECT_EQ(stored.scheme[ColorRole::MenuText], 104);
    EXPECT_EQ(stored.scheme[ColorRole::ChildWindow], 15);
    EXPECT_EQ(stored.scheme[ColorRole::ScrollBarBackground], 25);
    for (int i = 0; i < resources::kColorRoleCount; ++i) {
        EXPECT_EQ(stored.scheme.Values()[i],
                  resources::NearestPaletteIndex(start.scheme.Values()[i], 25))
            << resources::kColorRoles[i].label;
    }
}

TEST_F(ModeFamilyRun, AModeOfTheSameFamilyChangesNoValue) {
    struct Case {
        uint8_t mode;
        const char* clicks;  // at 640 x 480, then at 800 x 600 (editor at 232, 107)
        uint8_t after;
    };
    for (const Case c : {Case{25, "click 282 277\nclick 462 337\n", 27},
                         Case{34, "click 282 293\nclick 262 353\n", 34}}) {
        SettingsEntry start = VariedPaletteScheme();
        start.mode = c.mode;
        if (resources::IsDirectColourMode(c.mode)) {
            for (uint16_t& value : start.scheme.Values()) value = value * 1031 + 7;
        }
        MakeLodestar("LODESTAR.DAT", "lodestar.str", start);
        const RunResult run = RunScript(std::string(c.clicks) + "expect-mode " +
                                        std::to_string(c.after) + "\n" + kSaveAndLeave);
        ASSERT_EQ(run.status, 0) << int(c.mode) << ": " << run.err;
        SettingsEntry expected = start;
        expected.mode = c.after;
        EXPECT_EQ(StoredSettings(), expected) << int(c.mode);
    }
}

TEST_F(ModeFamilyRun, RevertAfterAChangeOfFamilyGivesBackTheSavedSchemeAndMode) {
    const SettingsEntry start = VariedPaletteScheme();
    MakeLodestar("LODESTAR.DAT", "lodestar.str", start);
    // The change of family is a change: Esc asks before leaving. After Revert it does not.
    const std::string desktop = std::to_string(start.scheme[ColorRole::Desktop]);
    const RunResult run =
        RunScript(std::string(k64K) + "key Alt+R\nexpect-mode 25\nexpect-pixel 40 240 " + desktop +
                  "\nkey Alt+S\nkey Esc\npass 5\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(StoredSettings(), start);
}

// Where the display cannot take the file's mode (either of them is 640x480x16), the file's
// colours become the display's own, as a change of mode would make them.
TEST_F(ModeFamilyRun, ImportIntoADisplayThatKeepsItsModeConvertsAcrossFamilies) {
    SettingsEntry direct;
    direct.mode = 34;
    direct.scheme = resources::SchemeForMode(VariedPaletteScheme().scheme, 25, 34);
    direct.scheme[ColorRole::Desktop] = 0xF800;  // red: palette entry 4 in 16 colours
    SettingsEntry sixteen;
    sixteen.mode = 18;
    sixteen.scheme[ColorRole::Desktop] = 3;
    struct Case {
        uint8_t display;
        SettingsEntry file;
        std::string shownDesktop;
    };
    // A mode byte below 18 is the 16-colour mode too.
    SettingsEntry belowSixteen = sixteen;
    belowSixteen.mode = 5;
    for (const Case& c : {Case{18, direct, "AA0000"}, Case{34, sixteen, "00AAAC"},
                          Case{34, belowSixteen, "00AAAC"}}) {
        SCOPED_TRACE(int(c.display));
        SettingsEntry start;
        start.mode = c.display;
        MakeLodestar("LODESTAR.DAT", "lodestar.str", start);
        const auto bytes = c.file.ToBytes();
        WriteFile("other.clr", std::string(bytes.begin(), bytes.end()));
        const RunResult run = RunScript("key Alt+I\ntype \"other.clr\"\nkey Enter\nexpect-mode " +
                                        std::to_string(c.display) + "\nexpect-rgb 40 240 " +
                                        c.shownDesktop + "\n" + kSaveAndLeave);
        ASSERT_EQ(run.status, 0) << run.err;
        SettingsEntry expected;
        expected.mode = c.display;
        expected.scheme = resources::SchemeForMode(c.file.scheme, c.file.mode, c.display);
        EXPECT_EQ(StoredSettings(), expected);
    }
}

TEST_F(ModeFamilyRun, ImportAndTheSixteenColourHintTakeTheValuesAsTheyAre) {
    // An exported 64K scheme imported in a 256-colour mode: its values belong to its mode.
    SettingsEntry file;
    file.mode = 34;
    for (int i = 0; i < resources::kColorRoleCount; ++i) {
        file.scheme.Values()[i] = static_cast<uint16_t>(0xF000 + i);
    }
    const auto bytes = file.ToBytes();
    MakeLodestar("LODESTAR.DAT", "lodestar.str", VariedPaletteScheme());
    WriteFile("other.clr", std::string(bytes.begin(), bytes.end()));
    RunResult run = RunScript("key Alt+I\ntype \"other.clr\"\nkey Enter\nexpect-mode 34\n" +
                              std::string(kSaveAndLeave));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(StoredSettings(), file);

    // Forced into 16 colours, a 64K scheme keeps its values but the Desktop and the three
    // that 640x480x16 always shows in its own colours.
    WriteFile("lodestar.str", "LODESTAR /S\r\n");
    run = RunScript(std::string("expect-mode 18\n") + kSaveAndLeave);
    ASSERT_EQ(run.status, 0) << run.err;
    SettingsEntry expected = file;
    expected.mode = 18;
    expected.scheme[ColorRole::Desktop] = 3;
    resources::ApplySixteenColourReplacements(expected.scheme);
    EXPECT_EQ(StoredSettings(), expected);
}

}  // namespace
