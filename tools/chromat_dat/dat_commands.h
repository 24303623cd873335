#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace chromat_dat {

// Exit statuses.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;  // a check found problems, or a command could not be done
inline constexpr int kBadUsage = 2;

// Each command writes its results to out and its errors to err, and gives the exit status.
int ListCommand(const std::string& file, std::ostream& out, std::ostream& err);
// outPath empty: a file named as the entry is stored, in the current directory, which must not
// exist unless force is given; "-": standard output.
int ExtractCommand(const std::string& file, const std::string& name, const std::string& outPath,
                   bool force, std::ostream& out, std::ostream& err);
int ShowCommand(const std::string& file, std::ostream& out, std::ostream& err);
int CheckCommand(const std::string& file, std::ostream& out, std::ostream& err);
// mode must be one of the known video modes; outPath "-" is standard output.
int BuildCommand(const std::string& outPath, uint8_t mode, std::ostream& out, std::ostream& err);

}  // namespace chromat_dat
