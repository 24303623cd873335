#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace chromat_dat {

// The modes --all-modes shows side by side: 640 x 480 with 16, 256 and 64K colours.
inline constexpr uint8_t kAllModes[] = {18, 25, 34};

// The editor screen with the scheme of source, drawn by the program's own display start on
// the headless display, once per mode (side by side), written to outPath as PNG. In a mode of
// the other family the values are converted as the editor's mode change converts them. Fonts and
// icons come from source when it is a data library, else from those built into this program. No
// modes: the scheme's own.
int PreviewCommand(const std::string& source, const std::string& outPath,
                   const std::vector<uint8_t>& modes, std::ostream& out, std::ostream& err);

}  // namespace chromat_dat
