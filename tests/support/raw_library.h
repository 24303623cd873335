#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "resources/data_library.h"

// A library image written byte by byte, for directories no builder would write: entries and
// ChainEntries put into any slot of a block at any offset.
class RawLibrary {
public:
    explicit RawLibrary(size_t size) : bytes_(size, 0) {}

    // name: up to 12 raw bytes.
    RawLibrary& Entry(size_t blockAt, int slot, std::string_view name, uint32_t offset,
                      uint32_t size) {
        const size_t at = blockAt + static_cast<size_t>(slot) * resources::DataLibrary::kEntryBytes;
        Grow(at + resources::DataLibrary::kEntryBytes);
        std::copy(name.begin(), name.end(), bytes_.begin() + at);
        Put(at + resources::DataLibrary::kOffsetField, offset);
        Put(at + resources::DataLibrary::kSizeField, size);
        return *this;
    }
    RawLibrary& Chain(size_t blockAt, int slot, uint32_t next) {
        Entry(blockAt, slot, "", next, 0);
        bytes_[blockAt + static_cast<size_t>(slot) * resources::DataLibrary::kEntryBytes] =
            resources::DataLibrary::kChainMark;
        return *this;
    }
    RawLibrary& Data(size_t at, std::string_view data) {
        Grow(at + data.size());
        std::copy(data.begin(), data.end(), bytes_.begin() + at);
        return *this;
    }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    void Grow(size_t size) {
        if (bytes_.size() < size) bytes_.resize(size, 0);
    }
    void Put(size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
    std::vector<uint8_t> bytes_;
};
