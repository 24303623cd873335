#pragma once

#include <cstdint>
#include <string>

namespace resources {

// Reads up to count bytes of a file from offset, clipped to the file's end. 0 on failure (no
// file, an offset past the end, a read that came short); otherwise the bytes read, or 1 when
// the clipped count was 0.
int readFilePart(const std::string& path, void* buffer, uint32_t offset, uint16_t count);

// Replaces the whole file with count bytes, as dos::WriteWholeFile does: 1 when it did, else 0
// after the reason on standard error.
int writeWholeFile(const std::string& path, const void* buffer, uint16_t count);

// One line on standard error (platform::ReportError): "chromat: cannot ACTION /absolute/path:
// REASON".
void reportFailure(const char* action, const std::string& path, const std::string& reason);

}  // namespace resources
