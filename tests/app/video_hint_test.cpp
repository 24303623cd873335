#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"

namespace {

TEST(VideoHint, TheLetterAfterTheFirstSlashThatFollowsLodestar) {
    struct Case {
        std::string text;
        int flags;
    };
    const Case cases[] = {
        {"", 0},
        {"LODESTAR /V", 1},
        {"LODESTAR/S", 2},
        {"LODESTAR xyz/C", 3},
        {"C:\\LODESTAR\\LODESTAR.EXE /V /S", 1},
        {"lodestar/v", 0},  // both searches are case-sensitive
        {"LODESTAR /v", 0},
        {"LODESTAR /X /C", 0},  // only the first slash counts
        {"LODESTAR", 0},
        {"LODESTAR /", 0},
        {"/C LODESTAR", 0},  // a slash before the name does not count
        {"/C LODESTAR /S", 2},
        {"boot.ini\r\nLODESTAR\r\n/V\r\n", 1},  // the slash need not be on the same line
        {"LODESTA R/C", 0},
        {std::string("LODESTAR\0/C", 11), 0},  // the text ends at a zero
        {std::string("LODESTAR /\0C", 12), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::VideoFlagsFromSettings(c.text), c.flags) << '"' << c.text << '"';
    }
}

}  // namespace
