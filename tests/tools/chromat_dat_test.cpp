/*
 * Runs the chromat-dat program as its users do and compares its exit status, output text and
 * written files with what is expected. The fixture first loads the demo library into memory; tests
 * take offsets and sizes from that copy, or change a second copy, write it to the test's own
 * directory and hand its path to the tool. The tests pin three exit codes: 0 for success, 1 for a
 * command that fails or a check that finds problems, and 2 for bad usage. Many expected texts are
 * exact, so a change to the tool's wording or to the demo's contents has to be made here too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "resources/library_builder.h"
#include "resources/library_directory.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir_test.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives an empty vector rather than an error, which is what SetUp
// tests for. The stream-buffer iterators copy raw bytes without skipping whitespace.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, before the
// tool is started on the file.
void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Runs the real tool in a fresh directory of its own.
class ChromatDat : public TempDirTest {
protected:
    // The base SetUp runs first, as in any fixture that extends another. The ASSERT is fatal, so
    // with no demo library the test body is not run and nothing indexes into an empty demo_.
    void SetUp() override {
        TempDirTest::SetUp();
        demo_ = ReadFile(fs::path(CHROMAT_DEMO_DIR) / "LODESTAR.DAT");
        ASSERT_FALSE(demo_.empty()) << "the build makes " CHROMAT_DEMO_DIR "/LODESTAR.DAT";
    }

    // Relative file names in the arguments resolve in dir_: tests build "SAME.DAT" and then read
    // dir_ / "SAME.DAT".
    RunResult Dat(const std::vector<std::string>& args) const {
        return RunProgram(dir_, CHROMAT_DAT_EXE, args);
    }

    // The demo library with a damage, written into the test's directory.
    std::string Damaged(const std::function<void(Bytes&)>& damage) const {
        // The damage is done to a copy, so demo_ stays intact for working out expected values. The
        // file name is fixed, so a second call in the same test overwrites the first file; run the
        // tool on one before making the next.
        Bytes image = demo_;
        damage(image);
        WriteFile(dir_ / "DAMAGED.DAT", image);
        return (dir_ / "DAMAGED.DAT").string();
    }

    // Looks the name up without regard to case: "systm12b.cff" finds the entry listed as
    // SYSTM12B.CFF. The entry is returned by value because the directory it points into is local.
    // An unknown name fails the test but lets it go on with an empty entry.
    resources::DirectoryEntry DemoEntry(const char* name) const {
        const resources::LibraryDirectory dir = resources::ReadLibraryDirectory(demo_);
        const resources::DirectoryEntry* entry = dir.Find(name);
        EXPECT_NE(entry, nullptr) << name;
        return entry != nullptr ? *entry : resources::DirectoryEntry{};
    }

    // The bytes of the undamaged demo library, set in SetUp and only read afterwards.
    Bytes demo_;
};

TEST_F(ChromatDat, CheckPassesOnTheDemoLibrary) {
    const RunResult run = Dat({"check", CHROMAT_DEMO_DIR "/LODESTAR.DAT"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // CHROMAT_DEMO_DIR must be a string literal, as it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(run.out, CHROMAT_DEMO_DIR "/LODESTAR.DAT: ok (8 entries in 1 directory block)\n");
    EXPECT_TRUE(fs::exists(fs::path(CHROMAT_DEMO_DIR) / "lodestar.str"));
}

// The whole report is compared, so a damage must yield exactly the listed problems: a missing
// line, an extra one or a different order fails the case.
TEST_F(ChromatDat, CheckFailsOnDamagedLibrariesNamingEachProblem) {
    const resources::DirectoryEntry bold = DemoEntry("systm12b.cff");
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        std::vector<std::string> lines;  // every line of the report, without the file name
    };
    // Expected numbers are worked out from the demo where possible. ICON04.SPR is the last data in
    // the file, so its offset is the file size less its own size, and cutting 10 bytes damages
    // that entry alone: with 8532 bytes, its 346 bytes start at 8186 and the file now ends at
    // 8522.
    const std::vector<Case> cases = {
        {"truncated",
         [](Bytes& image) { image.resize(image.size() - 10); },
         {"the data of \"ICON04.SPR\" (offset " +
          std::to_string(demo_.size() - DemoEntry("ICON04.SPR").size) + ", " +
          std::to_string(DemoEntry("ICON04.SPR").size) + " bytes) runs past the end of the file (" +
          std::to_string(demo_.size() - 10) + " bytes)"}},
        {"cyclic",
         [](Bytes& image) {
             // The first block's ChainEntry (slot 8) leads to a block that leads to itself.
             const size_t second = image.size();
             // Appends one zeroed directory block of 792 bytes, which is 33 slots of 24 bytes. The
             // loop then writes a ChainEntry into slot 8 of the first block, just after the demo's
             // eight entries, and into slot 0 of the new one.
             image.resize(second + 792, 0);
             for (const size_t chain : {size_t{8 * 24}, second}) {
                 image[chain] = 0xFF;
                 // The block's offset is stored in four bytes from byte 12 of the slot, lowest
                 // byte first: 8532 (0x2154) becomes 54 21 00 00.
                 for (int i = 0; i < 4; ++i) image[chain + 12 + i] = uint8_t(second >> (8 * i));
             }
         },
         {"the chain of directory block 1 (offset " + std::to_string(demo_.size()) +
          ") leads back to the directory block at offset " + std::to_string(demo_.size())}},
        {"bold font with bad offsets",
         [&](Bytes& image) {
             // The offsets of 'A' and 'B' in the second sub-table (codes 64 to 127).
             const size_t sub = bold.offset + 2 +
                                (image[bold.offset + 2 + 128] | image[bold.offset + 2 + 129] << 8);
             // The glyph offsets begin 130 bytes into the sub-table, two bytes each, so 'A' (65 -
             // 64 = 1) is at +2 and 'B' at +4. Both become 0xFFFF, 65535, far beyond the font's
             // 3325 bytes.
             for (const size_t at : {sub + 130 + 2, sub + 130 + 4}) {
                 image[at] = 0xFF;
                 image[at + 1] = 0xFF;
             }
         },
         {"\"systm12b.cff\": the bitmaps of glyphs 65 'A', 66 'B' end past the end of the image (" +
          std::to_string(bold.size) + " bytes)"}},
        {"bold font and an icon missing",
         [](Bytes& image) {
             // A slot begins with the entry's name, so slot 2 byte 4 is the 'M' of SYSTM12B.CFF.
             // Replacing one letter keeps the name's length and leaves the data untouched; only
             // the lookup by name fails.
             image[2 * 24 + 4] = 'X';  // "SYSTM12B.CFF" becomes "SYSTX12B.CFF"
             image[3 * 24 + 5] = '9';  // "ICON00.SPR" becomes "ICON09.SPR"
         },
         {"\"systm12b.cff\" is missing", "\"ICON00.SPR\" is missing"}},
    };
    // Each case is written, checked and compared before the next one reuses the same file name.
    for (const Case& c : cases) {
        const std::string file = Damaged(c.damage);
        std::string expected;
        for (const std::string& line : c.lines) expected += file + ": " + line + "\n";
        const RunResult run = Dat({"check", file});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.out, expected) << c.what;
    }
}

TEST_F(ChromatDat, BuildWritesTheDemoLibraryAgainAndAnyKnownMode) {
    // The demo starts in 640x480x256, where every mode can be chosen.
    EXPECT_EQ(Dat({"build", "SAME.DAT", "--mode", "25"}).status, 0);
    // Comparing every byte also means that the output may hold nothing that varies from run to
    // run, such as a time.
    EXPECT_EQ(ReadFile(dir_ / "SAME.DAT"), demo_) << "the build is deterministic";

    const RunResult built = Dat({"build", "MODE36.DAT", "--mode", "36"});
    ASSERT_EQ(built.status, 0) << built.err;
    const RunResult show = Dat({"show", "mode36.dat"});  // found in any case, as the program would
    EXPECT_EQ(show.status, 0) << show.err;
    // The newlines on both sides make this match a whole line, not part of a longer one.
    EXPECT_NE(show.out.find("\nVideo mode 36: 1024x768x64K\n"), std::string::npos) << show.out;
    // Stored as 5-6-5 colours: the dark grey of palette entry 8 and the grey of entry 29.
    EXPECT_NE(show.out.find("    0  Desktop                                    21162  0x52aa\n"),
              std::string::npos)
        << show.out;
    // 5-6-5 packs red, green and blue into 16 bits: 25, 50, 25 gives 25 * 2048 + 50 * 32 + 25 =
    // 52825, or 0xce59. The Desktop value above is 10, 21, 10 in the same way, 21162.
    EXPECT_NE(show.out.find("   30  Scroll Bar Background                      52825  0xce59\n"),
              std::string::npos)
        << show.out;

    const Bytes image = ReadFile(dir_ / "MODE36.DAT");
    // DemoEntry gives offsets in the demo, not in this file. Equal sizes are required before one
    // is used as an index here.
    ASSERT_EQ(image.size(), demo_.size());
    // The mode is the last byte, number 62, of the 63-byte "vi" entry.
    EXPECT_EQ(image[DemoEntry("vi").offset + 62], 36);
}

TEST_F(ChromatDat, ListAndExtractShowWhatTheLibraryHolds) {
    const RunResult list = Dat({"list", CHROMAT_DEMO_DIR "/LODESTAR.DAT"});
    EXPECT_EQ(list.status, 0) << list.err;
    const resources::DirectoryEntry vi = DemoEntry("vi");
    std::ostringstream expected;
    expected << "NAME              OFFSET      SIZE  BLOCK\n"
             << "VI                   792        63      0\n";
    // Only the heading and first row are compared here, to the character; the names below are
    // looked for anywhere in the listing.
    EXPECT_EQ(list.out.substr(0, expected.str().size()), expected.str());
    // Data starts right after the first directory block, which takes up bytes 0 to 791.
    EXPECT_EQ(vi.offset, 792u);
    for (const char* name : {"SYSTM12.CFF", "SYSTM12B.CFF", "ICON00.SPR", "ICON04.SPR"}) {
        // The newline before and the space after make the name fill its column, so SYSTM12.CFF
        // cannot be matched inside another name.
        EXPECT_NE(list.out.find("\n" + std::string(name) + " "), std::string::npos) << name;
    }

    const resources::DirectoryEntry bold = DemoEntry("systm12b.cff");
    const Bytes boldData(demo_.begin() + bold.offset, demo_.begin() + bold.offset + bold.size);
    // With no output name given, the file takes the entry's stored spelling, not the one typed.
    // The later call passes a third argument, which names the file instead.
    EXPECT_EQ(Dat({"extract", CHROMAT_DEMO_DIR "/LODESTAR.DAT", "Systm12b.cff"}).status, 0);
    EXPECT_EQ(ReadFile(dir_ / "SYSTM12B.CFF"), boldData) << "named as stored";
    EXPECT_EQ(Dat({"extract", CHROMAT_DEMO_DIR "/LODESTAR.DAT", "vi", "out.vi"}).status, 0);
    EXPECT_EQ(ReadFile(dir_ / "out.vi").size(), 63u);
}

// A mode byte below 18 is the 16-colour mode, as the program reads it.
TEST_F(ChromatDat, AModeByteBelowEighteenReadsAsTheSixteenColourMode) {
    // Sets byte 792 + 62 = 854, the mode byte, to 5. The tool still prints the stored number but
    // describes it as 640x480x16.
    const std::string library =
        Damaged([this](Bytes& image) { image[DemoEntry("vi").offset + 62] = 5; });
    const RunResult show = Dat({"show", library});
    EXPECT_EQ(show.status, 0) << show.err;
    EXPECT_NE(show.out.find("\nVideo mode 5: 640x480x16\n"), std::string::npos) << show.out;
    const RunResult lint = Dat({"lint", library});
    EXPECT_NE(lint.out.find("mode byte 5 (no video mode; read as 16 colours)"), std::string::npos)
        << lint.out;
}

// The whole output over the demo library, as a user reads it. The fonts' sizes are those of
// the project's interface fonts, the scheme the built-in one.
TEST_F(ChromatDat, ListAndSchemeShowOfTheDemoLibraryReadAsThey) {
    // Each offset is the previous offset plus the previous size, as in 792 + 63 = 855. If one font
    // changes size, every row after it changes too.
    const char* const list =
        "NAME              OFFSET      SIZE  BLOCK\n"
        "VI                   792        63      0\n"
        "SYSTM12.CFF          855      2306      0\n"
        "SYSTM12B.CFF        3161      3325      0\n"
        "ICON00.SPR          6486       444      0\n"
        "ICON01.SPR          6930       368      0\n"
        "ICON02.SPR          7298       408      0\n"
        "ICON03.SPR          7706       480      0\n"
        "ICON04.SPR          8186       346      0\n";
    // In this 256-colour mode the numbers are palette entries, so Desktop is 8 here where the mode
    // 36 test sees 21162. Labels and padding are compared to the character.
    const char* const scheme =
        "Desktop:                                   8\n"
        "Active Title Bar:                          1\n"
        "Inactive Title Bar:                        8\n"
        "Active Title Bar Text:                     15\n"
        "Inactive Title Bar Text:                   7\n"
        "Menu:                                      7\n"
        "Menu Highlight:                            15\n"
        "Menu Shadow/Inactive Text:                 8\n"
        "Menu Text:                                 0\n"
        "Menu Selection Bar:                        1\n"
        "Menu Selection Bar Text:                   15\n"
        "Dailog:                                    7\n"
        "Dialog Highlight:                          15\n"
        "Dialog Shadow One:                         8\n"
        "Dialog Shadow Two:                         0\n"
        "Dialog Text:                               0\n"
        "Control:                                   7\n"
        "Control Highlight:                         30\n"
        "Control Shadow One:                        8\n"
        "Control Shadow Two/Check/Radio Button:     0\n"
        "Control Text:                              0\n"
        "Child Window:                              15\n"
        "Input Highlight:                           15\n"
        "Input Shadow One:                          8\n"
        "Input Window Shadow Two:                   0\n"
        "Child Window Text:                         0\n"
        "Child Window Selected Text:                15\n"
        "Child Window Selected Background:          1\n"
        "Child Window Inactive Selected Text:       0\n"
        "Child Window Inactive Selected Background: 29\n"
        "Scroll Bar Background:                     29\n"
        "Video mode:                                640x480x256\n";
    const RunResult listed = Dat({"list", CHROMAT_DEMO_DIR "/LODESTAR.DAT"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, list);
    const RunResult shown = Dat({"scheme", "show", CHROMAT_DEMO_DIR "/LODESTAR.DAT"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, scheme);
}

TEST_F(ChromatDat, FailedCommandsExitOneWithAClearError) {
    resources::LibraryBuilder noVi;
    // One entry under another name makes a readable library, so "show" gets as far as looking for
    // "vi".
    noVi.Add("other", "x");
    ASSERT_TRUE(noVi.WriteFile((dir_ / "NOVI.DAT").string()));
    const std::string demo = CHROMAT_DEMO_DIR "/LODESTAR.DAT";
    // The first block's ChainEntry leads to a block at 792 that leads to itself.
    const std::string cyclic = Damaged([](Bytes& image) {
        // Throws the demo's bytes away and leaves two empty blocks, 1584 bytes. As 792 is 0x0318,
        // the low byte is 0x18 and the next is 0x03; the offset's upper two bytes stay zero.
        image.assign(2 * 792, 0);
        for (const size_t chain : {size_t{0}, size_t{792}}) {
            image[chain] = 0xFF;
            image[chain + 12] = 792 & 0xFF;
            image[chain + 13] = 792 >> 8;
        }
    });
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // These messages are expected on standard error, whereas the problems found by "check" are
    // reported on standard output. File names appear as they were typed, followed by the system's
    // own error text.
    const std::vector<Case> cases = {
        {{"list", "NONE.DAT"}, "chromat-dat: cannot open NONE.DAT: No such file or directory\n"},
        {{"check", "NONE.DAT"}, "chromat-dat: cannot open NONE.DAT: No such file or directory\n"},
        {{"extract", demo, "nope"}, "chromat-dat: " + demo + " has no entry \"nope\"\n"},
        {{"show", "NOVI.DAT"}, "chromat-dat: NOVI.DAT has no entry \"vi\"\n"},
        {{"list", cyclic},
         "chromat-dat: " + cyclic +
             ": the chain of directory block 1 (offset 792) leads back to the directory block at "
             "offset 792\n"},
        {{"build", "no-such-dir/X.DAT"},
         "chromat-dat: cannot write no-such-dir/X.DAT: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        const RunResult run = Dat(c.args);
        // A case needs at least two arguments, as the failure message reads args[1].
        EXPECT_EQ(run.status, 1) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(ChromatDat, BadUsageExitsTwoAndHelpAndVersionSucceed) {
    // Each text is the start of the message after "chromat-dat: ". The mode cases cover both
    // "--mode VALUE" and "--mode=VALUE", and show that a hexadecimal number is refused.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "no command given"},
        {{"frob"}, "unknown command \"frob\""},
        {{"list"}, "list takes one FILE"},
        {{"check", "a", "b"}, "check takes one FILE"},
        {{"extract", "a"}, "extract takes FILE NAME [OUT]"},
        {{"build"}, "build needs an output file"},
        {{"build", "X.DAT", "--mode", "19"}, "unknown video mode \"19\""},
        {{"build", "X.DAT", "--mode=0x12"}, "unknown video mode \"0x12\""},
        {{"build", "X.DAT", "--mode"}, "--mode needs a video mode"},
        {{"build", "X.DAT", "--fast"}, "unknown option --fast for build"},
    };
    for (const auto& [args, why] : cases) {
        const RunResult run = Dat(args);
        EXPECT_EQ(run.status, 2) << why;
        // rfind with position 0 can only match at the very start, so this tests for a prefix.
        EXPECT_EQ(run.err.rfind("chromat-dat: " + why, 0), 0u) << run.err;
        EXPECT_NE(run.err.find("Try 'chromat-dat --help'."), std::string::npos);
    }
    // The refused builds named X.DAT as their output; its absence shows that they stopped before
    // creating it.
    EXPECT_FALSE(fs::exists(dir_ / "X.DAT"));

    const RunResult help = Dat({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: chromat-dat COMMAND", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("  36  1024x768x64K\n"), std::string::npos);
    const RunResult version = Dat({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("chromat-dat ", 0), 0u);
}

}  // namespace
