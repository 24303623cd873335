#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace resources {

// Where the walk reads a library's directory blocks from: the program's reader reads them
// through a DOS handle, chromat-dat from a file or from bytes in memory.
class BlockSource {
public:
    virtual ~BlockSource() = default;
    // Reads the 792-byte block at offset (less where the file ends); false on a read error.
    virtual bool LoadBlock(uint32_t offset) = 0;
    // The block last loaded: as many bytes as the file held of it.
    virtual std::span<const uint8_t> Block() const = 0;
    // The file's length, or -1; asked only once the chain leads past the first block.
    virtual int64_t Length() = 0;
};

// How a walk of the directory chain ended.
struct WalkEnd {
    enum Kind {
        Found,          // visit stopped it at an entry
        ChainEnds,      // a ChainEntry with offset 0
        NoChainEntry,   // the block ran out of slots (33, or the complete ones the file held)
        Revisits,       // the chain led back to a block already walked
        TooManyBlocks,  // more blocks than the file can hold
        ReadError,
    };
    Kind kind = ChainEnds;
    int block = 0;          // chain position of the block it ended in; 0 is the one at offset 0
    uint32_t offset = 0;    // that block's offset
    int slots = 0;          // the complete slots that block held
    uint32_t next = 0;      // Revisits, TooManyBlocks: where the chain led
    int64_t maxBlocks = 0;  // TooManyBlocks: the bound
};

// Walks the chain from the block the source holds now, which is the one at offset 0: calls
// visit(entry, block, slot) for each 24-byte entry before the block's ChainEntry, in chain
// order, until visit returns true. Every walk ends: a block is walked once, a file of n bytes
// holds at most n / 792 blocks rounded up (at least 1, so a short last block counts), and a
// block without a ChainEntry ends the walk.
using VisitEntry = std::function<bool(const uint8_t* entry, int block, int slot)>;
WalkEnd WalkDirectory(BlockSource& source, const VisitEntry& visit);

// The 32-bit little-endian number at p.
uint32_t ReadU32(const uint8_t* p);

}  // namespace resources
