// bdf-to-font small|large INPUT.bdf OUTPUT
//
// Turns a BDF bitmap font into a font image as the data library stores it: the small layout
// holds the characters 32 to 127, the large layout every code 0 to 255 that the font has as an
// ISO 8859-1 graphic character (32-126, 160-255); a code the font lacks gets width and height
// 0, so that the registry measures it as '?'.
//
// Every glyph is bottom-aligned: its rows reach from the font's lowest descender up, so that
// the registry's baseline rows (the empty rows under 'A') equal the descent and text drawn at
// a cursor row sits with its baseline on it. All glyphs of the printable ASCII set get the same
// height, so a line of text is centred the same way whatever its letters; only taller
// glyphs (accented capitals) are higher. Rows are written top row first, the order that
// registration turns round.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "resources/font_image.h"

namespace {

using resources::FontImage;

struct InputError {
    std::string message;
};

// One character of the BDF file, as its bounding box and rows of bits.
struct BdfGlyph {
    int advance = 0;
    int boxWidth = 0, boxHeight = 0, xOffset = 0, yOffset = 0;
    std::vector<std::vector<uint8_t>> rows;  // top row first, BDF padding included

    int Top() const { return yOffset + boxHeight; }
    bool Bit(int row, int column) const {
        const std::vector<uint8_t>& bytes = rows[static_cast<size_t>(row)];
        return ((bytes[static_cast<size_t>(column / 8)] >> (7 - column % 8)) & 1) != 0;
    }
};

class BdfReader {
public:
    BdfReader(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {}

    std::map<int, BdfGlyph> Read() {
        std::string keyword;
        if (!NextLine(keyword) || keyword != "STARTFONT") Fail("not a BDF font (no STARTFONT)");
        std::map<int, BdfGlyph> glyphs;
        while (NextLine(keyword)) {
            if (keyword == "ENDFONT") return glyphs;
            if (keyword != "STARTCHAR") continue;
            int code = -1;
            BdfGlyph glyph = ReadChar(code);
            if (code >= 0 && code <= 255) glyphs[code] = std::move(glyph);
        }
        Fail("the file ends without ENDFONT");
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw InputError{name_ + ":" + std::to_string(lineNumber_) + ": " + what};
    }

    bool NextLine(std::string& keyword) {
        while (std::getline(in_, line_)) {
            ++lineNumber_;
            fields_.clear();
            fields_.str(line_);
            keyword.clear();
            if (fields_ >> keyword) return true;
        }
        return false;
    }

    template <typename... Ints>
    void Numbers(const char* keyword, Ints&... values) {
        if (!((fields_ >> values) && ...)) Fail(std::string("malformed ") + keyword + " line");
    }

    BdfGlyph ReadChar(int& code) {
        BdfGlyph glyph;
        bool hasEncoding = false, hasWidth = false, hasBox = false;
        std::string keyword;
        while (NextLine(keyword)) {
            if (keyword == "ENCODING") {
                Numbers("ENCODING", code);
                hasEncoding = true;
            } else if (keyword == "DWIDTH") {
                Numbers("DWIDTH", glyph.advance);
                hasWidth = true;
            } else if (keyword == "BBX") {
                Numbers("BBX", glyph.boxWidth, glyph.boxHeight, glyph.xOffset, glyph.yOffset);
                if (glyph.boxWidth < 0 || glyph.boxHeight < 0) Fail("negative BBX size");
                hasBox = true;
            } else if (keyword == "BITMAP") {
                if (!hasEncoding || !hasWidth || !hasBox) {
                    Fail("BITMAP before the character's ENCODING, DWIDTH and BBX");
                }
                ReadBitmap(glyph);
                if (!NextLine(keyword) || keyword != "ENDCHAR") Fail("expected ENDCHAR");
                return glyph;
            } else if (keyword == "ENDCHAR" || keyword == "STARTCHAR" || keyword == "ENDFONT") {
                Fail("character without BITMAP");
            }
        }
        Fail("the file ends inside a character");
    }

    void ReadBitmap(BdfGlyph& glyph) {
        const size_t bytes = static_cast<size_t>(FontImage::BytesPerRow(glyph.boxWidth));
        for (int r = 0; r < glyph.boxHeight; ++r) {
            std::string hex;
            if (!NextLine(hex)) Fail("the file ends inside a BITMAP");
            if (hex.size() < 2 * bytes || hex.size() % 2 != 0) {
                Fail("bitmap row \"" + hex + "\" does not hold " + std::to_string(bytes) +
                     " bytes");
            }
            std::vector<uint8_t> row;
            for (size_t i = 0; i < hex.size(); i += 2) {
                size_t used = 0;
                int value = -1;
                try {
                    value = std::stoi(hex.substr(i, 2), &used, 16);
                } catch (const std::exception&) {
                }
                if (used != 2) Fail("bitmap row \"" + hex + "\" is not hexadecimal");
                row.push_back(static_cast<uint8_t>(value));
            }
            glyph.rows.push_back(std::move(row));
        }
    }

    std::istream& in_;
    std::string name_;
    std::string line_;
    std::istringstream fields_;
    int lineNumber_ = 0;
};

bool IsGraphic(int code) {
    return (code >= 32 && code <= 126) || (code >= 160 && code <= 255);
}

// A glyph cell of the image: its width, height and rows top row first.
struct Cell {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

// How the font's glyphs are fitted into cells.
struct Metrics {
    int descent = 0;     // rows below the baseline
    int lineHeight = 0;  // the height of every glyph of printable ASCII
};

Metrics Measure(const std::map<int, BdfGlyph>& glyphs) {
    Metrics m;
    int ascent = 0;
    for (const auto& [code, glyph] : glyphs) {
        if (!IsGraphic(code)) continue;
        if (glyph.boxHeight > 0) m.descent = std::max(m.descent, -glyph.yOffset);
        if (code <= 126) ascent = std::max(ascent, glyph.Top());
    }
    m.lineHeight = m.descent + ascent;
    return m;
}

// Ink left of the origin moves right into the cell; ink past the cell's bytes is cut off.
Cell MakeCell(int code, const BdfGlyph& glyph, const Metrics& m, bool large) {
    Cell cell;
    const std::string name = "character " + std::to_string(code);
    if (glyph.advance < 0 || glyph.advance > 255) {
        throw InputError{name + ": its advance " + std::to_string(glyph.advance) +
                         " is outside 0 to 255"};
    }
    // Width 1 marks a missing glyph in the large layout.
    cell.width = large && glyph.advance == 1 ? 2 : glyph.advance;
    cell.height = std::max(m.lineHeight, m.descent + glyph.Top());
    if (cell.height > 255) throw InputError{name + ": taller than 255 rows"};
    const int rowBytes = FontImage::BytesPerRow(cell.width);
    cell.bytes.assign(static_cast<size_t>(rowBytes) * static_cast<size_t>(cell.height), 0);
    const int shift = std::max(glyph.xOffset, 0);
    for (int i = 0; i < glyph.boxHeight; ++i) {
        const int row = cell.height - m.descent - glyph.Top() + i;
        for (int px = 0; px < glyph.boxWidth; ++px) {
            const int column = px + shift;
            if (column >= rowBytes * 8 || !glyph.Bit(i, px)) continue;
            cell.bytes[static_cast<size_t>(row * rowBytes + column / 8)] |=
                static_cast<uint8_t>(0x80 >> (column % 8));
        }
    }
    return cell;
}

std::vector<Cell> MakeCells(const std::map<int, BdfGlyph>& glyphs, bool large) {
    for (int required : {'?', 'A'}) {
        if (!glyphs.contains(required)) {
            throw InputError{std::string("the font has no '") + static_cast<char>(required) +
                             "', which the registry needs"};
        }
    }
    const Metrics m = Measure(glyphs);
    std::vector<Cell> cells(256);
    for (const auto& [code, glyph] : glyphs) {
        if (IsGraphic(code)) cells[static_cast<size_t>(code)] = MakeCell(code, glyph, m, large);
    }
    return cells;
}

// A and B: the widest row in bytes and the tallest glyph.
std::array<int, 2> CellSize(const std::vector<Cell>& cells, int first, int last) {
    int a = 0, b = 0;
    for (int c = first; c <= last; ++c) {
        a = std::max(a, FontImage::BytesPerRow(cells[static_cast<size_t>(c)].width));
        b = std::max(b, cells[static_cast<size_t>(c)].height);
    }
    if (a > 127) throw InputError{"glyphs wider than 127 bytes"};
    return {a, b};
}

std::vector<uint8_t> SmallImage(const std::vector<Cell>& cells) {
    const int first = FontImage::kSmallFirstCode, count = FontImage::kSmallCodes;
    const auto [a, b] = CellSize(cells, first, first + count - 1);
    const size_t cellBytes = static_cast<size_t>(a * b);
    std::vector<uint8_t> image(FontImage::kSmallCells + count * cellBytes, 0);
    image[0] = static_cast<uint8_t>(a);
    image[1] = static_cast<uint8_t>(b);
    for (int i = 0; i < count; ++i) {
        const Cell& cell = cells[static_cast<size_t>(first + i)];
        image[FontImage::kSmallWidths + i] = static_cast<uint8_t>(cell.width);
        image[FontImage::kSmallHeights + i] = static_cast<uint8_t>(cell.height);
        std::copy(cell.bytes.begin(), cell.bytes.end(),
                  image.begin() + static_cast<long>(FontImage::kSmallCells + i * cellBytes));
    }
    return image;
}

void PutWord(std::vector<uint8_t>& out, size_t at, size_t value) {
    if (value > 0xFFFF) throw InputError{"a sub-table grows past 65535 bytes"};
    out[at] = static_cast<uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}

// Missing glyphs point at the first byte after the tables, which always exists.
std::vector<uint8_t> SubTable(const std::vector<Cell>& cells, int group) {
    std::vector<uint8_t> table(FontImage::kSubHeader, 0);
    for (int i = 0; i < FontImage::kGroupCodes; ++i) {
        const Cell& cell = cells[static_cast<size_t>(group * FontImage::kGroupCodes + i)];
        table[FontImage::kSubWidths + i] = static_cast<uint8_t>(cell.width);
        table[FontImage::kSubHeights + i] = static_cast<uint8_t>(cell.height);
        PutWord(table, FontImage::kSubOffsets + 2 * static_cast<size_t>(i),
                cell.bytes.empty() ? FontImage::kSubHeader : table.size());
        table.insert(table.end(), cell.bytes.begin(), cell.bytes.end());
    }
    if (table.size() == FontImage::kSubHeader) table.push_back(0);
    PutWord(table, FontImage::kSubLength, table.size());
    return table;
}

std::vector<uint8_t> LargeImage(const std::vector<Cell>& cells) {
    const auto [a, b] = CellSize(cells, 0, 255);
    std::vector<uint8_t> image{static_cast<uint8_t>(a | FontImage::kLargeFlag),
                               static_cast<uint8_t>(b)};
    for (int group = 0; group < FontImage::kGroups; ++group) {
        const std::vector<uint8_t> table = SubTable(cells, group);
        image.insert(image.end(), table.begin(), table.end());
    }
    return image;
}

int Usage(std::FILE* to, int status) {
    std::fputs(
        "usage: bdf-to-font small|large INPUT.bdf OUTPUT\n"
        "Converts a BDF bitmap font into a font image: small = characters 32 to 127 in one\n"
        "cell size, large = the ISO 8859-1 characters in four sub-tables.\n",
        to);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") return Usage(stdout, 0);
    if (argc != 4) return Usage(stderr, 1);
    const std::string layout = argv[1];
    if (layout != "small" && layout != "large") {
        std::fprintf(stderr, "bdf-to-font: unknown layout \"%s\" (small or large)\n", argv[1]);
        return 1;
    }
    try {
        std::ifstream in(argv[2]);
        if (!in) throw InputError{std::string(argv[2]) + ": cannot open the file"};
        const std::map<int, BdfGlyph> glyphs = BdfReader(in, argv[2]).Read();
        const std::vector<Cell> cells = MakeCells(glyphs, layout == "large");
        const std::vector<uint8_t> image =
            layout == "large" ? LargeImage(cells) : SmallImage(cells);
        std::string problem;
        if (!resources::ReadFontLayout(image, &problem)) {
            throw InputError{"the converted image is damaged: " + problem};
        }
        std::ofstream out(argv[3], std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.data()),
                  static_cast<std::streamsize>(image.size()));
        if (!out.flush()) throw InputError{std::string(argv[3]) + ": cannot write the file"};
    } catch (const InputError& e) {
        std::fprintf(stderr, "bdf-to-font: %s\n", e.message.c_str());
        return 1;
    }
    return 0;
}
