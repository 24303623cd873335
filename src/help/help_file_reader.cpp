#include "help/help_file_reader.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/dos_file.h"

namespace help {

namespace {

constexpr int kNoByte = -2;

using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Stops4 = std::array<uint8_t, 4>;

bool IsStop(uint8_t byte, const Stops4& stops) {
    return byte == stops[0] || byte == stops[1] || byte == stops[2] || byte == stops[3];
}

// The first of the stop bytes in [from, to), or to. Sixteen bytes are compared at a time: a
// search of a large help file is mostly this loop.
const uint8_t* FindAny(const uint8_t* from, const uint8_t* to, const Stops4& stops) {
    const Bytes16 s0 = Bytes16{} + stops[0], s1 = Bytes16{} + stops[1];
    const Bytes16 s2 = Bytes16{} + stops[2], s3 = Bytes16{} + stops[3];
    for (; to - from >= 16; from += 16) {
        Bytes16 block;
        std::memcpy(&block, from, sizeof block);
        const auto hit = (block == s0) | (block == s1) | (block == s2) | (block == s3);
        uint64_t halves[2];
        std::memcpy(halves, &hit, sizeof halves);
        if ((halves[0] | halves[1]) != 0) break;
    }
    while (from != to && !IsStop(*from, stops)) ++from;
    return from;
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
            for (;;) {
                from = FindAny(from, to, looked);
                if (from == to || *from != '\r' || !passPairs) return from;
                // A CR whose LF lies in the next buffer, or that has none, is Get's.
                if (to - from < 2 || from[1] != '\n') return from;
                from += 2;
                ++pairs;
            }
        });
    return passed - pairs;
}

uint32_t HelpFileReader::SkipTo(uint8_t stop) {
    return Skip(pending_ == stop, [stop](const uint8_t* from, const uint8_t* to) {
        const void* found = std::memchr(from, stop, static_cast<size_t>(to - from));
        return found != nullptr ? static_cast<const uint8_t*>(found) : to;
    });
}

int HelpFileReader::Get() {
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
