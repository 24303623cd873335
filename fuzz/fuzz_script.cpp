// The --script parser over arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto script =
        platform::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), error);
    // A rejected script always says why, with its line.
    if (!script && error.rfind("script line ", 0) != 0) __builtin_trap();
    return 0;
}
