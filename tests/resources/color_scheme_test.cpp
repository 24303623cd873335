/*
 * Follows colour values from memory to their stored bytes and back. A scheme holds one 16-bit
 * value per role and writes them in storage order; a settings entry puts the video mode byte
 * behind them. Further tests cover how mode bytes are looked up and classified, the program-wide
 * live scheme, and the packing of red, green and blue into one 16-bit value. Only the live scheme
 * outlasts a test, and its test ends with it reset.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "resources/settings_entry.h"

namespace {

using resources::ColorRole;
using resources::ColorScheme;
using resources::SettingsEntry;

TEST(ColorScheme, StartsBuiltInAndLoadsTheDefaults) {
    ColorScheme scheme;
    for (const resources::ColorRoleInfo& info : resources::kColorRoles) {
        EXPECT_EQ(scheme[info.role], info.builtIn) << info.label;
    }
    // Only Desktop has a default that differs from its built-in value, so without this change a
    // load that set Desktop alone would pass.
    scheme[ColorRole::MenuText] = 1234;
    scheme.LoadDefaults();
    for (const resources::ColorRoleInfo& info : resources::kColorRoles) {
        EXPECT_EQ(scheme[info.role], info.defaultValue) << info.label;
    }
    EXPECT_EQ(scheme[ColorRole::Desktop], 150);
}

TEST(ColorScheme, BytesAreLittleEndianInStorageOrderAndRoundTrip) {
    ColorScheme scheme;
    // Gives each slot its own value with two different bytes, so swapped slots or swapped bytes
    // show. Slot 8 gets 0x0808 + 0x8000 = 0x8808, and slot 30 gets 0x9E1E, which still fits 16
    // bits.
    for (int i = 0; i < 31; ++i) scheme.Values()[i] = static_cast<uint16_t>(0x0101 * i + 0x8000);
    scheme[ColorRole::Desktop] = 0xABCD;
    scheme[ColorRole::ScrollBarBackground] = 0x00FF;

    std::array<uint8_t, ColorScheme::kBytes> bytes{};
    scheme.WriteBytes(bytes);
    EXPECT_EQ(bytes[0], 0xCD);
    EXPECT_EQ(bytes[1], 0xAB);
    EXPECT_EQ(bytes[2 * 8], 0x08);  // Menu Text, 0x8808
    EXPECT_EQ(bytes[2 * 8 + 1], 0x88);
    // Scroll Bar Background is slot 30, the last one, so its low byte is at 2 * 30 = 60.
    EXPECT_EQ(bytes[60], 0xFF);
    EXPECT_EQ(bytes[61], 0x00);

    ColorScheme back;
    back.ReadBytes(bytes);
    EXPECT_EQ(back, scheme);
}

TEST(SettingsEntry, SixtyThreeBytesWithTheModeLastAndValuesKeptAsStored) {
    SettingsEntry entry;
    entry.mode = 18;
    // Beyond what mode 18 or a 256-colour mode can show; kept all the same.
    entry.scheme[ColorRole::Desktop] = 16;
    entry.scheme[ColorRole::Menu] = 255;
    entry.scheme[ColorRole::MenuText] = 256;
    entry.scheme[ColorRole::DialogText] = 0xFFFF;

    const std::array<uint8_t, SettingsEntry::kBytes> bytes = entry.ToBytes();
    // The 31 two-byte values take bytes 0 to 61, which leaves 62 for the mode.
    EXPECT_EQ(bytes[62], 18);
    EXPECT_EQ(bytes[0], 16);
    // 256 is 0x0100, stored as 00 01; a value cut to one byte would come back as 0.
    EXPECT_EQ(bytes[2 * 8], 0x00);
    EXPECT_EQ(bytes[2 * 8 + 1], 0x01);

    const SettingsEntry back = SettingsEntry::FromBytes(bytes);
    EXPECT_EQ(back, entry);
    EXPECT_EQ(back.scheme[ColorRole::MenuText], 256);
    EXPECT_EQ(back.scheme[ColorRole::DialogText], 0xFFFF);

    std::array<uint8_t, SettingsEntry::kBytes> other = bytes;
    other[62] = 36;
    EXPECT_EQ(SettingsEntry::FromBytes(other).mode, 36);
}

TEST(SettingsEntry, VideoModesAndTheirFamilies) {
    struct Case {
        uint8_t mode;
        const char* label;
        int colours;
        bool sixteen;
        bool direct;
    };
    const Case cases[] = {
        {18, "640x480x16", 16, true, false},      {25, "640x480x256", 256, false, false},
        {26, "800x600x256", 256, false, false},   {27, "1024x768x256", 256, false, false},
        {34, "640x480x64K", 65536, false, true},  {35, "800x600x64K", 65536, false, true},
        {36, "1024x768x64K", 65536, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<resources::VideoModeEntry> found =
            resources::FindVideoModeEntry(c.mode);
        // Ends the test before an empty optional would be dereferenced below.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->label, c.label);
        EXPECT_EQ(found->colours, c.colours);
        EXPECT_EQ(resources::IsSixteenColourMode(c.mode), c.sixteen);
        EXPECT_EQ(resources::IsDirectColourMode(c.mode), c.direct);
    }
    for (uint8_t none : {0, 3, 17, 19, 28, 33, 37, 255}) {
        EXPECT_FALSE(resources::FindVideoModeEntry(none).has_value()) << int(none);
    }
    // Bytes below 18 are the 16-colour mode and run as 18; the others run as they are.
    for (uint8_t below : {0, 3, 17}) {
        EXPECT_TRUE(resources::IsSixteenColourMode(below)) << int(below);
        EXPECT_EQ(resources::ModeToRun(below), 18) << int(below);
    }
    // 19 and 37 have no entry in the mode list, yet they pass through unchanged: ModeToRun does
    // not depend on a mode being listed.
    for (uint8_t other : {19, 24, 37, 255}) {
        EXPECT_FALSE(resources::IsSixteenColourMode(other)) << int(other);
        EXPECT_EQ(resources::ModeToRun(other), other) << int(other);
    }
}

TEST(LiveScheme, ResetPutsBackTheBuiltInValues) {
    // Desktop's built-in value is 8, so 3 makes a reset that does nothing visible.
    resources::TheLiveScheme()[ColorRole::Desktop] = 3;
    resources::ResetLiveScheme();
    EXPECT_EQ(resources::TheLiveScheme(), ColorScheme());
}

TEST(DirectColour, EdgeCasesAndAnExactRoundTripOfEveryValue) {
    EXPECT_EQ(kit::MakeDirectColour(255, 255, 255), 0xFFFF);
    uint8_t r = 0, g = 0, b = 0;
    kit::SplitDirectColour(0xFFFF, r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
    // Red sits in the top five bits, where one step is worth 8, so 7 must be cut to 0 and not
    // rounded up to 1. The full green and blue fields then leave 0x07FF.
    EXPECT_EQ(kit::MakeDirectColour(7, 255, 255) >> 11, 0);  // red field 0
    EXPECT_EQ(kit::MakeDirectColour(7, 255, 255), 0x07FF);

    // The colour dialog splits a stored value and packs it again; no value may drift.
    for (unsigned value = 0; value <= 0xFFFF; ++value) {
        kit::SplitDirectColour(static_cast<uint16_t>(value), r, g, b);
        ASSERT_EQ(kit::MakeDirectColour(r, g, b), value);
    }
}

}  // namespace
