#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

namespace chromat_dat {

// Whether a write may replace what is there already.
enum class Replace {
    Any,          // whatever the whole-file writer accepts
    NotLodestar,  // not a data library or lodestar.str beside it, nor the file read from
    Never,        // nothing that exists
};

// Writes data as the whole file path ("-": to out, the command's standard output), the way
// the editor's Export does; source is the file the data was made from, which it never
// replaces. False after a message on err that names the file and the reason.
bool WriteOutput(const std::string& path, std::span<const uint8_t> data, Replace replace,
                 const std::string& source, std::ostream& out, std::ostream& err);

}  // namespace chromat_dat
