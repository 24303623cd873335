#include "platform/bit_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/support/kit_test.h"

namespace {

// The plain form the blit must match: a FillRect for every run of set bits.
void DrawByRuns(const std::vector<uint8_t>& rows, int rowBytes, int height, int left, int bottom) {
    for (int r = 0; r < height; ++r) {
        int start = -1;
        for (int bit = 0; bit <= rowBytes * 8; ++bit) {
            const bool set =
                bit < rowBytes * 8 &&
                ((rows[static_cast<size_t>(r * rowBytes + bit / 8)] >> (7 - bit % 8)) & 1) != 0;
            if (set && start < 0) start = bit;
            if (!set && start >= 0) {
                kit::FillRect(left + start, left + bit - 1, bottom - r, bottom - r);
                start = -1;
            }
        }
    }
}

struct Place {
    int left, bottom;
    platform::ClipRect clip;
};

class BitRows : public KitTest, public ::testing::WithParamInterface<int> {};

// Images wider than a byte, placed inside, across the clip's and the screen's edges, at
// negative coordinates and wholly outside; every cell of the screen must match the runs.
TEST_P(BitRows, SetTheSamePixelsAsAFillRectPerRun) {
    EnterMode(GetParam());
    const int w = kit::GetMaxX() + 1, h = kit::GetMaxY() + 1;
    const std::vector<Place> places{
        {100, 100, {0, w - 1, 0, h - 1}},           // inside
        {95, 105, {100, 110, 98, 103}},             // every edge of the clip cuts it
        {-5, 3, {0, w - 1, 0, h - 1}},              // off the top left of the screen
        {w - 9, h + 2, {0, w - 1, 0, h - 1}},       // off the bottom right
        {w - 20, h - 1, {0, w + 50, -10, h + 50}},  // a clip larger than the screen
        {300, 300, {10, 20, 10, 20}},               // outside the clip
        {200, 200, {203, 203, 195, 195}},           // a one-pixel clip
    };
    std::mt19937 random(7);
    for (const Place& place : places) {
        for (int rowBytes = 1; rowBytes <= 3; ++rowBytes) {
            const int height = 13;
            std::vector<uint8_t> rows(static_cast<size_t>(rowBytes * height));
            for (uint8_t& byte : rows) byte = static_cast<uint8_t>(random());
            rows[0] = 0xFF;
            rows[1] = 0x81;
            kit::SetClip(place.clip.x1, place.clip.x2, place.clip.y1, place.clip.y2);
            kit::SetColour(0);
            kit::EraseScreen();
            kit::SetColour(0x1F3);
            DrawByRuns(rows, rowBytes, height, place.left, place.bottom);
            const std::vector<uint16_t> expected(platform::TheScreen().Cells().begin(),
                                                 platform::TheScreen().Cells().end());
            kit::SetColour(0);
            kit::EraseScreen();
            kit::SetColour(0x1F3);
            platform::DrawBitRows(rows.data(), rowBytes, height, place.left, place.bottom);
            const std::vector<uint16_t> actual(platform::TheScreen().Cells().begin(),
                                               platform::TheScreen().Cells().end());
            EXPECT_EQ(actual, expected) << "at (" << place.left << ", " << place.bottom << "), "
                                        << rowBytes << " bytes a row";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, BitRows, ::testing::Values(18, 25, 36));

TEST_F(KitTest, BitRowsOfNothingDrawNothing) {
    EnterMode(18);
    kit::SetColour(4);
    const uint8_t rows[2] = {0xFF, 0xFF};
    platform::DrawBitRows(rows, 1, 0, 10, 10);
    platform::DrawBitRows(rows, 0, 2, 10, 10);
    platform::DrawBitRows(nullptr, 1, 2, 10, 10);
    for (uint16_t cell : platform::TheScreen().Cells()) ASSERT_EQ(cell, 0);
}

}  // namespace
