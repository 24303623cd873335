#pragma once

#include <string>
#include <string_view>

namespace platform {

// One line on standard error, "chromat: " and the message: what failed and why, for the
// messages and boxes that keep their own text and name nothing.
void ReportError(std::string_view message);

// The absolute path a name stands for under the file services' lookup rule, for messages.
std::string FullPath(const std::string& name);

// Why the file cannot be opened for reading, as strerror gives it ("Is a directory" for a
// directory, "No such file or directory (a broken symbolic link)" for a dangling link); empty
// when it opens.
std::string WhyUnreadable(const std::string& name);

}  // namespace platform
