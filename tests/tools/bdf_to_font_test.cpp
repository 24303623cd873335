/*
 * Runs the BDF converter as a separate process on a tiny font and judges it by what comes out. For
 * good input the converted file is registered with the font code, whose metrics and drawn pixels
 * are compared with the BDF source. For bad input the exit status, the message on standard error
 * and the absence of an output file are checked. The good and the bad cases start from the same
 * BDF text, the bad ones mostly by one small edit to it.
 */
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/resources/font_test_support.h"
#include "tests/support/temp_dir_test.h"

namespace {

// 'A' 3 x 4 one pixel right of the origin, '?' 3 x 4, 'g' 3 x 4 reaching 2 rows below the
// baseline, and e acute 3 x 6, above the line.
const char* const kTinyBdf = R"(STARTFONT 2.1
FONT -tiny-
SIZE 8 75 75
FONTBOUNDINGBOX 4 8 0 -2
STARTPROPERTIES 1
FONT_ASCENT 6
ENDPROPERTIES
CHARS 5
STARTCHAR A
ENCODING 65
SWIDTH 500 0
DWIDTH 5 0
BBX 3 4 1 0
BITMAP
40
A0
E0
A0
ENDCHAR
STARTCHAR question
ENCODING 63
DWIDTH 4 0
BBX 3 4 0 0
BITMAP
E0
20
40
40
ENDCHAR
STARTCHAR g
ENCODING 103
DWIDTH 4 0
BBX 3 4 0 -2
BITMAP
E0
A0
E0
20
ENDCHAR
STARTCHAR eacute
ENCODING 233
DWIDTH 4 0
BBX 3 6 0 0
BITMAP
40
80
E0
A0
C0
E0
ENDCHAR
STARTCHAR unencoded
ENCODING -1
DWIDTH 4 0
BBX 1 1 0 0
BITMAP
80
ENDCHAR
ENDFONT
)";

// The exit code, or -1 when the command did not exit normally, with all that was written to
// standard error.
struct ToolResult {
    int status;
    std::string errors;
};

// Runs the converter in a temporary directory of its own and registers what it made.
class BdfToFont : public InTempDir<FontTest> {
protected:
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // A file that cannot be opened gives an empty vector, not an error.
    std::vector<uint8_t> Contents(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The arguments are file names in the directory, or a layout.
    ToolResult Convert(const std::string& arguments) const {
        // Running inside the directory lets arguments and messages use bare file names. The two
        // paths are quoted against spaces, while the arguments are left unquoted so that the shell
        // splits them into words.
        const std::string command = "cd '" + dir_.string() + "' && '" + CHROMAT_BDF_TO_FONT + "' " +
                                    arguments + " 2>errors.txt";
        const int status = std::system(command.c_str());
        const std::vector<uint8_t> errors = Contents("errors.txt");
        // std::system returns a wait status, not an exit code, so it has to be unpacked before it
        // can be compared with 0 or 1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {errors.begin(), errors.end()}};
    }
};

TEST_F(BdfToFont, SmallLayoutSitsOnTheBaselineOfTheDescent) {
    MakeFile("tiny.bdf", kTinyBdf);
    const ToolResult run = Convert("small tiny.bdf tiny.cff");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(Register(Contents("tiny.cff")), 1);
    auto& fonts = Fonts();
    EXPECT_EQ(fonts.charWidth('A'), 5);
    EXPECT_EQ(fonts.charHeight('A'), 6);  // 4 rows above the baseline and 2 below
    EXPECT_EQ(fonts.charHeight('g'), 6);
    EXPECT_EQ(fonts.baselineRows(), 2);
    EXPECT_EQ(fonts.charWidth(233), 4);  // '?': the small layout ends at 127
    // The y of 50 is the lowest row above the baseline: 'A' fills rows 47 to 50, and 'g', which
    // starts 2 rows lower, fills 49 to 52. 'A' advances by 5, so 'g' begins at x 105.
    kit::MoveTo(100, 50);
    fonts.DrawText("Ag", 2);
    EXPECT_EQ(Picture(100, 108, 47, 52), (std::vector<std::string>{
                                             "..#......",
                                             ".#.#.....",
                                             ".###.###.",
                                             ".#.#.#.#.",
                                             ".....###.",
                                             ".......#.",
                                         }));
}

TEST_F(BdfToFont, LargeLayoutKeepsLatin1AndLeavesTheRestMissing) {
    MakeFile("tiny.bdf", kTinyBdf);
    const ToolResult run = Convert("large tiny.bdf tiny.cff");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(Register(Contents("tiny.cff")), 1);
    auto& fonts = Fonts();
    EXPECT_EQ(fonts.slotInfo(4) & 0x8000, 0x8000);
    EXPECT_EQ(fonts.baselineRows(), 2);
    EXPECT_EQ(fonts.charWidth(233), 4);
    EXPECT_EQ(fonts.charHeight(233), 8);  // taller than the line: 6 rows above the baseline
    EXPECT_EQ(fonts.charHeight('A'), 6);
    // None of these codes is encoded in the font. They measure as '?' would: 4 wide, and 4 rows
    // above the baseline plus 2 below.
    for (int missing : {1, int('B'), 127, 200}) {
        EXPECT_EQ(fonts.charWidth(missing), 4) << missing;
        EXPECT_EQ(fonts.charHeight(missing), 6) << missing;
    }
}

struct BadInput {
    const char* name;
    std::string bdf;  // written to in.bdf unless empty
    const char* arguments;
    const char* message;
};

// Changes the first occurrence only. If from does not occur, find gives npos and replace throws
// std::out_of_range, so an edit that no longer matches the font cannot pass unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST_F(BdfToFont, BadInputFailsWithAClearMessage) {
    const std::string tiny = kTinyBdf;
    const BadInput cases[] = {
        {"no file", "", "small missing.bdf out.cff", "missing.bdf: cannot open the file"},
        {"unknown layout", tiny, "medium in.bdf out.cff", "unknown layout \"medium\""},
        {"no arguments", tiny, "", "usage: bdf-to-font"},
        {"not BDF", "hello\n", "small in.bdf out.cff", "in.bdf:1: not a BDF font"},
        {"malformed BBX", Replaced(tiny, "BBX 3 4 1 0", "BBX 3 x 1 0"), "small in.bdf out.cff",
         "in.bdf:13: malformed BBX line"},
        {"not hexadecimal", Replaced(tiny, "A0\nE0", "A0\nEG"), "small in.bdf out.cff",
         "in.bdf:17: bitmap row \"EG\" is not hexadecimal"},
        {"short row", Replaced(tiny, "A0\nE0", "A0\nE"), "small in.bdf out.cff",
         "does not hold 1 bytes"},
        {"cut short", tiny.substr(0, tiny.find("STARTCHAR g") + 30), "large in.bdf out.cff",
         "the file ends inside a character"},
        {"no ENDFONT", Replaced(tiny, "ENDFONT", ""), "small in.bdf out.cff", "without ENDFONT"},
        {"no question mark", Replaced(tiny, "ENCODING 63", "ENCODING 64"), "small in.bdf out.cff",
         "the font has no '?'"},
        {"bitmap first", Replaced(tiny, "DWIDTH 5 0\nBBX 3 4 1 0\n", ""), "small in.bdf out.cff",
         "BITMAP before the character's ENCODING, DWIDTH and BBX"},
    };
    for (const BadInput& c : cases) {
        if (!c.bdf.empty()) MakeFile("in.bdf", c.bdf);
        const ToolResult run = Convert(c.arguments);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.name << ": " << run.errors;
        // The cases share one directory and nothing deletes out.cff between them, so a file left
        // by one case also fails those after it.
        EXPECT_FALSE(std::filesystem::exists(Path("out.cff"))) << c.name;
    }
}

}  // namespace
