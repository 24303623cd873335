#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Sets n cells to value as fast as memset sets bytes; every rectangle fill goes through here.
void FillCells(uint16_t* cells, size_t n, uint16_t value);

}  // namespace platform
