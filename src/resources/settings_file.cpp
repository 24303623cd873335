#include "resources/settings_file.h"

#include <array>

#include "platform/dos_file.h"
#include "platform/whole_file.h"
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
// the old bytes go back where they were. The handle is closed.
bool WriteInPlace(int handle, const SettingsEntry& entry, std::string& reason) {
    DataLibrary& library = TheDataLibrary();
    const auto bytes = entry.ToBytes();
    std::array<uint8_t, SettingsEntry::kBytes> old{};
    const int size = static_cast<int>(bytes.size());
    bool written = false;
    const int found = library.findEntry(kSettingsEntryName, handle);
    const bool holdsVi = found == DataLibrary::kOk && library.currentEntry().size >= bytes.size();
    if (holdsVi &&
        library.readMore(old.data(), static_cast<uint16_t>(size), handle) == DataLibrary::kOk) {
        const long offset = static_cast<long>(library.currentEntry().offset);
        written = dos::SeekTo(handle, offset, dos::Seek::Start) == offset &&
                  WriteAll(handle, bytes.data(), size) && dos::Commit(handle) == 0;
        if (!written) {
            reason = dos::LastFailure();
            if (dos::SeekTo(handle, offset, dos::Seek::Start) == offset &&
                WriteAll(handle, old.data(), size)) {
                dos::Commit(handle);
            }
        }
    } else {
        reason = found == DataLibrary::kIoError || holdsVi ? dos::LastFailure()
                                                           : "it holds no \"vi\" of 63 bytes";
    }
    // The reader's block belonged to this handle; the next lookup on another handle reads its
    // directory again.
    library.forgetHandle(handle);
    if (dos::Close(handle) != 0 && written) {
        reason = dos::LastFailure();
        written = false;
    }
    return written;
}

}  // namespace

std::string readOnlyMark(const std::string& path) {
    return dos::Resolve(path) + ".chromat-readonly";
}

bool restoreInterruptedSave(const std::string& path, std::string& reason) {
    const std::string mark = readOnlyMark(path);
    // Without the library there is nothing to put right (yet).
    if (!dos::HasMark(mark) || !dos::Exists(path)) return true;
    uint16_t attributes = 0;
    if (!dos::GetAttributes(path, attributes) ||
        !dos::SetAttributes(path, attributes | dos::kReadOnly)) {
        reason = dos::LastFailure();
        return false;
    }
    dos::RemoveMark(mark);
    return true;
}

EntryWrite writeSettingsEntry(const std::string& path, const SettingsEntry& entry,
                              std::string& reason) {
    std::string notRestored;
    const bool restored = restoreInterruptedSave(path, notRestored);
    // A file that opens for writing as it is keeps its attributes untouched.
    const int handle = dos::Open(path, dos::Access::ReadWrite);
    if (handle > 0) {
        if (!WriteInPlace(handle, entry, reason)) return EntryWrite::NotWritten;
        if (restored) return EntryWrite::Written;
        reason = notRestored;
        return EntryWrite::AttributeNotRestored;
    }
    reason = dos::LastFailure();
    // Only the read-only attribute keeps the file shut. Attributes that could not be read could
    // not be put back either, so they stay.
    uint16_t attributes = 0;
    if (!dos::GetAttributes(path, attributes) || (attributes & dos::kReadOnly) == 0) {
        return EntryWrite::NotWritten;
    }
    // The mark outlives a kill while the attribute is cleared: the next start or save sets it
    // again. Without the mark the save still goes ahead, as a DOS program's would.
    const std::string mark = readOnlyMark(path);
    std::string noMark;
    const bool marked = dos::SetMark(mark, noMark);
    dos::SetAttributes(path, 0);
    const int writable = dos::Open(path, dos::Access::ReadWrite);
    const bool written = writable > 0 && WriteInPlace(writable, entry, reason);
    if (writable <= 0) reason = dos::LastFailure();
    if (!dos::SetAttributes(path, attributes)) {
        reason = dos::LastFailure();
        return written ? EntryWrite::AttributeNotRestored : EntryWrite::NotWritten;
    }
    if (marked) dos::RemoveMark(mark);
    return written ? EntryWrite::Written : EntryWrite::NotWritten;
}

}  // namespace resources
