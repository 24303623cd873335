#pragma once

#include <iosfwd>
#include <string>

namespace chromat_dat {

// Every pair of the scheme of file as shown in its mode; 1 when a pair fails.
int LintCommand(const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace chromat_dat
