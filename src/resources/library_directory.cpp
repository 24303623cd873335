/*
 * Walks a library's chain of directory blocks and turns it into a list of entries plus sentences
 * on what broke the chain. ReadLibraryDirectory feeds WalkDirectory with blocks through
 * ByteBlocks, collects the used slots in its callback and then words the way the walk ended.
 * Entries found before a fault stay in the result. MemoryBytes lets an image in memory be read the
 * same way as any other LibraryBytes.
 */
#include "resources/library_directory.h"

#include <algorithm>

namespace resources {

namespace {

std::string BlockName(size_t index, uint32_t offset) {
    return "directory block " + std::to_string(index) + " (offset " + std::to_string(offset) + ")";
}

// Why a block's walk ran out of slots.
std::string MissingChainReason(uint32_t offset, int slots, uint64_t size) {
    const std::string length = std::to_string(size) + " bytes";
    // The order of the tests matters: a block with all 33 slots was read whole, so its fault is
    // the missing chain entry and not the file's length. An offset of 200 in a file of 100 bytes
    // gives the second reason.
    if (slots == DataLibrary::kEntriesPerBlock) return " has no chain entry in its 33 slots";
    if (offset >= size) return " lies past the end of the file (" + length + ")";
    return " is cut off by the end of the file (" + length + ") before its chain entry";
}

// The walk's blocks, read from the library's bytes.
class ByteBlocks : public BlockSource {
public:
    explicit ByteBlocks(LibraryBytes& library) : library_(library) {}
    bool LoadBlock(uint32_t offset) override {
        // Recorded before the read, so a block that fails to load is the last offset, where
        // ReadLibraryDirectory looks for it.
        offsets.push_back(offset);
        return library_.Read(offset, DataLibrary::kBlockBytes, block_);
    }
    // The view holds until the next LoadBlock, which refills block_.
    std::span<const uint8_t> Block() const override { return block_; }
    int64_t Length() override { return static_cast<int64_t>(library_.Size()); }

    std::vector<uint32_t> offsets;  // every block loaded, in chain order

private:
    LibraryBytes& library_;
    std::vector<uint8_t> block_;
};

// All the name bytes must be zero. A slot with a zero first and other bytes after it is kept as an
// entry with an empty name, which CheckName then reports.
bool Unused(const uint8_t* entry) {
    return std::all_of(entry, entry + DataLibrary::kNameBytes, [](uint8_t b) { return b == 0; });
}

DirectoryEntry MakeEntry(const uint8_t* raw, int block, int slot) {
    DirectoryEntry entry;
    std::copy(raw, raw + DataLibrary::kNameBytes, entry.rawName.begin());
    // A name that fills the field has no zero; find then returns the end and the whole field is
    // the name.
    const auto zero = std::find(entry.rawName.begin(), entry.rawName.end(), 0);
    entry.name.assign(entry.rawName.begin(), zero);
    entry.offset = ReadU32(raw + DataLibrary::kOffsetField);
    entry.size = ReadU32(raw + DataLibrary::kSizeField);
    entry.block = block;
    entry.slot = slot;
    return entry;
}

}  // namespace

// Returns the first match in directory order, or null. The pointer leads into entries and is lost
// when that vector changes.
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
        // Quotes and backslashes are escaped too, so they can't be confused with the closing quote
        // or an escape. A line feed becomes \x0A.
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            text += c;
        } else {
            text += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        }
    }
    return text + "\"";
}

bool MemoryBytes::Read(uint64_t offset, size_t count, std::vector<uint8_t>& out) {
    // Clamped in 64 bits before narrowing, so an offset past the end gives an empty result. From
    // 10 bytes, offset 8 and count 4 deliver 2 bytes, and the call still returns true.
    const size_t from = static_cast<size_t>(std::min<uint64_t>(offset, image_.size()));
    const size_t n = std::min(count, image_.size() - from);
    out.assign(image_.begin() + static_cast<ptrdiff_t>(from),
               image_.begin() + static_cast<ptrdiff_t>(from + n));
    return true;
}

LibraryDirectory ReadLibraryDirectory(LibraryBytes& library) {
    LibraryDirectory dir;
    ByteBlocks blocks(library);
    WalkEnd end;
    // The first block has to be loaded before the walk starts.
    if (blocks.LoadBlock(0)) {
        end = WalkDirectory(blocks, [&](const uint8_t* raw, int block, int slot) {
            if (!Unused(raw)) dir.entries.push_back(MakeEntry(raw, block, slot));
            return false;
        });
    } else {
        end.kind = WalkEnd::ReadError;
    }
    dir.blockOffsets = blocks.offsets;
    const uint64_t size = library.Size();
    const std::string chainOf = "the chain of " + BlockName(end.block, end.offset);
    switch (end.kind) {
        case WalkEnd::NoChainEntry:
            dir.problems.push_back(BlockName(end.block, end.offset) +
                                   MissingChainReason(end.offset, end.slots, size));
            break;
        case WalkEnd::Revisits:
            dir.problems.push_back(chainOf + " leads back to the directory block at offset " +
                                   std::to_string(end.next));
            break;
        case WalkEnd::TooManyBlocks:
            dir.problems.push_back(chainOf + " leads to more directory blocks than a file of " +
                                   std::to_string(size) + " bytes can hold (" +
                                   std::to_string(end.maxBlocks) + ")");
            break;
        case WalkEnd::ReadError:
            // Takes the block from the recorded offsets, since end holds no position when block 0
            // itself failed. LoadBlock(0) has run by now, so the list is not empty.
            dir.problems.push_back(BlockName(dir.blockOffsets.size() - 1, dir.blockOffsets.back()) +
                                   " cannot be read");
            break;
        default:
            break;
    }
    return dir;
}

LibraryDirectory ReadLibraryDirectory(std::span<const uint8_t> image) {
    MemoryBytes bytes(image);
    return ReadLibraryDirectory(bytes);
}

}  // namespace resources
