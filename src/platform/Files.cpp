/*
 * Reads, replaces and renames whole files through POSIX calls and std::filesystem. Checked turns a
 * negative result into an exception that names the file, and OpenFile holds a descriptor for the
 * length of one operation. A replacement is written to a draft beside the target and then renamed
 * over it, so a reader finds the old content or the new.
 */
#include "platform/Files.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Com::Brenmoor {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t NanosecondsPerTick = 100;

/// Passes on the result of a system call, unless it reports a failure.
template <typename Result>
Result Checked(Result result, const fs::path& file) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), file.string());
    }
    return result;
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : path(path), descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR), path)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() const {
        std::string content;
        std::array<char, 64 * 1024> block;
        // A read may return less than a full block; only a count of 0 means the end of the file. A
        // read interrupted by a signal is repeated.
        while (const ssize_t count = Checked(TEMP_FAILURE_RETRY(read(descriptor, block.data(), block.size())), path)) {
            content.append(block.data(), count);
        }
        return content;
    }

    void WriteAll(std::string_view content) const {
        while (!content.empty()) {
            // The system may take fewer bytes than offered: if it takes 4,096 of 10,000, the next
            // round offers the remaining 5,904.
            content.remove_prefix(Checked(TEMP_FAILURE_RETRY(write(descriptor, content.data(), content.size())), path));
        }
    }

    void Sync() const { Checked(fsync(descriptor), path); }

private:
    fs::path path;
    int descriptor;
};

} // namespace

std::string ReadFile(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

void ReplaceFile(const fs::path& file, std::string_view content, Durability durability) {
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);

    // Named for the process, because two running clients may share a folder.
    const fs::path draft = file.string() + "." + std::to_string(getpid()) + ".tmp";
    try {
        const OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        output.WriteAll(content);
        // The content must reach the disk before the rename does, or a power cut could leave the
        // final name on an incomplete file.
        if (durability == Durability::Synced) {
            output.Sync();
        }
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    if (durability == Durability::Synced) {
        // The new name is an entry in the folder, which needs a sync of its own.
        OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
    }
}

fs::path SetFileAside(const fs::path& file) {
    fs::path target = file.string() + ".unreadable";
    // For "a.json" this tries "a.json.unreadable", then "a.json.unreadable-2", then "-3".
    for (int number = 2; fs::exists(target); ++number) {
        target = file.string() + ".unreadable-" + std::to_string(number);
    }
    fs::rename(file, target);
    return target;
}

DateTime LastAccessTime(const fs::path& file) {
    struct stat status {};
    Checked(stat(file.c_str(), &status), file);
    return DateTime::FromUnixSeconds(status.st_atim.tv_sec) +
           TimeSpan::FromTicks(status.st_atim.tv_nsec / NanosecondsPerTick);
}

void SetLastAccessTime(const fs::path& file, DateTime utc) {
    // The remainder within the second becomes nanoseconds: 2,500,000 ticks give 250,000,000.
    const timespec accessed{.tv_sec = utc.ToUnixSeconds(),
                            .tv_nsec = utc.Ticks() % TimeSpan::TicksPerSecond * NanosecondsPerTick};
    // UTIME_OMIT keeps the modification time as it is.
    const timespec unchanged{.tv_nsec = UTIME_OMIT};
    Checked(utimensat(AT_FDCWD, file.c_str(), std::array{accessed, unchanged}.data(), 0), file);
}

} // namespace Com::Brenmoor
