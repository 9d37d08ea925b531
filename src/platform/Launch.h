#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Com::Brenmoor {

struct ProgramInfo {
    /// Also names the program's data and cache folders.
    std::string name;
    std::string description;
    /// Whether it plays on real servers. Only then does it take `--config` and use the desktop's keyring.
    bool usesRealServers = false;
};

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct LaunchOptions {
    std::optional<WindowSize> windowSize;
};

/// The body of `main`: reads the flags, sets up the configuration, the folders and the credential store, and calls
/// `run`. Returns the exit status: that of `run`, 0 after `--help` or `--version`, 2 for a bad flag or file, and 1 if
/// `run` throws. Each failure is one line on standard error.
int Launch(const ProgramInfo& program, int argc, const char* const* argv,
           const std::function<int(const LaunchOptions&)>& run);

} // namespace Com::Brenmoor
