#include "resources/file_parts.h"

#include <cstdio>

#include "platform/dos_file.h"

namespace resources {

int readFilePart(const std::string& path, void* buffer, uint32_t offset, uint16_t count) {
    const int handle = dos::Open(path, dos::Access::ReadOnly);
    if (handle < 0) return 0;
    const long length = dos::Length(handle);
    if (length < 0 || offset > static_cast<unsigned long>(length) ||
        dos::SeekTo(handle, static_cast<long>(offset), dos::Seek::Start) < 0) {
        dos::Close(handle);
        return 0;
    }
    const long available = length - static_cast<long>(offset);
    const int wanted = static_cast<int>(count > available ? available : count);
    const int got = dos::Read(handle, buffer, wanted);
    dos::Close(handle);
    if (got < wanted) return 0;
    return wanted == 0 ? 1 : got;
}

int writeWholeFile(const std::string& path, const void* buffer, uint16_t count) {
    // The new contents go to a file beside the old one first, so that a write that fails part
    // way never destroys what was there.
    const std::string temporary = path + ".chromat-new";
    const int handle = dos::Create(temporary);
    if (handle < 0) return 0;
    bool done = dos::Write(handle, buffer, count) == count && dos::Commit(handle) == 0;
    done = dos::Close(handle) == 0 && done;
    done = done && dos::ReplaceFile(temporary, path) == 0;
    if (!done) std::remove(temporary.c_str());
    return done ? 1 : 0;
}

}  // namespace resources
