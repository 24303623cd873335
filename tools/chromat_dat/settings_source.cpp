/*
 * Reads schemes and entries from data libraries and export files for the other commands.
 * ReadSettingsSource asks KindOf, which goes by file length alone, and then reads either the "vi"
 * entry or the whole 63-byte file. ReadEntryData fetches an entry of any size, and LibraryFile
 * gives piecewise access to the raw bytes. The entry readers close their library before they
 * report a failure, and LibraryFailure words the result codes for both.
 */
#include "settings_source.h"

#include <algorithm>
#include <array>
#include <climits>
#include <ostream>

#include "platform/dos_file.h"
#include "resources/data_library.h"
#include "resources/file_parts.h"
#include "resources/library_directory.h"
#include "resources/library_entries.h"

namespace chromat_dat {

using resources::DataLibrary;
using resources::SettingsEntry;

// handle_ starts at -1, so an object that was never opened closes nothing.
LibraryFile::~LibraryFile() {
    if (handle_ > 0) dos::Close(handle_);
}

// Call this once per object: a second call would replace handle_ without closing the first. If
// only the length fails, the destructor still closes the handle.
bool LibraryFile::Open(const std::string& file, std::ostream& err) {
    handle_ = dos::Open(file, dos::Access::ReadOnly);
    const long length = handle_ > 0 ? dos::Length(handle_) : -1;
    if (length < 0) {
        err << "chromat-dat: cannot open " << file << ": " << dos::LastFailure() << "\n";
        return false;
    }
    size_ = static_cast<uint64_t>(length);
    return true;
}

bool LibraryFile::Read(uint64_t offset, size_t count, std::vector<uint8_t>& out) {
    out.clear();
    // Success does not promise count bytes, so callers must look at out.size(). With a size of
    // 100, offset 90 and count 32 give 10 bytes, and offset 100 gives none.
    if (offset >= size_) return true;
    out.resize(static_cast<size_t>(std::min<uint64_t>(count, size_ - offset)));
    // dos::Read takes its count as an int, so a larger piece is refused before the cast.
    if (out.size() > static_cast<size_t>(INT_MAX) ||
        dos::SeekTo(handle_, static_cast<long>(offset), dos::Seek::Start) < 0) {
        return false;
    }
    const int n = dos::Read(handle_, out.data(), static_cast<int>(out.size()));
    if (n < 0) return false;
    // A read may return less than was asked for; the zeros that resize put behind it must not pass
    // as file data.
    out.resize(static_cast<size_t>(n));
    return true;
}

std::string LibraryFailure(int code, const std::string& file, const char* name) {
    switch (code) {
        case DataLibrary::kNotFound:
            return file + " has no entry " + resources::QuotedName(name);
        case DataLibrary::kShortRead:
            return "the data of " + resources::QuotedName(name) + " runs past the end of " + file;
        default:
            return "cannot read " + file + ": " + dos::LastFailure();
    }
}

std::optional<SettingsEntry> ReadLibrarySettings(const std::string& file, uint32_t& size,
                                                 std::ostream& err) {
    DataLibrary library;
    const int handle = library.openLibrary(file);
    if (handle == 0) {
        err << "chromat-dat: cannot open " << file << ": " << dos::LastFailure() << "\n";
        return std::nullopt;
    }
    std::array<uint8_t, SettingsEntry::kBytes> bytes{};
    const char* name = resources::kSettingsEntryName;
    const int read = library.readEntry(name, bytes.data(), bytes.size(), handle);
    // The size is taken before the library is closed, and is set even when the read failed.
    size = library.currentEntry().size;
    library.closeLibrary(handle);
    if (read != DataLibrary::kOk) {
        err << "chromat-dat: " << LibraryFailure(read, file, name) << "\n";
        return std::nullopt;
    }
    // An entry of 40 bytes is refused here even though its read succeeded; one of 70 passes, and
    // the caller sees 70 in size.
    if (size < bytes.size()) {
        err << "chromat-dat: \"vi\" of " << file << " holds " << size << " bytes, not 63\n";
        return std::nullopt;
    }
    return SettingsEntry::FromBytes(bytes);
}

std::optional<std::vector<uint8_t>> ReadEntryData(const std::string& file, const std::string& name,
                                                  DataLibrary::Name& stored, std::ostream& err) {
    DataLibrary library;
    const int handle = library.openLibrary(file);
    if (handle == 0) {
        err << "chromat-dat: cannot open " << file << ": " << dos::LastFailure() << "\n";
        return std::nullopt;
    }
    int result = library.findEntry(name.c_str(), handle);
    const DataLibrary::Entry entry = library.currentEntry();
    const long length = result == DataLibrary::kOk ? dos::Length(handle) : 0;
    std::vector<uint8_t> data;
    // A negative length must be caught before the cast below, which would turn it into a huge
    // number that any entry fits. The sum there is made in 64 bits, so a large offset plus size
    // cannot wrap.
    if (result == DataLibrary::kOk && length < 0) result = DataLibrary::kIoError;
    // What the entry claims is allocated only when the file holds it.
    if (result == DataLibrary::kOk && uint64_t{entry.offset} + entry.size > uint64_t(length)) {
        result = DataLibrary::kShortRead;
    }
    if (result == DataLibrary::kOk) {
        data.resize(entry.size);
        constexpr size_t kChunk = size_t{1} << 20;
        // Nothing here seeks: the reads go on from where findEntry left the file. An entry of 2.5
        // MiB takes reads of 1, 1 and 0.5 MiB; an empty one takes none and returns an empty
        // vector.
        for (size_t at = 0; at < data.size() && result == DataLibrary::kOk; at += kChunk) {
            const int count = static_cast<int>(std::min(kChunk, data.size() - at));
            const int n = dos::Read(handle, data.data() + at, count);
            if (n < 0) result = DataLibrary::kIoError;
            if (n >= 0 && n < count) result = DataLibrary::kShortRead;
        }
    }
    library.closeLibrary(handle);
    if (result != DataLibrary::kOk) {
        err << "chromat-dat: " << LibraryFailure(result, file, name.c_str()) << "\n";
        return std::nullopt;
    }
    // Set only on success; after a failure the caller's name is untouched.
    stored = entry.name;
    return data;
}

SourceKind KindOf(const std::string& file) {
    const int handle = dos::Open(file, dos::Access::ReadOnly);
    // A file that cannot be opened counts as a library, so the library reader is the one to report
    // it.
    if (handle < 0) return SourceKind::Library;
    const long length = dos::Length(handle);
    dos::Close(handle);
    return length == static_cast<long>(SettingsEntry::kBytes) ? SourceKind::ExportFile
                                                              : SourceKind::Library;
}

std::optional<SettingsEntry> ReadSettingsSource(const std::string& file, std::ostream& err) {
    if (KindOf(file) == SourceKind::Library) {
        uint32_t size = 0;
        return ReadLibrarySettings(file, size, err);
    }
    std::array<uint8_t, SettingsEntry::kBytes> bytes{};
    if (resources::readFilePart(file, bytes.data(), 0, static_cast<uint16_t>(bytes.size())) !=
        static_cast<int>(bytes.size())) {
        err << "chromat-dat: cannot read " << file << ": " << dos::LastFailure() << "\n";
        return std::nullopt;
    }
    return SettingsEntry::FromBytes(bytes);
}

}  // namespace chromat_dat
