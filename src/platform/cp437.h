#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The DOS code page: what the text screen shows for a byte, and which byte a typed character
// becomes.
char32_t Cp437ToUnicode(uint8_t byte);
std::optional<uint8_t> UnicodeToCp437(char32_t code);
// Characters of the Basic Multilingual Plane, which is all the code page maps to.
void AppendUtf8(std::string& out, char32_t c);
// A name typed in the program, as the file system here spells it (UTF-8).
std::string Cp437ToUtf8(std::string_view text);

}  // namespace platform
