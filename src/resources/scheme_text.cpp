/*
 * Turns a settings entry into editable text and reads such text back. Formatting lets the entry's
 * mode decide how each value is written. Reading goes in two passes: the first files each line
 * under its role or the mode and refuses unknown or repeated keys; the second, once nothing is
 * missing, decodes the mode and then the values, whose form depends on it. The first failing step
 * ends the reading, with the reason in the caller's error string and nullopt as the result.
 */
#include "resources/scheme_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <vector>

#include "platform/ascii.h"
#include "platform/palette.h"

namespace resources {

namespace {

constexpr std::string_view kModeKey = "Video mode";
// The longest label and its colon, and one blank.
constexpr int kValueColumn = 43;

std::string Hex(unsigned value, int digits) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

std::string Line(std::string_view key, const std::string& value) {
    std::string line(key);
    line += ':';
    // The max keeps at least one blank after the colon even for a key too long for the column, so
    // resize never cuts. "Video mode:" has 11 characters and gets 32 blanks.
    line.resize(std::max<size_t>(line.size() + 1, kValueColumn), ' ');
    return line + value + "\n";
}

std::string ValueText(uint16_t value, uint8_t mode) {
    if (!IsDirectColourMode(mode)) return std::to_string(value);
    // Both forms come from the one value. ParseDirectValue packs the colour again and compares, so
    // the text reads back only if Pack565 undoes Expand565.
    const platform::Rgb rgb = platform::Expand565(value);
    return "#" + Hex((rgb.r << 16) | (rgb.g << 8) | rgb.b, 6) + " 0x" + Hex(value, 4);
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The whole text as a number of the base, at most max; digits only, no sign.
std::optional<unsigned> Number(std::string_view text, int base, unsigned max) {
    // isxdigit is undefined for a negative char, hence the cast. It lets A to F pass for base 10
    // too; from_chars then finds no digit and reports an error.
    if (text.empty() || !std::isxdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character that is no digit, so "12x" is caught by end; a
    // number too large for unsigned comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || value > max) {
        return std::nullopt;
    }
    return value;
}

// The value is a view into the text given to ParseSchemeText and must not outlive it.
struct KeyedLine {
    int number;
    std::string_view value;
};

std::string At(int line) {
    return "line " + std::to_string(line) + ": ";
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A line as found, cut short: a message must stay readable when the text is no scheme at all.
std::string Found(std::string_view text) {
    constexpr size_t kShown = 60;
    return text.size() > kShown ? Quoted(text.substr(0, kShown)) + "..." : Quoted(text);
}

std::string ModeNames() {
    std::string names;
    for (const VideoModeEntry& mode : kVideoModes) {
        names += (names.empty() ? "" : ", ") + std::string(mode.label);
    }
    return names;
}

std::optional<uint8_t> ParseMode(const KeyedLine& line, std::string& error) {
    for (const VideoModeEntry& mode : kVideoModes) {
        if (ascii::EqualIgnoringCase(line.value, mode.label)) return mode.mode;
    }
    // A mode byte that is no video mode is written as its number; one below 18 is stored as
    // the 18 it is read as.
    if (const std::optional<unsigned> number = Number(line.value, 10, 255)) {
        // So 12 becomes 18, while 200 stays 200.
        return ModeToRun(static_cast<uint8_t>(*number));
    }
    error = At(line.number) + "unknown video mode " + Quoted(line.value) + "; the modes are " +
            ModeNames() + " (or a mode byte 0 to 255)";
    return std::nullopt;
}

// "#RRGGBB", "0xVVVV" or both, in either order; nullopt with why in error.
std::optional<uint16_t> ParseDirectValue(std::string_view text, std::string& error) {
    // Set before the loop eats the text, so that every plain nullopt below already has its reason.
    // It is set on success as well, which is why ParseValue hands in a string of its own.
    error = "needs a colour #RRGGBB, a 5-6-5 value 0x0000 to 0xFFFF, or both, not " + Quoted(text);
    std::optional<uint16_t> fromRgb, fromValue;
    std::string_view rgbWord;
    while (!(text = Trim(text)).empty()) {
        const size_t end = text.find_first_of(" \t");
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end);
        // Once a colour is taken, a second one fails this test and ends in the last branch, as a
        // second 0x value does.
        if (word.size() == 7 && word[0] == '#' && !fromRgb) {
            const std::optional<unsigned> rgb = Number(word.substr(1), 16, 0xFFFFFF);
            if (!rgb) return std::nullopt;
            rgbWord = word;
            fromRgb =
                platform::Pack565(static_cast<uint8_t>(*rgb >> 16), static_cast<uint8_t>(*rgb >> 8),
                                  static_cast<uint8_t>(*rgb));
        } else if (word.size() > 2 && ascii::EqualIgnoringCase(word.substr(0, 2), "0x") &&
                   !fromValue) {
            const std::optional<unsigned> value = Number(word.substr(2), 16, 0xFFFF);
            if (!value) return std::nullopt;
            fromValue = static_cast<uint16_t>(*value);
        } else {
            return std::nullopt;
        }
    }
    // The comparison is in 5-6-5, so a colour finer than that agrees with the value it packs to.
    if (fromRgb && fromValue && *fromRgb != *fromValue) {
        error = "has two colours: " + std::string(rgbWord) + " is 0x" + Hex(*fromRgb, 4) +
                " in 5-6-5, not 0x" + Hex(*fromValue, 4) + "; change both or give one";
        return std::nullopt;
    }
    if (!fromRgb && !fromValue) return std::nullopt;
    return fromValue ? fromValue : fromRgb;
}

std::optional<uint16_t> ParseValue(const KeyedLine& line, std::string_view label, uint8_t mode,
                                   std::string& error) {
    const std::string where = At(line.number) + Quoted(label) + " ";
    if (!IsDirectColourMode(mode)) {
        // The palette's size is not checked here: an index of 300 is kept as 300.
        if (const std::optional<unsigned> index = Number(line.value, 10, 0xFFFF)) {
            return static_cast<uint16_t>(*index);
        }
        error = where + "needs a palette index (a number 0 to 65535), not " + Quoted(line.value);
        return std::nullopt;
    }
    std::string why;
    if (const std::optional<uint16_t> value = ParseDirectValue(line.value, why)) return value;
    error = where + why;
    return std::nullopt;
}

const ColorRoleInfo* RoleByLabel(std::string_view label) {
    for (const ColorRoleInfo& role : kColorRoles) {
        if (role.label == label) return &role;
    }
    return nullptr;
}

std::string UnknownRole(int line, std::string_view key) {
    std::string error = At(line) + "no colour role is called " + Quoted(key);
    for (const ColorRoleInfo& role : kColorRoles) {
        // RoleByLabel matches labels exactly, so a key wrong only in case gets the proper spelling
        // as a hint.
        if (ascii::EqualIgnoringCase(role.label, key))
            error += "; the label is " + Quoted(role.label);
    }
    return error;
}

}  // namespace

std::string FormatSchemeText(const SettingsEntry& entry) {
    std::string text;
    for (const ColorRoleInfo& role : kColorRoles) {
        text += Line(role.label, ValueText(entry.scheme[role.role], entry.mode));
    }
    // A byte without a label is written in decimal, which ParseMode accepts; 5 is written as 5 and
    // comes back as 18.
    const std::optional<VideoModeEntry> mode = FindVideoModeEntry(entry.mode);
    return text + Line(kModeKey, mode ? std::string(mode->label) : std::to_string(entry.mode));
}

std::optional<SettingsEntry> ParseSchemeText(std::string_view text, std::string& error) {
    // First the lines by key, so that the mode, which comes last, is known for the values.
    std::array<std::optional<KeyedLine>, kColorRoleCount> roles;
    std::optional<KeyedLine> modeLine;
    if (text.find('\0') != std::string_view::npos) {
        error = "this is no text: it holds zero bytes";
        return std::nullopt;
    }
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Skipped lines count too, so the numbers in messages match those an editor shows.
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        // Only a '#' that opens the line marks a comment; one after the colon belongs to the
        // value.
        if (raw.empty() || raw[0] == '#') continue;
        const size_t colon = raw.find(':');
        if (colon == std::string_view::npos) {
            error = At(number) + "expected \"LABEL: VALUE\", found " + Found(raw);
            return std::nullopt;
        }
        const std::string_view key = Trim(raw.substr(0, colon));
        const KeyedLine line{number, Trim(raw.substr(colon + 1))};
        std::optional<KeyedLine>* slot = &modeLine;
        if (key != kModeKey) {
            const ColorRoleInfo* role = RoleByLabel(key);
            if (role == nullptr) {
                error = UnknownRole(number, key);
                return std::nullopt;
            }
            slot = &roles[static_cast<size_t>(StorageIndex(role->role))];
        }
        if (*slot) {
            error = At(number) + Quoted(key) + " was already given on line " +
                    std::to_string((*slot)->number);
            return std::nullopt;
        }
        *slot = line;
    }

    // All missing roles are gathered into one message. Past this check every role's slot is
    // filled, which the dereference in the last loop relies on.
    std::string missing;
    for (const ColorRoleInfo& role : kColorRoles) {
        if (!roles[static_cast<size_t>(StorageIndex(role.role))]) {
            missing += (missing.empty() ? "" : ", ") + Quoted(role.label);
        }
    }
    if (!missing.empty()) {
        error = "no line for " + missing;
        return std::nullopt;
    }
    if (!modeLine) {
        error = "no line for " + Quoted(kModeKey);
        return std::nullopt;
    }
    SettingsEntry entry;
    const std::optional<uint8_t> mode = ParseMode(*modeLine, error);
    if (!mode) return std::nullopt;
    entry.mode = *mode;
    // Values are read in role order, not line order: with two bad values the error names the role
    // that comes first in kColorRoles, whichever line is higher up.
    for (const ColorRoleInfo& role : kColorRoles) {
        const KeyedLine& line = *roles[static_cast<size_t>(StorageIndex(role.role))];
        const std::optional<uint16_t> value = ParseValue(line, role.label, entry.mode, error);
        if (!value) return std::nullopt;
        entry.scheme[role.role] = *value;
    }
    return entry;
}

}  // namespace resources
