#pragma once

#include <string>

#include "resources/settings_entry.h"

namespace resources {

// Rewrites "vi" of the data library at path in place, through a handle of its own, with the
// file's attributes cleared for the write and then restored. Only a "vi" of at least 63 bytes
// is written; short transfers are taken up again, the bytes must reach the disk, and on a
// failure the old bytes go back. True when the entry was written.
bool writeSettingsEntry(const std::string& path, const resources::SettingsEntry& entry);

}  // namespace resources
