#pragma once

#include <filesystem>
#include <string_view>

namespace Com::Brenmoor {

/// Where the program keeps its files. Nothing is chosen by default, so that no test or tool can stray into the
/// player's own folders: asking before one of the Use calls throws.
class AppFolders {
public:
    /// The folders named `appName` in the user's XDG data and cache homes.
    static void UseStandard(std::string_view appName);
    /// Keeps everything in `folder`, with the cache inside it.
    static void Use(const std::filesystem::path& folder);

    /// For what must last.
    static const std::filesystem::path& Data();
    /// For what can be fetched again; may be emptied at any time.
    static const std::filesystem::path& Cache();
};

} // namespace Com::Brenmoor
