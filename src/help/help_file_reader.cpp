#include "help/help_file_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/dos_file.h"

namespace help {

namespace {

using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Stops4 = std::array<uint8_t, 4>;

bool IsStop(uint8_t byte, const Stops4& stops) {
    return byte == stops[0] || byte == stops[1] || byte == stops[2] || byte == stops[3];
}

Bytes16 Load(const uint8_t* from) {
    Bytes16 block;
    std::memcpy(&block, from, sizeof block);
    return block;
}

// One bit per byte of a comparison's result, bit i for byte i.
uint32_t Mask(Bytes16 hit) {
#if defined(__SSE2__)
    return static_cast<uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(hit)));
#else
    uint64_t halves[2];
    std::memcpy(halves, &hit, sizeof halves);
    const auto bits = [](uint64_t h) {
        return static_cast<uint32_t>(((h & 0x8080808080808080ULL) * 0x0002040810204081ULL) >> 56);
    };
    return bits(halves[0]) | bits(halves[1]) << 8;
#endif
}

// The set bits of a 16-bit mask, in plain arithmetic: without a popcount instruction in the
// target, std::popcount is a library call.
uint32_t Count16(uint32_t x) {
    x = x - ((x >> 1) & 0x5555);
    x = (x & 0x3333) + ((x >> 2) & 0x3333);
    x = (x + (x >> 4)) & 0x0F0F;
    return (x + (x >> 8)) & 0x1F;
}

// The first of the stop bytes in [from, to), or to.
const uint8_t* FindAny(const uint8_t* from, const uint8_t* to, const Stops4& stops) {
    while (from != to && !IsStop(*from, stops)) ++from;
    return from;
}

// The first of the three stop bytes in [from, to), or the first CR there that is not followed
// by LF (a CR in the last byte included: its LF may lie in the next buffer), or to. Adds the
// CR LF pairs passed to *pairs. Sixteen bytes are looked at a time, and pairs are counted in
// bulk: a search of a large help file is mostly this loop, with a line end every line.
const uint8_t* FindPassingPairs(const uint8_t* from, const uint8_t* to, const Stops4& stops,
                                uint32_t& pairs) {
    if constexpr (std::endian::native == std::endian::little) {
        const Bytes16 s0 = Bytes16{} + stops[0], s1 = Bytes16{} + stops[1];
        const Bytes16 s2 = Bytes16{} + stops[2];
        const Bytes16 cr = Bytes16{} + '\r', lf = Bytes16{} + '\n';
        // 17 bytes: the byte after the block tells whether its last CR is half of a pair.
        for (; to - from >= 17; from += 16) {
            const Bytes16 block = Load(from);
            const Bytes16 crs = block == cr;
            const uint32_t lineEnds = Mask(crs);
            const uint32_t stopped = Mask((block == s0) | (block == s1) | (block == s2) |
                                          (crs & ~(Load(from + 1) == lf)));
            if (stopped != 0) {
                const int at = std::countr_zero(stopped);
                pairs += Count16(lineEnds & ((1u << at) - 1));
                return from + at;
            }
            pairs += Count16(lineEnds);
        }
    }
    for (;;) {
        from = FindAny(from, to, stops);
        if (from == to || *from != '\r') return from;
        if (to - from < 2 || from[1] != '\n') return from;
        from += 2;
        ++pairs;
    }
}

}  // namespace

HelpFileReader::~HelpFileReader() {
    if (handle_ >= 0) dos::Close(handle_);
}

bool HelpFileReader::Open(const std::string& path) {
    buffer_.reset(new (std::nothrow) uint8_t[kBufferBytes]);
    if (buffer_ == nullptr) return false;
    handle_ = dos::Open(path, dos::Access::ReadOnly);
    if (handle_ < 0) {
        buffer_.reset();
        return false;
    }
    return true;
}

bool HelpFileReader::Fill() {
    if (next_ < filled_) return true;
    if (ended_ || buffer_ == nullptr) return false;
    filled_ = dos::Read(handle_, buffer_.get(), kBufferBytes);
    next_ = 0;
    if (filled_ <= 0) {
        filled_ = 0;
        ended_ = true;
        return false;
    }
    return true;
}

int HelpFileReader::NextByte() {
    return Fill() ? buffer_[next_++] : kEnd;
}

// find(from, to) gives the first stop in [from, to), or to when there is none.
template <typename Find>
uint32_t HelpFileReader::Skip(bool pendingStops, Find find) {
    uint32_t passed = 0;
    if (pending_ != kNoByte) {
        if (pending_ == kEnd || pendingStops) return 0;
        pending_ = kNoByte;
        ++passed;
    }
    while (Fill()) {
        const uint8_t* from = buffer_.get() + next_;
        const uint8_t* to = buffer_.get() + filled_;
        const uint8_t* stop = find(from, to);
        passed += static_cast<uint32_t>(stop - from);
        next_ += static_cast<int>(stop - from);
        if (stop != to) break;
    }
    return passed;
}

uint32_t HelpFileReader::SkipTo(const Stops& stops) {
    const auto stop = [&stops](int byte) {
        return std::find(stops.begin(), stops.end(), byte) != stops.end();
    };
    // CR is looked at too: a CR LF pair is one character, which the caller may wait for.
    const Stops4 looked{stops[0], stops[1], stops[2], '\r'};
    const bool passPairs = !stop('\r') && !stop('\n');
    uint32_t pairs = 0;
    const uint32_t passed =
        Skip(stop(pending_) || pending_ == '\r', [&](const uint8_t* from, const uint8_t* to) {
            // A CR that is not half of a CR LF pair is Get's, and so is every CR where the
            // caller stops at CR or LF.
            return passPairs ? FindPassingPairs(from, to, looked, pairs)
                             : FindAny(from, to, looked);
        });
    return passed - pairs;
}

uint32_t HelpFileReader::SkipTo(uint8_t stop) {
    return Skip(pending_ == stop, [stop](const uint8_t* from, const uint8_t* to) {
        const void* found = std::memchr(from, stop, static_cast<size_t>(to - from));
        return found != nullptr ? static_cast<const uint8_t*>(found) : to;
    });
}

int HelpFileReader::GetSlowly() {
    int c = pending_;
    pending_ = kNoByte;
    if (c == kNoByte) c = NextByte();
    if (c != '\r') return c;
    const int after = NextByte();
    if (after == '\n') return '\n';
    pending_ = after;
    return c;
}

}  // namespace help
