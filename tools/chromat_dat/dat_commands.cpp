#include "dat_commands.h"

#include <array>
#include <fstream>
#include <iomanip>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/dos_file.h"
#include "platform/palette.h"
#include "project_assets.h"
#include "resources/color_role.h"
#include "resources/data_library.h"
#include "resources/library_builder.h"
#include "resources/library_check.h"
#include "resources/library_directory.h"
#include "resources/library_entries.h"
#include "resources/settings_entry.h"
#include "settings_source.h"

namespace chromat_dat {

namespace {

using resources::DataLibrary;

std::ostream& Error(std::ostream& err) {
    return err << "chromat-dat: ";
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    out.close();
    return !out.fail();
}

// The stored name up to its first zero.
std::string NameOf(const DataLibrary::Name& name) {
    std::string text(name.begin(), name.end());
    return text.substr(0, text.find('\0'));
}

// A printable name without quotes, for the list's column.
std::string ListedName(const std::string& name) {
    const std::string quoted = resources::QuotedName(name);
    return quoted.substr(1, quoted.size() - 2);
}

}  // namespace

int ListCommand(const std::string& file, std::ostream& out, std::ostream& err) {
    const std::optional<std::vector<uint8_t>> image = ReadImage(file, err);
    if (!image) return kFailure;
    const resources::LibraryDirectory dir = resources::ReadLibraryDirectory(*image);
    out << std::left << std::setw(14) << "NAME" << std::right << std::setw(10) << "OFFSET"
        << std::setw(10) << "SIZE" << std::setw(7) << "BLOCK"
        << "\n";
    for (const resources::DirectoryEntry& e : dir.entries) {
        out << std::left << std::setw(14) << ListedName(e.name) << std::right << std::setw(10)
            << e.offset << std::setw(10) << e.size << std::setw(7) << e.block << "\n";
    }
    for (const std::string& problem : dir.problems) Error(err) << file << ": " << problem << "\n";
    return dir.problems.empty() ? kSuccess : kFailure;
}

int ExtractCommand(const std::string& file, const std::string& name, const std::string& outPath,
                   std::ostream& err) {
    DataLibrary library;
    const int handle = library.openLibrary(file);
    if (handle == 0) {
        Error(err) << "cannot open " << file << "\n";
        return kFailure;
    }
    const int32_t size = library.entrySize(name.c_str(), handle);
    std::vector<uint8_t> data(size > 0 ? static_cast<size_t>(size) : 0);
    const int read = size < 0 ? size
                              : library.readEntry(name.c_str(), data.data(),
                                                  static_cast<uint32_t>(data.size()), handle);
    const DataLibrary::Name stored = library.currentEntry().name;
    library.closeLibrary(handle);
    if (read != DataLibrary::kOk) {
        Error(err) << LibraryFailure(read, file, name.c_str()) << "\n";
        return kFailure;
    }
    const std::string path = outPath.empty() ? NameOf(stored) : outPath;
    if (outPath.empty() && (path == "." || path == ".." || path.find('/') != std::string::npos)) {
        Error(err) << "the entry's name " << resources::QuotedName(path)
                   << " is no file name here; give OUT\n";
        return kFailure;
    }
    if (!WriteFile(path, data)) {
        Error(err) << "cannot write " << path << "\n";
        return kFailure;
    }
    return kSuccess;
}

int ShowCommand(const std::string& file, std::ostream& out, std::ostream& err) {
    uint32_t size = 0;
    const std::optional<resources::SettingsEntry> settings = ReadLibrarySettings(file, size, err);
    if (!settings) return kFailure;
    const resources::SettingsEntry& entry = *settings;
    out << "Settings entry \"vi\" of " << file << "\n\n";
    out << std::setw(5) << "INDEX"
        << "  " << std::left << std::setw(42) << "ROLE" << std::right << std::setw(6) << "VALUE"
        << "\n";
    for (const resources::ColorRoleInfo& role : resources::kColorRoles) {
        const uint16_t value = entry.scheme[role.role];
        out << std::setw(5) << resources::StorageIndex(role.role) << "  " << std::left
            << std::setw(42) << role.label << std::right << std::setw(6) << value << "  0x"
            << std::hex << std::setw(4) << std::setfill('0') << value << std::dec
            << std::setfill(' ') << "\n";
    }
    // A byte below 18 is shown as the 16-colour mode the program runs it as.
    const std::optional<resources::VideoModeEntry> mode =
        resources::FindVideoModeEntry(resources::ModeToRun(entry.mode));
    out << "\nVideo mode " << static_cast<int>(entry.mode) << ": "
        << (mode ? std::string(mode->label) : "unknown") << "\n";
    if (size > resources::SettingsEntry::kBytes) {
        Error(err) << "note: \"vi\" of " << file << " holds " << size
                   << " bytes; only the first 63 are read\n";
    }
    return kSuccess;
}

int CheckCommand(const std::string& file, std::ostream& out, std::ostream& err) {
    const std::optional<std::vector<uint8_t>> image = ReadImage(file, err);
    if (!image) return kFailure;
    const std::vector<std::string> problems = resources::CheckLibrary(*image);
    for (const std::string& problem : problems) out << file << ": " << problem << "\n";
    if (!problems.empty()) return kFailure;
    const resources::LibraryDirectory dir = resources::ReadLibraryDirectory(*image);
    out << file << ": ok (" << dir.entries.size() << " entries in " << dir.blockOffsets.size()
        << (dir.blockOffsets.size() == 1 ? " directory block)\n" : " directory blocks)\n");
    return kSuccess;
}

int BuildCommand(const std::string& outPath, uint8_t mode, std::ostream& err) {
    resources::SettingsEntry settings;
    settings.mode = mode;
    // In the 64K modes the values are colours, not palette indices: the same colours then.
    if (resources::IsDirectColourMode(mode)) {
        for (uint16_t& value : settings.scheme.Values()) value = platform::VgaDefaultTo565(value);
    }
    const auto vi = settings.ToBytes();
    resources::LibraryBuilder builder;
    builder.Add(resources::kSettingsEntryName, vi);
    for (const NamedData& asset : ProjectAssets()) builder.Add(asset.name, asset.data);
    const std::vector<uint8_t> image = builder.Build();

    // Assets that would not load must not become a library.
    const std::vector<std::string> problems = resources::CheckLibrary(image);
    if (!problems.empty()) {
        Error(err) << "the built-in assets do not make a sound library:\n";
        for (const std::string& problem : problems) err << "  " << problem << "\n";
        return kFailure;
    }
    if (!WriteFile(outPath, image)) {
        Error(err) << "cannot write " << outPath << "\n";
        return kFailure;
    }
    return kSuccess;
}

}  // namespace chromat_dat
