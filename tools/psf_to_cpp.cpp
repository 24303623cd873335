// psf-to-cpp INPUT.psf[.gz] OUTPUT.cpp
//
// Turns an 8 x 16 PSF1 console font into the C++ definition of the text screen's 256 glyphs
// in code page 437 order. The font's own glyph order is arbitrary; its unicode table says
// which glyph shows which character, and that is how each byte of the code page finds its
// glyph.

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

constexpr int kWidth = 8;
constexpr int kHeight = 16;

using Glyph = std::array<uint8_t, kHeight>;

struct FontError {
    std::string message;
};

// A PSF1 font: a 4-byte header, the glyph bitmaps, then (optionally) the unicode table.
struct PsfFont {
    std::vector<Glyph> glyphs;
    bool hasTable = false;
    std::map<char32_t, size_t> glyphOf;  // code point -> first glyph that lists it
};

constexpr uint8_t kMagic0 = 0x36;
constexpr uint8_t kMagic1 = 0x04;
constexpr uint8_t kMode512 = 0x01;
// Either flag means a unicode table follows the bitmaps; the second says it has sequences.
constexpr uint8_t kModeHasTable = 0x02;
constexpr uint8_t kModeHasSequences = 0x04;
constexpr uint16_t kTableSeparator = 0xFFFF;
constexpr uint16_t kSequenceStart = 0xFFFE;

// gzread reads uncompressed files as they are, so plain .psf files work too.
std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) throw FontError{"cannot open the file"};
    std::vector<uint8_t> data;
    std::array<uint8_t, 4096> chunk;
    int n = 0;
    while ((n = gzread(file, chunk.data(), chunk.size())) > 0) {
        data.insert(data.end(), chunk.begin(), chunk.begin() + n);
    }
    // A truncated gzip stream reads without error but leaves Z_BUF_ERROR behind.
    int status = Z_OK;
    gzerror(file, &status);
    gzclose(file);
    if (n < 0 || status != Z_OK) throw FontError{"cannot read the file (damaged compressed data)"};
    return data;
}

void ReadUnicodeTable(const std::vector<uint8_t>& data, size_t pos, PsfFont& font) {
    for (size_t glyph = 0; glyph < font.glyphs.size(); ++glyph) {
        // After a sequence start, the rest of the glyph's entry lists sequences, which a
        // single byte of the code page can never stand for.
        bool inSequences = false;
        for (;;) {
            if (pos + 2 > data.size()) throw FontError{"the unicode table is truncated"};
            const uint16_t value = static_cast<uint16_t>(data[pos] | data[pos + 1] << 8);
            pos += 2;
            if (value == kTableSeparator) break;
            if (value == kSequenceStart) inSequences = true;
            if (!inSequences) font.glyphOf.emplace(value, glyph);
        }
    }
}

PsfFont ParsePsf1(const std::vector<uint8_t>& data) {
    if (data.size() < 4 || data[0] != kMagic0 || data[1] != kMagic1) {
        throw FontError{"not a PSF1 font (bad magic number)"};
    }
    const uint8_t mode = data[2];
    const uint8_t charSize = data[3];
    if (charSize != kHeight) {
        throw FontError{"the glyphs are " + std::to_string(kWidth) + " x " +
                        std::to_string(charSize) + ", not " + std::to_string(kWidth) + " x " +
                        std::to_string(kHeight)};
    }
    PsfFont font;
    font.glyphs.resize((mode & kMode512) ? 512 : 256);
    size_t pos = 4;
    if (data.size() < pos + font.glyphs.size() * kHeight) {
        throw FontError{"the glyph bitmaps are truncated"};
    }
    for (Glyph& glyph : font.glyphs) {
        for (uint8_t& row : glyph) row = data[pos++];
    }
    font.hasTable = (mode & (kModeHasTable | kModeHasSequences)) != 0;
    if (font.hasTable) ReadUnicodeTable(data, pos, font);
    return font;
}

// A font without a unicode table is in the VGA's own order, which is code page 437.
const Glyph* GlyphFor(const PsfFont& font, char32_t code, uint8_t byte) {
    if (!font.hasTable) return &font.glyphs[byte];
    const auto it = font.glyphOf.find(code);
    return it == font.glyphOf.end() ? nullptr : &font.glyphs[it->second];
}

std::array<Glyph, 256> Cp437Glyphs(const PsfFont& font) {
    const Glyph* question = GlyphFor(font, U'?', '?');
    if (question == nullptr) throw FontError{"the font has no glyph for '?'"};
    std::array<Glyph, 256> out{};
    for (int b = 0; b < 256; ++b) {
        const uint8_t byte = static_cast<uint8_t>(b);
        // NUL and the space are blank on a VGA whatever the font draws for them.
        if (byte == 0x00 || byte == 0x20) continue;
        const Glyph* glyph = GlyphFor(font, platform::Cp437ToUnicode(byte), byte);
        out[b] = glyph != nullptr ? *glyph : *question;
    }
    return out;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CppSource(const std::array<Glyph, 256>& glyphs, const std::string& fontName) {
    std::ostringstream out;
    out << "// Generated by psf-to-cpp from " << fontName << "; do not edit.\n"
        << "#include \"platform/text_font_data.h\"\n\n"
        << "namespace platform {\n\n"
        << "const std::array<std::array<uint8_t, kTextGlyphHeight>, 256> kTextFontGlyphs = {{\n";
    char buffer[16];
    for (int b = 0; b < 256; ++b) {
        out << "    {{";
        for (int row = 0; row < kHeight; ++row) {
            std::snprintf(buffer, sizeof buffer, "0x%02X", glyphs[b][row]);
            out << (row == 0 ? "" : ", ") << buffer;
        }
        std::snprintf(buffer, sizeof buffer, "0x%02X U+%04X", b,
                      static_cast<unsigned>(platform::Cp437ToUnicode(static_cast<uint8_t>(b))));
        out << "}},  // " << buffer << "\n";
    }
    out << "}};\n\n}  // namespace platform\n";
    return out.str();
}

// A failed write leaves no half-written source behind for the build to compile.
bool WriteWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (out) return true;
    std::remove(path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: psf-to-cpp INPUT.psf.gz OUTPUT.cpp\n");
        return 2;
    }
    const std::string input = argv[1];
    std::array<Glyph, 256> glyphs;
    try {
        glyphs = Cp437Glyphs(ParsePsf1(ReadWholeFile(input)));
    } catch (const FontError& error) {
        std::fprintf(stderr, "psf-to-cpp: %s: %s\n", input.c_str(), error.message.c_str());
        return 1;
    }
    if (!WriteWholeFile(argv[2], CppSource(glyphs, BaseName(input)))) {
        std::fprintf(stderr, "psf-to-cpp: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
