#include "help/help_file.h"

#include "help/help_file_reader.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/toolkit_test.h"

namespace {

using help::HelpPage;

// Help files written into a temporary directory, read with the two fonts of a running
// session so that regular and bold lines can be told apart.
class HelpFileTest : public SessionTest {
protected:
    void Write(const std::string& contents) const {
        std::ofstream(path_, std::ios::binary) << contents;
    }
    int Load(int n) { return help::loadPage(page_, path_, n); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < page_.lineCount; ++i) lines.emplace_back(page_.Line(i));
        return lines;
    }
    int Find(uint32_t& position, uint32_t& page, const char* text, int caseSensitive) const {
        return help::findInFile(path_, position, page, text, caseSensitive);
    }

    TempDir temp_;
    const std::string path_ = temp_.File("CHROMAT.HLP");
    HelpPage page_;
};

const std::string kLink = "\x7f_";

TEST_F(HelpFileTest, PagesAreSeparatedAndTheLastOneIsAtTheEnd) {
    struct Case {
        const char* file;
        int page;
        int atEnd;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Without '<p>' there is only page 0, which is also the last.
        {"one\ntwo\n", 0, 1, {"one", "two"}},
        {"one\ntwo\n", 1, 1, {}},
        // A file ending in '<p>' has an empty last page.
        {"one\n<p>", 0, 0, {"one"}},
        {"one\n<p>", 1, 1, {}},
        // The separator is found in either case; the line it interrupts is not shown, and
        // what follows it on the same input line begins the next page.
        {"a\nb<P>c\n<p>d", 0, 0, {"a"}},
        {"a\nb<P>c\n<p>d", 1, 0, {"c"}},
        {"a\nb<P>c\n<p>d", 2, 1, {"d"}},
        // CR LF is one line end; a last line without one is shown too.
        {"one\r\ntwo\r\n\r\nfour", 0, 1, {"one", "two", "", "four"}},
    };
    for (const Case& c : cases) {
        Write(c.file);
        EXPECT_EQ(Load(c.page), c.atEnd) << c.file << " page " << c.page;
        EXPECT_EQ(page_.atEnd, c.atEnd == 1);
        EXPECT_EQ(Lines(), c.lines) << c.file << " page " << c.page;
    }
}

TEST_F(HelpFileTest, TagsSetTheLineAndNeverShow) {
    struct Case {
        const char* file;
        std::string text;
        int alignment;
        bool bold;
        int target;
    };
    const Case cases[] = {
        {"<c>Centred", "Centred", 0, false, 0},
        {"<B>Bold", "Bold", -1, true, 0},
        {"x<c><b>both", "xboth", 0, true, 0},
        {"<##007>Anchored", "Anchored", -1, false, 0},
        {"Go to <a#012>Colours", "Go to " + kLink + "Colours" + kLink, -1, false, 12},
        // A later link on the line replaces the target and toggles the underline again.
        {"<A#001>a <a#002>b", kLink + "a " + kLink + "b" + kLink, -1, false, 2},
        // After '<' a character that starts no tag is dropped with it.
        {"a<x>b", "a>b", -1, false, 0},
        {"a<cxb", "ab", -1, false, 0},
    };
    for (const Case& c : cases) {
        Write(std::string(c.file) + "\nnext\n");
        Load(0);
        ASSERT_EQ(page_.lineCount, 2) << c.file;
        EXPECT_EQ(page_.Line(0), c.text) << c.file;
        EXPECT_EQ(page_.alignment[0], c.alignment) << c.file;
        EXPECT_EQ(page_.font[0], c.bold ? toolkit::BoldFontSlot() : toolkit::RegularFontSlot())
            << c.file;
        EXPECT_EQ(page_.links[0].target, c.target) << c.file;
        // Nothing carries over to the next line.
        EXPECT_EQ(page_.Line(1), std::string("next"));
        EXPECT_EQ(page_.alignment[1], -1);
        EXPECT_EQ(page_.font[1], toolkit::RegularFontSlot());
        EXPECT_EQ(page_.links[1].target, 0);
    }
}

TEST_F(HelpFileTest, LongLinesWrapAt79And77InsideALink) {
    const std::string hundred(100, 'x');
    Write(hundred + "\n");
    Load(0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{std::string(79, 'x'), std::string(21, 'x')}));

    // The marker counts: 2 + 75 characters, then the rest, which closes the underline.
    Write("<a#005>" + hundred + "\n");
    Load(0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{kLink + std::string(75, 'x'),
                                                 std::string(25, 'x') + kLink}));
    EXPECT_EQ(page_.links[0].target, 5);
    EXPECT_EQ(page_.links[1].target, 0);
}

TEST_F(HelpFileTest, ALinkLateOnTheLineStaysInsideTheLine) {
    // From column 78 on a link is only a target; just below it the opening marker still
    // fits but the closing one would not, and is left out.
    Write(std::string(78, 'a') + "<a#001>b\n" + std::string(77, 'c') + "<a#002>\nnext\n");
    Load(0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{std::string(78, 'a') + "b",
                                                 std::string(77, 'c') + kLink, "next"}));
    EXPECT_EQ(page_.links[0].target, 1);
    EXPECT_EQ(page_.links[1].target, 2);
}

TEST_F(HelpFileTest, APageShowsAtMost25Lines) {
    std::string file;
    for (int i = 0; i < 30; ++i) file += "L" + std::to_string(i) + "\n";
    Write(file + "<p>last\n");
    EXPECT_EQ(Load(0), 0);
    ASSERT_EQ(page_.lineCount, 25);
    EXPECT_STREQ(page_.Line(24), "L24");
    EXPECT_EQ(Load(1), 1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"last"});
}

// Every page of the help file the program ships ends with its link to the contents, which a
// page that grew past 25 lines loses first; the contents page itself must not fill them all.
TEST_F(HelpFileTest, EveryShippedPageFitsWithItsLinks) {
    const std::string shipped =
        (std::filesystem::path(CHROMAT_EXE).parent_path() / "CHROMAT.HLP").string();
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
    int pages = 0;
    for (int n = 0; n < 100; ++n) {
        SCOPED_TRACE(n);
        const int atEnd = help::loadPage(page_, shipped, n);
        ASSERT_GT(page_.lineCount, 0);
        if (n == 0) {
            EXPECT_LT(page_.lineCount, HelpPage::kLines);
        } else {
            EXPECT_EQ(page_.links[page_.lineCount - 1].target, 100)
                << page_.Line(page_.lineCount - 1);
        }
        ++pages;
        if (atEnd != 0) break;
    }
    EXPECT_GT(pages, 10);
}

TEST_F(HelpFileTest, AMissingFileGivesEmptyPagesAndFindsNothing) {
    EXPECT_EQ(Load(0), 1);
    EXPECT_EQ(page_.lineCount, 0);
    uint32_t position = 3;
    uint32_t page = 4;
    EXPECT_EQ(Find(position, page, "a", 0), 1);
    EXPECT_EQ(position, 3u);
    EXPECT_EQ(page, 4);
}

TEST_F(HelpFileTest, SearchesWalkThroughTheOccurrencesInEitherCase) {
    Write("colour\nCOLOUR\n<p>x Colour\n");
    struct Step {
        int caseSensitive;
        int result;
        uint32_t position;
        uint32_t page;
    };
    const Step insensitive[] = {{0, 0, 6, 0}, {0, 0, 13, 0}, {0, 0, 25, 1}, {0, 1, 25, 1}};
    const Step sensitive[] = {{1, 0, 6, 0}, {1, 1, 6, 0}};
    for (const auto& walk : {std::vector<Step>(std::begin(insensitive), std::end(insensitive)),
                             std::vector<Step>(std::begin(sensitive), std::end(sensitive))}) {
        uint32_t position = 0;
        uint32_t page = 0;
        for (const Step& s : walk) {
            EXPECT_EQ(Find(position, page, "colour", s.caseSensitive), s.result);
            EXPECT_EQ(position, s.position);
            EXPECT_EQ(page, s.page);
        }
    }
}

TEST_F(HelpFileTest, TheCharacterAfterATagOpenerStandsInItsPlace) {
    Write("x<b>y\n<p><##007>z");
    uint32_t position = 0;
    uint32_t page = 0;
    // The stream compared is "xb>y": '<' is never compared, and the character after it is
    // not upper-cased.
    EXPECT_EQ(Find(position, page, "xb>y", 1), 0);
    EXPECT_EQ(position, 5u);
    position = 0;
    EXPECT_EQ(Find(position, page, "B>Y", 0), 1);
    // An anchor's text, as the links look for it.
    EXPECT_EQ(Find(position, page, "##007>", 1), 0);
    EXPECT_EQ(page, 1);
}

TEST_F(HelpFileTest, PositionsPastTheBufferAnd65535StillLeadOn) {
    // A CR LF pair split by the end of the first buffer is one character.
    std::string file(help::HelpFileReader::kBufferBytes - 1, '.');
    file += "\r\nneedle<p>";
    file += std::string(70000, '.') + "needle<p>" + std::string(100, '.') + "needle";
    Write(file);
    const uint32_t first = help::HelpFileReader::kBufferBytes - 1 + 1 + 6;
    const uint32_t second = first + 3 + 70000 + 6;
    const uint32_t third = second + 3 + 100 + 6;
    uint32_t position = 0;
    uint32_t page = 9;
    for (const auto& [where, onPage] : {std::pair{first, 0}, {second, 1}, {third, 2}}) {
        ASSERT_EQ(Find(position, page, "NEEDLE", 0), 0);
        EXPECT_EQ(position, where);
        EXPECT_EQ(page, onPage);
    }
    EXPECT_EQ(Find(position, page, "needle", 0), 1);
    EXPECT_EQ(position, third);
}

// The file as the help reader gives it: CR LF is one LF, a lone CR stays.
class TextStream {
public:
    explicit TextStream(const std::string& bytes) : bytes_(bytes) {}
    int Get() {
        if (at_ == bytes_.size()) return -1;
        const auto c = static_cast<uint8_t>(bytes_[at_++]);
        if (c == '\r' && at_ < bytes_.size() && bytes_[at_] == '\n') return bytes_[at_++];
        return c;
    }
    size_t At() const { return at_; }

private:
    const std::string& bytes_;
    size_t at_ = 0;
};

int UpperCase(int c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// The search one character at a time, as it reads: '<' stands for the character after it (and
// after '<p' for the one after that, a page further at '<p>'), not upper-cased.
int FindByCharacters(const std::string& bytes, uint32_t& position, uint32_t& page,
                     const std::string& text, int caseSensitive) {
    TextStream in(bytes);
    uint32_t read = 0;
    uint32_t pages = 0;
    auto get = [&] {
        const int c = in.Get();
        if (c >= 0) ++read;
        return c;
    };
    auto afterTag = [&] {
        int c = get();
        if (c == 'p' || c == 'P') {
            c = get();
            if (c == '>') ++pages;
        }
        return c;
    };
    while (read < position) {
        const int c = get();
        if (c < 0) return 1;
        if (c == '<') afterTag();
    }
    std::string pattern = text;
    if (!caseSensitive) {
        for (char& c : pattern) c = static_cast<char>(UpperCase(static_cast<uint8_t>(c)));
    }
    std::string window;
    for (;;) {
        int c = get();
        if (c < 0) return 1;
        if (!caseSensitive) c = UpperCase(c);
        if (c == '<') c = afterTag();
        if (c < 0) return 1;
        window += static_cast<char>(c);
        if (window.size() >= pattern.size() &&
            window.compare(window.size() - pattern.size(), pattern.size(), pattern) == 0) {
            position = read;
            page = pages;
            return 0;
        }
    }
}

// Random text over the characters that matter to the reader, longer than three buffers, so
// that tags, CR LF pairs and lone CRs fall on buffer edges: every search walks the same
// matches as one that reads character by character, and page n starts where the n-th '<p>'
// ends.
TEST_F(HelpFileTest, BulkSkippingFindsWhatReadingEveryCharacterFinds) {
    const std::string alphabet = "aAbB <<pP>>\r\n\nxy";
    std::mt19937 random(11);
    std::string file;
    while (file.size() < 3 * help::HelpFileReader::kBufferBytes + 100) {
        file += alphabet[random() % alphabet.size()];
        if (random() % 97 == 0) file += "\r\n<p>";
    }
    Write(file);
    for (const std::string text : {"ab", "AB", "b>", "p>a", "\nA", "x", "<p", "aaB"}) {
        for (int caseSensitive : {0, 1}) {
            uint32_t position = 0, expectedPosition = 0;
            uint32_t page = 0, expectedPage = 0;
            for (int match = 0; match < 400; ++match) {
                const int expected =
                    FindByCharacters(file, expectedPosition, expectedPage, text, caseSensitive);
                ASSERT_EQ(Find(position, page, text.c_str(), caseSensitive), expected)
                    << "match " << match << " of \"" << text << "\"";
                ASSERT_EQ(position, expectedPosition) << "match " << match << " of \"" << text;
                ASSERT_EQ(page, expectedPage) << "match " << match << " of \"" << text << "\"";
                if (expected != 0) break;
            }
        }
    }
    // Pages: each page n of the file is page 0 of what follows its n-th separator.
    TextStream in(file);
    for (int n = 1; n < 40; ++n) {
        for (int c = 0; c >= 0;) {
            c = in.Get();
            if (c != '<') continue;
            c = in.Get();
            if (c != 'p' && c != 'P') continue;
            c = in.Get();
            if (c == '>') break;
        }
        const int atEnd = Load(n);
        const std::vector<std::string> lines = Lines();
        const std::string whole = file;
        Write(whole.substr(in.At()));
        EXPECT_EQ(Load(0), atEnd) << "page " << n;
        EXPECT_EQ(Lines(), lines) << "page " << n;
        Write(whole);
    }
}

}  // namespace
