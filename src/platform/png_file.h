#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame_renderer.h"

namespace platform {

// An RGB PNG in memory; false (with libpng's message in *error) when it cannot be made.
bool EncodePng(const Frame& frame, std::vector<uint8_t>& png, std::string* error);

// Writes an RGB PNG; false (with errno-style message in *error) when the file cannot be written.
bool WritePng(const std::string& path, const Frame& frame, std::string* error);

}  // namespace platform
