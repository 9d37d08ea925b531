/*
 * Turns the command line into a configured program and an exit status. ReadFlags only parses,
 * Apply checks the values and sets the global configuration, folders and keyring, and Launch then
 * calls the program's own function. Errors travel as exceptions up to Launch, which prints them.
 */
#include "platform/Launch.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "platform/AppFolders.h"
#include "platform/BuildInfo.h"
#include "platform/Configuration.h"
#include "platform/CredentialStore.h"
#include "platform/Keyring.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace Com::Brenmoor {
namespace {

constexpr int UsageErrorStatus = 2;
constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

struct Flags {
    // Empty means that the flag was not given; Apply turns that into an error where the file is
    // required.
    std::string configFile;
    std::optional<std::string> dataDir;
    std::optional<std::string> size;
    std::set<std::string> switches;
};

/// None if a flag asked only for a text, which has then been printed.
std::optional<Flags> ReadFlags(const ProgramInfo& program, int argc, const char* const* argv) {
    Flags flags;
    CLI::App app(program.description, program.name);
    app.set_version_flag("--version", program.name + " " + BuildInfo::VersionText());
    // Other programs do not register the flag, so passing it to them is a parse error.
    if (program.usesRealServers) {
        app.add_option("--config", flags.configFile, "The JSON file that names the servers (required)")
            ->type_name("FILE");
    }
    app.add_option("--data-dir", flags.dataDir, "Keep all files in this folder")->type_name("DIR");
    app.add_option("--size", flags.size, "The window's size in pixels, such as 1280x720")->type_name("WxH");
    std::vector<std::pair<std::string, CLI::Option*>> switches;
    for (const ProgramSwitch& each : program.switches) {
        switches.emplace_back(each.name, app.add_flag(each.name, each.description));
    }

    try {
        // CLI11 reports help and version requests as exceptions of type Success, and exit prints
        // their text. Real parse errors are not caught here and go on to Launch.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    }
    for (const auto& [name, option] : switches) {
        if (option->count() > 0) {
            // The name keeps its dashes, so LaunchOptions::Has must be asked for "--new-player",
            // not "new-player".
            flags.switches.insert(name);
        }
    }
    return flags;
}

WindowSize ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // Whatever is malformed becomes 0 and fails the range check: "1280x720" gives 1280 and
        // 720, while "1280" has one side only and "axb" has no numbers, so both are refused.
        const int pixels = sides.size() == 2 ? Strings::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < SmallestSide || pixels > LargestSide) {
            throw std::invalid_argument(
                Format("--size must be WxH with each side from {0} to {1}", SmallestSide, LargestSide));
        }
        return pixels;
    };
    return {side(0), side(1)};
}

// Checks the size and loads the configuration before it chooses folders, so a mistake in either
// stops the launch earlier.
LaunchOptions Apply(const ProgramInfo& program, const Flags& flags) {
    LaunchOptions options{.switches = flags.switches};
    if (flags.size) {
        options.windowSize = ParseSize(*flags.size);
    }
    if (program.usesRealServers) {
        if (flags.configFile.empty()) {
            throw std::invalid_argument("--config FILE is required");
        }
        Configuration::SetCurrent(Configuration::Load(flags.configFile));
    }
    if (flags.dataDir) {
        AppFolders::Use(*flags.dataDir);
    } else {
        AppFolders::UseStandard(program.name);
    }
    // Must follow the choice of folders, because the data folder's path is the keyring's scope.
    if (program.usesRealServers) {
        // Each data folder is an installation of its own, with an account of its own.
        CredentialStore::UseKeyring(DesktopKeyring(AppFolders::Data().string()));
    }
    return options;
}

int Fail(const ProgramInfo& program, const std::exception& error, int status) {
    std::cerr << program.name << ": " << error.what() << '\n';
    return status;
}

} // namespace

int Launch(const ProgramInfo& program, int argc, const char* const* argv,
           const std::function<int(const LaunchOptions&)>& run) {
    LaunchOptions options;
    // Setup and run have separate try blocks so that the exit status tells a usage error, 2, from
    // a failure while running, 1.
    try {
        const std::optional<Flags> flags = ReadFlags(program, argc, argv);
        if (!flags) {
            return EXIT_SUCCESS;
        }
        options = Apply(program, *flags);
    } catch (const std::exception& error) {
        return Fail(program, error, UsageErrorStatus);
    }

    try {
        return run(options);
    } catch (const std::exception& error) {
        return Fail(program, error, EXIT_FAILURE);
    }
}

} // namespace Com::Brenmoor
