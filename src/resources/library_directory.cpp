#include "resources/library_directory.h"

#include <algorithm>
#include <set>

namespace resources {

namespace {

constexpr int kOffsetField = 12;
constexpr int kSizeField = 16;

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

std::string BlockName(size_t index, uint32_t offset) {
    return "directory block " + std::to_string(index) + " (offset " + std::to_string(offset) + ")";
}

// Why a block's walk ran out of slots.
std::string MissingChainReason(uint32_t offset, int slots, std::span<const uint8_t> image) {
    const std::string length = std::to_string(image.size()) + " bytes";
    if (slots == DataLibrary::kEntriesPerBlock) return " has no chain entry in its 33 slots";
    if (offset >= image.size()) return " lies past the end of the file (" + length + ")";
    return " is cut off by the end of the file (" + length + ") before its chain entry";
}

bool Unused(const uint8_t* entry) {
    return std::all_of(entry, entry + DataLibrary::kNameBytes, [](uint8_t b) { return b == 0; });
}

DirectoryEntry MakeEntry(const uint8_t* raw, int block, int slot) {
    DirectoryEntry entry;
    std::copy(raw, raw + DataLibrary::kNameBytes, entry.rawName.begin());
    const auto zero = std::find(entry.rawName.begin(), entry.rawName.end(), 0);
    entry.name.assign(entry.rawName.begin(), zero);
    entry.offset = ReadU32(raw + kOffsetField);
    entry.size = ReadU32(raw + kSizeField);
    entry.block = block;
    entry.slot = slot;
    return entry;
}

}  // namespace

const DirectoryEntry* LibraryDirectory::Find(std::string_view name) const {
    const std::optional<DataLibrary::Name> key = DataLibrary::KeyFor(name);
    if (!key) return nullptr;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const DirectoryEntry& e) { return e.rawName == *key; });
    return found == entries.end() ? nullptr : &*found;
}

std::string QuotedName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "\"";
    for (const char c : name) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            text += c;
        } else {
            text += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        }
    }
    return text + "\"";
}

LibraryDirectory ReadLibraryDirectory(std::span<const uint8_t> image) {
    LibraryDirectory dir;
    const size_t maxBlocks = std::max<size_t>(1, image.size() / DataLibrary::kBlockBytes);
    std::set<uint32_t> visited{0};
    uint32_t offset = 0;
    for (;;) {
        const size_t index = dir.blockOffsets.size();
        dir.blockOffsets.push_back(offset);
        const size_t available = offset < image.size() ? image.size() - offset : 0;
        const int slots = static_cast<int>(
            std::min<size_t>(DataLibrary::kEntriesPerBlock, available / DataLibrary::kEntryBytes));
        int slot = 0;
        for (; slot < slots; ++slot) {
            const uint8_t* raw = &image[offset + slot * DataLibrary::kEntryBytes];
            if (raw[0] == DataLibrary::kChainMark) break;
            if (!Unused(raw)) dir.entries.push_back(MakeEntry(raw, static_cast<int>(index), slot));
        }
        if (slot == slots) {
            dir.problems.push_back(BlockName(index, offset) +
                                   MissingChainReason(offset, slots, image));
            return dir;
        }
        const uint32_t next =
            ReadU32(&image[offset + slot * DataLibrary::kEntryBytes + kOffsetField]);
        if (next == 0) return dir;
        if (!visited.insert(next).second) {
            dir.problems.push_back("the chain of " + BlockName(index, offset) +
                                   " leads back to the directory block at offset " +
                                   std::to_string(next));
            return dir;
        }
        if (dir.blockOffsets.size() == maxBlocks) {
            dir.problems.push_back("the chain of " + BlockName(index, offset) +
                                   " leads to more directory blocks than a file of " +
                                   std::to_string(image.size()) + " bytes can hold (" +
                                   std::to_string(maxBlocks) + ")");
            return dir;
        }
        offset = next;
    }
}

}  // namespace resources
