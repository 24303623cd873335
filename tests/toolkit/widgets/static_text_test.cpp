#include "toolkit/widgets/static_text.h"

#include <cstring>

#include "tests/support/toolkit_test.h"

namespace {

using toolkit::StaticText;
using toolkit::Window;

// The block font draws every glyph as a solid 4 x 6 block, so a line of n characters covers
// 4n pixels from its left edge and 6 rows from its top.
class StaticTextTest : public SessionTest {
protected:
    static constexpr unsigned kText = 12;

    void SetUp() override {
        SessionTest::SetUp();
        resources::TheLiveScheme()[resources::ColorRole::DialogText] = kText;
    }

    static bool Lit(int x, int y) { return Cell(x, y) == kText; }
    // The first and last lit columns on row y, or -1, -1.
    static std::pair<int, int> Span(int y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < 640; ++x) {
            if (!Lit(x, y)) continue;
            if (first < 0) first = x;
            last = x;
        }
        return {first, last};
    }
};

TEST_F(StaticTextTest, HasNoSizeTakesNoFocusAndCopiesItsLines) {
    Window window(nullptr, 20, 30, 300, 200, nullptr);
    char buffer[] = "temporary";
    auto* text = new StaticText(&window, 10, 5, -1, buffer, nullptr, "third");
    std::strcpy(buffer, "changed!!");
    EXPECT_EQ(text->x, 30);
    EXPECT_EQ(text->y, 35);
    EXPECT_EQ(text->width, 0);
    EXPECT_EQ(text->height, 0);
    EXPECT_EQ(text->disabled, 1);
    EXPECT_STREQ(text->Line(0), "temporary");
    EXPECT_EQ(text->Line(1), nullptr);
    EXPECT_STREQ(text->Line(2), "third");

    text->SetLines(nullptr, "only");
    EXPECT_EQ(text->Line(0), nullptr);
    EXPECT_STREQ(text->Line(1), "only");
    EXPECT_EQ(text->Line(2), nullptr);
}

TEST_F(StaticTextTest, LinesAre14PixelsApartAndAGapKeepsItsPlace) {
    StaticText text(nullptr, 100, 100, -1, "AB", nullptr, "ABC");
    text.Draw();
    // Line 1 from its top row down six rows, nothing above or below.
    EXPECT_EQ(Span(100), std::make_pair(100, 107));
    EXPECT_EQ(Span(105), std::make_pair(100, 107));
    EXPECT_EQ(Span(99), std::make_pair(-1, -1));
    EXPECT_EQ(Span(106), std::make_pair(-1, -1));
    // The empty second line draws nothing; the third starts 28 pixels below the first.
    EXPECT_EQ(Span(114), std::make_pair(-1, -1));
    EXPECT_EQ(Span(127), std::make_pair(-1, -1));
    EXPECT_EQ(Span(128), std::make_pair(100, 111));
    EXPECT_EQ(Span(133), std::make_pair(100, 111));
}

TEST_F(StaticTextTest, AlignPlacesEveryLineAgainstTheSameX) {
    const struct {
        int align;
        std::pair<int, int> shortLine, longLine;
    } cases[] = {
        {-1, {200, 207}, {200, 215}},
        {0, {197, 204}, {193, 208}},
        {1, {193, 200}, {185, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        ClearScreen();
        StaticText text(nullptr, 200, 50, c.align, "AB", "ABCD", "AB", "ABCD", "AB");
        text.Draw();
        for (int line = 0; line < 5; ++line) {
            SCOPED_TRACE(line);
            EXPECT_EQ(Span(50 + 14 * line), line % 2 == 0 ? c.shortLine : c.longLine);
        }
    }
}

}  // namespace
