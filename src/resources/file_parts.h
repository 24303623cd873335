#pragma once

#include <cstdint>
#include <string>

namespace resources {

// Reads up to count bytes of a file from offset, clipped to the file's end. 0 on failure (no
// file, an offset past the end, a read that came short); otherwise the bytes read, or 1 when
// the clipped count was 0.
int readFilePart(const std::string& path, void* buffer, uint32_t offset, uint16_t count);

// Creates or truncates the file and writes count bytes: 1 when all were written, else 0.
int writeWholeFile(const std::string& path, const void* buffer, uint16_t count);

}  // namespace resources
