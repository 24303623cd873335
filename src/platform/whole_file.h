#pragma once

#include <cstdint>
#include <span>
#include <string>

// The one way a whole file is written. The name is looked up as dos_file looks names up, then
// followed through symbolic links: a link stays and the file it names is written. What exists
// there must be a regular file with a single link that may be written (one without any write
// permission is read-only, for root as well). The new contents go to a uniquely named file
// beside it, created with O_EXCL|O_NOFOLLOW and mode 0600, which takes the old file's owner and
// mode, is synced and renamed over it; then the directory is synced. No failure leaves the new
// file behind, and a successful write removes what killed writes to the same name left there
// more than a minute ago. Every step counts for the fault countdown of platform/faults.h.
namespace dos {

// The path written for a name: its case looked up, its symbolic links followed.
std::string WriteTarget(const std::string& name);

// Whether a write of the name may replace what is there (nothing there counts as yes); false
// with reason as WriteWholeFile would give it.
bool CanReplace(const std::string& name, std::string& reason);

// True when every byte was written and the file replaced; otherwise false, the old file as it
// was, and reason says why in a few words ("Permission denied", "not a regular file").
bool WriteWholeFile(const std::string& name, std::span<const uint8_t> data, std::string& reason);

// An empty file that marks a state to survive a kill: created unless it is there (never
// through a symbolic link) and synced with its directory. Marks are not counted by the fault
// countdown. False with reason set when it cannot be made.
bool SetMark(const std::string& path, std::string& reason);
bool HasMark(const std::string& path);
void RemoveMark(const std::string& path);

}  // namespace dos
