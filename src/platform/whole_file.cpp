#include "platform/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>

#include "platform/dos_file.h"
#include "platform/faults.h"

namespace dos {

namespace {

constexpr const char* kTemporaryMark = ".chromat-";
constexpr int kTemporaryLetters = 6;
constexpr const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kMaxLinks = 40;  // as the kernel follows them
constexpr int kCreateTries = 100;
constexpr time_t kStrayAge = 60;  // seconds: no write in progress takes that long

std::string Reason(int error) {
    return std::strerror(error);
}

// A file system without modes or owners (FAT through FUSE) says so in one of these ways.
bool KeepsNoModes(int error) {
    return error == ENOSYS || error == ENOTSUP || error == EPERM;
}

std::string DirectoryOf(const std::string& path) {
    const std::string prefix = SplitPath(path).prefix;
    return prefix.empty() ? "." : prefix;
}

std::string Beside(const std::string& path, const std::string& name) {
    return SplitPath(path).prefix + name;
}

std::string TemporaryName(const std::string& base) {
    static std::mt19937 random{std::random_device{}() ^ static_cast<unsigned>(getpid())};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
    std::string name = base + kTemporaryMark;
    for (int i = 0; i < kTemporaryLetters; ++i) name += kLetters[pick(random)];
    return name;
}

bool IsTemporaryOf(const std::string& candidate, const std::string& base) {
    const std::string prefix = base + kTemporaryMark;
    if (candidate.size() != prefix.size() + kTemporaryLetters || candidate.rfind(prefix, 0) != 0) {
        return false;
    }
    return candidate.find_first_not_of(kLetters, prefix.size()) == std::string::npos;
}

// What killed writes to target left behind: regular files of ours, old enough that no write
// can still be busy with them. Links and other people's files stay.
void RemoveStrays(const std::string& target) {
    const std::string directory = DirectoryOf(target);
    const std::string base = SplitPath(target).base;
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr) return;
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        if (!IsTemporaryOf(entry->d_name, base)) continue;
        struct stat st;
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == geteuid() && st.st_mtime + kStrayAge < now) {
            unlinkat(dirfd(dir), entry->d_name, 0);
        }
    }
    closedir(dir);
}

// The directory entry that takes the new file in, so that a crash after the rename keeps it.
void SyncDirectory(const std::string& target) {
    const int fd = open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool WriteAll(int fd, std::span<const uint8_t> data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool Injected(const char* operation, int& error) {
    if (!platform::FileOperationFails(operation)) return false;
    error = EIO;
    return true;
}

// Gives the new file the old one's owner and mode (a new target: the mode a create gives).
// Setting what is already so may fail where the file system keeps no modes.
bool TakeOver(int fd, const struct stat* old, int& error) {
    if (Injected("set attributes", error)) return false;
    struct stat now;
    if (fstat(fd, &now) != 0) {
        error = errno;
        return false;
    }
    if (old != nullptr && (now.st_uid != old->st_uid || now.st_gid != old->st_gid) &&
        fchown(fd, old->st_uid, old->st_gid) != 0) {
        error = errno;
        if (fstat(fd, &now) != 0 || now.st_uid != old->st_uid || now.st_gid != old->st_gid) {
            return false;
        }
    }
    const mode_t wanted = old != nullptr ? old->st_mode & 07777 : 0666 & ~CurrentUmask();
    if (fchmod(fd, wanted) == 0) return true;
    error = errno;
    if (old == nullptr) return KeepsNoModes(error);
    return fstat(fd, &now) == 0 && (now.st_mode & 07777) == wanted;
}

// Fills the temporary file; false with error set, the file still there.
bool Fill(int fd, std::span<const uint8_t> data, const struct stat* old, int& error) {
    if (Injected("write", error)) return false;
    // The fault stands for a full disk: half of the bytes really reach the file.
    if (platform::TheFaults().write) {
        WriteAll(fd, data.first(data.size() / 2));
        error = ENOSPC;
        return false;
    }
    if (!WriteAll(fd, data)) {
        error = errno;
        return false;
    }
    if (Injected("commit", error)) return false;
    if (fsync(fd) != 0) {
        error = errno;
        return false;
    }
    return TakeOver(fd, old, error);
}

// Whether a write of the name may replace what is there; gives the path written and what it
// holds now (nothing for a new file), or false with reason set.
bool Examine(const std::string& name, std::string& target, std::optional<struct stat>& old,
             std::string& reason) {
    // What the links lead to, even where a link's text is no path (/dev/stdout into a pipe).
    struct stat through;
    if (stat(Resolve(name).c_str(), &through) == 0 && !S_ISREG(through.st_mode)) {
        reason = NotRegularReason(through.st_mode);
        return false;
    }
    target = WriteTarget(name);
    struct stat st;
    if (lstat(target.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        reason = Reason(errno);
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        reason = Reason(ELOOP);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = NotRegularReason(st.st_mode);
        return false;
    }
    if (ReadOnlyMode(st.st_mode) || faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        reason = Reason(EACCES);
        return false;
    }
    if (st.st_nlink > 1) {
        reason = "it has other hard links, which a new file would not replace";
        return false;
    }
    old = st;
    return true;
}

}  // namespace

std::string WriteTarget(const std::string& name) {
    std::string path = Resolve(name);
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        char link[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), link, sizeof link);
        if (n <= 0 || n == static_cast<ssize_t>(sizeof link)) break;
        const std::string to(link, static_cast<size_t>(n));
        path = to[0] == '/' ? to : Beside(path, to);
    }
    return StoredName(path);
}

bool CanReplace(const std::string& name, std::string& reason) {
    std::string target;
    std::optional<struct stat> old;
    return Examine(name, target, old, reason);
}

bool WriteWholeFile(const std::string& name, std::span<const uint8_t> data, std::string& reason) {
    std::string target;
    std::optional<struct stat> old;
    if (!Examine(name, target, old, reason)) return false;

    int error = 0;
    std::string temporary;
    int fd = -1;
    if (Injected("create", error) || platform::TheFaults().openWrite) {
        error = error != 0 ? error : EACCES;
    } else {
        for (int tries = 0; fd < 0 && tries < kCreateTries; ++tries) {
            temporary = Beside(target, TemporaryName(SplitPath(target).base));
            fd =
                open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0 && errno != EEXIST && errno != EINTR) break;
        }
        if (fd < 0) error = errno;
    }
    if (fd < 0) {
        reason = Reason(error);
        return false;
    }

    bool done = Fill(fd, data, old ? &*old : nullptr, error);
    const bool closed = close(fd) == 0;
    if (done && !closed) {
        error = errno;
        done = false;
    }
    done = done && !Injected("close", error) && !Injected("replace", error);
    if (done && rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        done = false;
    }
    if (!done) {
        unlink(temporary.c_str());
        reason = Reason(error);
        return false;
    }
    SyncDirectory(target);
    RemoveStrays(target);
    return true;
}

bool SetMark(const std::string& path, std::string& reason) {
    const int fd =
        open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = Reason(errno);
        return false;
    }
    struct stat st {};
    bool made = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!made) {
        reason = NotRegularReason(st.st_mode);
    } else if (fsync(fd) != 0) {
        reason = Reason(errno);
        made = false;
    }
    close(fd);
    if (made) SyncDirectory(path);
    return made;
}

bool HasMark(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void RemoveMark(const std::string& path) {
    if (HasMark(path)) unlink(path.c_str());
}

}  // namespace dos
