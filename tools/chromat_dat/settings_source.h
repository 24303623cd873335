#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "resources/data_library.h"
#include "resources/library_directory.h"
#include "resources/settings_entry.h"

namespace chromat_dat {

// A library file, found as the program finds its files (any case for a bare name) and read
// in pieces as the walk and the check ask for them, however large it is.
class LibraryFile : public resources::LibraryBytes {
public:
    LibraryFile() = default;
    LibraryFile(const LibraryFile&) = delete;
    LibraryFile& operator=(const LibraryFile&) = delete;
    ~LibraryFile() override;

    // False after a message on err.
    bool Open(const std::string& file, std::ostream& err);
    uint64_t Size() const override { return size_; }
    bool Read(uint64_t offset, size_t count, std::vector<uint8_t>& out) override;

private:
    int handle_ = -1;
    uint64_t size_ = 0;
};

// The data of the entry name, read only when the file holds all of it, and in stored the name as
// the directory holds it; nullopt after a message on err.
std::optional<std::vector<uint8_t>> ReadEntryData(const std::string& file, const std::string& name,
                                                  resources::DataLibrary::Name& stored,
                                                  std::ostream& err);

// Why a lookup or read of the library reader failed, as a user reads it.
std::string LibraryFailure(int code, const std::string& file, const char* name);

// "vi" of a data library: its first 63 bytes, and in size how many it holds. Nullopt after a
// message on err when the file is no library, has no "vi", or "vi" is shorter than 63 bytes.
std::optional<resources::SettingsEntry> ReadLibrarySettings(const std::string& file, uint32_t& size,
                                                            std::ostream& err);

// Where a scheme is kept: a file of exactly 63 bytes is an export file, anything else is taken
// for a data library.
enum class SourceKind { ExportFile, Library };

SourceKind KindOf(const std::string& file);

// The scheme of an export file or of a library's "vi"; nullopt after a message on err.
std::optional<resources::SettingsEntry> ReadSettingsSource(const std::string& file,
                                                           std::ostream& err);

}  // namespace chromat_dat
