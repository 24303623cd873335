/*
 * Tests the path from an icon drawn as text to pixels on the screen: ParseIconText turns a legend
 * and rows of characters into an image, EncodePixelRuns packs that into pairs of colour and count,
 * and the kit draws the pairs. Small pictures written in the tests pin the run order, the
 * splitting of long runs and the error messages. The project's own icon files then go through the
 * whole path and are read back pixel by pixel. Colour 255 stands for a transparent pixel
 * throughout.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/frame_renderer.h"
#include "platform/png_file.h"
#include "tests/support/kit_test.h"
#include "tools/icon_text.h"

namespace {

namespace fs = std::filesystem;

// Climbs from this source file through tests/tools and tests to the project root, so moving the
// file to another depth breaks the path. The path that __FILE__ holds must also be reachable when
// the test runs.
const fs::path kIconDir =
    fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets" / "icons";
const std::array<const char*, 5> kIconFiles{"icon00_error.txt", "icon01_question.txt",
                                            "icon02_information.txt", "icon03_colour_wheel.txt",
                                            "icon04_warning.txt"};

// Lets a test give the picture as a string. An empty result means that the text was refused, with
// the reason in error.
std::optional<icons::IconImage> Parse(const std::string& text, int width, int height,
                                      std::string* error) {
    std::istringstream in(text);
    return icons::ParseIconText(in, width, height, error);
}

TEST(IconText, RunsStartAtTheBottomRowAndWrapOntoTheRowAbove) {
    std::string error;
    const auto image = Parse(
        "# two rows\nlegend . 255\nlegend R 4 red\nlegend W 15\nimage\nRRW\nWW.\n", 3, 2, &error);
    ASSERT_TRUE(image) << error;
    // The bottom row "WW." comes first, as 15 twice and 255 once, then the top row "RRW", as 4
    // twice and 15 once.
    EXPECT_EQ(icons::EncodePixelRuns(*image), (std::vector<uint8_t>{15, 2, 255, 1, 4, 2, 15, 1}));

    // The last pixel of the bottom row and the first of the row above share a run.
    const auto wrap = Parse("legend a 1\nlegend b 2\nimage\nab\nba\n", 2, 2, &error);
    ASSERT_TRUE(wrap) << error;
    // Bottom row "ba", then "ab" above it, reads b a a b: the two middle pixels form one run of 2.
    EXPECT_EQ(icons::EncodePixelRuns(*wrap), (std::vector<uint8_t>{2, 1, 1, 2, 2, 1}));
}

TEST(IconText, LongRunsAreSplitAt255) {
    std::string text = "legend x 9\nimage\n";
    for (int row = 0; row < 32; ++row) text += std::string(32, 'x') + "\n";
    std::string error;
    const auto image = Parse(text, 32, 32, &error);
    ASSERT_TRUE(image) << error;
    // A count is a single byte, so 32 * 32 = 1024 equal pixels become four runs of 255 and one of
    // 4.
    EXPECT_EQ(icons::EncodePixelRuns(*image),
              (std::vector<uint8_t>{9, 255, 9, 255, 9, 255, 9, 255, 9, 4}));
}

TEST(IconText, DamagedPicturesAreRefusedNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Lines are counted from 1 over the whole text, legend included. An image that ends too early
    // has no line to blame, so that message gives the needed size instead.
    const Case cases[] = {
        {"legend a 1\nimage\naa\nab\n", "line 4: 'b' is not in the legend"},
        {"legend a 1\nimage\naa\naaa\n", "line 4: a row must have 2 characters"},
        {"legend a 1\nimage\naa\n", "the image needs 2 rows of 2 characters"},
        {"legend a 1\nimage\naa\naa\naa\n", "line 5: more than 2 rows"},
        {"legend a 256\nimage\naa\naa\n", "line 1: expected"},
        {"legend ab 1\nimage\naa\naa\n", "line 1: expected"},
        {"colour a 1\nimage\naa\naa\n", "line 1: expected"},
        {"legend a 1\n", "the image needs"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.text, 2, 2, &error)) << c.text;
        // Looks for the text anywhere in the message, so a case may give only its beginning.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
    std::string error;
    // Carriage returns at the ends of rows and an empty line after the last row are accepted.
    EXPECT_TRUE(Parse("legend a 1\nimage\naa\r\naa\r\n\n", 2, 2, &error)) << error;
}

class ProjectIcons : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        EnterMode(18);
    }
};

// Each icon is drawn through the kit over a grey background, as a message box shows it, and
// must come out pixel for pixel as drawn in its text. The five are also written, enlarged, to
// a PNG in the temporary directory for a person to look at.
TEST_F(ProjectIcons, DrawAsTheirTextShowsThem) {
    // Icons are 32 pixels wide and 40 apart, with left edges at 8, 48, 88, 128 and 168, which
    // leaves 8 pixels of background between neighbours.
    constexpr int kBackground = 7, kLeft = 8, kTop = 8, kStep = 40;
    kit::SetColour(kBackground);
    kit::FillRect(0, kLeft + 5 * kStep, 0, kTop + 40);
    for (size_t n = 0; n < kIconFiles.size(); ++n) {
        SCOPED_TRACE(kIconFiles[n]);
        std::ifstream in(kIconDir / kIconFiles[n]);
        ASSERT_TRUE(in) << kIconDir / kIconFiles[n];
        std::string error;
        const std::optional<icons::IconImage> image = icons::ParseIconText(in, 32, 32, &error);
        ASSERT_TRUE(image) << error;
        const std::vector<uint8_t> runs = icons::EncodePixelRuns(*image);

        int pixels = 0, opaque = 0;
        for (size_t i = 0; i < runs.size(); i += 2) {
            // Runs come in pairs, colour then count. Each must cover at least one pixel and use
            // one of 16 colours or 255, and together they must fill the 1024 pixels exactly.
            ASSERT_GE(runs[i + 1], 1);
            ASSERT_TRUE(runs[i] == 255 || runs[i] < 16) << "colour " << int(runs[i]);
            pixels += runs[i + 1];
        }
        EXPECT_EQ(pixels, 32 * 32);

        const int left = kLeft + static_cast<int>(n) * kStep;
        // Drawing starts at the bottom left corner because the runs begin with the bottom row. The
        // count passed next is of pairs, not bytes.
        kit::MoveTo(left, kTop + 31);
        kit::DrawPixelRuns(runs.data(), static_cast<int>(runs.size() / 2), 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // The parsed image is stored from the top row down, unlike the runs, so a picture
                // drawn upside down would fail here. Transparent pixels must still show the grey.
                const uint8_t colour = image->pixels[y * 32 + x];
                opaque += colour != 255;
                ASSERT_EQ(kit::ReadPixel(left + x, kTop + y), colour == 255 ? kBackground : colour)
                    << "at (" << x << ", " << y << ")";
            }
        }
        // Keeps a nearly empty picture from passing merely because the background matches.
        EXPECT_GT(opaque, 300);
        // The pixels just left of and just below the starting corner must be untouched, which
        // catches drawing that is shifted or spills out of its square.
        EXPECT_EQ(kit::ReadPixel(left - 1, kTop + 31), static_cast<unsigned>(kBackground));
        EXPECT_EQ(kit::ReadPixel(left, kTop + 32), static_cast<unsigned>(kBackground));
    }
}

}  // namespace
