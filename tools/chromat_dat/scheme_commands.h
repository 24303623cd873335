#pragma once

#include <iosfwd>
#include <string>

namespace chromat_dat {

// The scheme of source (a data library's "vi" or an export file) as text: on out, or into
// outPath, written as the editor's Export writes.
int SchemeExportCommand(const std::string& source, const std::string& outPath, std::ostream& out,
                        std::ostream& err);

// Reads scheme text and writes the 63 bytes it describes into target: "vi" of a data library
// in place, as the editor's Save does, or an export file (a new one when target does not
// exist), as its Export does.
int SchemeImportCommand(const std::string& target, const std::string& textFile, std::ostream& out,
                        std::ostream& err);

}  // namespace chromat_dat
