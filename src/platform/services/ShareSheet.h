#pragma once

#include <filesystem>
#include <string>

namespace Com::Brenmoor {

struct SharedContent {
    /// The heading of the list of apps.
    std::string title;
    std::string text;
    std::filesystem::path file;
    std::string fileType;
    /// The name under which the receiving app is granted the file.
    std::string fileAuthority;
};

/// Lets the user send a text and a file to another app.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// Throws if the sheet cannot be shown.
    virtual void Show(const SharedContent& content) = 0;
};

} // namespace Com::Brenmoor
