#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Com::Brenmoor {

/// A file encrypted with AES-256-GCM under a random key of its own, which lies beside it as "<file>.key". Only the
/// owner can read either. Failures of the file system are thrown as std::system_error.
class SealedFile {
public:
    explicit SealedFile(std::filesystem::path file);

    /// None if the file was altered or its key is lost.
    std::optional<std::string> Read() const;
    void Write(std::string_view content) const;

private:
    std::optional<std::string> ReadKey() const;

    std::filesystem::path file;
    std::filesystem::path keyFile;
};

} // namespace Com::Brenmoor
