#pragma once

#include <string>

#include "platform/frame_renderer.h"

namespace platform {

// Writes an RGB PNG; false (with errno-style message in *error) when the file cannot be written.
bool WritePng(const std::string& path, const Frame& frame, std::string* error);

}  // namespace platform
