#include "platform/cell_fill.h"

#include <cstring>

namespace platform {

namespace {

using Block = uint16_t __attribute__((vector_size(32)));
constexpr size_t kBlockCells = sizeof(Block) / sizeof(uint16_t);

}  // namespace

// A plain loop of 16-bit stores runs at a seventh of memset's speed; 32-byte blocks, unrolled
// and built for AVX2 where the processor has it, keep up with it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void FillCells(uint16_t* cells, size_t n, uint16_t value) {
    Block block;
    for (size_t k = 0; k < kBlockCells; ++k) block[k] = value;
    if (n < kBlockCells) {
        for (size_t i = 0; i < n; ++i) cells[i] = value;
        return;
    }
    // One unaligned block at each end, which the aligned blocks between may overlap: a row of a
    // window then costs no more single stores than a whole screen does.
    std::memcpy(cells, &block, sizeof block);
    std::memcpy(cells + n - kBlockCells, &block, sizeof block);
    size_t i = kBlockCells - (reinterpret_cast<uintptr_t>(cells) & (sizeof(Block) - 1)) / 2;
    const size_t end = n - kBlockCells;
    for (; i + 4 * kBlockCells <= end; i += 4 * kBlockCells) {
        std::memcpy(cells + i, &block, sizeof block);
        std::memcpy(cells + i + kBlockCells, &block, sizeof block);
        std::memcpy(cells + i + 2 * kBlockCells, &block, sizeof block);
        std::memcpy(cells + i + 3 * kBlockCells, &block, sizeof block);
    }
    for (; i < end; i += kBlockCells) std::memcpy(cells + i, &block, sizeof block);
}

}  // namespace platform
