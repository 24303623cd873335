/*
 * Feeds tables of argument lists to app::ParseCommandLine and compares the fields of the
 * CommandLine it returns, then searches the text of app::UsageText for expected lines. One table
 * holds lists that are accepted, the other lists that end in Action::Invalid with an exact
 * message. Directory arguments are checked against the real file system, so the fixture builds a
 * small tree and the tables name it by relative paths. Each row is parsed on its own, so rows do
 * not depend on each other.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir_test.h"

namespace {

using app::CommandLine;
using Action = CommandLine::Action;

// Each case runs in a directory holding a directory "boot" with a data file "LODESTAR.DAT", a
// data file "lodestar.dat" of its own, a file "file" and a directory "DIR.DAT" named like one.
class CommandLineTest : public TempDirTest {
protected:
    // The base set-up comes first, because the names below are relative and must land in the
    // temporary directory.
    void SetUp() override {
        TempDirTest::SetUp();
        std::filesystem::create_directory("boot");
        MakeFile("boot/LODESTAR.DAT", "x");
        // Lower case here and upper case in boot, so that the rows cover both spellings. Named
        // without a directory part, this file yields ".".
        MakeFile("lodestar.dat", "x");
        MakeFile("file", "x");
        // A directory bearing the data file's name is not taken for the file: its row expects the
        // whole path back, where the regular file boot/LODESTAR.DAT gives "boot".
        std::filesystem::create_directories("DIR.DAT/LODESTAR.DAT");
    }
};

TEST_F(CommandLineTest, EveryFormOfEveryOption) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        // 0 means that no --scale was given; a given one lies from 1 to 16.
        int scale;
        bool fullscreen;
        const char* script;     // nullptr: none
        const char* directory;  // nullptr: none
    };
    // A value is split off at the first '=' only, so "--script=a=b" names the file "a=b". When an
    // option comes twice the last one counts: 4, then 5, gives 5.
    const Case cases[] = {
        {{}, Action::Run, 0, false, nullptr, nullptr},
        {{"--scale", "2"}, Action::Run, 2, false, nullptr, nullptr},
        {{"--scale=3"}, Action::Run, 3, false, nullptr, nullptr},
        {{"--scale=1"}, Action::Run, 1, false, nullptr, nullptr},
        {{"--scale", "16"}, Action::Run, 16, false, nullptr, nullptr},
        {{"--fullscreen"}, Action::Run, 0, true, nullptr, nullptr},
        {{"--script", "s.txt"}, Action::Run, 0, false, "s.txt", nullptr},
        {{"--script=s.txt"}, Action::Run, 0, false, "s.txt", nullptr},
        {{"--script=a=b"}, Action::Run, 0, false, "a=b", nullptr},
        {{"boot"}, Action::Run, 0, false, nullptr, "boot"},
        {{"boot", "--scale=2", "--fullscreen"}, Action::Run, 2, true, nullptr, "boot"},
        {{"--script", "s.txt", "boot"}, Action::Run, 0, false, "s.txt", "boot"},
        {{"--", "boot"}, Action::Run, 0, false, nullptr, "boot"},
        // The data file stands for its directory, as a file manager passes it.
        {{"boot/LODESTAR.DAT"}, Action::Run, 0, false, nullptr, "boot"},
        {{"./boot/LODESTAR.DAT", "--scale=2"}, Action::Run, 2, false, nullptr, "./boot"},
        {{"lodestar.dat"}, Action::Run, 0, false, nullptr, "."},
        {{"DIR.DAT/LODESTAR.DAT"}, Action::Run, 0, false, nullptr, "DIR.DAT/LODESTAR.DAT"},
        {{"--scale", "4", "--scale=5"}, Action::Run, 5, false, nullptr, nullptr},
        {{"--help"}, Action::Help, 0, false, nullptr, nullptr},
        {{"-h"}, Action::Help, 0, false, nullptr, nullptr},
        {{"--version"}, Action::Version, 0, false, nullptr, nullptr},
        // The first of --help and --version wins, and nothing after it is looked at.
        {{"--version", "--help", "--bogus"}, Action::Version, 0, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) shown += " " + arg;
        SCOPED_TRACE("chromat" + shown);
        const CommandLine line = app::ParseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << line.error;
        EXPECT_EQ(line.scale, c.scale);
        EXPECT_EQ(line.fullscreen, c.fullscreen);
        // Both sides turn an absent value into "(none)", so an empty optional matches nullptr and
        // the rest compare as text.
        EXPECT_EQ(line.script.value_or("(none)"), c.script ? c.script : "(none)");
        EXPECT_EQ(line.directory.value_or("(none)"), c.directory ? c.directory : "(none)");
        EXPECT_EQ(line.error, "");
    }
}

TEST_F(CommandLineTest, RefusedArgumentsSayWhyInOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The whole value must be a number, so '2x' fails although it begins with a digit. An empty
    // value is a bad number for --scale but a missing file for --script. Unknown options are named
    // without their value: "--x=1" is reported as '--x'. After "--" even '--x' is a directory
    // name, and a second directory is refused even if it equals the first.
    const Case cases[] = {
        {{"--scale", "0"}, "--scale takes a whole number from 1 to 16, not '0'"},
        {{"--scale=17"}, "--scale takes a whole number from 1 to 16, not '17'"},
        {{"--scale", "abc"}, "--scale takes a whole number from 1 to 16, not 'abc'"},
        {{"--scale=2x"}, "--scale takes a whole number from 1 to 16, not '2x'"},
        {{"--scale="}, "--scale takes a whole number from 1 to 16, not ''"},
        {{"--scale", "-1"}, "--scale takes a whole number from 1 to 16, not '-1'"},
        {{"--scale"}, "option '--scale' needs a number (try --help)"},
        {{"--script"}, "option '--script' needs a file (try --help)"},
        {{"--script="}, "option '--script' needs a file (try --help)"},
        {{"--x"}, "unknown option '--x' (try --help)"},
        {{"--x=1"}, "unknown option '--x' (try --help)"},
        {{"-s"}, "unknown option '-s' (try --help)"},
        {{"--fullscreen=yes"}, "option '--fullscreen' takes no value (try --help)"},
        {{"--help=me"}, "option '--help' takes no value (try --help)"},
        {{"missing"}, "cannot work in 'missing': No such file or directory"},
        {{"file"}, "cannot work in 'file': Not a directory"},
        {{"file/"}, "cannot work in 'file/': Not a directory"},
        {{"boot/LODESTAR.DAT/"}, "cannot work in 'boot/LODESTAR.DAT/': Not a directory"},
        {{"boot/lodestar.str"}, "cannot work in 'boot/lodestar.str': No such file or directory"},
        {{"boot", "boot/LODESTAR.DAT"},
         "one directory only, not 'boot' and 'boot/LODESTAR.DAT' (try --help)"},
        {{"boot", "boot"}, "one directory only, not 'boot' and 'boot' (try --help)"},
        {{"--", "--x"}, "cannot work in '--x': No such file or directory"},
        // A refusal comes before a --help further on.
        {{"--bogus", "--help"}, "unknown option '--bogus' (try --help)"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) shown += " " + arg;
        SCOPED_TRACE("chromat" + shown);
        const CommandLine line = app::ParseCommandLine(c.args);
        // Only the action and the message are compared; the other fields are not checked after a
        // refusal.
        EXPECT_EQ(line.action, Action::Invalid);
        EXPECT_EQ(line.error, c.error);
    }
}

TEST_F(CommandLineTest, TheUsageShowsTheDirectoryAndTheHelpFileItWouldOpen) {
    // Neither path needs to exist, as the flag tells whether the file was found. The line break
    // searched for right after the path proves that no "missing" note follows it.
    const std::string found = app::UsageText("/opt/chromat/CHROMAT.HLP", true);
    EXPECT_NE(found.find("Usage: chromat [--scale N] [--fullscreen] [DIR]\n"), std::string::npos);
    EXPECT_NE(found.find("/opt/chromat/CHROMAT.HLP\n"), std::string::npos);
    const std::string missing = app::UsageText("/x/CHROMAT.HLP", false);
    EXPECT_NE(missing.find("/x/CHROMAT.HLP (missing: help shows empty pages)\n"),
              std::string::npos);
}

}  // namespace
