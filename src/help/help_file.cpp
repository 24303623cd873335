#include "help/help_file.h"

#include <cstring>
#include <memory>
#include <new>

#include "help/help_file_reader.h"
#include "platform/ascii.h"
#include "toolkit/core/screen_session.h"

namespace help {

namespace {

constexpr int kEnd = HelpFileReader::kEnd;
// The widest a line grows before it is wrapped: 79 characters, 77 while a link is open so
// that its closing marker still fits.
constexpr int kWrapColumn = 79;
constexpr int kWrapColumnInLink = 77;
// A link opens only below this column.
constexpr int kLinkOpenLimit = 78;
constexpr int kAnchorBytes = 5;
constexpr char kSpanMarker[] = "\x7f_";

bool Is(int c, char lower) {
    return ascii::ToLower(c) == lower;
}

// Builds the display lines of one page from the reader, which stands at the page's start.
class PageBuilder {
public:
    PageBuilder(HelpPage& page, HelpFileReader& reader) : page_(page), reader_(reader) {}

    // Returns whether the end of the file was reached.
    bool Build();
    // The lines completed so far.
    int LinesDone() const { return line_; }

private:
    void Append(char c) { page_.lines[line_][column_++] = c; }
    // The closing marker only while it fits; a span left open ends with the line anyway.
    void CloseLink();
    void EndLine();
    // The tag after '<'. Returns false when it was the page's '<p>'.
    bool ReadTag();
    void ReadLink();

    HelpPage& page_;
    HelpFileReader& reader_;
    int line_ = 0;
    int column_ = 0;
    bool linkOpen_ = false;
};

void PageBuilder::CloseLink() {
    if (!linkOpen_) return;
    if (column_ + 2 <= kWrapColumn) {
        Append(kSpanMarker[0]);
        Append(kSpanMarker[1]);
    }
    linkOpen_ = false;
}

void PageBuilder::EndLine() {
    page_.lines[line_][column_] = '\0';
    ++line_;
    column_ = 0;
}

bool PageBuilder::Build() {
    while (line_ < HelpPage::kLines) {
        const int c = reader_.Get();
        if (c == kEnd) {
            // A last line without a line end is still shown.
            if (column_ > 0) {
                CloseLink();
                EndLine();
            }
            return true;
        }
        if (c == '\n') {
            CloseLink();
            EndLine();
            continue;
        }
        if (column_ >= (linkOpen_ ? kWrapColumnInLink : kWrapColumn)) {
            EndLine();
            if (line_ == HelpPage::kLines) break;
        }
        if (c != '<') {
            Append(static_cast<char>(c));
        } else if (!ReadTag()) {
            break;
        }
    }
    return false;
}

// Each test looks at the character in hand; a test that reads on leaves the last character
// it read in hand for the tests after it, and whatever is in hand at the end is dropped.
bool PageBuilder::ReadTag() {
    int c = reader_.Get();
    if (Is(c, 'p')) {
        c = reader_.Get();
        if (c == '>') {
            // The line the page's end interrupts is not shown.
            CloseLink();
            page_.lines[line_][column_] = '\0';
            return false;
        }
    }
    if (Is(c, 'c')) {
        c = reader_.Get();
        if (c == '>') page_.alignment[line_] = 0;
    }
    if (Is(c, 'b')) {
        c = reader_.Get();
        if (c == '>') page_.font[line_] = static_cast<int16_t>(toolkit::BoldFontSlot());
    }
    if (c == '#') {
        for (int i = 0; i < kAnchorBytes; ++i) c = reader_.Get();
    }
    if (Is(c, 'a')) {
        c = reader_.Get();
        if (c == '#') ReadLink();
    }
    return true;
}

// "NNN>": three digits taken by their distance from '0', then one character unchecked.
void PageBuilder::ReadLink() {
    int target = 0;
    for (int i = 0; i < 3; ++i) target = target * 10 + (reader_.Get() - '0');
    reader_.Get();
    page_.links[line_].target = static_cast<uint16_t>(target);
    if (column_ < kLinkOpenLimit) {
        Append(kSpanMarker[0]);
        Append(kSpanMarker[1]);
        linkOpen_ = true;
    }
}

// Passes n separators; the character after '<' is consumed by the test.
void SkipPages(HelpFileReader& reader, int n) {
    for (int passed = 0; passed < n;) {
        reader.SkipTo('<');
        int c = reader.Get();
        if (c == kEnd) return;
        if (c != '<') continue;
        c = reader.Get();
        if (!Is(c, 'p')) continue;
        if (reader.Get() == '>') ++passed;
    }
}

void ClearPage(HelpPage& page) {
    page.alignment.fill(-1);
    page.font.fill(static_cast<int16_t>(toolkit::RegularFontSlot()));
    page.links.fill(HelpPage::Link{});
    page.lineCount = 0;
}

// The longest proper border of every prefix of text.
std::unique_ptr<int[]> PrefixTable(const char* text, int length) {
    std::unique_ptr<int[]> table(new (std::nothrow) int[length]);
    if (table == nullptr) return table;
    table[0] = 0;
    for (int i = 1, border = 0; i < length; ++i) {
        while (border > 0 && text[i] != text[border]) border = table[border - 1];
        if (text[i] == text[border]) ++border;
        table[i] = border;
    }
    return table;
}

// Reads the file as findInFile does, counting characters and page separators.
class CountingReader {
public:
    explicit CountingReader(HelpFileReader& reader) : reader_(reader) {}

    int Get() {
        const int c = reader_.Get();
        if (c != kEnd) ++read;
        return c;
    }
    // Passes the characters before the next stop, which must include CR: a CR LF pair is one
    // character.
    void SkipTo(const HelpFileReader::Stops& stops) { read += reader_.SkipTo(stops); }
    // The character after a '<' just read, or after '<p' the one after that, counting a page
    // at '<p>'.
    int AfterTag() {
        int c = Get();
        if (Is(c, 'p')) {
            c = Get();
            if (c == '>') ++pages;
        }
        return c;
    }

    uint32_t read = 0;
    uint32_t pages = 0;

private:
    HelpFileReader& reader_;
};

}  // namespace

int loadPage(HelpPage& page, const std::string& path, int n) {
    ClearPage(page);
    HelpFileReader reader;
    if (!reader.Open(path)) {
        page.atEnd = true;
        return 1;
    }
    SkipPages(reader, n);
    PageBuilder builder(page, reader);
    page.atEnd = builder.Build();
    page.lineCount = static_cast<int16_t>(builder.LinesDone());
    return page.atEnd ? 1 : 0;
}

int findInFile(const std::string& path, uint32_t& position, uint32_t& page, const char* text,
               int caseSensitive) {
    const int length = text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
    if (length == 0) return 1;
    std::unique_ptr<char[]> pattern(new (std::nothrow) char[length]);
    if (pattern == nullptr) return 1;
    for (int i = 0; i < length; ++i) {
        pattern[i] = static_cast<char>(caseSensitive ? text[i] : ascii::ToUpper(text[i]));
    }
    const std::unique_ptr<int[]> table = PrefixTable(pattern.get(), length);
    HelpFileReader file;
    if (table == nullptr || !file.Open(path)) return 1;

    // Between matches only a character that can start one, or a tag, needs a look; the rest
    // is passed in bulk.
    const auto first = static_cast<uint8_t>(pattern[0]);
    const bool letter = !caseSensitive && first >= 'A' && first <= 'Z';
    const HelpFileReader::Stops stops{
        first, letter ? static_cast<uint8_t>(first - 'A' + 'a') : first, '<'};
    CountingReader reader(file);
    while (reader.read < position) {
        const int c = reader.Get();
        if (c == kEnd) return 1;
        if (c == '<') reader.AfterTag();
    }
    for (int matched = 0;;) {
        if (matched == 0) reader.SkipTo(stops);
        int c = reader.Get();
        if (c == kEnd) return 1;
        if (!caseSensitive) c = ascii::ToUpper(c);
        // '<' itself is never compared: the character after it stands in its place.
        if (c == '<') c = reader.AfterTag();
        if (c == kEnd) return 1;
        const char ch = static_cast<char>(c);
        while (matched > 0 && pattern[matched] != ch) matched = table[matched - 1];
        if (pattern[matched] == ch) ++matched;
        if (matched == length) {
            position = reader.read;
            page = reader.pages;
            return 0;
        }
    }
}

}  // namespace help
