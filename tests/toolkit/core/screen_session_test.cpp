/*
 * Checks how a screen session starts, runs and stops, and how the error screen ends the process
 * when a start cannot go on. Most tests write a small data library of generated fonts and icons,
 * open it and pass its handle to StartSession. Failures run as death tests: the child process
 * installs a backend that prints the text screen to stderr and presses a key, and the parent
 * matches that print and the exit code. Mode, scheme, fonts and icons are global state, so a
 * running session has to be stopped before the next start.
 */
#include "toolkit/core/screen_session.h"

#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/palette.h"
#include "resources/color_scheme.h"
#include "resources/data_library.h"
#include "resources/font_registry.h"
#include "resources/library_builder.h"
#include "tests/support/toolkit_test.h"
#include "toolkit/core/event_pump.h"

namespace {

using resources::ColorRole;

// A small-layout font: every character `width` wide and `height` high except g, j and p,
// which reach `descender` rows further. Cells of one byte per row.
std::vector<uint8_t> TestFont(int width, int height, int descender, size_t padTo = 0) {
    const int cellRows = height + descender;
    // The image is two header bytes, 96 widths, 96 heights and 96 cells of cellRows bytes. The
    // bold font of 7 by 11 with descender 3 has 14 rows, so it takes 2 + 192 + 96 * 14 = 1538
    // bytes.
    std::vector<uint8_t> image{1, static_cast<uint8_t>(cellRows)};
    for (int c = 32; c < 128; ++c) image.push_back(static_cast<uint8_t>(width));
    for (int c = 32; c < 128; ++c) {
        const bool low = c == 'g' || c == 'j' || c == 'p';
        image.push_back(static_cast<uint8_t>(low ? cellRows : height));
    }
    for (int c = 32; c < 128; ++c) {
        for (int row = 0; row < cellRows; ++row) image.push_back(row % 2 ? 0x80 : 0x40);
    }
    // Padding goes behind the last cell, so it changes the size of the entry but no width, height
    // or glyph. An image already longer than padTo is left as it is.
    if (image.size() < padTo) image.resize(padTo, 0);
    return image;
}

// Fills the entry with pairs of `colour` and 32. An odd size ends in one zero byte: 65535 gives
// 32767 pairs and a zero. Size 0 gives an empty entry.
std::vector<uint8_t> Icon(uint8_t colour, size_t bytes) {
    std::vector<uint8_t> runs;
    while (runs.size() + 2 <= bytes) {
        runs.push_back(colour);
        runs.push_back(32);
    }
    runs.resize(bytes, 0);
    return runs;
}

// Entry i here names LibraryContents::icons[i], and StartSession loads it into slot i + 1.
const char* const kIconNames[] = {"ICON00.SPR", "ICON01.SPR", "ICON02.SPR", "ICON03.SPR",
                                  "ICON04.SPR"};

// The start state of one library: both fonts and five icons of different lengths.
struct LibraryContents {
    // The two fonts differ in width and height, so a test can tell from either which one it is
    // looking at.
    std::vector<uint8_t> regular = TestFont(6, 9, 3);
    std::vector<uint8_t> bold = TestFont(7, 11, 3);
    bool withRegular = true, withBold = true;
    // Different colours and lengths make a swapped or shifted slot fail a plain byte comparison.
    std::vector<std::vector<uint8_t>> icons{Icon(1, 64), Icon(2, 66), Icon(3, 68), Icon(4, 70),
                                            Icon(5, 72)};
    // Must stay as long as icons, because Open indexes both with the same counter.
    std::vector<bool> withIcon = std::vector<bool>(5, true);
};

// Prints the top of the text screen where a death test's expectation can read it, and then
// presses the key the error screen waits for.
class ErrorScreenDump : public platform::IdleBackend {
public:
    void WaitForKey() override {
        const platform::Screen& s = platform::TheScreen();
        std::string out = "mode " + std::to_string(s.Mode().number) + " svga " +
                          std::to_string(s.svgaReady) + " pointer " +
                          std::to_string(platform::TheMouse().CursorVisible()) + " lowlevel " +
                          std::to_string(platform::TheKeyboard().LowLevel()) + "\n";
        for (int row = 0; row < 7; ++row) {
            std::string text;
            for (int column = 0; column < s.Width(); ++column) {
                // A cell holds the character in its low byte and the attribute in its high byte.
                text += static_cast<char>(s.Row(row)[column] & 0xFF);
            }
            // On a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
            // text is erased and the row prints as "".
            text.erase(text.find_last_not_of(' ') + 1);
            char attributes[32];
            // Columns 0 and 79 are the edges of the panel and column 1 is where the text begins,
            // so the panel's attribute and the text's can both be checked.
            std::snprintf(attributes, sizeof attributes, " %02X %02X %02X", s.Row(row)[0] >> 8,
                          s.Row(row)[1] >> 8, s.Row(row)[79] >> 8);
            out += "row " + std::to_string(row) + " \"" + text + "\"" + attributes + "\n";
        }
        std::fputs(out.c_str(), stderr);
        platform::TheKeyboard().Push({keys::kScanEnter, keys::kEnter});
    }
};

void PressKeyAtTheErrorScreen() {
    // Call this inside the EXPECT_EXIT statement: the backend is then replaced in the child
    // process and the parent keeps its own.
    platform::InstallBackend(std::make_unique<ErrorScreenDump>());
}

class ScreenSession : public ToolkitTest {
protected:
    void TearDown() override {
        // Members are destroyed after TearDown, so the library is closed while temp_ still exists.
        // Handle 0 means there is nothing to close.
        if (handle_ != 0) resources::TheDataLibrary().closeLibrary(handle_);
        ToolkitTest::TearDown();
    }

    // Writes the library and opens it; the handle to start sessions with.
    int Open(const LibraryContents& contents) {
        resources::LibraryBuilder builder;
        if (contents.withRegular) builder.Add("systm12.cff", contents.regular);
        if (contents.withBold) builder.Add("systm12b.cff", contents.bold);
        for (size_t i = 0; i < contents.icons.size(); ++i) {
            if (contents.withIcon[i]) builder.Add(kIconNames[i], contents.icons[i]);
        }
        const std::string path = temp_.File("LODESTAR.DAT");
        // EXPECT rather than ASSERT, because the bare return inside ASSERT does not compile in a
        // function that returns a value.
        EXPECT_TRUE(builder.WriteFile(path));
        // TearDown knows just the latest handle, so a test that calls Open again closes the
        // earlier library itself.
        handle_ = resources::TheDataLibrary().openLibrary(path);
        EXPECT_NE(handle_, 0);
        return handle_;
    }

    // Copies the icon out for comparison. A slot without an icon gives an empty vector, as
    // IconData returns null for it.
    static std::vector<uint8_t> SlotBytes(int slot) {
        const uint8_t* data = toolkit::IconData(slot);
        if (data == nullptr) return {};
        return {data, data + toolkit::IconLength(slot)};
    }

    TempDir temp_;
    int handle_ = 0;
};

TEST_F(ScreenSession, Mode18AdjustsThreeColoursAndNeedsNoSvga) {
    // The copy is taken before the start and the whole scheme is compared, so a change to a fourth
    // colour would fail as well.
    resources::ColorScheme expected = resources::TheLiveScheme();
    expected[ColorRole::ControlHighlight] = 15;
    expected[ColorRole::ChildWindowInactiveSelectedBackground] = 14;
    expected[ColorRole::ScrollBarBackground] = 8;
    toolkit::StartSession(18, 29, Open({}));
    EXPECT_EQ(kit::GetVideoMode(), 18);
    EXPECT_FALSE(platform::TheScreen().svgaReady);
    EXPECT_TRUE(resources::TheLiveScheme() == expected);
}

TEST_F(ScreenSession, EachModeHasItsSizeSvgaAndColourTables) {
    const struct {
        int mode, width, height;
    } cases[] = {{18, 640, 480}, {25, 640, 480}, {26, 800, 600}, {27, 1024, 768},
                 {34, 640, 480}, {35, 800, 600}, {36, 1024, 768}};
    const int handle = Open({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Without these resets, svgaReady, the direct colours or mode 18's adjusted scheme could
        // carry over from one round into the checks of the next.
        platform::ResetScreen();
        resources::ResetLiveScheme();
        toolkit::StartSession(c.mode, 61, handle);
        EXPECT_EQ(kit::GetVideoMode(), c.mode);
        EXPECT_EQ(toolkit::ScreenWidth(), c.width);
        EXPECT_EQ(toolkit::ScreenHeight(), c.height);
        EXPECT_EQ(platform::TheScreen().svgaReady, c.mode > 23);
        // Entry 40 is a sample of the table. The comparison has to be false up to mode 31 and true
        // above it: mode 27 has SVGA but not these colours, mode 34 has both.
        EXPECT_EQ(platform::TheScreen().directColours[40] == platform::VgaDefaultTo565(40),
                  c.mode > 31);
        EXPECT_EQ(resources::TheLiveScheme() == resources::ColorScheme(), c.mode != 18)
            << "only mode 18 adjusts the scheme";
        toolkit::StopSession();
        EXPECT_EQ(kit::GetVideoMode(), 3) << "the stop goes back to the mode found at the start";
    }
}

TEST_F(ScreenSession, StartLoadsBothFontsAndSelectsTheRegularOne) {
    toolkit::StartSession(25, 29, Open({}));
    resources::FontRegistry& registry = resources::TheFontRegistry();
    EXPECT_NE(toolkit::RegularFontSlot(), 0);
    EXPECT_NE(toolkit::BoldFontSlot(), 0);
    EXPECT_NE(toolkit::RegularFontSlot(), toolkit::BoldFontSlot());
    // The tallest character decides: 9 + 3 = 12 rows here and 11 + 3 = 14 for the bold font.
    EXPECT_EQ(toolkit::RegularFontHeight(), 12) << "the descenders of g, j and p count";
    EXPECT_EQ(toolkit::BoldFontHeight(), 14);
    EXPECT_EQ(registry.currentSlot(), toolkit::RegularFontSlot());
    toolkit::SelectBoldFont();
    EXPECT_EQ(registry.charWidth('A'), 7);
    toolkit::SelectRegularFont();
    EXPECT_EQ(registry.charWidth('A'), 6);
}

TEST_F(ScreenSession, StartShowsThePointerAndStopHidesIt) {
    toolkit::StartSession(18, 29, Open({}));
    EXPECT_TRUE(toolkit::MousePresent());
    EXPECT_TRUE(platform::TheMouse().CursorVisible());
    toolkit::StopSession();
    EXPECT_FALSE(platform::TheMouse().CursorVisible());
}

TEST_F(ScreenSession, IconsGoIntoSlotsOneToFive) {
    const LibraryContents contents;
    toolkit::StartSession(18, 29, Open(contents));
    // The start leaves slots 0 and 6 empty, while -1 and kIconSlots lie outside the table.
    // IconData answers null in both situations, so callers need no range check.
    EXPECT_EQ(toolkit::IconData(0), nullptr);
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(SlotBytes(slot), contents.icons[static_cast<size_t>(slot - 1)]);
        EXPECT_EQ(toolkit::IconWidth(slot), 32);
    }
    EXPECT_EQ(toolkit::IconData(6), nullptr);
    EXPECT_EQ(toolkit::IconData(-1), nullptr);
    EXPECT_EQ(toolkit::IconData(toolkit::kIconSlots), nullptr);
}

TEST_F(ScreenSession, AMissingIconLeavesItsSlotEmpty) {
    LibraryContents contents;
    // Entry 3 belongs to slot 4. The checks on slots 3 and 5 show that the later icons do not move
    // up to fill the gap.
    contents.withIcon[3] = false;
    toolkit::StartSession(18, 29, Open(contents));
    EXPECT_EQ(toolkit::IconData(4), nullptr);
    EXPECT_EQ(toolkit::IconLength(4), 0);
    EXPECT_EQ(toolkit::IconWidth(4), 0);
    EXPECT_EQ(SlotBytes(3), contents.icons[2]);
    EXPECT_EQ(SlotBytes(5), contents.icons[4]);
}

TEST_F(ScreenSession, IconSizesBelow65535AreLoaded) {
    LibraryContents contents;
    // Sizes 0, 65534 and 65535 sit on both sides of the two limits; the last two icons are just
    // small and valid.
    contents.icons = {Icon(1, 0), Icon(2, 65534), Icon(3, 65535), Icon(4, 2), Icon(5, 2)};
    toolkit::StartSession(18, 29, Open(contents));
    EXPECT_EQ(toolkit::IconData(1), nullptr) << "an empty entry";
    EXPECT_EQ(toolkit::IconLength(2), 65534);
    EXPECT_EQ(toolkit::IconData(3), nullptr) << "65535 bytes or more";
}

TEST_F(ScreenSession, LoadIconReplacesOrEmptiesASlot) {
    const LibraryContents contents;
    toolkit::StartSession(18, 29, Open(contents));
    // Slot 9 is not among those the start fills. The width comes from the caller and not from the
    // icon's data: the same entry reports 32 in slot 3 and 16 here.
    toolkit::LoadIcon(9, "ICON02.SPR", 16);
    EXPECT_EQ(SlotBytes(9), contents.icons[2]);
    EXPECT_EQ(toolkit::IconWidth(9), 16);
    toolkit::LoadIcon(9, "NOSUCH.SPR", 16);
    EXPECT_EQ(toolkit::IconData(9), nullptr) << "the old icon is freed first";
    toolkit::FreeIcon(2);
    EXPECT_EQ(toolkit::IconData(2), nullptr);
}

TEST_F(ScreenSession, StopFreesEverythingAndAllowsTheNextStart) {
    const int handle = Open({});
    toolkit::StartSession(25, 29, handle);
    // Saved before the stop, so that the registry can be asked about this very slot afterwards.
    const int regular = toolkit::RegularFontSlot();
    toolkit::StopSession();
    EXPECT_EQ(toolkit::IconData(1), nullptr);
    EXPECT_EQ(resources::TheFontRegistry().slotInfo(regular), 0) << "fonts are released";
    EXPECT_EQ(kit::GetVideoMode(), 3);
    toolkit::StartSession(18, 29, handle);
    EXPECT_EQ(kit::GetVideoMode(), 18);
    EXPECT_NE(toolkit::IconData(1), nullptr);
    EXPECT_NE(toolkit::RegularFontSlot(), 0);
}

TEST_F(ScreenSession, AFontUpTo32767BytesIsAccepted) {
    LibraryContents contents;
    // The 1538 bytes are padded to exactly the largest accepted size; the case `tooLarge` further
    // down is one byte longer.
    contents.bold = TestFont(7, 11, 3, 32767);
    toolkit::StartSession(18, 29, Open(contents));
    EXPECT_EQ(toolkit::BoldFontHeight(), 14);
}

// The error screen, as ErrorScreenDump prints it.
constexpr const char* kErrorScreenRows =
    "mode 3 svga [01] pointer 0 lowlevel 0\n"
    "row 0 \"\" 47 47 47\n"
    "row 1 \" An error has occured in the program\\.\" 47 4E 47\n"
    "row 2 \" ERR113\" 47 CF 47\n"
    "row 3 \" To determine how to solve this problem please contact Fenwright\\.\" 47 4E 47\n"
    "row 4 \" Press any key to continue\\.\\.\\.\" 47 4E 47\n"
    "row 5 \"\" 47 47 47\n"
    "row 6 \"\" 07 07 07\n";

// The session starts in mode 25 with the pointer shown, and the test turns low-level keyboard
// handling on. The expected "mode 3", "pointer 0" and "lowlevel 0" therefore show that FatalError
// undoes these before it waits for the key. The pattern accepts either value for svga. Row 6 with
// attribute 07 lies just below the panel, which pins its height to six rows.
TEST_F(ScreenSession, TheErrorScreenShowsFourLinesOnARedPanelAndExitsWithOne) {
    const int handle = Open({});
    EXPECT_EXIT(
        {
            toolkit::StartSession(25, 29, handle);
            platform::TheKeyboard().SetLowLevel(true);
            PressKeyAtTheErrorScreen();
            toolkit::FatalError(toolkit::fatal::kScrollBarParts);
        },
        ::testing::ExitedWithCode(1), kErrorScreenRows);
}

// Matches the row with the error code, which is enough to tell the failures apart. The text enters
// a regular expression unescaped, so it must not contain special characters.
std::string SecondLine(std::string_view text) {
    return "row 2 \" " + std::string(text) + "\" 47 CF 47";
}

TEST_F(ScreenSession, FontFailuresEndWithErr103) {
    LibraryContents noBold;
    noBold.withBold = false;
    LibraryContents noRegular;
    noRegular.withRegular = false;
    LibraryContents damaged;
    // 100 bytes hold the header, the 96 widths and two heights, so the image breaks off long
    // before the first cell.
    damaged.bold.resize(100);
    LibraryContents tooLarge;
    tooLarge.bold = TestFont(7, 11, 3, 32768);
    LibraryContents empty;
    // Here the entry exists but has no bytes, whereas in noRegular the name is absent from the
    // library.
    empty.regular.clear();
    const struct {
        const char* name;
        LibraryContents contents;
    } cases[] = {{"no bold font", noBold},
                 {"no regular font", noRegular},
                 {"a damaged bold font", damaged},
                 {"a font of 32768 bytes", tooLarge},
                 {"an empty font entry", empty}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int handle = Open(c.contents);
        // The backend goes in before StartSession, because the start itself ends on the error
        // screen.
        EXPECT_EXIT(
            {
                PressKeyAtTheErrorScreen();
                toolkit::StartSession(18, 29, handle);
            },
            ::testing::ExitedWithCode(1), SecondLine(toolkit::fatal::kFontNotLoaded));
        // The next round writes the same file and overwrites handle_. Setting it to 0 keeps
        // TearDown from closing this library a second time.
        resources::TheDataLibrary().closeLibrary(handle);
        handle_ = 0;
    }
}

TEST_F(ScreenSession, WithoutALibraryTheFontsCannotLoad) {
    EXPECT_EXIT(
        {
            PressKeyAtTheErrorScreen();
            toolkit::StartSession(18, 29, 0);
        },
        ::testing::ExitedWithCode(1), SecondLine(toolkit::fatal::kFontNotLoaded));
}

TEST_F(ScreenSession, ASecondStartIsFatal) {
    const int handle = Open({});
    EXPECT_EXIT(
        {
            toolkit::StartSession(18, 29, handle);
            PressKeyAtTheErrorScreen();
            toolkit::StartSession(18, 29, handle);
        },
        ::testing::ExitedWithCode(1), SecondLine(toolkit::fatal::kSessionRunning));
}

// The dump shows svga 0 although mode 25 was asked for, so the start gave up before SVGA was set
// up. The `.*` has to span the lines between the dump's first line and row 2.
TEST_F(ScreenSession, NoMode18IsFatalBeforeAnySvgaAttempt) {
    const int handle = Open({});
    EXPECT_EXIT(
        {
            platform::TheFaults().mode18 = true;
            PressKeyAtTheErrorScreen();
            toolkit::StartSession(25, 29, handle);
        },
        ::testing::ExitedWithCode(1),
        "mode 3 svga 0.*" + SecondLine(toolkit::fatal::kVideoModeNotAvailable));
}

TEST_F(ScreenSession, FailedSvgaIsFatalForSvgaModesOnly) {
    const int handle = Open({});
    for (const int mode : {25, 36}) {
        EXPECT_EXIT(
            {
                platform::TheFaults().svga = true;
                PressKeyAtTheErrorScreen();
                toolkit::StartSession(mode, 61, handle);
            },
            ::testing::ExitedWithCode(1), SecondLine(toolkit::fatal::kSvgaInitFailed))
            << mode;
    }
    // The faults set above stayed in the child processes, so the parent needs its own. Mode 18
    // starts in spite of it.
    platform::TheFaults().svga = true;
    toolkit::StartSession(18, 61, handle);
    EXPECT_EQ(kit::GetVideoMode(), 18);
}

}  // namespace
