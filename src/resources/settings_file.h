#pragma once

#include <string>

#include "resources/settings_entry.h"

namespace resources {

enum class EntryWrite {
    Written,
    NotWritten,            // the file is as it was
    AttributeNotRestored,  // written, but the read-only attribute could not be set again
};

// Rewrites "vi" of the data library at path in place, through a handle of its own. Only a file
// that cannot be opened for writing as it is (the read-only attribute) has its attributes
// cleared for the write and then restored; a mark beside it (readOnlyMark) says so until they
// are, so that a save stopped half way is put right by the next start or save. Only a "vi" of
// at least 63 bytes is written; short transfers are taken up again, the bytes must reach the
// disk, and on a failure the old bytes go back. Unless Written, reason says why.
EntryWrite writeSettingsEntry(const std::string& path, const resources::SettingsEntry& entry,
                              std::string& reason);

// The mark of a save that has cleared the read-only attribute of the library at path.
std::string readOnlyMark(const std::string& path);
// Sets the read-only attribute again where a mark says a save left it cleared; false, with
// reason, when it cannot.
bool restoreInterruptedSave(const std::string& path, std::string& reason);

}  // namespace resources
