/*
 * Delivers a command's finished bytes to standard output or to a file. For a file, the overwrite
 * rule is applied first to the resolved target, and only then does the whole-file writer run.
 * Every failure passes through one helper that prints the reason and gives false.
 */
#include "output_file.h"

#include <optional>
#include <ostream>

#include "platform/dos_file.h"
#include "platform/whole_file.h"
#include "resources/library_entries.h"

namespace chromat_dat {

namespace {

// The library and settings file that Lodestar would use in the target's directory, or the
// file the data came from.
bool IsProtected(const std::string& target, const std::string& source) {
    const std::optional<dos::FileId> id = dos::IdOf(target);
    // Must come first: two missing files would both give an empty id and compare equal below.
    if (!id) return false;
    const std::string directory = dos::SplitPath(target).prefix;
    // Compares file ids and not path text, so a different spelling of the same file still matches.
    return (!source.empty() && dos::IdOf(source) == id) ||
           dos::IdOf(directory + resources::kLibraryFileName) == id ||
           dos::IdOf(directory + resources::kSettingsFileName) == id;
}

bool Refuse(const std::string& path, const char* why, std::ostream& err) {
    err << "chromat-dat: cannot write " << path << ": " << why << "\n";
    return false;
}

}  // namespace

bool WriteOutput(const std::string& path, std::span<const uint8_t> data, Replace replace,
                 const std::string& source, std::ostream& out, std::ostream& err) {
    if (path == "-") {
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
        // Flushed before the test, so that an error held back by buffering is noticed.
        out.flush();
        if (!out) return Refuse(path, "standard output cannot be written", err);
        return true;
    }
    const std::string target = dos::WriteTarget(path);
    if (replace == Replace::Never && dos::Exists(target)) {
        return Refuse(path, "it exists (give --force to replace it)", err);
    }
    if (replace == Replace::NotLodestar && IsProtected(target, source)) {
        return Refuse(path, "it is a Lodestar file or the file read from", err);
    }
    std::string reason;
    if (!dos::WriteWholeFile(path, data, reason)) {
        return Refuse(path, reason.c_str(), err);
    }
    return true;
}

}  // namespace chromat_dat
