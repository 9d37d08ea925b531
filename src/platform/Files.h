#pragma once

#include "base/DateTime.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Com::Brenmoor {

// Whole-file operations. Each throws std::system_error when the system refuses.

std::string ReadFile(const std::filesystem::path& file);

/// Whether a write waits for the disk, so that it survives a power cut as well as a kill.
enum class Durability { Cached, Synced };

/// Replaces the file in one step: whenever the process dies, it holds either the old content or the new. Creates
/// missing folders. Only the owner can read the result.
void ReplaceFile(const std::filesystem::path& file, std::string_view content,
                 Durability durability = Durability::Synced);

/// Renames a file that cannot be understood to a free name beside it, and returns that name.
std::filesystem::path SetFileAside(const std::filesystem::path& file);

DateTime LastAccessTime(const std::filesystem::path& file);
void SetLastAccessTime(const std::filesystem::path& file, DateTime utc);

} // namespace Com::Brenmoor
