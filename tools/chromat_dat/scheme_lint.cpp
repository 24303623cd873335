/*
 * Rates the contrast of each text and background pair of a scheme and prints a table, a note on
 * the roles the 16-colour mode replaces, and a count. LintCommand keeps two schemes: the stored
 * one, and a copy with the replacements applied when the mode has 16 colours. Ratings and table
 * rows use the copy, so a printed colour is the one that was rated; the note needs the stored
 * values. The helpers above it only build text.
 */
#include "scheme_lint.h"

#include <cstdio>
#include <optional>
#include <ostream>

#include "dat_commands.h"
#include "resources/contrast.h"
#include "resources/settings_entry.h"
#include "settings_source.h"

namespace chromat_dat {

namespace {

using platform::Rgb;
using resources::ColorRole;
using resources::ShownColour;

// The result is cut at 63 characters. The values go straight to snprintf, so each must match its
// conversion; a std::string cannot be passed for %s.
std::string Format(const char* format, auto... values) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

std::string ModeName(unsigned mode) {
    const std::optional<resources::VideoModeEntry> entry =
        resources::FindVideoModeEntry(static_cast<uint8_t>(mode));
    // A known mode gives its label. Any other byte is still linted, so the text names the colour
    // family its values are read in.
    if (entry) return std::string(entry->label);
    return "mode byte " + std::to_string(mode) + " (no video mode; read as " +
           (resources::IsSixteenColourMode(mode)  ? "16 colours)"
            : resources::IsDirectColourMode(mode) ? "64K colours)"
                                                  : "256 colours)");
}

// The value as the text formats give it, and the colour it shows.
std::string ValueAndColour(uint16_t value, unsigned mode) {
    // A stored 7 is given as "7" before its #RRGGBB in a palette mode and as "0x0007" in a
    // direct-colour mode.
    const Rgb rgb = ShownColour(value, mode);
    const std::string stored =
        resources::IsDirectColourMode(mode) ? Format("0x%04X", value) : std::to_string(value);
    return stored + Format(" #%02X%02X%02X", rgb.r, rgb.g, rgb.b);
}

std::string Describe(ColorRole role, uint16_t value, unsigned mode) {
    return "\"" + std::string(resources::RoleInfo(role).label) + "\" " +
           ValueAndColour(value, mode);
}

// The roles the 16-colour mode replaces: as read here in that mode, else as a note.
std::string ReplacementsText(const resources::ColorScheme& stored, unsigned mode) {
    const auto& replacements = resources::kSixteenColourReplacements;
    if (!resources::IsSixteenColourMode(mode)) {
        std::string note = "640x480x16 would replace";
        for (size_t i = 0; i < replacements.size(); ++i) {
            // Three roles would be joined as "A (1), B (2) and C (3)": a space before the first,
            // commas between, "and" before the last.
            note += i == 0 ? " " : i + 1 < replacements.size() ? ", " : " and ";
            note += "\"" + std::string(resources::RoleInfo(replacements[i].role).label) + "\" (" +
                    std::to_string(replacements[i].value) + ")";
        }
        return note + "; this mode shows them as stored.\n";
    }
    std::string text = ModeName(mode) + " replaces these roles, whatever is stored:\n";
    for (const resources::RoleReplacement& replaced : replacements) {
        text += "  \"" + std::string(resources::RoleInfo(replaced.role).label) + "\": stored " +
                std::to_string(stored[replaced.role]) + ", shown as " +
                ValueAndColour(replaced.value, mode) + "\n";
    }
    return text;
}

}  // namespace

int LintCommand(const std::string& file, std::ostream& out, std::ostream& err) {
    const std::optional<resources::SettingsEntry> entry = ReadSettingsSource(file, err);
    if (!entry) return kFailure;
    // The scheme as the toolkit draws with it: the 16-colour mode replaces some roles.
    resources::ColorScheme shown = entry->scheme;
    const unsigned mode = entry->mode;
    if (resources::IsSixteenColourMode(mode)) resources::ApplySixteenColourReplacements(shown);

    out << "Contrast of the scheme of " << file << " in " << ModeName(mode) << "\n"
        << "(WCAG ratios of text and background as shown: a warning below 3:1, a failure below "
           "1.5:1)\n\n";
    int warnings = 0, failures = 0;
    for (const resources::TextPair& pair : resources::kTextPairs) {
        const resources::PairContrast rating = resources::RatePair(shown, pair, mode);
        // A failing pair is not counted as a warning too, so the two counts never overlap. A ratio
        // of exactly kWarnBelow is ok.
        const bool warns = !rating.fails && rating.ratio < resources::kWarnBelow;
        failures += rating.fails ? 1 : 0;
        warnings += warns ? 1 : 0;
        // The three tags are all four characters wide, which keeps the columns aligned.
        out << (rating.fails ? "FAIL"
                : warns      ? "warn"
                             : "ok  ")
            << Format(" %5.2f:1  ", rating.ratio) << Format("%-23s", pair.what)
            << Describe(pair.text, shown[pair.text], mode) << " on "
            << Describe(pair.background, shown[pair.background], mode)
            << (rating.identical ? ", identical colours" : "") << "\n";
    }
    // This takes the stored scheme, since in the copy the replaced values are already overwritten
    // and "stored" would show the replacement.
    out << "\n" << ReplacementsText(entry->scheme, mode);
    out << "\n"
        << resources::kTextPairs.size()
        << " pairs: " << resources::kTextPairs.size() - warnings - failures << " ok, " << warnings
        << (warnings == 1 ? " warning, " : " warnings, ") << failures
        << (failures == 1 ? " failure\n" : " failures\n");
    // Warnings alone still give success. An unreadable source returns kFailure as well, so only
    // the output tells the two apart.
    return failures > 0 ? kFailure : kSuccess;
}

}  // namespace chromat_dat
