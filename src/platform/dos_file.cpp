#include "platform/dos_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/ascii.h"
#include "platform/faults.h"

namespace dos {

namespace {

// DOS keeps handles 0 to 4 for its standard devices, so the first file opened gets 5.
constexpr int kFirstHandle = 5;
constexpr int kLastHandle = 0xFFFF;

constexpr mode_t kAllWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// Maps DOS handles to POSIX descriptors. Freed handles are given out again, lowest first,
// as DOS does.
class HandleTable {
public:
    // The new handle, or -1 when every handle is taken.
    int Add(int fd) {
        for (size_t i = 0; i < fds_.size(); ++i) {
            if (fds_[i] < 0) {
                fds_[i] = fd;
                return kFirstHandle + static_cast<int>(i);
            }
        }
        if (kFirstHandle + static_cast<int>(fds_.size()) > kLastHandle) return -1;
        fds_.push_back(fd);
        return kFirstHandle + static_cast<int>(fds_.size()) - 1;
    }

    // The descriptor of an open handle, or -1.
    int Fd(int handle) const {
        if (handle < kFirstHandle || handle - kFirstHandle >= static_cast<int>(fds_.size())) {
            return -1;
        }
        return fds_[handle - kFirstHandle];
    }

    void Remove(int handle) { fds_[handle - kFirstHandle] = -1; }

private:
    std::vector<int> fds_;  // index handle - kFirstHandle; -1 marks a free handle
};

HandleTable& Handles() {
    static HandleTable table;
    return table;
}

// The entry of the directory `prefix` names ("" for the current one) equal to `base`
// regardless of case: base itself when it is there, otherwise of several the first in byte
// order, so the choice does not depend on the order readdir happens to give. Empty when none.
std::string FindIgnoringCase(const std::string& prefix, const std::string& base) {
    DIR* dir = opendir(prefix.empty() ? "." : prefix.c_str());
    if (dir == nullptr) return {};
    std::string best;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view candidate = entry->d_name;
        if (candidate == base) {
            best = base;
            break;
        }
        if (ascii::EqualIgnoringCase(candidate, base) && (best.empty() || candidate < best)) {
            best = candidate;
        }
    }
    closedir(dir);
    return best;
}

std::string& Failure() {
    static std::string text;
    return text;
}

int Fail(const std::string& text) {
    Failure() = text;
    return -1;
}

int FailWithErrno() {
    return Fail(std::strerror(errno));
}

// Without blocking: a FIFO would wait for a writer, and a device may never answer.
int OpenFd(const std::string& name, int flags) {
    int fd;
    do {
        fd = open(Resolve(name).c_str(), flags | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) FailWithErrno();
    return fd;
}

// Only regular files are DOS files here: a directory, FIFO or device opens on POSIX but is
// refused. The read-only attribute holds for root as well, who could open the file anyway.
int AddHandle(int fd, Access access) {
    struct stat st;
    const bool stated = fstat(fd, &st) == 0;
    const mode_t mode = stated ? st.st_mode : 0;  // unknown: refused as not regular
    if (stated && access == Access::ReadWrite && ReadOnlyMode(mode)) {
        close(fd);
        return Fail(std::strerror(EACCES));
    }
    if (!S_ISREG(mode)) {
        close(fd);
        return Fail(NotRegularReason(mode));
    }
    const int handle = Handles().Add(fd);
    if (handle < 0) {
        close(fd);
        return Fail(std::strerror(EMFILE));
    }
    return handle;
}

int Injected() {
    return Fail(std::strerror(EIO));
}

// The same for the operations that answer true or false.
bool InjectedFailure() {
    Injected();
    return false;
}

bool ErrnoFailure() {
    FailWithErrno();
    return false;
}

}  // namespace

std::string NotRegularReason(mode_t mode) {
    if (S_ISREG(mode)) return {};
    return S_ISDIR(mode) ? std::strerror(EISDIR) : "not a regular file";
}

bool ReadOnlyMode(mode_t mode) {
    return (mode & kAllWrite) == 0;
}

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

PathParts SplitPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string Resolve(const std::string& name) {
    struct stat st;
    if (name.empty() || lstat(name.c_str(), &st) == 0) return name;
    const PathParts parts = SplitPath(name);
    const std::string found = FindIgnoringCase(parts.prefix, parts.base);
    return found.empty() ? name : parts.prefix + found;
}

std::string StoredName(const std::string& path) {
    const PathParts parts = SplitPath(path);
    const std::string found = FindIgnoringCase(parts.prefix, parts.base);
    return found.empty() ? path : parts.prefix + found;
}

int Open(const std::string& name, Access access) {
    if (platform::FileOperationFails("open")) return Injected();
    if (access == Access::ReadWrite && platform::TheFaults().openWrite) return Injected();
    const int fd = OpenFd(name, access == Access::ReadOnly ? O_RDONLY : O_RDWR);
    return fd < 0 ? -1 : AddHandle(fd, access);
}

int Read(int handle, void* buffer, int count) {
    if (platform::FileOperationFails("read")) return Injected();
    const int fd = Handles().Fd(handle);
    if (fd < 0 || count < 0) return -1;
    auto* bytes = static_cast<char*>(buffer);
    int done = 0;
    while (done < count) {
        const ssize_t n = read(fd, bytes + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return done > 0 ? done : FailWithErrno();
        if (n == 0) break;
        done += static_cast<int>(n);
    }
    return done;
}

int Write(int handle, const void* buffer, int count) {
    if (platform::FileOperationFails("write")) return Injected();
    const int fd = Handles().Fd(handle);
    if (fd < 0 || count < 0) return -1;
    // The fault stands for a full disk: half of what was asked really reaches the file.
    if (platform::TheFaults().write) {
        count /= 2;
        Fail(std::strerror(ENOSPC));
    }
    const auto* bytes = static_cast<const char*>(buffer);
    int done = 0;
    while (done < count) {
        const ssize_t n = write(fd, bytes + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) FailWithErrno();
        if (n <= 0) return done > 0 ? done : -1;
        done += static_cast<int>(n);
    }
    return done;
}

long SeekTo(int handle, long offset, Seek from) {
    if (platform::FileOperationFails("seek")) return Injected();
    const int fd = Handles().Fd(handle);
    if (fd < 0) return -1;
    const int whence = from == Seek::Start ? SEEK_SET : from == Seek::Current ? SEEK_CUR : SEEK_END;
    const off_t pos = lseek(fd, offset, whence);
    return pos < 0 ? -1 : static_cast<long>(pos);
}

int Close(int handle) {
    const int fd = Handles().Fd(handle);
    if (fd < 0) return -1;
    Handles().Remove(handle);
    // The descriptor is gone even when close reports an error, so the handle is free either way.
    const bool fails = platform::FileOperationFails("close");
    return close(fd) == 0 && !fails ? 0 : -1;
}

int Commit(int handle) {
    if (platform::FileOperationFails("commit")) return Injected();
    const int fd = Handles().Fd(handle);
    if (fd < 0) return -1;
    return fsync(fd) == 0 ? 0 : FailWithErrno();
}

long Length(int handle) {
    if (platform::FileOperationFails("length")) return Injected();
    const int fd = Handles().Fd(handle);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) return -1;
    return static_cast<long>(st.st_size);
}

bool GetAttributes(const std::string& name, uint16_t& attributes) {
    if (platform::FileOperationFails("get attributes")) return InjectedFailure();
    struct stat st;
    if (stat(Resolve(name).c_str(), &st) != 0) return ErrnoFailure();
    attributes = 0;
    if (ReadOnlyMode(st.st_mode)) attributes |= kReadOnly;
    if (S_ISDIR(st.st_mode)) attributes |= kDirectory;
    // DOS sets the archive bit whenever a file is written, so an ordinary file shows it. No
    // such bit is kept here; every regular file reports it.
    if (S_ISREG(st.st_mode)) attributes |= kArchive;
    return true;
}

bool SetAttributes(const std::string& name, uint16_t attributes) {
    if (platform::FileOperationFails("set attributes")) return InjectedFailure();
    const std::string path = Resolve(name);
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return ErrnoFailure();
    mode_t mode = st.st_mode & 07777;
    if (attributes & kReadOnly) {
        mode &= ~kAllWrite;
    } else if (ReadOnlyMode(mode)) {
        // Only a read-only file changes: clearing the attribute of a writable file must not
        // widen its permissions.
        mode |= S_IWUSR | (kAllWrite & ~CurrentUmask());
    }
    return mode == (st.st_mode & 07777) || chmod(path.c_str(), mode) == 0 || ErrnoFailure();
}

bool FindNormalFile(const std::string& name, std::string* foundPath) {
    const std::string path = Resolve(name);
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (foundPath != nullptr) *foundPath = path;
    return true;
}

bool Exists(const std::string& name) {
    struct stat st;
    return lstat(Resolve(name).c_str(), &st) == 0;
}

std::optional<FileId> IdOf(const std::string& name) {
    struct stat st;
    if (stat(Resolve(name).c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

std::optional<FileId> IdOfHandle(int handle) {
    struct stat st;
    const int fd = Handles().Fd(handle);
    if (fd < 0 || fstat(fd, &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

std::string LastFailure() {
    return Failure().empty() ? std::strerror(EIO) : Failure();
}

}  // namespace dos
