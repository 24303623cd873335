#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "resources/data_library.h"
#include "resources/font_image.h"
#include "resources/library_directory.h"
#include "tests/scenario/run_chromat.h"
#include "tests/support/figures.h"

namespace {

using resources::DataLibrary;

// How a run on a damaged library ended.
enum class Ending { StartupMessage, ErrorScreen, Editor, UnableToSave };

// A way to damage the library image of the fixture, with a name for messages, and the ending
// it must have where the damage decides it; none where it lands at random.
struct Damage {
    std::string name;
    std::function<void(std::string&)> apply;
    std::optional<Ending> expected = std::nullopt;
};

const char* EndingName(Ending ending) {
    switch (ending) {
        case Ending::StartupMessage:
            return "start-up message";
        case Ending::ErrorScreen:
            return "error screen";
        case Ending::Editor:
            return "working editor";
        case Ending::UnableToSave:
            return "unable to save";
    }
    return "";
}

void PutU32(std::string& image, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) image[at + i] = static_cast<char>(value >> (8 * i));
}

// The real program on damaged copies of a sound mode-18 library. Every run ends with a
// start-up message, at the error screen, with a working editor whose Save works, or with the
// editor's "Unable to save data."; never with a crash, a sanitizer report or a hang. Where the
// damage decides the ending, it is that one: without a whole "vi" the start-up message, with a
// font missing or unusable the error screen's "ERR103", with an icon damaged the editor.
class DamagedLibraryRun : public ChromatRun {
protected:
    void SetUp() override {
        ChromatRun::SetUp();
        MakeLodestarInMode(18);
        sound_ = ReadFile("LODESTAR.DAT");
        const std::vector<uint8_t> bytes(sound_.begin(), sound_.end());
        directory_ = resources::ReadLibraryDirectory(bytes);
        ASSERT_TRUE(directory_.problems.empty());
    }

    const resources::DirectoryEntry& Entry(const char* name) const {
        const resources::DirectoryEntry* entry = directory_.Find(name);
        EXPECT_NE(entry, nullptr) << name;
        return *entry;
    }
    // Where the slot of an entry lies in the image.
    static size_t SlotAt(const resources::DirectoryEntry& entry) {
        return static_cast<size_t>(entry.slot) * DataLibrary::kEntryBytes;
    }
    // The first block's ChainEntry.
    size_t ChainSlot() const {
        size_t at = 0;
        while (static_cast<uint8_t>(sound_[at]) != DataLibrary::kChainMark) {
            at += DataLibrary::kEntryBytes;
        }
        return at;
    }

    static bool Clean(const RunResult& run) {
        return run.err.find("Sanitizer") == std::string::npos &&
               run.err.find("runtime error") == std::string::npos;
    }

    // Runs the program on one damaged library and tells how it ended; a failure of the test
    // for any other ending.
    std::optional<Ending> RunOn(const Damage& damage) {
        std::string image = sound_;
        damage.apply(image);
        WriteFile("LODESTAR.DAT", image);
        const std::string where = damage.name;

        // Text mode is the error screen; in a graphics mode the text command names the mode.
        RunResult run = RunScript("pass 3\ntext t.txt\nkey Enter\npass 3\n");
        EXPECT_FALSE(run.timedOut) << where;
        EXPECT_TRUE(Clean(run)) << where << run.err;
        if (run.status == 2) {
            EXPECT_NE(run.out, "") << where;
            return Ending::StartupMessage;
        }
        if (run.status == 1) {
            screen_ = ReadFile("t.txt");
            EXPECT_NE(screen_.find("Press any key to continue..."), std::string::npos)
                << where << screen_;
            return Ending::ErrorScreen;
        }
        const std::string found = "expected text mode for text, found mode ";
        const size_t at = run.err.find(found);
        if (run.status != 4 || at == std::string::npos) {
            ADD_FAILURE() << where << ": status " << run.status << "\n" << run.out << run.err;
            return std::nullopt;
        }
        const std::string mode = std::to_string(std::atoi(run.err.c_str() + at + found.size()));

        // The editor: Default, then Save, which either writes "vi" or says it cannot.
        WriteFile("LODESTAR.DAT", image);
        run =
            RunScript("pass 3\nexpect-mode " + mode + "\nkey Alt+D\nshot before.png\nkey Alt+S\n" +
                      "shot after.png\nexpect-mode " + mode + "\nexit\n");
        EXPECT_FALSE(run.timedOut) << where;
        EXPECT_TRUE(Clean(run)) << where << run.err;
        if (run.status != 0) {
            ADD_FAILURE() << where << ": the editor ended with " << run.status << "\n" << run.err;
            return std::nullopt;
        }
        const std::string saved = ReadFile("LODESTAR.DAT");
        if (saved != image) {
            // Only the 63 bytes of the "vi" that a lookup finds may change.
            const std::vector<uint8_t> bytes(image.begin(), image.end());
            const resources::LibraryDirectory directory = resources::ReadLibraryDirectory(bytes);
            const resources::DirectoryEntry* vi = directory.Find(resources::kSettingsEntryName);
            EXPECT_NE(vi, nullptr) << where;
            if (vi != nullptr) {
                EXPECT_EQ(saved.size(), image.size()) << where;
                std::string changed = saved, kept = image;
                changed.erase(vi->offset, resources::SettingsEntry::kBytes);
                kept.erase(vi->offset, resources::SettingsEntry::kBytes);
                EXPECT_TRUE(changed == kept) << where << ": bytes outside \"vi\" changed";
            }
            return Ending::Editor;
        }
        // Nothing was written: the error box must have said so.
        EXPECT_NE(ReadFile("before.png"), ReadFile("after.png")) << where;
        return Ending::UnableToSave;
    }

    void RunTable(const char* table, const std::vector<Damage>& damages) {
        std::map<Ending, int> counts;
        for (const Damage& damage : damages) {
            SCOPED_TRACE(damage.name);
            const std::optional<Ending> ending = RunOn(damage);
            if (ending) ++counts[*ending];
            if (!ending || !damage.expected) continue;
            EXPECT_EQ(EndingName(*ending), std::string(EndingName(*damage.expected)));
            if (*ending == Ending::ErrorScreen) {
                EXPECT_NE(screen_.find("ERR103"), std::string::npos) << screen_;
            }
        }
        std::string line = "damaged library, " + std::string(table) + ": " +
                           std::to_string(damages.size()) + " variants:";
        for (const auto& [ending, count] : counts) {
            line += " " + std::to_string(count) + " " + EndingName(ending) + ",";
        }
        line.back() = '\n';
        ReportFigures(std::string("damaged library, ") + table, line);
    }

    // Flips the byte at `at` with the mask, if the image holds it.
    static Damage Flip(const std::string& what, size_t at, uint8_t mask,
                       std::optional<Ending> expected = std::nullopt) {
        char name[96];
        std::snprintf(name, sizeof name, "%s: byte %zu ^ 0x%02X", what.c_str(), at, mask);
        return {name,
                [at, mask](std::string& image) {
                    if (at < image.size()) image[at] = static_cast<char>(image[at] ^ mask);
                },
                expected};
    }

    size_t EndOf(const char* name) const {
        const resources::DirectoryEntry& entry = Entry(name);
        return size_t{entry.offset} + entry.size;
    }

    // A library cut to `length` bytes: "vi" cut or gone, then a font, then only icons.
    Ending TruncatedEnding(size_t length) const {
        if (length < EndOf(resources::kSettingsEntryName)) return Ending::StartupMessage;
        if (length < EndOf(resources::kRegularFontName) ||
            length < EndOf(resources::kBoldFontName)) {
            return Ending::ErrorScreen;
        }
        return Ending::Editor;
    }

    // A flip in the directory, by the entry and the field it lands in: a name no lookup finds,
    // an offset past the end, a size past the end, or a field that is not interpreted.
    std::optional<Ending> DirectoryFlipEnding(size_t slot, size_t field, uint8_t mask) const {
        const resources::DirectoryEntry* entry = nullptr;
        for (const resources::DirectoryEntry& e : directory_.entries) {
            if (!e.name.empty() && static_cast<size_t>(e.slot) == slot) entry = &e;
        }
        // Past the chain entry every lookup has found its name already.
        if (field >= 20 || entry == nullptr) return Ending::Editor;
        const auto is = [entry](const char* name) {
            return DataLibrary::KeyFor(entry->name) == DataLibrary::KeyFor(name);
        };
        const bool lost = field < 12 || field == 13 || field == 15;
        if (is(resources::kSettingsEntryName)) {
            if (lost) return Ending::StartupMessage;
            if (field == 12) return Ending::Editor;  // 63 bytes from elsewhere in the file
            if (field == 16 && mask == 0x01) return Ending::UnableToSave;  // 62 bytes
            return std::nullopt;  // a larger size, clipped or refused
        }
        if (is(resources::kRegularFontName) || is(resources::kBoldFontName)) {
            if (lost || field == 17 || field == 19) return Ending::ErrorScreen;
            return std::nullopt;  // the font read a little off: its check decides
        }
        return Ending::Editor;  // an icon
    }

    // The screen of the last run that ended at the error screen.
    std::string screen_;
    std::string sound_;
    resources::LibraryDirectory directory_;
};

TEST_F(DamagedLibraryRun, TruncatedAnywhere) {
    std::vector<size_t> lengths{
        0, 1, 11, 23, 24, 25, 100, ChainSlot(), ChainSlot() + 13, 791, 792, 793, sound_.size() - 1};
    for (const resources::DirectoryEntry& entry : directory_.entries) {
        if (entry.name.empty()) continue;
        lengths.push_back(entry.offset);
        lengths.push_back(entry.offset + 1);
        lengths.push_back(entry.offset + entry.size / 2);
        lengths.push_back(entry.offset + entry.size - 1);
    }
    std::vector<Damage> damages;
    for (const size_t length : lengths) {
        damages.push_back({"truncated to " + std::to_string(length),
                           [length](std::string& image) { image.resize(length); },
                           TruncatedEnding(length)});
    }
    RunTable("truncated", damages);
}

TEST_F(DamagedLibraryRun, OneByteFlippedInTheDirectory) {
    std::vector<Damage> damages;
    for (size_t slot = 0; slot <= ChainSlot() / DataLibrary::kEntryBytes; ++slot) {
        for (const size_t field : {0, 1, 11, 12, 13, 15, 16, 17, 19, 20}) {
            const size_t at = slot * DataLibrary::kEntryBytes + field;
            damages.push_back(Flip("directory", at, 0x80, DirectoryFlipEnding(slot, field, 0x80)));
            if (field == 12 || field == 16) {
                damages.push_back(
                    Flip("directory", at, 0x01, DirectoryFlipEnding(slot, field, 0x01)));
            }
        }
    }
    RunTable("directory flips", damages);
}

TEST_F(DamagedLibraryRun, OneByteFlippedInAFontOrAnIcon) {
    std::vector<Damage> damages;
    std::mt19937 random(20261222);
    const auto& regular = Entry(resources::kRegularFontName);
    const auto& bold = Entry(resources::kBoldFontName);
    // The small layout's sizes, widths, heights and cells.
    for (const size_t at : {0, 1, 2, 2 + 33, 97, 98, 98 + 33, 193, 194, 194 + 33 * 12}) {
        damages.push_back(Flip("regular font", regular.offset + at, 0x80));
        damages.push_back(Flip("regular font", regular.offset + at, 0x07));
    }
    // The large layout's sizes, and of each sub-table a width, a height, its length and an
    // offset.
    damages.push_back(Flip("bold font", bold.offset + 0, 0x80));
    damages.push_back(Flip("bold font", bold.offset + 1, 0x40));
    size_t sub = bold.offset + 2;
    for (int group = 0; group < resources::FontImage::kGroups; ++group) {
        for (const size_t at :
             {size_t{1}, size_t{64 + 1}, resources::FontImage::kSubLength,
              resources::FontImage::kSubLength + 1, resources::FontImage::kSubOffsets + 2,
              resources::FontImage::kSubOffsets + 3}) {
            damages.push_back(Flip("bold font", sub + at, 0x80));
        }
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(sound_.data()) + sub;
        sub += bytes[resources::FontImage::kSubLength] | bytes[resources::FontImage::kSubLength + 1]
                                                             << 8;
        if (sub >= bold.offset + bold.size) break;
    }
    // Anywhere in either font, and in every icon: colours and counts.
    for (int i = 0; i < 12; ++i) {
        damages.push_back(Flip("regular font", regular.offset + random() % regular.size, 0xFF));
        damages.push_back(Flip("bold font", bold.offset + random() % bold.size, 0xFF));
    }
    for (const char* icon : resources::kIconNames) {
        const auto& entry = Entry(icon);
        for (const uint32_t at : {0u, 1u, entry.size / 2 | 1, entry.size - 1}) {
            damages.push_back(Flip(icon, entry.offset + at, 0xFF, Ending::Editor));
        }
    }
    RunTable("font and icon flips", damages);
}

TEST_F(DamagedLibraryRun, BrokenChainsOffsetsAndSizes) {
    const size_t chain = ChainSlot();
    const uint32_t end = static_cast<uint32_t>(sound_.size());
    // Every entry lies in the first block, so no lookup follows the chain.
    std::vector<Damage> damages{
        // A second directory block at the end whose chain leads back to itself, and one that
        // leads back to the first block.
        {"cyclic chain",
         [chain, end](std::string& image) {
             image += image.substr(0, DataLibrary::kBlockBytes);
             PutU32(image, chain + 12, end);
             PutU32(image, end + chain + 12, end);
         },
         Ending::Editor},
        {"chain back to the first block",
         [chain, end](std::string& image) {
             image += image.substr(0, DataLibrary::kBlockBytes);
             PutU32(image, chain + 12, end);
             PutU32(image, end + chain + 12, 792);
         },
         Ending::Editor},
        {"chain past the end",
         [chain](std::string& image) { PutU32(image, chain + 12, 0x7FFFFFF0); }, Ending::Editor},
        {"no chain entry",
         [chain](std::string& image) {
             for (size_t at = chain; at < DataLibrary::kBlockBytes; ++at) image[at] = 'X';
         },
         Ending::Editor},
    };
    for (const resources::DirectoryEntry& entry : directory_.entries) {
        if (entry.name.empty()) continue;
        const size_t slot = SlotAt(entry);
        const std::string name = entry.name;
        const auto key = DataLibrary::KeyFor(name);
        const bool vi = key == DataLibrary::KeyFor(resources::kSettingsEntryName);
        const bool font = key == DataLibrary::KeyFor(resources::kRegularFontName) ||
                          key == DataLibrary::KeyFor(resources::kBoldFontName);
        // Data that cannot be read: no settings, no font; an icon is only not shown.
        const Ending unread = vi     ? Ending::StartupMessage
                              : font ? Ending::ErrorScreen
                                     : Ending::Editor;
        damages.push_back({name + " offset past the end",
                           [slot, end](std::string& image) { PutU32(image, slot + 12, end + 100); },
                           unread});
        damages.push_back({name + " offset 0xFFFFFFFF",
                           [slot](std::string& image) { PutU32(image, slot + 12, 0xFFFFFFFF); },
                           unread});
        // A "vi" that claims more than its 63 bytes may be clipped or refused.
        damages.push_back({name + " size 0xFFFFFFFF",
                           [slot](std::string& image) { PutU32(image, slot + 16, 0xFFFFFFFF); },
                           vi ? std::nullopt : std::optional<Ending>(unread)});
        damages.push_back({name + " size 0",
                           [slot](std::string& image) { PutU32(image, slot + 16, 0); },
                           vi ? Ending::UnableToSave : unread});
    }
    // "vi" shorter than a whole entry.
    const size_t vi = SlotAt(Entry("vi"));
    for (const uint32_t size : {1u, 40u, 62u}) {
        damages.push_back({"vi of " + std::to_string(size) + " bytes",
                           [vi, size](std::string& image) { PutU32(image, vi + 16, size); },
                           Ending::UnableToSave});
    }
    // Fonts whose tables send glyphs elsewhere.
    const size_t bold = Entry(resources::kBoldFontName).offset;
    const size_t regular = Entry(resources::kRegularFontName).offset;
    const size_t offsets = bold + 2 + resources::FontImage::kSubOffsets;
    for (const uint16_t offset : {0, 1, 0x80, 0x101, 0xFFFF}) {
        damages.push_back({"bold font glyph offset " + std::to_string(offset),
                           [offsets, offset](std::string& image) {
                               for (size_t code = 0; code < 64; code += 5) {
                                   image[offsets + 2 * code] = static_cast<char>(offset);
                                   image[offsets + 2 * code + 1] = static_cast<char>(offset >> 8);
                               }
                           },
                           Ending::ErrorScreen});
    }
    const size_t length = bold + 2 + resources::FontImage::kSubLength;
    for (const uint16_t own : {0, 1, 257, 0xFFFF}) {
        damages.push_back({"bold font sub-table length " + std::to_string(own),
                           [length, own](std::string& image) {
                               image[length] = static_cast<char>(own);
                               image[length + 1] = static_cast<char>(own >> 8);
                           },
                           Ending::ErrorScreen});
    }
    for (const uint8_t a : {0, 0x7F, 0x80}) {
        damages.push_back(
            {"regular font cell width " + std::to_string(a),
             [regular, a](std::string& image) { image[regular] = static_cast<char>(a); },
             Ending::ErrorScreen});
    }
    RunTable("chains, offsets and sizes", damages);
}

// A "vi" that really is shorter than a whole entry: the editor starts, and Save refuses to
// write past it.
TEST_F(DamagedLibraryRun, AShortSettingsEntryStartsAndCannotBeSaved) {
    const auto whole = resources::SettingsEntry().ToBytes();
    std::vector<Damage> damages;
    for (const size_t size : {size_t{0}, size_t{1}, size_t{40}, size_t{62}}) {
        MakeLodestarWithEntry("LODESTAR.DAT", "lodestar.str",
                              std::vector<uint8_t>(whole.begin(), whole.begin() + size));
        const std::string image = ReadFile("LODESTAR.DAT");
        damages.push_back({"vi holding " + std::to_string(size) + " bytes",
                           [image](std::string& copy) { copy = image; }});
    }
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        EXPECT_EQ(RunOn(damage), Ending::UnableToSave);
    }
}

}  // namespace
