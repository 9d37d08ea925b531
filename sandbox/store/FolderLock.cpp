/*
 * Takes an exclusive flock without waiting and ties it to an open descriptor, which moves with the
 * object and gives up the lock when closed.
 */
#include "sandbox/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Com::Brenmoor::Talvane::Sandbox {

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / FileName;
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor and holding the
    // lock on.
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        throw std::system_error(errno, std::generic_category(), path.string());
    }
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        // Kept first, since close may change errno.
        const int error = errno;
        close(file);
        if (error == EWOULDBLOCK) {
            return std::nullopt;
        }
        throw std::system_error(error, std::generic_category(), path.string());
    }
    return FolderLock(file);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : file(std::exchange(other.file, -1)) {}

FolderLock::~FolderLock() {
    if (file >= 0) {
        close(file);
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
