/*
 * Draws rings, sunken fields and a focus rectangle on a 5 by 5 square in mode 25 and compares all
 * its cells as rows of digits. The expected rows fix which colour owns the corners where two sides
 * meet.
 */
#include "toolkit/core/paint.h"

#include <string>
#include <vector>

#include "tests/support/toolkit_test.h"

namespace {

// Colour 1 and 2 for the outer ring's top-left and bottom-right, 3 and 4 for the inner ring's.
class Paint : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        EnterMode(25);
    }

    // The cells of the square from (10, 10) to (14, 14), a digit per cell.
    static std::vector<std::string> Square() {
        std::vector<std::string> rows;
        for (int y = 10; y <= 14; ++y) {
            std::string row;
            // One digit per cell works for colours 0 to 9 only.
            for (int x = 10; x <= 14; ++x) row += static_cast<char>('0' + Cell(x, y));
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(Paint, ABevelGivesTheSharedCornersToItsTopLeftColour) {
    toolkit::paint::Bevel(10, 10, 14, 14, {1, 2}, {3, 4});
    EXPECT_EQ(Square(), (std::vector<std::string>{"11111", "13332", "13042", "13442", "12222"}));
    EXPECT_EQ(Cell(9, 9), 0);
    EXPECT_EQ(Cell(15, 15), 0);
}

TEST_F(Paint, AnEdgeAndASunkenFieldGiveThemToTheBottomRightColour) {
    toolkit::paint::Edge(10, 10, 14, 14, {1, 2});
    EXPECT_EQ(Square(), (std::vector<std::string>{"11112", "10002", "10002", "10002", "22222"}));
    toolkit::paint::SunkenField(10, 10, 14, 14, {1, 2}, {3, 4});
    EXPECT_EQ(Square(), (std::vector<std::string>{"11112", "13342", "13042", "14442", "22222"}));
}

// A dot is set where x + y is odd, so (11, 10) is drawn and the corner (10, 10) is not. The cells
// between the dots keep their old colour.
TEST_F(Paint, TheFocusRectangleIsDottedInTheCurrentColour) {
    kit::SetColour(5);
    toolkit::paint::FocusRectangle(10, 10, 14, 14);
    EXPECT_EQ(Square(), (std::vector<std::string>{"05050", "50005", "00000", "50005", "05050"}));
}

}  // namespace
