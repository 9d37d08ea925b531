#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Com::Brenmoor {

/// A flag of one program alone, which takes no value.
struct ProgramSwitch {
    /// With its dashes, such as "--new-player".
    std::string name;
    std::string description;
};

struct ProgramInfo {
    /// Also names the program's data and cache folders.
    std::string name;
    std::string description;
    /// Whether it plays on real servers. Only then does it take `--config` and use the desktop's keyring.
    bool usesRealServers = false;
    /// Its own flags, besides those that every program takes.
    std::vector<ProgramSwitch> switches;
};

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct LaunchOptions {
    std::optional<WindowSize> windowSize;
    /// The names of the program's own switches that were given.
    std::set<std::string> switches;

    bool Has(const std::string& name) const { return switches.contains(name); }
};

/// The body of `main`: reads the flags, sets up the configuration, the folders and the credential store, and calls
/// `run`. Returns the exit status: that of `run`, 0 after `--help` or `--version`, 2 for a bad flag or file, and 1 if
/// `run` throws. Each failure is one line on standard error.
int Launch(const ProgramInfo& program, int argc, const char* const* argv,
           const std::function<int(const LaunchOptions&)>& run);

} // namespace Com::Brenmoor
