/*
 * Builds a complete library, damages it and compares the whole report of CheckLibrary with the
 * expected lines. A case can change the entries before the build, for bad contents, and the bytes
 * of the image after it, for faults in the directory or the file length. Because the joined text
 * is compared, a missing, extra or reordered problem fails the case. The expected offsets follow
 * from the entry order and sizes in CompleteEntries, so changing those shifts them.
 */
#include "resources/library_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "font_image_fixture.h"
#include "resources/library_builder.h"
#include "resources/library_directory.h"
#include "resources/settings_entry.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Entries = std::vector<std::pair<std::string, Bytes>>;

// 32 rows of one run of 32 pixels each.
Bytes Icon() {
    Bytes runs;
    // A run is a pixel value and then a length, so the icon is 64 bytes and 1024 pixels.
    for (int row = 0; row < 32; ++row) runs.insert(runs.end(), {static_cast<uint8_t>(row), 32});
    return runs;
}

// The order fixes the directory slots: "vi" is 0, the fonts 1 and 2, the icons 3 to 7, which
// leaves slot 8 for the chain entry. The built image is 6627 bytes, with ICON04.SPR in the last
// 64.
Entries CompleteEntries() {
    const auto vi = resources::SettingsEntry{}.ToBytes();
    Entries entries = {{"vi", Bytes(vi.begin(), vi.end())},
                       {"systm12.cff", font_fixture::SmallFont()},
                       {"systm12b.cff", font_fixture::LargeFont::Image()}};
    for (int i = 0; i < 5; ++i) entries.push_back({"ICON0" + std::to_string(i) + ".SPR", Icon()});
    return entries;
}

Bytes Build(const Entries& entries) {
    resources::LibraryBuilder builder;
    for (const auto& [name, data] : entries) builder.Add(name, data);
    return builder.Build();
}

// The name must be in the list and match in case, since the iterator is dereferenced as found. The
// reference holds until an entry is added or removed.
Bytes& Entry(Entries& entries, const std::string& name) {
    return std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.first == name; })
        ->second;
}

void Remove(Entries& entries, const std::string& name) {
    std::erase_if(entries, [&](auto& e) { return e.first == name; });
}

// The directory slot of the entry with index i in a one-block library.
size_t Slot(int i) {
    // A slot is 24 bytes, with the name in the first 12; in a chain entry the offset of the next
    // block starts at byte 12.
    return static_cast<size_t>(i) * 24;
}

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems) text += p + "\n";
    return text;
}

TEST(LibraryCheck, ACompleteLibraryHasNoProblems) {
    EXPECT_EQ(Joined(resources::CheckLibrary(Build(CompleteEntries()))), "");
}

struct Damage {
    const char* what;
    std::function<void(Entries&)> entries;  // changes before building
    std::function<void(Bytes&)> image;      // changes to the built image
    std::vector<std::string> expected;
};

// Fills the stage that a case leaves alone; an empty std::function would throw when called.
void Keep(Entries&) {}
void KeepImage(Bytes&) {}

std::vector<Damage> Damages() {
    return {
        {"no vi", [](Entries& e) { Remove(e, "vi"); }, KeepImage, {"\"vi\" is missing"}},
        {"short vi",
         [](Entries& e) { Entry(e, "vi").pop_back(); },
         KeepImage,
         {"\"vi\" is 62 bytes, not 63"}},
        {"long vi with unknown mode",
         [](Entries& e) {
             // The mode is the last of the 63 bytes, after 31 two-byte colours. The byte added
             // behind it makes the length wrong as well, and both problems have to be reported.
             Entry(e, "vi")[62] = 19;
             Entry(e, "vi").push_back(0);
         },
         KeepImage,
         {"\"vi\" is 64 bytes, not 63", "\"vi\" holds the unknown video mode 19"}},
        {"no bold font",
         [](Entries& e) { Remove(e, "systm12b.cff"); },
         KeepImage,
         {"\"systm12b.cff\" is missing"}},
        {"fonts swapped",
         [](Entries& e) { std::swap(Entry(e, "systm12.cff"), Entry(e, "systm12b.cff")); },
         KeepImage,
         {"\"systm12.cff\": the image has the large layout, not the small one",
          "\"systm12b.cff\": the image has the small layout, not the large one"}},
        {"bold glyph offset past the end",
         [](Entries& e) {
             // 0x7000 is 28672, far beyond the 4106 bytes of the image.
             font_fixture::PutU16(Entry(e, "systm12b.cff"),
                                  font_fixture::LargeFont::OffsetField('A'), 0x7000);
         },
         KeepImage,
         {"\"systm12b.cff\": the bitmaps of glyph 65 'A' end past the end of the image "
          "(4106 bytes)"}},
        {"font too large to load",
         [](Entries& e) { Entry(e, "systm12.cff").resize(40000); },
         KeepImage,
         {"\"systm12.cff\" is 40000 bytes; a font is loaded only with 1 to 32767 bytes"}},
        {"no icon 3",
         [](Entries& e) { Remove(e, "ICON03.SPR"); },
         KeepImage,
         {"\"ICON03.SPR\" is missing"}},
        {"odd icon",
         [](Entries& e) { Entry(e, "ICON01.SPR").push_back(1); },
         KeepImage,
         {"\"ICON01.SPR\" has an odd length (65 bytes), but pixel runs are pairs of bytes"}},
        {"icon row cut short",
         [](Entries& e) { Entry(e, "ICON04.SPR").back() = 31; },
         KeepImage,
         {"\"ICON04.SPR\": its runs give 1023 pixels, which do not fill whole rows of 32"}},
        {"empty icon",
         [](Entries& e) { Entry(e, "ICON00.SPR").clear(); },
         KeepImage,
         {"\"ICON00.SPR\": its runs give 0 pixels, which do not fill whole rows of 32"}},
        {"lower-case name",
         Keep,
         [](Bytes& image) { image[Slot(0)] = 'v'; },
         {"entry \"vI\" (block 0, slot 0) has lower-case letters, so no lookup can find it",
          "\"vi\" is missing"}},
        {"bytes after the name's zero",
         Keep,
         [](Bytes& image) { image[Slot(0) + 4] = 'X'; },
         {"entry \"VI\" (block 0, slot 0) has bytes after the zero that ends its name, so no "
          "lookup can find it",
          "\"vi\" is missing"}},
        {"the same name twice",
         [](Entries& e) {
             // The builder refuses a second "VI", so the entry goes in as "VJ" and its second
             // letter is changed in the image. As the ninth entry it is in slot 8.
             e.push_back({"VJ", Bytes(63, 0)});
         },
         [](Bytes& image) { image[Slot(8) + 1] = 'I'; },
         {"entry \"VI\" appears again in block 0, slot 8; lookups find only the one in block 0, "
          "slot 0"}},
        {"cyclic chain",
         Keep,
         [](Bytes& image) {
             // A second block at the end of the file, chained to itself.
             const size_t second = image.size();
             image.resize(second + 792, 0);
             // With eight entries, slot 8 is the chain entry of the first block; in the added
             // block the very first slot is.
             for (const size_t chain : {Slot(8), second}) {
                 image[chain] = 0xFF;
                 // The offset is stored low byte first: 6627 is 0x19E3, so 0xE3 and then 0x19.
                 image[chain + 12] = static_cast<uint8_t>(second);
                 image[chain + 13] = static_cast<uint8_t>(second >> 8);
             }
         },
         {"the chain of directory block 1 (offset 6627) leads back to the directory block at "
          "offset 6627"}},
        {"truncated",
         Keep,
         [](Bytes& image) { image.resize(image.size() - 100); },
         {"the data of \"ICON03.SPR\" (offset 6499, 64 bytes) runs past the end of the file "
          "(6527 bytes)",
          "the data of \"ICON04.SPR\" (offset 6563, 64 bytes) runs past the end of the file "
          "(6527 bytes)"}},
        {"several at once",
         [](Entries& e) {
             // Without the 63 bytes of "vi" and with one more in ICON02.SPR the image is 6627 - 63
             // + 1 = 6565 bytes. Cutting 64 leaves 6501, just where ICON04.SPR should start. The
             // problem of the file's length is expected first, then those of the entries.
             Remove(e, "vi");
             Entry(e, "ICON02.SPR").push_back(0);
         },
         [](Bytes& image) { image.resize(image.size() - 64); },
         {"the data of \"ICON04.SPR\" (offset 6501, 64 bytes) runs past the end of the file "
          "(6501 bytes)",
          "\"vi\" is missing",
          "\"ICON02.SPR\" has an odd length (65 bytes), but pixel runs are pairs of bytes"}},
    };
}

TEST(LibraryCheck, EveryProblemIsReportedOnItsOwnLine) {
    for (const Damage& d : Damages()) {
        Entries entries = CompleteEntries();
        d.entries(entries);
        Bytes image = Build(entries);
        d.image(image);
        EXPECT_EQ(Joined(resources::CheckLibrary(image)), Joined(d.expected)) << d.what;
    }
}

}  // namespace
