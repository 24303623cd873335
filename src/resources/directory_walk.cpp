/*
 * Follows a library's chain of directory blocks and hands each entry to a visitor until it accepts
 * one or the chain stops. The source must already hold the block at offset 0; further blocks are
 * loaded only when a link leads to them. The result tells both why and where the walk stopped.
 */
#include "resources/directory_walk.h"

#include <algorithm>
#include <set>

#include "resources/data_library.h"

namespace resources {

uint32_t ReadU32(const uint8_t* p) {
    // Each byte is widened before its shift, as a high byte of 0x80 or more would not fit a signed
    // int. The bytes 18 03 00 00 (hex) give 792.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

WalkEnd WalkDirectory(BlockSource& source, const VisitEntry& visit) {
    std::set<uint32_t> visited;  // block offsets; filled only once the chain is followed
    WalkEnd end;
    for (;;) {
        const std::span<const uint8_t> block = source.Block();
        // Only complete slots count: a block cut to 100 bytes has 4, and an empty one has 0 and
        // ends as NoChainEntry.
        end.slots = static_cast<int>(std::min<size_t>(DataLibrary::kEntriesPerBlock,
                                                      block.size() / DataLibrary::kEntryBytes));
        int slot = 0;
        for (; slot < end.slots; ++slot) {
            const uint8_t* entry = &block[static_cast<size_t>(slot) * DataLibrary::kEntryBytes];
            if (entry[0] == DataLibrary::kChainMark) break;
            if (visit(entry, end.block, slot)) {
                end.kind = WalkEnd::Found;
                return end;
            }
        }
        if (slot == end.slots) {
            end.kind = WalkEnd::NoChainEntry;
            return end;
        }
        end.next = ReadU32(&block[static_cast<size_t>(slot) * DataLibrary::kEntryBytes +
                                  DataLibrary::kOffsetField]);
        if (end.next == 0) {
            end.kind = WalkEnd::ChainEnds;
            return end;
        }
        // Runs at the first link only. A link to 0 has already ended the walk, so inserting 0
        // serves to keep the set from being empty again.
        if (visited.empty()) {
            const int64_t length = source.Length();
            if (length < 0) {
                end.kind = WalkEnd::ReadError;
                return end;
            }
            // Rounded up: a file of 1600 bytes gives (1600 + 791) / 792 = 3 blocks.
            end.maxBlocks = std::max<int64_t>(
                1, (length + DataLibrary::kBlockBytes - 1) / DataLibrary::kBlockBytes);
            visited.insert(0);
        }
        if (!visited.insert(end.next).second) {
            end.kind = WalkEnd::Revisits;
            return end;
        }
        // Positions count from 0, so with a bound of 3 a link out of block 2 is refused before
        // anything is loaded.
        if (end.block + 1 == end.maxBlocks) {
            end.kind = WalkEnd::TooManyBlocks;
            return end;
        }
        if (!source.LoadBlock(end.next)) {
            end.kind = WalkEnd::ReadError;
            return end;
        }
        // Moved on only after a successful load, so a ReadError still names the block that held
        // the link.
        ++end.block;
        end.offset = end.next;
    }
}

}  // namespace resources
