/*
 * Stores files under the application's cache folder and trims them by last use. Names pass through
 * GetURI, which maps them below that folder or rejects them, before the disk is touched. Saving
 * and loading both refresh the access time through Touch, and ClearOld ranks files by that time to
 * decide which go. Exceptions while writing, reading or clearing are logged and turned into an
 * empty or partial result instead of reaching the caller.
 */
#include "runtime/FileCache.h"

#include "base/Strings.h"
#include "base/Utf8.h"
#include "platform/AppFolders.h"
#include "platform/Files.h"
#include "runtime/StrippingLogger.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {
namespace {

namespace fs = std::filesystem;

const StrippingLogger log = StrippingLogger::Create<FileCache>();

struct CachedFile {
    fs::path path;
    DateTime lastUsed;
};

} // namespace

const fs::path& FileCache::TemporaryFileLocation() {
    return AppFolders::Cache();
}

std::optional<fs::path> FileCache::GetURI(std::string_view filename) {
    fs::path path = TemporaryFileLocation();
    // Empty pieces are dropped, so "a\b//c" becomes a/b/c and a leading slash does not make the
    // path absolute. A name with no pieces yields the cache folder itself.
    for (const std::string& piece : Strings::Split(Strings::Replace(filename, "\\", "/"), '/')) {
        // The system ends a path at a zero byte, which could leave ".." behind.
        if (piece == "." || piece == ".." || piece.find('\0') != std::string::npos) {
            return std::nullopt;
        }
        if (!piece.empty()) {
            path /= piece;
        }
    }
    return path;
}

std::optional<fs::path> FileCache::SaveTemp(std::string_view filename, std::span<const std::uint8_t> data) {
    return SaveTempString(filename, {reinterpret_cast<const char*>(data.data()), data.size()});
}

std::optional<fs::path> FileCache::SaveTempString(std::string_view filename, std::string_view content) {
    std::optional<fs::path> path = GetURI(filename);
    // An empty name or "/" resolves to the folder itself, which is no place for a file's content.
    if (!path || path == TemporaryFileLocation()) {
        log.Error("Not a valid name for a cached file: " + std::string(filename));
        return std::nullopt;
    }
    try {
        ReplaceFile(*path, content, Durability::Cached);
    } catch (const std::exception& error) {
        log.Error(error);
        return std::nullopt;
    }
    Touch(filename);
    return path;
}

std::optional<std::vector<std::uint8_t>> FileCache::LoadTemp(std::string_view filename) {
    const std::optional<std::string> content = Load(filename);
    return content ? std::optional(std::vector<std::uint8_t>(content->begin(), content->end())) : std::nullopt;
}

std::optional<std::string> FileCache::LoadTempString(std::string_view filename) {
    const std::optional<std::string> content = Load(filename);
    // Only the text form is sanitized; LoadTemp returns the bytes as read.
    return content ? std::optional(Utf8::Sanitize(*content)) : std::nullopt;
}

std::optional<std::string> FileCache::Load(std::string_view filename) {
    // Checked first so that a missing file returns quietly; one that vanishes before the read is
    // logged below.
    if (!Exists(filename)) {
        return std::nullopt;
    }
    try {
        std::string content = ReadFile(GetURI(filename).value());
        Touch(filename);
        return content;
    } catch (const std::exception& error) {
        log.Error(error);
        return std::nullopt;
    }
}

void FileCache::Touch(std::string_view filename) {
    try {
        if (const auto path = GetURI(filename)) {
            SetLastAccessTime(*path, DateTime::UtcNow());
        }
    } catch (const std::system_error&) {
        // At worst the file is cleared a little early.
    }
}

bool FileCache::Exists(std::string_view filename) {
    const auto path = GetURI(filename);
    std::error_code ignored;
    // The error_code overload makes a failed lookup come back as false instead of throwing.
    return path && fs::is_regular_file(*path, ignored);
}

int FileCache::ClearOld(std::string_view path, DateTime lastAccess, int maxFiles) {
    const auto folder = GetURI(path);
    std::vector<CachedFile> files;
    try {
        if (!folder || !fs::is_directory(*folder)) {
            return 0;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(*folder)) {
            if (entry.is_regular_file()) {
                files.push_back({entry.path(), LastAccessTime(entry.path())});
            }
        }
        std::ranges::stable_sort(files, std::greater(), &CachedFile::lastUsed);
        for (int position = 0; const CachedFile& file : files) {
            // The newest come first. With maxFiles 2, positions 0, 1 and 2 stay and 3 is the first
            // to go; a file last used before lastAccess goes at any position.
            if (position++ > maxFiles || file.lastUsed < lastAccess) {
                fs::remove(file.path);
            }
        }
    } catch (const std::exception& error) {
        log.Error(error);
    }
    // Counts the files listed, removed ones included; after a failure, just those listed before
    // it.
    return static_cast<int>(files.size());
}

} // namespace Com::Brenmoor::Talvane
