/*
 * Checks chromat-dat's scheme, lint and preview commands by running the program on libraries and
 * 63-byte export files. Conversions are judged by going from bytes to text and back, lint by lines
 * of its report, and previews by comparing their pixels with a screenshot from a scripted run of
 * the main program. The tests also fix which failures exit with 1 and which with 2, and that a
 * failed command leaves its target alone. The order of steps matters where one file name is
 * reused, as LODESTAR.DAT is rewritten within a test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/palette.h"
#include "resources/library_builder.h"
#include "resources/scheme_conversion.h"
#include "resources/settings_entry.h"
#include "tests/scenario/run_chromat.h"
#include "tests/support/png_image.h"

namespace {

namespace fs = std::filesystem;
using resources::ColorRole;
using resources::SettingsEntry;

// chromat-dat's scheme commands, run in a Lodestar directory of their own beside the program.
class SchemeTool : public ChromatRun {
protected:
    RunResult Dat(const std::vector<std::string>& args) const {
        return RunProgram(dir_, CHROMAT_DAT_EXE, args);
    }

    // An export file is the bare bytes of the settings entry, with no header around them.
    void WriteExport(const std::string& name, const SettingsEntry& entry) {
        const auto bytes = entry.ToBytes();
        WriteFile(name, std::string(bytes.begin(), bytes.end()));
    }

    static std::string Bytes(const SettingsEntry& entry) {
        const auto bytes = entry.ToBytes();
        return {bytes.begin(), bytes.end()};
    }

    // The text of source written by `scheme export`, imported by `scheme import` into target.
    void RoundTrip(const std::string& source, const std::string& target) {
        const RunResult exported = Dat({"scheme", "export", source, "-o", "scheme.txt"});
        // A failed ASSERT here leaves only this helper; the calling test goes on and its own
        // comparison of the target then fails too.
        ASSERT_EQ(exported.status, 0) << exported.err;
        const RunResult imported = Dat({"scheme", "import", target, "scheme.txt"});
        ASSERT_EQ(imported.status, 0) << imported.err;
    }

    // Names that start with a dot are included, which the search for leftover temporary files
    // depends on. Only the files that catch a run's output are left out.
    std::string VisibleFiles() const {
        std::string names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            if (name != "stdout.txt" && name != "stderr.txt") names += name + " ";
        }
        return names;
    }
};

TEST_F(SchemeTool, ExportThenImportGivesBackTheSameBytes) {
    // The demo scheme, from the library into an export file and back into another library.
    MakeLodestar();
    const std::string demo = Bytes(StoredSettings());
    RoundTrip("LODESTAR.DAT", "DEMO.SCH");
    EXPECT_EQ(ReadFile("DEMO.SCH"), demo);
    // The second library differs from the demo in both mode and scheme, so an import that did
    // nothing could not pass.
    SettingsEntry other;
    other.mode = 36;
    other.scheme.LoadDefaults();
    MakeLodestar("LODESTAR.DAT", "lodestar.str", other);
    const std::string before = ReadFile("LODESTAR.DAT");
    RoundTrip("DEMO.SCH", "LODESTAR.DAT");
    const std::string after = ReadFile("LODESTAR.DAT");
    // The entry is located by its contents in the library as it was before the import. The ASSERT
    // is needed because substr throws when given npos.
    const size_t at = before.find(Bytes(other));
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(at, 63), demo);
    // Joins what lies before and after the entry, so the rest of the library is compared without
    // the entry's 63 bytes.
    EXPECT_EQ(after.substr(0, at) + after.substr(at + 63),
              before.substr(0, at) + before.substr(at + 63))
        << "only the 63 bytes of \"vi\" change";

    // Any 63 bytes, mode bytes that are no video mode included; one below 18 comes back as the
    // 18 the program reads it as.
    std::mt19937 random(63);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 25; ++round) {
        std::string bytes(63, '\0');
        for (char& b : bytes) b = static_cast<char>(byte(random));
        // Byte 62, the last, is the mode. Random values are seldom real modes, so every second
        // round stores one; the even rounds up to 24 reach each index from 0 to 6.
        if (round % 2 == 0) bytes[62] = static_cast<char>(resources::kVideoModes[round % 7].mode);
        WriteFile("RANDOM.SCH", bytes);
        RoundTrip("RANDOM.SCH", "BACK.SCH");
        // Makes the expected bytes follow the program's reading of the mode: a stored 5 would come
        // back as 18, while other bytes return unchanged.
        bytes[62] = static_cast<char>(resources::ModeToRun(static_cast<uint8_t>(bytes[62])));
        EXPECT_EQ(ReadFile("BACK.SCH"), bytes) << "round " << round;
    }
    EXPECT_EQ(VisibleFiles().find(".chromat-"), std::string::npos) << VisibleFiles();
}

TEST_F(SchemeTool, ShowWritesTheTextOnStandardOutput) {
    MakeLodestarInMode(34);
    const RunResult show = Dat({"scheme", "show", "LODESTAR.DAT"});
    EXPECT_EQ(show.status, 0) << show.err;
    // rfind with position 0 tests for a prefix, so Desktop has to be the first line. In mode 34
    // its value is a 5-6-5 colour: 0x52AA splits into 10, 21 and 10, which scale to 0x52, 0x55 and
    // 0x52.
    EXPECT_EQ(show.out.rfind("Desktop:                                   #525552 0x52AA\n", 0), 0u)
        << show.out;
    EXPECT_NE(show.out.find("\nVideo mode:                                640x480x64K\n"),
              std::string::npos);
    // Without -o, export writes to standard output and is the same as show.
    EXPECT_EQ(Dat({"scheme", "export", "LODESTAR.DAT"}).out, show.out);
}

TEST_F(SchemeTool, ImportKeepsTheTargetsAttributesAndLeavesThemAloneOnErrors) {
    MakeLodestar();
    SettingsEntry changed;
    changed.scheme[ColorRole::Desktop] = 3;
    WriteExport("CHANGED.SCH", changed);
    ASSERT_EQ(Dat({"scheme", "export", "CHANGED.SCH", "-o", "changed.txt"}).status, 0);

    // A read-only library is rewritten and stays read-only; an export file keeps its mode bits.
    ASSERT_EQ(::chmod((dir_ / "LODESTAR.DAT").c_str(), 0444), 0);
    // The file on disk is LODESTAR.DAT. The tool finds it by the lower-case name and repeats the
    // name as typed in its message, instead of creating a second file.
    const RunResult library = Dat({"scheme", "import", "lodestar.dat", "changed.txt"});
    EXPECT_EQ(library.status, 0) << library.err;
    EXPECT_EQ(library.out, "lodestar.dat: \"vi\" rewritten\n");
    EXPECT_EQ(StoredSettings(), changed);
    EXPECT_EQ(fs::status(dir_ / "LODESTAR.DAT").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    WriteExport("OLD.SCH", SettingsEntry());
    // Mode 0600 differs from what a new file commonly gets, so a replacement that lost the old
    // permissions would be noticed.
    ASSERT_EQ(::chmod((dir_ / "OLD.SCH").c_str(), 0600), 0);
    const RunResult file = Dat({"scheme", "import", "OLD.SCH", "changed.txt"});
    EXPECT_EQ(file.out, "OLD.SCH: export file written\n");
    EXPECT_EQ(ReadFile("OLD.SCH"), Bytes(changed));
    EXPECT_EQ(fs::status(dir_ / "OLD.SCH").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // Refused: the target is as it was.
    resources::LibraryBuilder shortVi;
    // One byte short of a settings entry, so the library itself can be read but its "vi" cannot be
    // replaced.
    shortVi.Add("vi", std::string(62, '\x07'));
    ASSERT_TRUE(shortVi.WriteFile((dir_ / "SHORT.DAT").string()));
    // The comment and the blank line are accepted but still counted, which makes the faulty line
    // number 3.
    WriteFile("bad.txt", "# a scheme\n\nDesktop = 3\n");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"scheme", "import", "OLD.SCH", "bad.txt"},
         "chromat-dat: bad.txt: line 3: expected \"LABEL: VALUE\", found \"Desktop = 3\"\n"},
        {{"scheme", "import", "LODESTAR.DAT", "none.txt"},
         "chromat-dat: cannot open none.txt: No such file or directory\n"},
        {{"scheme", "import", "SHORT.DAT", "changed.txt"},
         "chromat-dat: \"vi\" of SHORT.DAT holds 62 bytes, not 63\n"},
        {{"scheme", "import", "no-dir/NEW.SCH", "changed.txt"},
         "chromat-dat: cannot write no-dir/NEW.SCH: No such file or directory\n"},
        {{"scheme", "show", "NONE.DAT"},
         "chromat-dat: cannot open NONE.DAT: No such file or directory\n"},
        {{"scheme", "export", "OLD.SCH", "-o", "no-dir/x.txt"},
         "chromat-dat: cannot write no-dir/x.txt: No such file or directory\n"},
    };
    const std::string shortBefore = ReadFile("SHORT.DAT");
    for (const Case& c : cases) {
        const RunResult run = Dat(c.args);
        EXPECT_EQ(run.status, 1) << c.err;
        EXPECT_EQ(run.err, c.err);
    }
    // OLD.SCH was the target of the bad text and the source of the export that could not be
    // written; it still holds the result of the earlier good import.
    EXPECT_EQ(ReadFile("OLD.SCH"), Bytes(changed));
    EXPECT_EQ(ReadFile("SHORT.DAT"), shortBefore);
}

TEST_F(SchemeTool, LintRatesEveryTextPairAsShownInTheSchemesMode) {
    // The status is 1 only when a pair fails; warnings alone still give 0.
    struct Case {
        const char* what;
        uint8_t mode;
        std::vector<std::pair<ColorRole, uint16_t>> values;  // over the built-in scheme
        int status;
        std::vector<std::string> lines;  // each must be in the report
    };
    const uint16_t white565 = 0xFFFF;
    // The ratio agrees with the usual luminance formula: #AAAAAA is about 0.402 and #555555 about
    // 0.091, and with 0.05 added to each the quotient is 3.21. That passes, 1.78 only warns, and
    // the failing rows have identical colours at 1.00. In the row for 4-bit values 0x17 keeps only
    // its low bits, 7, and so meets the menu's own 7.
    const std::vector<Case> cases = {
        {"the built-in scheme in 16 colours",
         18,
         {},
         0,
         {"ok    3.21:1  inactive title bar     \"Inactive Title Bar Text\" 7 #AAAAAA on "
          "\"Inactive Title Bar\" 8 #555555\n",
          "\n14 pairs: 14 ok, 0 warnings, 0 failures\n"}},
        {"the Default scheme in 256 colours",
         25,
         {{ColorRole::Desktop, 150}},
         0,
         {"ok   12.94:1  inactive selected text \"Child Window Inactive Selected Text\" 0 "
          "#000000 on \"Child Window Inactive Selected Background\" 29 #CBCBCB\n",
          "\n14 pairs: 14 ok, 0 warnings, 0 failures\n"}},
        {"black on black fails",
         25,
         {{ColorRole::DialogText, 0}, {ColorRole::Dialog, 0}},
         1,
         {"FAIL  1.00:1  dialog text            \"Dialog Text\" 0 #000000 on \"Dailog\" 0 "
          "#000000, identical colours\n",
          "FAIL  1.00:1  status strip", "FAIL  1.00:1  control captions",
          "\n14 pairs: 11 ok, 0 warnings, 3 failures\n"}},
        {"a low contrast warns",
         25,
         {{ColorRole::MenuText, 8}, {ColorRole::Menu, 1}},
         0,
         {"warn  1.78:1  menu text              \"Menu Text\" 8 #555555 on \"Menu\" 1 #0000AA\n",
          "warn  1.78:1  disabled menu text", "\n14 pairs: 12 ok, 2 warnings, 0 failures\n"}},
        {"mode 18 shows its replacement: yellow on yellow",
         18,
         {{ColorRole::ChildWindowInactiveSelectedText, 14}},
         1,
         {"FAIL  1.00:1  inactive selected text \"Child Window Inactive Selected Text\" 14 "
          "#FFFF55 on \"Child Window Inactive Selected Background\" 14 #FFFF55, identical "
          "colours\n",
          "640x480x16 replaces these roles, whatever is stored:\n"
          "  \"Control Highlight\": stored 30, shown as 15 #FFFFFF\n"
          "  \"Child Window Inactive Selected Background\": stored 29, shown as 14 #FFFF55\n"
          "  \"Scroll Bar Background\": stored 29, shown as 8 #555555\n"}},
        {"the same in 256 colours, where 29 is grey",
         25,
         {{ColorRole::ChildWindowInactiveSelectedText, 14}},
         0,
         {"warn  1.52:1  inactive selected text \"Child Window Inactive Selected Text\" 14 "
          "#FFFF55 on \"Child Window Inactive Selected Background\" 29 #CBCBCB\n"}},
        {"16 colours read 4 bits of a value",
         18,
         {{ColorRole::MenuText, 0x17}},
         1,
         {"FAIL  1.00:1  menu text              \"Menu Text\" 23 #AAAAAA on \"Menu\" 7 #AAAAAA, "
          "identical colours\n"}},
        {"64K colours read 5-6-5",
         34,
         {{ColorRole::ActiveTitleBarText, white565}, {ColorRole::ActiveTitleBar, 0}},
         0,
         {"Contrast of the scheme of vi.sch in 640x480x64K\n",
          "ok   21.00:1  active title bar       \"Active Title Bar Text\" 0xFFFF #FFFFFF on "
          "\"Active Title Bar\" 0x0000 #000000\n"}},
    };
    for (const Case& c : cases) {
        SettingsEntry entry;
        entry.mode = c.mode;
        // The built-in values are palette numbers and must become 5-6-5 colours in a direct colour
        // mode. This comes before the row's own values are set, because those are already in the
        // form of the row's mode, as 0xFFFF for white is.
        if (resources::IsDirectColourMode(c.mode)) {
            for (uint16_t& value : entry.scheme.Values()) value = platform::VgaDefaultTo565(value);
        }
        for (const auto& [role, value] : c.values) entry.scheme[role] = value;
        WriteExport("vi.sch", entry);
        const RunResult run = Dat({"lint", "vi.sch"});
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.out << run.err;
        for (const std::string& line : c.lines) {
            EXPECT_NE(run.out.find(line), std::string::npos) << c.what << ": " << line << "\n"
                                                             << run.out;
        }
        // Exactly one of two endings is expected: mode 18 lists the roles it replaces, and the
        // other modes only note what it would replace. For example, a stored 29 is shown as 14 in
        // mode 18, so text of colour 14 vanishes on it, while in mode 25 it stays grey.
        EXPECT_EQ(run.out.find("replaces these roles") != std::string::npos, c.mode == 18)
            << c.what;
        const std::string note =
            "\n640x480x16 would replace \"Control Highlight\" (15), \"Child Window Inactive "
            "Selected Background\" (14) and \"Scroll Bar Background\" (8); this mode shows them "
            "as stored.\n";
        EXPECT_EQ(run.out.find(note) != std::string::npos, c.mode != 18) << c.what;
    }
}

TEST_F(SchemeTool, PreviewEqualsTheShotOfAScriptedRun) {
    // The library is stored in one mode and must be drawn in another when --mode asks for it; the
    // last case stores 25 and is drawn as 26.
    struct Case {
        uint8_t stored;  // the library's mode
        std::vector<std::string> options;
        uint8_t shown;
    };
    for (const Case& c :
         {Case{18, {}, 18}, Case{25, {}, 25}, Case{34, {}, 34}, Case{25, {"--mode", "26"}, 26}}) {
        SettingsEntry vi;
        // A menu colour unlike the built-in one, so a preview that ignored the library's scheme
        // would not match.
        vi.scheme[ColorRole::Menu] = 4;
        vi.mode = c.shown;
        MakeLodestar("LODESTAR.DAT", "lodestar.str", vi);
        const RunResult script = RunScript("pass 1\nshot shot.png\nexit\n");
        ASSERT_EQ(script.status, 0) << script.err;
        // The reference shot came from a library in the shown mode. The library is now written
        // again in the stored mode, so a preview with --mode has to do the switching itself.
        vi.mode = c.stored;
        MakeLodestar("LODESTAR.DAT", "lodestar.str", vi);
        std::vector<std::string> args = {"preview", "LODESTAR.DAT", "-o", "preview.png"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const RunResult preview = Dat(args);
        ASSERT_EQ(preview.status, 0) << preview.err;
        PngImage shot, drawn;
        ASSERT_TRUE(PngImage::Load(dir_ / "shot.png", shot));
        ASSERT_TRUE(PngImage::Load(dir_ / "preview.png", drawn));
        // Mode 26 is 800 pixels wide, the other modes tried here 640.
        EXPECT_EQ(drawn.width, c.shown == 26 ? 800u : 640u);
        EXPECT_TRUE(drawn == shot) << "mode " << int(c.shown);
    }
}

TEST_F(SchemeTool, AllModesShowsTheSchemeAsTheEditorDoesAfterAModeChange) {
    // An export file, drawn with the fonts and icons built into the tool: those of the demo.
    SettingsEntry scheme;
    scheme.scheme[ColorRole::Dialog] = 0x1234;
    WriteExport("SCHEME.SCH", scheme);
    // The library built for it goes into TMPDIR and is removed again.
    const fs::path temporary = dir_ / "tmp";
    ::setenv("TMPDIR", temporary.c_str(), 1);
    // TMPDIR names a directory that does not exist yet, so the first run has to fail. Once it is
    // created, the same command succeeds.
    const RunResult nowhere = Dat({"preview", "SCHEME.SCH", "--all-modes", "-o", "all.png"});
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_EQ(nowhere.err, "chromat-dat: cannot write a temporary library for the fonts\n");
    fs::create_directory(temporary);
    const RunResult preview = Dat({"preview", "SCHEME.SCH", "--all-modes", "-o", "all.png"});
    ::unsetenv("TMPDIR");
    // TMPDIR is already unset at this point, because a failed ASSERT returns at once and would
    // leave it set for later tests in the process.
    ASSERT_EQ(preview.status, 0) << preview.err;
    EXPECT_TRUE(fs::is_empty(temporary));
    PngImage all;
    ASSERT_TRUE(PngImage::Load(dir_ / "all.png", all));
    // The three modes are drawn side by side in one picture of 1920 by 480.
    ASSERT_EQ(all.width, 3 * 640u);
    ASSERT_EQ(all.height, 480u);
    const uint8_t modes[] = {18, 25, 34};
    for (unsigned i = 0; i < 3; ++i) {
        // The file's 16-colour values become 5-6-5 colours in the 64K mode.
        SettingsEntry shown;
        shown.scheme = resources::SchemeForMode(scheme.scheme, scheme.mode, modes[i]);
        shown.mode = modes[i];
        // Guards the comparison: if the conversion changed nothing, a preview that skipped it
        // would match as well.
        if (modes[i] == 34) {
            EXPECT_NE(shown.scheme, scheme.scheme);
        }
        MakeLodestar("LODESTAR.DAT", "lodestar.str", shown);
        ASSERT_EQ(RunScript("pass 1\nshot shot.png\nexit\n").status, 0);
        PngImage shot;
        ASSERT_TRUE(PngImage::Load(dir_ / "shot.png", shot));
        // Panel i starts at column 640 * i: mode 18 at 0, mode 25 at 640 and mode 34 at 1280.
        EXPECT_TRUE(all.Columns(640 * i, 640) == shot) << "mode " << int(modes[i]);
    }
}

TEST_F(SchemeTool, PreviewRefusesWhatItCannotDraw) {
    SettingsEntry noMode;
    // 19 is no video mode, and it is not below 18, so it is not read as 18 either.
    noMode.mode = 19;
    WriteExport("NOMODE.SCH", noMode);
    resources::LibraryBuilder noFonts;
    noFonts.Add("vi", Bytes(SettingsEntry()));
    ASSERT_TRUE(noFonts.WriteFile((dir_ / "NOFONTS.DAT").string()));
    // The third row uses the same export file with --mode 18, which gets past its mode byte, so
    // the run fails only on the output path.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"preview", "NOMODE.SCH", "-o", "x.png"},
         "chromat-dat: the mode byte 19 of NOMODE.SCH is no video mode; give --mode N\n"},
        {{"preview", "NOFONTS.DAT", "-o", "x.png"},
         "chromat-dat: NOFONTS.DAT is no sound library to draw with:\n"
         "  \"systm12.cff\" is missing\n"},
        {{"preview", "NOMODE.SCH", "--mode", "18", "-o", "no-dir/x.png"},
         "chromat-dat: cannot write no-dir/x.png: No such file or directory\n"},
    };
    for (const auto& [args, err] : cases) {
        const RunResult run = Dat(args);
        EXPECT_EQ(run.status, 1) << err;
        // Only the start is compared, as the list of missing entries may go on after the first.
        EXPECT_EQ(run.err.substr(0, err.size()), err);
    }
    EXPECT_FALSE(fs::exists(dir_ / "x.png"));
}

TEST_F(SchemeTool, BadUsageExitsTwo) {
    // The files A and B are never created, so these rows also show that arguments are checked
    // before a file is opened; a missing file would give 1. An unknown mode is a usage error when
    // typed, but an ordinary failure with status 1 when it comes from a file.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"scheme"}, "scheme needs show, export or import"},
        {{"scheme", "print", "A"}, "unknown scheme command \"print\""},
        {{"scheme", "show"}, "scheme show takes one SOURCE"},
        {{"scheme", "export", "A", "-o"}, "-o needs a value"},
        {{"scheme", "export", "A", "--mode", "18"}, "unknown option --mode for scheme export"},
        {{"scheme", "import", "A"}, "scheme import takes TARGET TEXTFILE"},
        {{"scheme", "import", "A", "B", "-o", "C"}, "unknown option -o for scheme import"},
        {{"lint", "--all-modes", "A"}, "unknown option --all-modes for lint"},
        {{"lint"}, "lint takes one SOURCE"},
        {{"preview", "A"}, "preview needs -o FILE.png"},
        {{"preview", "-o", "x.png"}, "preview takes one SOURCE"},
        {{"preview", "A", "-o", "x.png", "--mode", "20"}, "unknown video mode \"20\""},
        {{"preview", "A", "-o", "x.png", "--mode", "18", "--all-modes"},
         "give --mode N or --all-modes, not both"},
    };
    for (const auto& [args, why] : cases) {
        const RunResult run = Dat(args);
        EXPECT_EQ(run.status, 2) << why;
        // The reason must follow the program's name directly; further text after it is allowed.
        EXPECT_EQ(run.err.rfind("chromat-dat: " + why, 0), 0u) << run.err;
    }
    const RunResult help = Dat({"--help"});
    // The leading newline ties each part to the start of a line in the help.
    for (const char* part :
         {"\n  scheme show SOURCE ", "\n  scheme import TARGET TEXTFILE\n", "\n  lint SOURCE ",
          "\n  preview SOURCE -o FILE.png", "\nScheme text:\n", "\nFiles:\n", "\nExit status: 0"}) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }
}

}  // namespace
