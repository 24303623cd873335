#pragma once

#include <string>
#include <vector>

namespace app {

// A failed start shown in the window, for a program started from a desktop's menu or a file
// manager, whose standard output and standard error reach nobody: the lines (the message and
// what failed), how to give the program its directory, and a wait for a key or the window's
// close button. Long lines are wrapped at the screen's width.
void ShowStartupFailure(const std::vector<std::string>& lines);

}  // namespace app
