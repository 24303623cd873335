/*
 * Gathers every problem of a library into one list of sentences. The directory walk supplies the
 * first ones, CheckEntries goes through all entries, and then Data fetches each entry the program
 * needs and passes it to the check for settings, font or icon. A problem in one entry does not
 * stop the checks of the others. Data relies on CheckEntries having run, since it stays silent
 * about entries that lie outside the file.
 */
#include "resources/library_check.h"

#include <algorithm>
#include <optional>

#include "platform/ascii.h"
#include "resources/font_image_check.h"
#include "resources/library_directory.h"
#include "resources/library_entries.h"
#include "resources/settings_entry.h"

namespace resources {

namespace {

// The screen session loads fonts with a 16-bit signed size and icons below 65535 bytes.
constexpr uint32_t kMaxFontBytes = 32767;
constexpr uint32_t kMaxIconBytes = 65534;

using Problems = std::vector<std::string>;

std::string Where(const DirectoryEntry& entry) {
    return "block " + std::to_string(entry.block) + ", slot " + std::to_string(entry.slot);
}

std::string Bytes(uint64_t n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

bool InsideFile(const DirectoryEntry& entry, uint64_t length) {
    // Added in 64 bits, because offset 0xFFFFFFF0 plus size 0x20 would wrap to 0x10 in 32 bits and
    // seem to fit. Data that ends exactly at the end of the file is inside.
    return uint64_t{entry.offset} + entry.size <= length;
}

void CheckName(const DirectoryEntry& entry, Problems& problems) {
    const std::string name = "entry " + QuotedName(entry.name) + " (" + Where(entry) + ")";
    // LibraryDirectory::Find compares the stored bytes with an upper-cased key, so a stored
    // lower-case letter can't match.
    if (std::any_of(entry.name.begin(), entry.name.end(),
                    [](char c) { return ascii::ToUpper(c) != c; })) {
        problems.push_back(name + " has lower-case letters, so no lookup can find it");
    }
    // Starts at the zero that ends the name. A name that fills all its bytes leaves an empty range
    // and passes.
    if (std::any_of(entry.rawName.begin() + entry.name.size(), entry.rawName.end(),
                    [](uint8_t b) { return b != 0; })) {
        problems.push_back(name + " has bytes after the zero that ends its name, " +
                           "so no lookup can find it");
    }
}

void CheckEntries(const LibraryDirectory& dir, uint64_t length, Problems& problems) {
    for (auto e = dir.entries.begin(); e != dir.entries.end(); ++e) {
        CheckName(*e, problems);
        // Searches only the entries before this one, so the first of several equal names is not
        // reported and each later one refers back to it. The raw bytes are compared, as in Find.
        const auto first = std::find_if(dir.entries.begin(), e, [&](const DirectoryEntry& d) {
            return d.rawName == e->rawName;
        });
        if (first != e) {
            problems.push_back("entry " + QuotedName(e->name) + " appears again in " + Where(*e) +
                               "; lookups find only the one in " + Where(*first));
        }
        if (!InsideFile(*e, length)) {
            problems.push_back("the data of " + QuotedName(e->name) + " (offset " +
                               std::to_string(e->offset) + ", " + Bytes(e->size) +
                               ") runs past the end of the file (" + Bytes(length) + ")");
        }
    }
}

// What a lookup of name reads: its size and the bytes the program would load, limit at most;
// none when it is missing or outside the file (both reported) or cannot be read.
struct EntryData {
    // The size in the directory, which can exceed bytes.size(): bytes stays empty for a skipped
    // entry and is cut at the limit for FirstBytes.
    uint32_t size = 0;
    std::vector<uint8_t> bytes;
};

// How an entry larger than the limit is read.
enum class Larger { Skipped, FirstBytes };

std::optional<EntryData> Data(const LibraryDirectory& dir, LibraryBytes& library, const char* name,
                              uint32_t limit, Larger larger, Problems& problems) {
    const DirectoryEntry* entry = dir.Find(name);
    if (entry == nullptr) {
        problems.push_back(QuotedName(name) + " is missing");
        return std::nullopt;
    }
    // No sentence is added here, as CheckEntries has already reported the entry.
    if (!InsideFile(*entry, library.Size())) return std::nullopt;
    EntryData data;
    data.size = entry->size;
    // The caller sees from the size alone that the entry is too large, so nothing is read.
    if (entry->size > limit && larger == Larger::Skipped) return data;
    const uint32_t count = std::min(entry->size, limit);
    // A read can succeed and still deliver fewer bytes, as MemoryBytes does at the end of its
    // image, so the count is compared as well.
    if (!library.Read(entry->offset, count, data.bytes) || data.bytes.size() != count) {
        problems.push_back("the data of " + QuotedName(name) + " cannot be read");
        return std::nullopt;
    }
    return data;
}

void CheckSettings(std::span<const uint8_t> data, uint32_t size, Problems& problems) {
    const std::string name = QuotedName(kSettingsEntryName);
    if (size != SettingsEntry::kBytes) {
        problems.push_back(name + " is " + Bytes(size) + ", not 63");
    }
    // A settings entry of 80 bytes arrives here as its first 63, so its mode is still checked
    // after the wrong size is reported. A shorter one has no mode byte to look at.
    if (data.size() >= SettingsEntry::kBytes) {
        const uint8_t mode = data[SettingsEntry::kBytes - 1];
        if (!FindVideoModeEntry(mode)) {
            problems.push_back(name + " holds the unknown video mode " + std::to_string(mode));
        }
    }
}

void CheckFont(const EntryData& data, const char* entryName, FontLayout layout,
               Problems& problems) {
    const std::string name = QuotedName(entryName);
    if (data.size == 0 || data.size > kMaxFontBytes) {
        problems.push_back(name + " is " + Bytes(data.size) +
                           "; a font is loaded only with 1 to 32767 bytes");
        // Data loaded no bytes for such a font, and checking the empty image would add false
        // problems. A font of 0 bytes does go on to the image check.
        if (data.size > kMaxFontBytes) return;
    }
    for (const std::string& problem : CheckFontImage(data.bytes, layout)) {
        problems.push_back(name + ": " + problem);
    }
}

void CheckIcon(const EntryData& data, const char* entryName, Problems& problems) {
    const std::string name = QuotedName(entryName);
    if (data.size % 2 != 0) {
        problems.push_back(name + " has an odd length (" + Bytes(data.size) +
                           "), but pixel runs are pairs of bytes");
    }
    if (data.size > kMaxIconBytes) {
        problems.push_back(name + " is " + Bytes(data.size) +
                           "; an icon is loaded only below 65535 bytes");
        // The bytes were not loaded, so there are no runs to count.
        return;
    }
    uint64_t pixels = 0;
    // The second byte of each pair is the run's length: pairs with lengths 20 and 12 give 32
    // pixels, one row. The unpaired last byte of an odd length is not counted.
    for (size_t i = 1; i < data.bytes.size(); i += 2) pixels += data.bytes[i];
    // Zero needs its own test, because 0 % kIconWidth is 0 and would pass as whole rows.
    if (pixels == 0 || pixels % kIconWidth != 0) {
        problems.push_back(name + ": its runs give " + std::to_string(pixels) +
                           " pixels, which do not fill whole rows of " +
                           std::to_string(kIconWidth));
    }
}

}  // namespace

std::vector<std::string> CheckLibrary(LibraryBytes& library) {
    return CheckLibrary(library, ReadLibraryDirectory(library));
}

// dir must have been read from this same library, as its offsets are used to read the entries. Its
// problems open the list.
std::vector<std::string> CheckLibrary(LibraryBytes& library, const LibraryDirectory& dir) {
    Problems problems = dir.problems;
    CheckEntries(dir, library.Size(), problems);
    // Settings are read up to the limit even when too long, because the mode byte lies within the
    // first 63 bytes; oversized fonts and icons are skipped.
    if (const auto vi = Data(dir, library, kSettingsEntryName, SettingsEntry::kBytes,
                             Larger::FirstBytes, problems)) {
        CheckSettings(vi->bytes, vi->size, problems);
    }
    if (const auto font =
            Data(dir, library, kRegularFontName, kMaxFontBytes, Larger::Skipped, problems)) {
        CheckFont(*font, kRegularFontName, FontLayout::Small, problems);
    }
    if (const auto font =
            Data(dir, library, kBoldFontName, kMaxFontBytes, Larger::Skipped, problems)) {
        CheckFont(*font, kBoldFontName, FontLayout::Large, problems);
    }
    for (const char* icon : kIconNames) {
        if (const auto data = Data(dir, library, icon, kMaxIconBytes, Larger::Skipped, problems)) {
            CheckIcon(*data, icon, problems);
        }
    }
    return problems;
}

std::vector<std::string> CheckLibrary(std::span<const uint8_t> image) {
    MemoryBytes bytes(image);
    return CheckLibrary(bytes);
}

}  // namespace resources
