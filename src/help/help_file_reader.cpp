#include "help/help_file_reader.h"

#include <cstring>
#include <new>

#include "platform/dos_file.h"

namespace help {

namespace {

constexpr int kNoByte = -2;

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
    const bool pendingStops = pending_ >= 0 && stops[static_cast<size_t>(pending_)];
    return Skip(pendingStops, [&stops](const uint8_t* from, const uint8_t* to) {
        while (from != to && !stops[*from]) ++from;
        return from;
    });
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
