#include "resources/data_library.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <set>

#include "platform/dos_file.h"
#include "platform/report.h"

namespace resources {

namespace {

constexpr int kOffsetField = 12;
constexpr int kSizeField = 16;
constexpr int kFewerBytes = -2;  // readMore's own meaning of -2

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

std::optional<DataLibrary::Name> DataLibrary::KeyFor(std::string_view name) {
    if (name.size() > static_cast<size_t>(kNameBytes)) return std::nullopt;
    Name key{};
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        key[i] = static_cast<uint8_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return key;
}

int DataLibrary::openLibrary(const std::string& path) {
    const int handle = dos::Open(path, dos::Access::ReadOnly);
    if (handle <= 0) return 0;
    cachedHandle_ = 0;
    if (!loadBlock(handle, 0)) {
        dos::Close(handle);
        return 0;
    }
    cachedHandle_ = handle;
    firstBlock_ = true;
    paths_[handle] = platform::FullPath(path);
    return handle;
}

int DataLibrary::findEntry(const char* name, int handle) {
    const std::optional<Name> key = name != nullptr ? KeyFor(name) : std::nullopt;
    if (!key) return kNotFound;
    key_ = *key;
    if (cachedHandle_ != handle || !firstBlock_) {
        // Whatever the buffer held is gone once the read starts.
        cachedHandle_ = 0;
        if (!loadBlock(handle, 0)) return kIoError;
        cachedHandle_ = handle;
        firstBlock_ = true;
    }
    return walkChain(handle);
}

int DataLibrary::walkChain(int handle) {
    std::set<uint32_t> visited;  // block offsets; filled only once the chain is followed
    long maxBlocks = 0;
    for (long blocks = 1;; ++blocks) {  // blocks read so far, the first included
        const int slots = blockBytes_ / kEntryBytes;
        int slot = 0;
        for (; slot < slots && block_[slot * kEntryBytes] != kChainMark; ++slot) {
            const uint8_t* entry = &block_[slot * kEntryBytes];
            if (std::memcmp(entry, key_.data(), kNameBytes) != 0) continue;
            std::memcpy(current_.name.data(), entry, kNameBytes);
            current_.offset = ReadU32(entry + kOffsetField);
            current_.size = ReadU32(entry + kSizeField);
            return dos::SeekTo(handle, current_.offset, dos::Seek::Start) < 0 ? kIoError : kOk;
        }
        if (slot == slots) return kNotFound;  // no ChainEntry: the walk ends with the block

        const uint32_t next = ReadU32(&block_[slot * kEntryBytes + kOffsetField]);
        if (next == 0) return kNotFound;
        if (visited.empty()) {
            const long length = dos::Length(handle);
            if (length < 0) return kIoError;
            maxBlocks = std::max(1L, length / kBlockBytes);
            visited.insert(0);
        }
        if (!visited.insert(next).second || blocks == maxBlocks) return kNotFound;
        firstBlock_ = false;
        if (!loadBlock(handle, next)) return kIoError;
    }
}

bool DataLibrary::loadBlock(int handle, uint32_t offset) {
    blockBytes_ = 0;
    if (dos::SeekTo(handle, offset, dos::Seek::Start) < 0) return false;
    const int n = dos::Read(handle, block_.data(), kBlockBytes);
    if (n < 0) return false;
    blockBytes_ = n;
    return true;
}

int32_t DataLibrary::entrySize(const char* name, int handle) {
    const int found = findEntry(name, handle);
    return found == kOk ? static_cast<int32_t>(current_.size) : found;
}

int DataLibrary::readEntry(const char* name, void* buffer, uint32_t bufferSize, int handle) {
    const int found = findEntry(name, handle);
    if (found != kOk) return found;
    const uint32_t count = std::min(current_.size, bufferSize);
    if (count > static_cast<uint32_t>(INT_MAX)) return kShortRead;
    const int n = dos::Read(handle, buffer, static_cast<int>(count));
    return n == static_cast<int>(count) ? kOk : kShortRead;
}

int DataLibrary::readMore(void* buffer, uint16_t count, int handle) {
    const int n = dos::Read(handle, buffer, count);
    if (n < 0) return kIoError;
    return n < count ? kFewerBytes : kOk;
}

int DataLibrary::closeLibrary(int handle) {
    dos::Close(handle);
    forgetHandle(handle);
    paths_.erase(handle);
    return 0;
}

std::string DataLibrary::pathOf(int handle) const {
    const auto found = paths_.find(handle);
    return found != paths_.end() ? found->second : std::string();
}

void DataLibrary::forgetHandle(int handle) {
    if (cachedHandle_ == handle) {
        cachedHandle_ = 0;
        firstBlock_ = false;
    }
}

DataLibrary& TheDataLibrary() {
    static DataLibrary library;
    return library;
}

void ResetDataLibrary() {
    TheDataLibrary() = DataLibrary{};
}

}  // namespace resources
