#include "platform/cell_fill.h"

#include <cstring>

namespace platform {

namespace {

using Block = uint16_t __attribute__((vector_size(32)));
constexpr size_t kBlockCells = sizeof(Block) / sizeof(uint16_t);
// From here on a fill is one string store (rep stosq), which is what memset itself uses for large
// sizes on processors with fast strings; below, its start-up costs more than the blocks do.
constexpr size_t kStringCells = 2048;

// A plain loop of 16-bit stores runs at a seventh of memset's speed; 32-byte blocks, unrolled
// and built for AVX2 where the processor has it, keep up with it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void FillBlocks(uint16_t* cells, size_t n, uint16_t value) {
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

}  // namespace

void FillCells(uint16_t* cells, size_t n, uint16_t value) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (n >= kStringCells) {
        // Single cells up to an 8-byte boundary, then four cells to a store.
        const size_t head = ((8 - (reinterpret_cast<uintptr_t>(cells) & 7)) / 2) & 3;
        for (size_t i = 0; i < head; ++i) cells[i] = value;
        cells += head;
        n -= head;
        void* out = cells;
        size_t words = n / 4;
        const uint64_t pattern = value * 0x0001000100010001ULL;
        asm volatile("rep stosq" : "+D"(out), "+c"(words) : "a"(pattern) : "memory");
        for (size_t i = n & ~size_t{3}; i < n; ++i) cells[i] = value;
        return;
    }
#endif
    FillBlocks(cells, n, value);
}

}  // namespace platform
