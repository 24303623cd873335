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

// The whole directory of a library, walked as the program's reader walks it (WalkDirectory).
struct LibraryDirectory {
    std::vector<DirectoryEntry> entries;  // chain order; slots with an all-zero name are unused
    std::vector<uint32_t> blockOffsets;   // the blocks walked, in chain order
    std::vector<std::string> problems;    // why the walk ended before a ChainEntry with 0

    // The entry a lookup of name finds (the first with its key), or null.
    const DirectoryEntry* Find(std::string_view name) const;
};

// A library's bytes wherever they are kept; the walk and the check read only what they need,
// so a file far larger than memory is read in pieces.
class LibraryBytes {
public:
    virtual ~LibraryBytes() = default;
    virtual uint64_t Size() const = 0;
    // Up to count bytes from offset into out (fewer where the file ends); false on a read error.
    virtual bool Read(uint64_t offset, size_t count, std::vector<uint8_t>& out) = 0;
};

// Bytes held in memory.
class MemoryBytes : public LibraryBytes {
public:
    explicit MemoryBytes(std::span<const uint8_t> image) : image_(image) {}
    uint64_t Size() const override { return image_.size(); }
    bool Read(uint64_t offset, size_t count, std::vector<uint8_t>& out) override;

private:
    std::span<const uint8_t> image_;
};

LibraryDirectory ReadLibraryDirectory(LibraryBytes& library);
LibraryDirectory ReadLibraryDirectory(std::span<const uint8_t> image);

// A name for messages: in double quotes, bytes outside printable ASCII as \xNN.
std::string QuotedName(std::string_view name);

}  // namespace resources
