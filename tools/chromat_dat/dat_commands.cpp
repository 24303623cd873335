/*
 * Carries out the commands that work on a whole data library. List and check open the file and
 * read its directory, while extract and show get one entry through readers that report their own
 * errors and give nothing on failure. Build works the other way: it assembles default settings and
 * the project's assets in memory, and writes the image only once the library check finds no
 * problem. Extract and build both end in WriteOutput, where the Replace value they pass decides
 * whether an existing file may be overwritten.
 */
#include "dat_commands.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <optional>
#include <ostream>
#include <vector>

#include "output_file.h"
#include "project_assets.h"
#include "resources/color_role.h"
#include "resources/data_library.h"
#include "resources/library_builder.h"
#include "resources/library_check.h"
#include "resources/library_directory.h"
#include "resources/library_entries.h"
#include "resources/scheme_conversion.h"
#include "resources/settings_entry.h"
#include "settings_source.h"

namespace chromat_dat {

namespace {

using resources::DataLibrary;

// A mode whose palette the built-in values index: 640x480x256.
constexpr unsigned kBuiltInMode = 25;

// Gives the stream back so that the caller completes the message and ends the line.
std::ostream& Error(std::ostream& err) {
    return err << "chromat-dat: ";
}

// The stored name up to its first zero.
std::string NameOf(const DataLibrary::Name& name) {
    std::string text(name.begin(), name.end());
    // Without a zero, find gives npos and substr keeps the whole array, so a name that fills its
    // field needs no terminator.
    return text.substr(0, text.find('\0'));
}

// A printable name without quotes, for the list's column. Bytes after the zero that ends the
// name are shown too (the zeros as \x00), so that such a name stands out.
std::string ListedName(const resources::DirectoryEntry& entry) {
    // Searches from the back, so only the trailing zeros are dropped: the bytes v, i, 0, x, 0, 0
    // keep their first four. A name of nothing but zeros becomes empty.
    const auto end = std::find_if(entry.rawName.rbegin(), entry.rawName.rend(),
                                  [](uint8_t b) { return b != 0; });
    const std::string stored(entry.rawName.begin(), end.base());
    const std::string quoted = resources::QuotedName(stored);
    // Relies on QuotedName putting one quote at each end.
    return quoted.substr(1, quoted.size() - 2);
}

// Zero counts as one digit, and 4096 as four.
size_t Digits(uint64_t n) {
    return std::to_string(n).size();
}

}  // namespace

int ListCommand(const std::string& file, std::ostream& out, std::ostream& err) {
    LibraryFile library;
    if (!library.Open(file, err)) return kFailure;
    const resources::LibraryDirectory dir = resources::ReadLibraryDirectory(library);
    // Wide enough for the longest name and for offsets and sizes of ten digits.
    size_t nameWidth = 14, numberWidth = 10;
    for (const resources::DirectoryEntry& e : dir.entries) {
        // The 2 and the 1 below are the gaps between columns: a name of 13 characters widens its
        // column to 15, and an offset of 10 digits widens both number columns to 11.
        nameWidth = std::max(nameWidth, ListedName(e).size() + 2);
        numberWidth = std::max({numberWidth, Digits(e.offset) + 1, Digits(e.size) + 1});
    }
    const auto width = [](size_t n) { return static_cast<int>(n); };
    out << std::left << std::setw(width(nameWidth)) << "NAME" << std::right
        << std::setw(width(numberWidth)) << "OFFSET" << std::setw(width(numberWidth)) << "SIZE"
        << std::setw(7) << "BLOCK"
        << "\n";
    for (const resources::DirectoryEntry& e : dir.entries) {
        // setw holds for the next item only and must be repeated, while left and right stay in
        // force until changed.
        out << std::left << std::setw(width(nameWidth)) << ListedName(e) << std::right
            << std::setw(width(numberWidth)) << e.offset << std::setw(width(numberWidth)) << e.size
            << std::setw(7) << e.block << "\n";
    }
    // Problems follow the table, so the entries that could be read are still listed even though
    // the command then fails.
    for (const std::string& problem : dir.problems) Error(err) << file << ": " << problem << "\n";
    return dir.problems.empty() ? kSuccess : kFailure;
}

int ExtractCommand(const std::string& file, const std::string& name, const std::string& outPath,
                   bool force, std::ostream& out, std::ostream& err) {
    DataLibrary::Name stored{};
    const std::optional<std::vector<uint8_t>> data = ReadEntryData(file, name, stored, err);
    if (!data) return kFailure;
    const std::string path = outPath.empty() ? NameOf(stored) : outPath;
    // Only a name taken from the library is tested, since it was not typed as a path: "-" would
    // send the data to standard output, and a slash would lead into another directory.
    if (outPath.empty() && (path.empty() || path == "." || path == ".." || path == "-" ||
                            path.find('/') != std::string::npos)) {
        Error(err) << "the entry's name " << resources::QuotedName(path)
                   << " is no file name here; give OUT\n";
        return kFailure;
    }
    // A name the library chose must not replace a file by surprise.
    const Replace replace = outPath.empty() && !force ? Replace::Never : Replace::NotLodestar;
    // With OUT given, an existing file may be replaced even without --force. Passing file as the
    // source lets WriteOutput refuse the library that was just read.
    return WriteOutput(path, *data, replace, file, out, err) ? kSuccess : kFailure;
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
        // A value of 25 prints as "25  0x0019". Base and fill character stay set on the stream, so
        // both are put back, or the next row's index would come out in hexadecimal and padded with
        // zeros.
        out << std::setw(5) << resources::StorageIndex(role.role) << "  " << std::left
            << std::setw(42) << role.label << std::right << std::setw(6) << value << "  0x"
            << std::hex << std::setw(4) << std::setfill('0') << value << std::dec
            << std::setfill(' ') << "\n";
    }
    // A byte below 18 is shown as the 16-colour mode the program runs it as.
    const std::optional<resources::VideoModeEntry> mode =
        resources::FindVideoModeEntry(resources::ModeToRun(entry.mode));
    // The number is the stored byte, but the label belongs to the mode from ModeToRun, so the two
    // can differ. The cast makes the byte print as a number and not as a character.
    out << "\nVideo mode " << static_cast<int>(entry.mode) << ": "
        << (mode ? std::string(mode->label) : "unknown") << "\n";
    // Surplus bytes earn only a note; the status stays kSuccess.
    if (size > resources::SettingsEntry::kBytes) {
        Error(err) << "note: \"vi\" of " << file << " holds " << size
                   << " bytes; only the first 63 are read\n";
    }
    return kSuccess;
}

int CheckCommand(const std::string& file, std::ostream& out, std::ostream& err) {
    LibraryFile library;
    if (!library.Open(file, err)) return kFailure;
    const resources::LibraryDirectory dir = resources::ReadLibraryDirectory(library);
    const std::vector<std::string> problems = resources::CheckLibrary(library, dir);
    // Problems are this command's result and so go to out, unlike in ListCommand, where the table
    // is the result and they go to err.
    for (const std::string& problem : problems) out << file << ": " << problem << "\n";
    if (!problems.empty()) return kFailure;
    out << file << ": ok (" << dir.entries.size() << " entries in " << dir.blockOffsets.size()
        << (dir.blockOffsets.size() == 1 ? " directory block)\n" : " directory blocks)\n");
    return kSuccess;
}

int BuildCommand(const std::string& outPath, uint8_t mode, std::ostream& out, std::ostream& err) {
    resources::SettingsEntry settings;
    settings.mode = mode;
    // The built-in values are palette indices; another mode gets the same colours, as the
    // editor's change of mode gives them.
    settings.scheme = resources::SchemeForMode(settings.scheme, kBuiltInMode, mode);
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
    // Replace::Any skips both overwrite checks, so a build may replace an existing library. The
    // source is empty because the image was not read from a file.
    return WriteOutput(outPath, image, Replace::Any, "", out, err) ? kSuccess : kFailure;
}

}  // namespace chromat_dat
