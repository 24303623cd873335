/*
 * Checks how a colour scheme is carried between palette modes, which store palette indices, and
 * direct-colour modes, which store 5-6-5 values. Single values go through PaletteIndexTo565 and
 * NearestPaletteIndex, whole schemes through SchemeForMode, and the default VGA palette serves as
 * the reference. Mode 18 has 16 colours, 25 to 27 have 256, and 34 to 36 are direct colour.
 */
#include "resources/scheme_conversion.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/palette.h"
#include "resources/color_role.h"
#include "resources/settings_entry.h"

namespace {

using resources::ColorRole;
using resources::ColorScheme;
using resources::kSixteenColourReplacements;
using resources::NearestPaletteIndex;
using resources::PaletteIndexTo565;
using resources::RoleReplacement;
using resources::SchemeForMode;

TEST(SchemeConversion, A565ColourGoesToTheNearestEntryOfThePalette) {
    struct Case {
        uint16_t value;
        unsigned mode;
        uint16_t index;
        const char* what;
    };
    // The mode limits the search: pure red finds entry 40 among 256 colours, but in mode 18 only
    // the first 16 count and it ends at 4. Where entries are equally near, the first wins, as for
    // black.
    for (const Case c : {
             Case{0x0000, 25, 0, "black: the first of the equal blacks"},
             Case{0xFFFF, 25, 15, "white"},
             Case{0xF800, 25, 40, "pure red, not the EGA's light red"},
             Case{0x001F, 25, 32, "pure blue"},
             Case{0x07E0, 25, 48, "pure green"},
             Case{0x8410, 25, 25, "a middle grey lands on the grey ramp"},
             Case{0x0010, 25, 104, "a dark blue stays blue"},
             Case{0xAAA0, 25, 6, "brown"},
             Case{0xF800, 18, 4, "in 16 colours pure red is the dark red"},
             Case{0x6B4D, 18, 8, "and a dark grey the dark grey"},
         }) {
        EXPECT_EQ(NearestPaletteIndex(c.value, c.mode), c.index) << c.what;
    }
}

TEST(SchemeConversion, EveryPaletteEntryComesBackWithinTheDirectColoursPrecision) {
    for (unsigned index = 0; index < 256; ++index) {
        // The colours are compared and not the indices, because the palette holds equal entries,
        // such as several blacks, and a later one comes back as the first.
        const uint16_t back = NearestPaletteIndex(PaletteIndexTo565(index, 25), 25);
        const platform::Rgb was = platform::VgaDefaultColour(index);
        const platform::Rgb now = platform::VgaDefaultColour(back);
        // Red and blue keep 5 bits, a step of 8 in 256, and green keeps 6, a step of 4; that is
        // the loss allowed.
        EXPECT_LE(std::abs(was.r - now.r), 8) << index << " came back as " << back;
        EXPECT_LE(std::abs(was.g - now.g), 4) << index << " came back as " << back;
        EXPECT_LE(std::abs(was.b - now.b), 8) << index << " came back as " << back;
    }
}

TEST(SchemeConversion, OnlyAChangeOfFamilyConvertsTheScheme) {
    ColorScheme scheme;
    // The values run from 5 to 1115 and need more than one byte from i = 7 (264) on, so an
    // unconverted scheme has to keep the high bytes too.
    for (int i = 0; i < 31; ++i) scheme.Values()[i] = static_cast<uint16_t>(i * 37 + 5);
    for (const auto& [from, to] : {std::pair{25u, 27u},
                                   {27u, 25u},
                                   {34u, 36u},
                                   {36u, 34u},
                                   {18u, 25u},
                                   {25u, 18u},
                                   {25u, 25u}}) {
        EXPECT_EQ(SchemeForMode(scheme, from, to), scheme) << from << " to " << to;
    }
    const ColorScheme direct = SchemeForMode(scheme, 25, 34);
    // Other modes than in the step before, 35 and 26, since the family decides and not the exact
    // mode.
    const ColorScheme back = SchemeForMode(direct, 35, 26);
    for (int i = 0; i < 31; ++i) {
        const uint16_t value = scheme.Values()[i];
        EXPECT_EQ(direct.Values()[i], platform::VgaDefaultTo565(value)) << i;
        EXPECT_EQ(back.Values()[i], NearestPaletteIndex(direct.Values()[i], 26)) << i;
    }
}

TEST(SchemeConversion, AnIndexIsReadAsTheModeShowsIt) {
    // The 256-colour modes show only the low byte, 640x480x16 only the low four bits.
    EXPECT_EQ(PaletteIndexTo565(0x0101, 25), platform::VgaDefaultTo565(1));
    // 150 is 0x96, whose low four bits are 6.
    EXPECT_EQ(PaletteIndexTo565(150, 18), platform::VgaDefaultTo565(150 % 16));
    EXPECT_EQ(PaletteIndexTo565(150, 25), platform::VgaDefaultTo565(150));
}

TEST(SchemeConversion, FromSixteenColoursTheRolesItReplacesKeepTheColoursItShowed) {
    // The built-in scheme stores 256-colour greys in these roles; 640x480x16 shows 15, 14, 8.
    const ColorScheme scheme;
    const ColorScheme direct = SchemeForMode(scheme, 18, 34);
    for (const RoleReplacement& replaced : kSixteenColourReplacements) {
        EXPECT_EQ(direct[replaced.role], platform::VgaDefaultTo565(replaced.value))
            << int(replaced.role);
    }
    EXPECT_EQ(direct[ColorRole::Desktop], PaletteIndexTo565(scheme[ColorRole::Desktop], 18));
}

}  // namespace
