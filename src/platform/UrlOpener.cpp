#include "platform/UrlOpener.h"

#include "base/Logger.h"
#include "platform/Url.h"

#include <algorithm>
#include <array>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Com::Brenmoor {
namespace {

constexpr std::array<std::string_view, 4> AllowedSchemes{"http", "https", "mailto", "market"};

const ILogger& log = Logger::GetLogger<UrlOpener>();

bool LaunchOnDesktop(std::string url) {
    // A browser outlives the game, and must not keep the game's sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    pid_t child = 0;
    const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    if (started) {
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    }
    return started;
}

UrlOpener::Launcher launcher = LaunchOnDesktop;

} // namespace

bool UrlOpener::Open(const std::string& url) {
    if (std::ranges::find(AllowedSchemes, UrlScheme(url)) == AllowedSchemes.end()) {
        log.Warn("Refused to open an address that is not for a browser, a mail program or a store");
        return false;
    }
    if (!launcher(url)) {
        log.Warn("No program could be started to open a " + UrlScheme(url) + " address");
        return false;
    }
    return true;
}

void UrlOpener::SetLauncher(Launcher newLauncher) {
    launcher = std::move(newLauncher);
}

} // namespace Com::Brenmoor
