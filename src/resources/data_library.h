#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace resources {

// Lodestar's data file: chained 792-byte directory blocks of 33 entries of 24 bytes (name,
// data offset, size, 4 more bytes), then the entries' data. The reader keeps one block in
// memory and knows whether it is the first block of the handle it last searched, so repeated
// lookups in one file read the directory once.
class DataLibrary {
public:
    static constexpr int kEntryBytes = 24;
    static constexpr int kEntriesPerBlock = 33;
    static constexpr int kBlockBytes = kEntryBytes * kEntriesPerBlock;
    static constexpr int kNameBytes = 12;

    // Result codes.
    static constexpr int kOk = 0;
    static constexpr int kIoError = -1;
    static constexpr int kNotFound = -2;
    static constexpr int kShortRead = -3;

    // The DOS handle, or 0.
    int openLibrary(const std::string& path);
    // kOk (the file is then at the entry's data), kIoError or kNotFound.
    int findEntry(const char* name, int handle);
    // The entry's size when found, otherwise the code of findEntry.
    int32_t entrySize(const char* name, int handle);
    // Reads the entry into buffer, at most bufferSize bytes; kShortRead when fewer arrive
    // than the entry holds (or than fit).
    int readEntry(const char* name, void* buffer, uint32_t bufferSize, int handle);
    // Reads at the current position: kOk, kIoError, or -2 when fewer bytes arrived.
    int readMore(void* buffer, uint16_t count, int handle);
    int closeLibrary(int handle);

    struct Entry {
        std::array<uint8_t, kNameBytes> name{};
        uint32_t offset = 0;
        uint32_t size = 0;
    };
    // The entry found by the last successful lookup.
    const Entry& currentEntry() const { return current_; }

private:
    std::array<uint8_t, kBlockBytes> block_{};
    std::array<uint8_t, kNameBytes> key_{};
    Entry current_;
    int cachedHandle_ = 0;
    bool firstBlock_ = false;
};

// The program's one reader.
DataLibrary& TheDataLibrary();
void ResetDataLibrary();

}  // namespace resources
