#pragma once

#include <cstdint>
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

// Open an existing file (never a directory); -1 on failure.
int Open(const std::string& name, Access access);
// Create or truncate a file for writing (permission read and write); -1 on failure.
int Create(const std::string& name);
// Bytes transferred (fewer than count at the end of the file), or -1 on error.
int Read(int handle, void* buffer, int count);
int Write(int handle, const void* buffer, int count);
// The new position, or -1.
long SeekTo(int handle, long offset, Seek from);
// 0 on success, -1 on error.
int Close(int handle);
// Puts what was written on the disk (DOS's commit-file). 0 on success, -1 on error.
int Commit(int handle);
// Moves from over to, which takes the permissions to had, if it existed. 0 on success.
int ReplaceFile(const std::string& from, const std::string& to);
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

}  // namespace dos
