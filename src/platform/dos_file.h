#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

// DOS file services over POSIX. Every operation below but the lookups of names (FindNormalFile,
// Exists, Resolve) counts for the fault countdown of platform/faults.h and fails when it hits.
// Handles are small positive numbers (from 5 up, as DOS gives them); 0 is never a handle. A bare
// name (no '/') that does not exist exactly as written is looked up in the current directory
// without regard to case, as DOS would find it. A path with '/' is taken as written, except that
// its last component is looked up the same way in its directory.
namespace dos {

enum class Access { ReadOnly, ReadWrite };
enum class Seek { Start, Current, End };

// DOS attribute bits.
inline constexpr uint16_t kReadOnly = 0x01;
inline constexpr uint16_t kHidden = 0x02;
inline constexpr uint16_t kSystem = 0x04;
inline constexpr uint16_t kDirectory = 0x10;
inline constexpr uint16_t kArchive = 0x20;

// Open an existing regular file, without blocking (a directory, FIFO or device is refused);
// -1 on failure. A read-only file (no write permission at all) is not opened for writing,
// even by root.
int Open(const std::string& name, Access access);
// Bytes transferred (fewer than count at the end of the file), or -1 on error.
int Read(int handle, void* buffer, int count);
int Write(int handle, const void* buffer, int count);
// The new position, or -1.
long SeekTo(int handle, long offset, Seek from);
// 0 on success, -1 on error.
int Close(int handle);
// Puts what was written on the disk (DOS's commit-file). 0 on success, -1 on error.
int Commit(int handle);
// The file's length, or -1.
long Length(int handle);

// The read-only attribute is the file's write permission (read-only: no write bit at all);
// the others are not kept.
bool GetAttributes(const std::string& name, uint16_t& attributes);
bool SetAttributes(const std::string& name, uint16_t attributes);

// Finds a regular file (not a directory or device); gives the path it was found under.
bool FindNormalFile(const std::string& name, std::string* foundPath);
bool Exists(const std::string& name);

// The path a name resolves to under the lookup rule above (the name itself when nothing
// matches).
std::string Resolve(const std::string& name);

// A path cut after its last '/': the directory part with that slash ("" for a bare name), and
// the last component.
struct PathParts {
    std::string prefix;
    std::string base;
};
PathParts SplitPath(const std::string& path);

// The path with its last component spelled as its directory holds it: a file system without
// case (FAT) finds a file under any case, and a file replaced under another spelling would
// change its name.
std::string StoredName(const std::string& path);

// Why a file of this mode is no DOS file ("Is a directory", "not a regular file"); empty for a
// regular file.
std::string NotRegularReason(mode_t mode);
// No write permission at all: the read-only attribute, which holds for root as well.
bool ReadOnlyMode(mode_t mode);
// The process's file mode creation mask, left as it is.
mode_t CurrentUmask();

// Which file a name or an open handle is, to tell whether two of them are the same file.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};
std::optional<FileId> IdOf(const std::string& name);  // symbolic links followed
std::optional<FileId> IdOfHandle(int handle);

// Why the last operation above failed, in a few words ("Permission denied", "not a regular
// file"), for messages on standard error.
std::string LastFailure();

}  // namespace dos
