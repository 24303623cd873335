#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "resources/directory_walk.h"

namespace resources {

// Lodestar's data file: chained 792-byte directory blocks of 33 entries of 24 bytes (name,
// data offset, size, 4 more bytes), then the entries' data. The reader keeps one block in
// memory and knows whether it is the first block of the handle it last searched, so repeated
// lookups in one file read the directory once.
//
// The chain is walked by WalkDirectory (resources/directory_walk.h), as chromat-dat walks it:
// a damaged directory never makes a lookup loop or read past a block, and ends it as
// kNotFound.
class DataLibrary {
public:
    static constexpr int kEntryBytes = 24;
    static constexpr int kEntriesPerBlock = 33;
    static constexpr int kBlockBytes = kEntryBytes * kEntriesPerBlock;
    static constexpr int kNameBytes = 12;
    // Where an entry keeps its data's offset and size; a ChainEntry's offset is the next block's.
    static constexpr int kOffsetField = 12;
    static constexpr int kSizeField = 16;
    static constexpr uint8_t kChainMark = 0xFF;  // first name byte of the ChainEntry

    // Result codes.
    static constexpr int kOk = 0;
    static constexpr int kIoError = -1;
    static constexpr int kNotFound = -2;
    static constexpr int kShortRead = -3;

    using Name = std::array<uint8_t, kNameBytes>;

    // The 12-byte key a directory holds for a name: a to z upper-cased, zero-padded. None for
    // a name longer than 12 characters, which no directory can hold.
    static std::optional<Name> KeyFor(std::string_view name);

    // The DOS handle, or 0.
    int openLibrary(const std::string& path);
    // kOk (the file is then at the entry's data), kIoError or kNotFound.
    int findEntry(const char* name, int handle);
    // The entry's size when found, otherwise the code of findEntry.
    int32_t entrySize(const char* name, int handle);
    // Reads min(entry size, bufferSize) bytes into buffer and never writes past bufferSize.
    // An entry larger than the buffer fills the buffer and counts as read (kOk); kShortRead
    // when fewer bytes arrive than that, as for an entry whose data runs past the end of the
    // file.
    int readEntry(const char* name, void* buffer, uint32_t bufferSize, int handle);
    // Reads at the current position: kOk, kIoError, or -2 when fewer bytes arrived.
    int readMore(void* buffer, uint16_t count, int handle);
    int closeLibrary(int handle);
    // The absolute path an open handle was opened from, for messages; empty for another.
    std::string pathOf(int handle) const;
    // The block buffer no longer belongs to a handle that its owner closes by itself.
    void forgetHandle(int handle);

    struct Entry {
        Name name{};
        uint32_t offset = 0;
        uint32_t size = 0;
    };
    // The entry found by the last successful lookup.
    const Entry& currentEntry() const { return current_; }

private:
    class HandleBlocks;

    // Reads the block at offset into the buffer; false on a seek or read error.
    bool loadBlock(int handle, uint32_t offset);
    // The end of every lookup, once the first block is in the buffer: the walk from its first
    // entry along the chain.
    int walkChain(int handle);

    std::array<uint8_t, kBlockBytes> block_{};
    int blockBytes_ = 0;  // how much of block_ the last read filled; a file may end inside it
    Name key_{};
    Entry current_;
    int cachedHandle_ = 0;
    bool firstBlock_ = false;
    std::map<int, std::string> paths_;  // of the handles openLibrary gave and that are open
};

// The program's one reader.
DataLibrary& TheDataLibrary();
void ResetDataLibrary();

}  // namespace resources
