#include "help/help_file_reader.h"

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

int HelpFileReader::NextByte() {
    if (next_ == filled_) {
        if (ended_ || buffer_ == nullptr) return kEnd;
        filled_ = dos::Read(handle_, buffer_.get(), kBufferBytes);
        next_ = 0;
        if (filled_ <= 0) {
            filled_ = 0;
            ended_ = true;
            return kEnd;
        }
    }
    return buffer_[next_++];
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
