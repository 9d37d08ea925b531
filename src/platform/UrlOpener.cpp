#include "platform/UrlOpener.h"

#include "base/Logger.h"
#include "platform/Url.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Com::Brenmoor {
namespace {

constexpr std::array<std::string_view, 4> AllowedSchemes{"http", "https", "mailto", "market"};

const ILogger& log = Logger::GetLogger<UrlOpener>();

void LaunchOnDesktop(std::string url, std::function<void(bool)> onOutcome) {
    // A browser outlives the game, and must not keep the game's sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    pid_t child = 0;
    const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    if (!started) {
        onOutcome(false);
        return;
    }
    // The launcher says whether it found a program for the address only as it exits, which may take a while.
    std::thread([child, onOutcome = std::move(onOutcome)] {
        int status = 0;
        const bool waited = waitpid(child, &status, 0) == child;
        onOutcome(waited && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
}

UrlOpener::Launcher launcher = LaunchOnDesktop;

struct FailureReport {
    std::mutex mutex;
    UrlOpener::FailureHandler handler;
};

// Never destroyed: a launcher's waiting thread may report after the game has returned from main.
FailureReport& TheFailureReport() {
    static auto* const report = new FailureReport;
    return *report;
}

void ReportFailure(const std::string& url) {
    log.Warn("Could not open " + url);
    FailureReport& report = TheFailureReport();
    const std::lock_guard lock(report.mutex);
    if (report.handler) {
        report.handler(url);
    }
}

} // namespace

bool UrlOpener::Open(const std::string& url) {
    if (std::ranges::find(AllowedSchemes, UrlScheme(url)) == AllowedSchemes.end()) {
        log.Warn("Refused to open an address that is not for a browser, a mail program or a store");
        return false;
    }
    launcher(url, [url](bool opened) {
        if (!opened) {
            ReportFailure(url);
        }
    });
    return true;
}

void UrlOpener::SetLauncher(Launcher newLauncher) {
    launcher = newLauncher ? std::move(newLauncher) : LaunchOnDesktop;
}

void UrlOpener::SetFailureHandler(FailureHandler handler) {
    FailureReport& report = TheFailureReport();
    const std::lock_guard lock(report.mutex);
    report.handler = std::move(handler);
}

} // namespace Com::Brenmoor
