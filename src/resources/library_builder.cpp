/*
 * Collects named pieces of data and lays them out as one library image. Add checks each name and
 * keeps a copy of the data; Build sizes the whole image first, then fills directory blocks and
 * data in one pass; WriteFile stores what Build returns. Building changes nothing, so more entries
 * can be added afterwards.
 */
#include "resources/library_builder.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace resources {

namespace {

// Lowest byte first: 0x01020304 is stored as 04 03 02 01. The vector must already reach to at + 4.
void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

LibraryBuilder& LibraryBuilder::Add(std::string_view name, std::span<const uint8_t> data) {
    const std::optional<DataLibrary::Name> key = DataLibrary::KeyFor(name);
    // The test for an empty name has to come before name[0] is read.
    if (!key || name.empty() || name.find('\0') != std::string_view::npos ||
        static_cast<uint8_t>(name[0]) == DataLibrary::kChainMark) {
        throw std::invalid_argument("not a library entry name: \"" + std::string(name) + "\"");
    }
    // Compares the stored keys, not the names as given, so "vi" is refused after "VI".
    const bool taken = std::any_of(entries_.begin(), entries_.end(),
                                   [&](const Item& item) { return item.name == *key; });
    if (taken) throw std::invalid_argument("entry \"" + std::string(name) + "\" added twice");
    entries_.push_back({*key, {data.begin(), data.end()}});
    return *this;
}

LibraryBuilder& LibraryBuilder::Add(std::string_view name, std::string_view data) {
    return Add(name, std::span(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

int LibraryBuilder::BlockCount() const {
    // Rounds up: 32 entries need (32 + 31) / 32 = 1 block, 33 need 2; none would give 0, which max
    // raises to 1.
    return std::max(1, (EntryCount() + kEntriesPerBlock - 1) / kEntriesPerBlock);
}

std::vector<uint8_t> LibraryBuilder::Build() const {
    const int blocks = BlockCount();
    size_t end = static_cast<size_t>(blocks) * DataLibrary::kBlockBytes;
    for (const Item& item : entries_) end += item.data.size();
    // The zero fill matters: slots that get no entry keep an all-zero name, which marks them as
    // unused.
    std::vector<uint8_t> out(end, 0);

    size_t dataAt = static_cast<size_t>(blocks) * DataLibrary::kBlockBytes;
    for (int block = 0; block < blocks; ++block) {
        const size_t blockAt = static_cast<size_t>(block) * DataLibrary::kBlockBytes;
        const int first = block * kEntriesPerBlock;
        const int count = std::min(kEntriesPerBlock, EntryCount() - first);
        for (int slot = 0; slot < count; ++slot) {
            const Item& item = entries_[first + slot];
            const size_t at = blockAt + static_cast<size_t>(slot) * DataLibrary::kEntryBytes;
            std::copy(item.name.begin(), item.name.end(), out.begin() + at);
            PutU32(out, at + DataLibrary::kOffsetField, static_cast<uint32_t>(dataAt));
            PutU32(out, at + DataLibrary::kSizeField, static_cast<uint32_t>(item.data.size()));
            std::copy(item.data.begin(), item.data.end(), out.begin() + dataAt);
            dataAt += item.data.size();
        }
        // The chain entry directly follows the last entry: slot 32 in a full block, slot 5 after
        // five entries, slot 0 in an empty library.
        const size_t chainAt = blockAt + static_cast<size_t>(count) * DataLibrary::kEntryBytes;
        const bool last = block + 1 == blocks;
        out[chainAt] = DataLibrary::kChainMark;
        PutU32(out, chainAt + DataLibrary::kOffsetField,
               last ? 0 : static_cast<uint32_t>(blockAt + DataLibrary::kBlockBytes));
    }
    return out;
}

bool LibraryBuilder::WriteFile(const std::string& path) const {
    const std::vector<uint8_t> image = Build();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    // Closing flushes the buffered bytes, so a late write error shows in fail(), as does a failed
    // open.
    out.close();
    return !out.fail();
}

}  // namespace resources
