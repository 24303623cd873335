#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/data_library.h"

namespace resources {

// Writes Lodestar data libraries: the directory from offset 0 in consecutive blocks of 32
// entries and a ChainEntry each (the last chained to 0), then the entries' data in the order
// they were added. Used by chromat-dat and by test fixtures.
class LibraryBuilder {
public:
    static constexpr int kEntriesPerBlock = DataLibrary::kEntriesPerBlock - 1;

    // The name is 1 to 12 characters without a zero byte, not starting with the chain mark,
    // and not yet added in any case; it is stored with a to z upper-cased. Throws
    // std::invalid_argument otherwise, since a fixture or tool that passes such a name is wrong.
    LibraryBuilder& Add(std::string_view name, std::span<const uint8_t> data);
    LibraryBuilder& Add(std::string_view name, std::string_view data);

    int EntryCount() const { return static_cast<int>(entries_.size()); }
    // At least one: an empty library still has its (empty) first block.
    int BlockCount() const;

    std::vector<uint8_t> Build() const;
    // False when the file cannot be written completely.
    bool WriteFile(const std::string& path) const;

private:
    struct Item {
        DataLibrary::Name name;
        std::vector<uint8_t> data;
    };
    std::vector<Item> entries_;
};

}  // namespace resources
