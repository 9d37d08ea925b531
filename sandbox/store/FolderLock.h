#pragma once

#include <filesystem>
#include <optional>

namespace Com::Brenmoor::Talvane::Sandbox {

/// Holds a folder for this process alone until it is destroyed, or the process ends however it ends.
class FolderLock {
public:
    /// None while another process holds the folder. Creates the lock file if there is none, and writes nothing else.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

    static constexpr const char* FileName = "world.lock";

private:
    explicit FolderLock(int file) : file(file) {}

    int file;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
