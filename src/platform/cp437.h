#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The DOS code page: what the text screen shows for a byte, and which byte a typed character
// becomes.
char32_t Cp437ToUnicode(uint8_t byte);
std::optional<uint8_t> UnicodeToCp437(char32_t code);

}  // namespace platform
