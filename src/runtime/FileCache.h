#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Keeps files that can be fetched again. A name is a relative path, with either kind of slash. Names may come from a
/// server, so one with a "." or ".." piece is invalid and behaves like a file that cannot be reached.
class FileCache {
public:
    static const std::filesystem::path& TemporaryFileLocation();
    /// None for an invalid name.
    static std::optional<std::filesystem::path> GetURI(std::string_view filename);

    /// The file's path, or none after logging why it could not be written.
    static std::optional<std::filesystem::path> SaveTemp(std::string_view filename, std::span<const std::uint8_t> data);
    static std::optional<std::filesystem::path> SaveTempString(std::string_view filename, std::string_view content);

    /// Both count as a use of the file. A missing file is no error.
    static std::optional<std::vector<std::uint8_t>> LoadTemp(std::string_view filename);
    static std::optional<std::string> LoadTempString(std::string_view filename);

    static void Touch(std::string_view filename);
    static bool Exists(std::string_view filename);

    /// Of the files directly in a folder, keeps the `maxFiles` + 1 most recently used, less those last used before
    /// `lastAccess`. Returns how many files there were.
    static int ClearOld(std::string_view path, DateTime lastAccess, int maxFiles);

private:
    static std::optional<std::string> Load(std::string_view filename);
};

} // namespace Com::Brenmoor::Talvane
