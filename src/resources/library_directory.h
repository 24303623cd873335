#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "resources/data_library.h"

namespace resources {

// One directory entry of a library image, where the walk found it.
struct DirectoryEntry {
    DataLibrary::Name rawName{};
    std::string name;  // the name bytes up to the first zero
    uint32_t offset = 0;
    uint32_t size = 0;
    int block = 0;  // position of its block in the chain; 0 is the block at offset 0
    int slot = 0;
};

// The whole directory of a library held in memory, walked by the reader's rules (the same
// guards against cycles, overlong chains and blocks without a ChainEntry).
struct LibraryDirectory {
    std::vector<DirectoryEntry> entries;  // chain order; slots with an all-zero name are unused
    std::vector<uint32_t> blockOffsets;   // the blocks walked, in chain order
    std::vector<std::string> problems;    // why the walk ended before a ChainEntry with 0

    // The entry a lookup of name finds (the first with its key), or null.
    const DirectoryEntry* Find(std::string_view name) const;
};

LibraryDirectory ReadLibraryDirectory(std::span<const uint8_t> image);

// A name for messages: in double quotes, bytes outside printable ASCII as \xNN.
std::string QuotedName(std::string_view name);

}  // namespace resources
