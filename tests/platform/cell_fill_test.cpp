#include "platform/cell_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Every length up to a few blocks, and lengths about where large fills take another way, at
// every alignment of a cell: exactly the n cells change, and the guard cells on both sides stay.
TEST(CellFill, SetsExactlyTheCellsAskedForAtEveryLengthAndAlignment) {
    constexpr uint16_t kGuard = 0xA5A5, kValue = 0x1234;
    std::vector<size_t> lengths(101);
    for (size_t n = 0; n < lengths.size(); ++n) lengths[n] = n;
    for (size_t n = 2040; n <= 2056; ++n) lengths.push_back(n);
    lengths.push_back(5001);
    std::vector<uint16_t> cells(5100);
    for (size_t offset = 0; offset < 16; ++offset) {
        for (const size_t n : lengths) {
            std::fill(cells.begin(), cells.end(), kGuard);
            platform::FillCells(cells.data() + 32 + offset, n, kValue);
            for (size_t i = 0; i < cells.size(); ++i) {
                const bool inside = i >= 32 + offset && i < 32 + offset + n;
                ASSERT_EQ(cells[i], inside ? kValue : kGuard)
                    << "cell " << i << " of a fill of " << n << " at offset " << offset;
            }
        }
    }
}

}  // namespace
