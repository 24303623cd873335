#include "resources/settings_file.h"

#include <array>

#include "platform/dos_file.h"
#include "resources/data_library.h"
#include "resources/library_entries.h"

namespace resources {

namespace {

// Short transfers are taken up again until everything is written or nothing moves.
bool WriteAll(int handle, const uint8_t* data, int count) {
    while (count > 0) {
        const int done = dos::Write(handle, data, count);
        if (done <= 0) return false;
        data += done;
        count -= done;
    }
    return true;
}

// Only into a "vi" that holds a whole entry: a shorter one would have the bytes after it
// overwritten. What was written must reach the disk for the write to count; when it does not,
// the old bytes go back where they were.
bool WriteInPlace(const std::string& path, const resources::SettingsEntry& entry) {
    resources::DataLibrary& library = resources::TheDataLibrary();
    const int handle = dos::Open(path, dos::Access::ReadWrite);
    if (handle < 0) return false;
    const auto bytes = entry.ToBytes();
    std::array<uint8_t, resources::SettingsEntry::kBytes> old{};
    const int size = static_cast<int>(bytes.size());
    bool written = false;
    if (library.findEntry(resources::kSettingsEntryName, handle) == resources::DataLibrary::kOk &&
        library.currentEntry().size >= bytes.size() &&
        library.readMore(old.data(), static_cast<uint16_t>(size), handle) ==
            resources::DataLibrary::kOk) {
        const long offset = static_cast<long>(library.currentEntry().offset);
        written = dos::SeekTo(handle, offset, dos::Seek::Start) == offset &&
                  WriteAll(handle, bytes.data(), size) && dos::Commit(handle) == 0;
        if (!written && dos::SeekTo(handle, offset, dos::Seek::Start) == offset &&
            WriteAll(handle, old.data(), size)) {
            dos::Commit(handle);
        }
    }
    // The reader's block belonged to this handle; the next lookup on another handle reads its
    // directory again.
    library.forgetHandle(handle);
    written = dos::Close(handle) == 0 && written;
    return written;
}

}  // namespace

bool writeSettingsEntry(const std::string& path, const resources::SettingsEntry& entry) {
    uint16_t attributes = 0;
    const bool haveAttributes = dos::GetAttributes(path, attributes);
    // Attributes that could not be read could not be put back either, so they stay.
    if (haveAttributes) dos::SetAttributes(path, 0);
    const bool written = WriteInPlace(path, entry);
    if (haveAttributes) dos::SetAttributes(path, attributes);
    return written;
}

}  // namespace resources
