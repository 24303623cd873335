/*
 * Reads a slice of a file or replaces a whole one, opening and closing it within the one call.
 * Failures come back as 0, and a failed write also reports its reason through reportFailure.
 */
#include "resources/file_parts.h"

#include <span>

#include "platform/dos_file.h"
#include "platform/report.h"
#include "platform/whole_file.h"

namespace resources {

int readFilePart(const std::string& path, void* buffer, uint32_t offset, uint16_t count) {
    const int handle = dos::Open(path, dos::Access::ReadOnly);
    if (handle < 0) return 0;
    const long length = dos::Length(handle);
    // An offset equal to the length passes and leads to a clipped count of 0.
    if (length < 0 || offset > static_cast<unsigned long>(length) ||
        dos::SeekTo(handle, static_cast<long>(offset), dos::Seek::Start) < 0) {
        dos::Close(handle);
        return 0;
    }
    const long available = length - static_cast<long>(offset);
    // For a 100-byte file, offset 90 and count 20 leave 10 bytes to read, and 10 is returned.
    const int wanted = static_cast<int>(count > available ? available : count);
    const int got = dos::Read(handle, buffer, wanted);
    dos::Close(handle);
    if (got < wanted) return 0;
    // 0 already means failure, so an empty part has to answer with something else.
    return wanted == 0 ? 1 : got;
}

int writeWholeFile(const std::string& path, const void* buffer, uint16_t count) {
    std::string reason;
    const std::span<const uint8_t> data(static_cast<const uint8_t*>(buffer), count);
    if (dos::WriteWholeFile(path, data, reason)) return 1;
    reportFailure("write", dos::WriteTarget(path), reason);
    return 0;
}

void reportFailure(const char* action, const std::string& path, const std::string& reason) {
    platform::ReportError(std::string("cannot ") + action + " " + platform::FullPath(path) + ": " +
                          reason);
}

}  // namespace resources
