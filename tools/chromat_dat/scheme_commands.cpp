/*
 * Turns a stored scheme into text and scheme text back into its stored bytes. Export reads an
 * entry through ReadSettingsSource and formats it; import reads bounded text, parses it, and then
 * either rewrites "vi" inside a library or writes an export file. Import reads and parses the
 * whole text before it touches the target, so a bad text leaves the target as it was. Failures put
 * a message on err and give kFailure.
 */
#include "scheme_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <span>

#include "dat_commands.h"
#include "output_file.h"
#include "platform/dos_file.h"
#include "resources/file_parts.h"
#include "resources/scheme_text.h"
#include "resources/settings_file.h"
#include "settings_source.h"

namespace chromat_dat {

namespace {

// Far more than any scheme text; what is larger is no scheme.
constexpr size_t kLargestText = 65535;

// Up to one byte more than the largest text, so that a larger one shows.
bool ReadBounded(int fd, std::string& text) {
    char buffer[4096];
    // The size is tested before each read, so a text of exactly 65535 bytes still gets one more:
    // end of file leaves it acceptable, while any further byte takes it over the limit for the
    // caller to refuse.
    while (text.size() <= kLargestText) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

// The text of a file, a pipe or ("-") standard input; a device or directory is refused, and a
// FIFO is read like a pipe (process substitution gives one).
std::optional<std::string> ReadText(const std::string& path, std::ostream& err) {
    const bool standardInput = path == "-";
    // O_NONBLOCK keeps open from waiting for the writer of a FIFO before the file type has been
    // checked.
    const int fd = standardInput
                       ? STDIN_FILENO
                       : open(dos::Resolve(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    std::string problem;
    // When open fails, fstat is skipped, so errno is still that of open. The branches below read
    // st only after fstat has filled it.
    if (fd < 0 || fstat(fd, &st) != 0) {
        problem = std::string("cannot open ") + path + ": " + std::strerror(errno);
    } else if (S_ISDIR(st.st_mode) || S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        problem = "cannot open " + path + ": " +
                  (S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a file or pipe");
    } else if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > kLargestText) {
        // Only a regular file has its size checked up front; a pipe is measured while it is read.
        problem = path + " is too large for a scheme text";
    }
    std::string text;
    if (problem.empty()) {
        // Reads must wait for the writer from here on: with O_NONBLOCK still set, an empty pipe
        // would give EAGAIN and count as a failed read.
        if (!standardInput) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (!ReadBounded(fd, text)) {
            problem = "cannot read " + path + ": " + std::strerror(errno);
        } else if (text.size() > kLargestText) {
            // Catches a long pipe, and a file that grew after fstat.
            problem = path + " is too large for a scheme text";
        }
    }
    // Standard input was not opened here and stays open.
    if (fd >= 0 && !standardInput) close(fd);
    if (!problem.empty()) {
        err << "chromat-dat: " << problem << "\n";
        return std::nullopt;
    }
    return text;
}

std::span<const uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

int SchemeExportCommand(const std::string& source, const std::string& outPath, std::ostream& out,
                        std::ostream& err) {
    const std::optional<resources::SettingsEntry> entry = ReadSettingsSource(source, err);
    if (!entry) return kFailure;
    const std::string text = resources::FormatSchemeText(*entry);
    if (outPath.empty()) {
        out << text;
        return kSuccess;
    }
    return WriteOutput(outPath, BytesOf(text), Replace::NotLodestar, source, out, err) ? kSuccess
                                                                                       : kFailure;
}

int SchemeImportCommand(const std::string& target, const std::string& textFile, std::ostream& out,
                        std::ostream& err) {
    const std::optional<std::string> text = ReadText(textFile, err);
    if (!text) return kFailure;
    std::string error;
    const std::optional<resources::SettingsEntry> entry = resources::ParseSchemeText(*text, error);
    if (!entry) {
        err << "chromat-dat: " << textFile << ": " << error << "\n";
        return kFailure;
    }
    // Exists must be asked first, because KindOf also answers Library for a file it cannot open. A
    // missing target or one of exactly 63 bytes goes on to the export file branch.
    if (dos::Exists(target) && KindOf(target) == SourceKind::Library) {
        // Only a sound "vi" is rewritten; this says what is wrong with any other.
        uint32_t size = 0;
        if (!ReadLibrarySettings(target, size, err)) return kFailure;
        std::string reason;
        switch (resources::writeSettingsEntry(target, *entry, reason)) {
            case resources::EntryWrite::NotWritten:
                err << "chromat-dat: cannot write \"vi\" of " << target << ": " << reason << "\n";
                return kFailure;
            // The new data is in the library at this point, but the command still reports failure,
            // so kFailure does not prove that the target is unchanged.
            case resources::EntryWrite::AttributeNotRestored:
                err << "chromat-dat: \"vi\" of " << target
                    << " rewritten, but it cannot be made read-only again: " << reason << "\n";
                return kFailure;
            case resources::EntryWrite::Written:
                break;
        }
        out << target << ": \"vi\" rewritten\n";
        return kSuccess;
    }
    const auto bytes = entry->ToBytes();
    if (!WriteOutput(target, bytes, Replace::NotLodestar, textFile, out, err)) return kFailure;
    // Written to standard output, the bytes stand alone there.
    if (target != "-") out << target << ": export file written\n";
    return kSuccess;
}

}  // namespace chromat_dat
