/*
 * Puts together the texts that tell a user which file failed and why, and writes error lines to
 * standard error. FullPath and WhyUnreadable both pass the name through dos::Resolve first, so a
 * message speaks of the file that lookup finds.
 */
#include "platform/report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/dos_file.h"

namespace platform {

void ReportError(std::string_view message) {
    std::cerr << "chromat: " << message << '\n' << std::flush;
}

std::string FullPath(const std::string& name) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(dos::Resolve(name), error);
    // Normalising works on the text alone, so /a/./b/../c becomes /a/c without a look at the disk.
    // If no absolute path can be made, the name comes back as given.
    return error ? name : path.lexically_normal().string();
}

std::string WhyUnreadable(const std::string& name) {
    const std::string path = dos::Resolve(name);
    // Without blocking, as the file services open: a FIFO would wait here for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved because lstat below may change errno.
        const int openErrno = errno;
        struct stat link;
        // open follows a link and lstat does not, so ENOENT from the first with a link found by
        // the second means the target is missing.
        const bool dangling =
            openErrno == ENOENT && lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
        return std::string(std::strerror(openErrno)) +
               (dangling ? " (a broken symbolic link)" : "");
    }
    struct stat st;
    const bool stated = fstat(fd, &st) == 0;
    close(fd);
    if (!stated) return "cannot be examined";
    // Opening a directory read-only succeeds, so the file type has to be judged from its mode.
    return dos::NotRegularReason(st.st_mode);
}

}  // namespace platform
