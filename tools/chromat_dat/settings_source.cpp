#include "settings_source.h"

#include <array>
#include <ostream>

#include "platform/dos_file.h"
#include "resources/data_library.h"
#include "resources/file_parts.h"
#include "resources/library_directory.h"
#include "resources/library_entries.h"

namespace chromat_dat {

using resources::DataLibrary;
using resources::SettingsEntry;

std::optional<std::vector<uint8_t>> ReadImage(const std::string& file, std::ostream& err) {
    const int handle = dos::Open(file, dos::Access::ReadOnly);
    if (handle < 0) {
        err << "chromat-dat: cannot open " << file << "\n";
        return std::nullopt;
    }
    const long length = dos::Length(handle);
    std::vector<uint8_t> image(length > 0 ? static_cast<size_t>(length) : 0);
    const int n =
        length >= 0 ? dos::Read(handle, image.data(), static_cast<int>(image.size())) : -1;
    dos::Close(handle);
    if (n != static_cast<int>(image.size())) {
        err << "chromat-dat: cannot read " << file << "\n";
        return std::nullopt;
    }
    return image;
}

std::string LibraryFailure(int code, const std::string& file, const char* name) {
    switch (code) {
        case DataLibrary::kNotFound:
            return file + " has no entry " + resources::QuotedName(name);
        case DataLibrary::kShortRead:
            return "the data of " + resources::QuotedName(name) + " runs past the end of " + file;
        default:
            return "cannot read " + file;
    }
}

std::optional<SettingsEntry> ReadLibrarySettings(const std::string& file, uint32_t& size,
                                                 std::ostream& err) {
    DataLibrary library;
    const int handle = library.openLibrary(file);
    if (handle == 0) {
        err << "chromat-dat: cannot open " << file << "\n";
        return std::nullopt;
    }
    std::array<uint8_t, SettingsEntry::kBytes> bytes{};
    const char* name = resources::kSettingsEntryName;
    const int read = library.readEntry(name, bytes.data(), bytes.size(), handle);
    size = library.currentEntry().size;
    library.closeLibrary(handle);
    if (read != DataLibrary::kOk) {
        err << "chromat-dat: " << LibraryFailure(read, file, name) << "\n";
        return std::nullopt;
    }
    if (size < bytes.size()) {
        err << "chromat-dat: \"vi\" of " << file << " holds " << size << " bytes, not 63\n";
        return std::nullopt;
    }
    return SettingsEntry::FromBytes(bytes);
}

SourceKind KindOf(const std::string& file) {
    const int handle = dos::Open(file, dos::Access::ReadOnly);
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
        err << "chromat-dat: cannot read " << file << "\n";
        return std::nullopt;
    }
    return SettingsEntry::FromBytes(bytes);
}

}  // namespace chromat_dat
