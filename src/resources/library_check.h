#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "resources/library_directory.h"

namespace resources {

// Everything wrong with a Lodestar data library held in memory, one sentence per problem:
// the directory chain, every entry's bounds, names a lookup can never find, duplicates, and
// what the program needs from it ("vi" of 63 bytes with a known video mode, the regular font
// in the small layout and the bold one in the large layout, the five 32-pixel-wide icons).
// Empty when the library is complete and sound.
// Only the directory and the entries the program loads are read.
std::vector<std::string> CheckLibrary(std::span<const uint8_t> image);
std::vector<std::string> CheckLibrary(LibraryBytes& library);
// The same with the directory already walked.
std::vector<std::string> CheckLibrary(LibraryBytes& library, const LibraryDirectory& dir);

}  // namespace resources
