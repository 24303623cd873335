#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "resources/data_library.h"
#include "tests/support/temp_dir_test.h"

namespace library_test {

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
        Put(at + 12, offset);
        Put(at + 16, size);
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

// A fresh temporary directory per test, and library files written into it.
class LibraryFileTest : public TempDirTest {
protected:
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Overwrites bytes of an existing file in place.
    static void Patch(const std::string& path, size_t at, std::string_view bytes) {
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>(at));
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

}  // namespace library_test
