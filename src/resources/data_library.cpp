/*
 * Looks up named entries in a library file through a DOS handle and reads their data. A lookup
 * turns the name into a key, makes sure the buffer holds the block at offset 0, and lets
 * WalkDirectory follow the chain through HandleBlocks; a match leaves the file positioned at the
 * entry's data for the read that follows. All handles share one block buffer, so a lookup on
 * another handle reloads it.
 */
#include "resources/data_library.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/ascii.h"
#include "platform/dos_file.h"
#include "platform/report.h"

namespace resources {

namespace {

constexpr int kFewerBytes = -2;  // readMore's own meaning of -2

}  // namespace

// The walk reads the reader's own block buffer through the handle of the lookup.
class DataLibrary::HandleBlocks : public BlockSource {
public:
    HandleBlocks(DataLibrary& library, int handle) : library_(library), handle_(handle) {}

    // The flag is cleared before the read, so that even a failed one makes the next findEntry load
    // the block at offset 0 again.
    bool LoadBlock(uint32_t offset) override {
        library_.firstBlock_ = false;
        return library_.loadBlock(handle_, offset);
    }
    std::span<const uint8_t> Block() const override {
        return std::span<const uint8_t>(library_.block_).first(library_.blockBytes_);
    }
    int64_t Length() override { return dos::Length(handle_); }

private:
    DataLibrary& library_;
    int handle_;
};

// A 12-character name fills the key with no zero left. A shorter one keeps its zero padding, which
// tells "AB" from "ABC" when walkChain compares all 12 bytes.
std::optional<DataLibrary::Name> DataLibrary::KeyFor(std::string_view name) {
    if (name.size() > static_cast<size_t>(kNameBytes)) return std::nullopt;
    Name key{};
    for (size_t i = 0; i < name.size(); ++i) key[i] = static_cast<uint8_t>(ascii::ToUpper(name[i]));
    return key;
}

int DataLibrary::openLibrary(const std::string& path) {
    const int handle = dos::Open(path, dos::Access::ReadOnly);
    if (handle <= 0) return 0;
    // loadBlock overwrites the shared buffer, so the handle it belonged to is dropped first and
    // stays dropped if the read fails.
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
    // A null or overlong name ends as kNotFound before the file is touched.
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
    HandleBlocks blocks(*this, handle);
    const WalkEnd end = WalkDirectory(blocks, [this](const uint8_t* entry, int, int) {
        if (std::memcmp(entry, key_.data(), kNameBytes) != 0) return false;
        std::memcpy(current_.name.data(), entry, kNameBytes);
        current_.offset = ReadU32(entry + kOffsetField);
        current_.size = ReadU32(entry + kSizeField);
        return true;
    });
    switch (end.kind) {
        case WalkEnd::Found:
            return dos::SeekTo(handle, current_.offset, dos::Seek::Start) < 0 ? kIoError : kOk;
        case WalkEnd::ReadError:
            return kIoError;
        default:
            return kNotFound;
    }
}

bool DataLibrary::loadBlock(int handle, uint32_t offset) {
    // Zeroed first, so a failed seek or read leaves Block() empty instead of showing old bytes. A
    // short read still succeeds: 100 bytes give the walk 4 complete entries.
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
    // dos::Read takes its count as an int. With a 1000-byte entry and a 256-byte buffer, count is
    // 256 and a full read of it gives kOk.
    if (count > static_cast<uint32_t>(INT_MAX)) return kShortRead;
    const int n = dos::Read(handle, buffer, static_cast<int>(count));
    return n == static_cast<int>(count) ? kOk : kShortRead;
}

// Continues from wherever findEntry or readEntry left the file. The block buffer is not touched,
// so a cached directory block stays valid.
int DataLibrary::readMore(void* buffer, uint16_t count, int handle) {
    const int n = dos::Read(handle, buffer, count);
    if (n < 0) return kIoError;
    return n < count ? kFewerBytes : kOk;
}

int DataLibrary::closeLibrary(int handle) {
    dos::Close(handle);
    // A number left in cachedHandle_ would match a later file given the same handle, and findEntry
    // would search the old block.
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

// Assigns a fresh state to the same object, so references to it stay valid; DOS handles still open
// are not closed.
void ResetDataLibrary() {
    TheDataLibrary() = DataLibrary{};
}

}  // namespace resources
