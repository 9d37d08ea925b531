#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Com::Brenmoor {

/// The files that ship with the program. They are found beside it, so the current folder does not matter.
/// Names are the program's own: one that comes from a server is looked up in a table, never passed here.
class Assets {
public:
    /// The folder that holds the running program.
    static const std::filesystem::path& ProgramFolder();

    /// A file of assets/, such as "shaders/sprite.frag".
    static std::filesystem::path Path(std::string_view name);
    /// A file that the build made.
    static std::filesystem::path GeneratedPath(std::string_view name);

    /// The content of a file of assets/. Throws std::runtime_error when it cannot be read.
    static std::string Read(std::string_view name);
    static std::string ReadGenerated(std::string_view name);
};

} // namespace Com::Brenmoor
