/*
 * Checks the text form of a settings entry: FormatSchemeText writes 31 colour lines and a video
 * mode line, and ParseSchemeText reads them back or gives a reason. The mode decides how colours
 * are written, as palette indices or, in direct colour, as #RRGGBB with the 5-6-5 value. Most
 * parser cases take a formatted text and swap single lines with WithLine, so the line numbers in
 * the expected errors depend on the order in which the formatter writes the roles.
 */
#include "resources/scheme_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using resources::ColorRole;
using resources::SettingsEntry;

std::optional<SettingsEntry> Parse(const std::string& text, std::string* error = nullptr) {
    std::string why;
    std::optional<SettingsEntry> entry = resources::ParseSchemeText(text, why);
    if (error != nullptr) *error = why;
    return entry;
}

// The text with the line that starts with prefix replaced (or removed when line is empty).
std::string WithLine(std::string text, const std::string& prefix, const std::string& line) {
    // The first line has no newline before it, so the search for it gives npos, and npos + 1 wraps
    // to 0, its start; "Desktop:" relies on this. A prefix found nowhere would change the first
    // line as well. The colon in "Menu:" keeps "Menu Text:" from matching.
    const size_t at = text.rfind("\n" + prefix) + 1;
    // The end lies past the newline, so an empty replacement removes the whole line and the later
    // ones move up by one.
    const size_t end = text.find('\n', at) + 1;
    return text.replace(at, end - at, line.empty() ? "" : line + "\n");
}

TEST(SchemeText, OneLinePerRoleInStorageOrderThenTheMode) {
    SettingsEntry entry;
    entry.scheme[ColorRole::Desktop] = 300;  // beyond the palette, kept as stored
    const std::string text = resources::FormatSchemeText(entry);
    // With position 0, rfind can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(text.rfind("Desktop:                                   300\n"
                         "Active Title Bar:                          1\n",
                         0),
              0u);
    // The leading newline ties the label to the start of a line.
    EXPECT_NE(text.find("\nDailog:                                    7\n"), std::string::npos);
    EXPECT_NE(text.find("\nChild Window Inactive Selected Background: 29\n"), std::string::npos);
    const std::string end =
        "Scroll Bar Background:                     29\n"
        "Video mode:                                640x480x16\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 32);

    // Mode 35 is direct colour. 0xF800 has all five red bits set and is shown as full red,
    // #FF0000, not as #F80000.
    entry.mode = 35;
    entry.scheme[ColorRole::Desktop] = 0xFFFF;
    entry.scheme[ColorRole::Menu] = 0xF800;
    const std::string direct = resources::FormatSchemeText(entry);
    EXPECT_EQ(direct.rfind("Desktop:                                   #FFFFFF 0xFFFF\n", 0), 0u);
    EXPECT_NE(direct.find("\nMenu:                                      #FF0000 0xF800\n"),
              std::string::npos);
    EXPECT_NE(direct.find("\nVideo mode:                                800x600x64K\n"),
              std::string::npos);

    entry.mode = 19;  // no video mode: its number, and the values as palette indices
    const std::string unknown = resources::FormatSchemeText(entry);
    EXPECT_NE(unknown.find("\nVideo mode:                                19\n"), std::string::npos);
    EXPECT_EQ(unknown.rfind("Desktop:                                   65535\n", 0), 0u);
}

// Except a mode byte below 18, which comes back as the 18 it is read as.
TEST(SchemeText, RandomEntriesComeBackAsTheyWere) {
    // The fixed seed makes a failing round come back in the next run.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> value(0, 0xFFFF), byte(0, 255), pick(0, 3);
    for (int round = 0; round < 500; ++round) {
        SettingsEntry entry;
        // Mostly the known modes, sometimes any byte.
        entry.mode = pick(random) == 0
                         ? static_cast<uint8_t>(byte(random))
                         : resources::kVideoModes[static_cast<size_t>(byte(random)) % 7].mode;
        for (uint16_t& v : entry.scheme.Values()) {
            // About a quarter of the values are 0 to 15, which a draw from the full range would
            // hardly ever give.
            v = static_cast<uint16_t>(pick(random) == 0 ? byte(random) % 16 : value(random));
        }
        std::string error;
        const std::optional<SettingsEntry> back = Parse(resources::FormatSchemeText(entry), &error);
        ASSERT_TRUE(back.has_value()) << error << "\n" << resources::FormatSchemeText(entry);
        // Changed only after the text was made from the raw byte, so the parser has to arrive at
        // the mode to run by itself.
        entry.mode = resources::ModeToRun(entry.mode);
        EXPECT_EQ(*back, entry) << resources::FormatSchemeText(entry);
    }
}

TEST(SchemeText, AcceptsWhatAPersonWouldWrite) {
    SettingsEntry direct;
    direct.mode = 34;
    const std::string text = resources::FormatSchemeText(direct);
    const std::string palette = resources::FormatSchemeText(SettingsEntry());
    struct Case {
        const char* what;
        std::string text;
        ColorRole role;
        uint16_t value;
    };
    // Desktop moves from the first line to the last, so the parser must not count on storage
    // order.
    std::string reordered = WithLine(text, "Desktop:", "");
    reordered = "# moved to the end\r\n\n" + reordered + "  Desktop  :  #FFFFFF  \r\n";
    // #0F0F0F becomes 0x0861 because the low bits are dropped: red 15 >> 3 = 1, green 15 >> 2 = 3
    // and blue 1 give 0x0800 + 0x0060 + 0x0001. The byte-order mark stands directly before
    // "Desktop", so it must not be taken as part of that label.
    const std::vector<Case> cases = {
        {"the colour alone", WithLine(text, "Menu:", "Menu: #ff0000"), ColorRole::Menu, 0xF800},
        {"the value alone", WithLine(text, "Menu:", "Menu: 0x001f"), ColorRole::Menu, 0x001F},
        {"both, value first", WithLine(text, "Menu:", "Menu: 0x07E0 #00FF00"), ColorRole::Menu,
         0x07E0},
        // A colour 5-6-5 cannot hold exactly is taken to the nearest below.
        {"an in-between colour", WithLine(text, "Menu:", "Menu: #0F0F0F"), ColorRole::Menu, 0x0861},
        {"any order, comments, CRLF, blanks", reordered, ColorRole::Desktop, 0xFFFF},
        {"a byte-order mark", "\xEF\xBB\xBF" + WithLine(text, "Desktop:", "Desktop: 0x0001"),
         ColorRole::Desktop, 1},
        {"the mode in other case",
         WithLine(WithLine(palette, "Video mode:", "Video mode: 640X480X256"),
                  "Menu:", "Menu: 200"),
         ColorRole::Menu, 200},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<SettingsEntry> entry = Parse(c.text, &error);
        ASSERT_TRUE(entry.has_value()) << c.what << ": " << error;
        EXPECT_EQ((*entry).scheme[c.role], c.value) << c.what;
    }
}

TEST(SchemeText, RefusesAnythingElseNamingTheLine) {
    const std::string palette = resources::FormatSchemeText(SettingsEntry());
    SettingsEntry directEntry;
    directEntry.mode = 36;
    const std::string direct = resources::FormatSchemeText(directEntry);
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {WithLine(palette, "Menu:", "Menu 7"),
         "line 6: expected \"LABEL: VALUE\", found \"Menu 7\""},
        {std::string("Desktop: 1\n\0", 12) + palette, "this is no text: it holds zero bytes"},
        {"  " + std::string(70, 'x') + "\n" + palette,
         "line 1: expected \"LABEL: VALUE\", found \"" + std::string(60, 'x') + "\"..."},
        {WithLine(palette, "Menu:", "Menus: 7"), "line 6: no colour role is called \"Menus\""},
        {WithLine(palette, "Menu:", "menu text: 7"),
         "line 6: no colour role is called \"menu text\"; the label is \"Menu Text\""},
        {WithLine(palette, "Dailog:", "Dialog: 7"), "line 12: no colour role is called \"Dialog\""},
        {WithLine(palette, "Menu:", "Desktop: 7"),
         "line 6: \"Desktop\" was already given on line 1"},
        {palette + "Video mode: 640x480x16\n",
         "line 33: \"Video mode\" was already given on line 32"},
        {WithLine(WithLine(palette, "Menu:", ""), "Dailog:", ""),
         "no line for \"Menu\", \"Dailog\""},
        {WithLine(palette, "Video mode:", ""), "no line for \"Video mode\""},
        {WithLine(palette, "Video mode:", "Video mode: 640x400x16"),
         "line 32: unknown video mode \"640x400x16\"; the modes are 640x480x16, 640x480x256, "
         "800x600x256, 1024x768x256, 640x480x64K, 800x600x64K, 1024x768x64K (or a mode byte 0 "
         "to 255)"},
        {WithLine(palette, "Video mode:", "Video mode: 256"),
         "line 32: unknown video mode \"256\""},
        {WithLine(palette, "Menu:", "Menu: 65536"),
         "line 6: \"Menu\" needs a palette index (a number 0 to 65535), not \"65536\""},
        {WithLine(palette, "Menu:", "Menu: -1"), "line 6: \"Menu\" needs a palette index"},
        {WithLine(palette, "Menu:", "Menu: 7 8"), "line 6: \"Menu\" needs a palette index"},
        {WithLine(palette, "Menu:", "Menu: #AAAAAA"), "line 6: \"Menu\" needs a palette index"},
        {WithLine(palette, "Menu:", "Menu:"), "line 6: \"Menu\" needs a palette index"},
        {WithLine(direct, "Menu:", "Menu: 7"),
         "line 6: \"Menu\" needs a colour #RRGGBB, a 5-6-5 value 0x0000 to 0xFFFF, or both, not "
         "\"7\""},
        {WithLine(direct, "Menu:", "Menu: #GGGGGG"), "line 6: \"Menu\" needs a colour #RRGGBB"},
        {WithLine(direct, "Menu:", "Menu: #FFF"), "line 6: \"Menu\" needs a colour #RRGGBB"},
        {WithLine(direct, "Menu:", "Menu: 0x10000"), "line 6: \"Menu\" needs a colour #RRGGBB"},
        {WithLine(direct, "Menu:", "Menu: 0x1 0x2"), "line 6: \"Menu\" needs a colour #RRGGBB"},
        {WithLine(direct, "Menu:", "Menu:"), "line 6: \"Menu\" needs a colour #RRGGBB"},
        {WithLine(direct, "Menu:", "Menu: #FFFFFF 0xF800"),
         "line 6: \"Menu\" has two colours: #FFFFFF is 0xFFFF in 5-6-5, not 0xF800; change both "
         "or give one"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.text, &error).has_value()) << c.error;
        // Compares only as much of the message as the case spells out, so a case can leave off a
        // long ending.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
    }
}

}  // namespace
