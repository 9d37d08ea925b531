#pragma once

#include <functional>
#include <string>

namespace Com::Brenmoor {

/// Hands an address to the user's browser, mail program or app store. Addresses also come from servers and other
/// players, so no other scheme is passed on, and never through a shell.
class UrlOpener {
public:
    /// Tries to open the address, and then says whether it was opened: at once, or later on another thread.
    using Launcher = std::function<void(const std::string& url, std::function<void(bool opened)> onOutcome)>;
    /// Told, on any thread, of an address that was handed over but could not be opened.
    using FailureHandler = std::function<void(const std::string& url)>;

    /// Logs a warning and returns false if the address is refused. An address that passed but could not be opened
    /// is logged with the address and reported to the failure handler.
    static bool Open(const std::string& url);

    /// Replaces the desktop's launcher, which an empty one brings back. It sees only addresses that passed the check.
    static void SetLauncher(Launcher launcher);
    static void SetFailureHandler(FailureHandler handler);
};

} // namespace Com::Brenmoor
