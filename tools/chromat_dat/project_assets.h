#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace chromat_dat {

struct NamedData {
    const char* name;  // as the program looks it up
    std::span<const uint8_t> data;
};

// The fonts and icons converted from the project's assets at build time and built into this
// program, under their library names.
std::vector<NamedData> ProjectAssets();

}  // namespace chromat_dat
