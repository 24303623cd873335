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
    size_t i = 0;
    while (i < n && (reinterpret_cast<uintptr_t>(cells + i) & (sizeof(Block) - 1)) != 0) {
        cells[i++] = value;
    }
    for (; i + 4 * kBlockCells <= n; i += 4 * kBlockCells) {
        std::memcpy(cells + i, &block, sizeof block);
        std::memcpy(cells + i + kBlockCells, &block, sizeof block);
        std::memcpy(cells + i + 2 * kBlockCells, &block, sizeof block);
        std::memcpy(cells + i + 3 * kBlockCells, &block, sizeof block);
    }
    for (; i + kBlockCells <= n; i += kBlockCells) std::memcpy(cells + i, &block, sizeof block);
    for (; i < n; ++i) cells[i] = value;
}

}  // namespace platform
