#pragma once

#include <functional>
#include <string>

namespace Com::Brenmoor {

/// Hands an address to the user's browser, mail program or app store. Addresses also come from servers and other
/// players, so no other scheme is passed on, and never through a shell.
class UrlOpener {
public:
    /// Returns whether the address could be handed over.
    using Launcher = std::function<bool(const std::string& url)>;

    /// Logs a warning and returns false if the address is refused or nothing could be started.
    static bool Open(const std::string& url);

    /// Replaces the desktop's launcher. It sees only addresses that passed the check.
    static void SetLauncher(Launcher launcher);
};

} // namespace Com::Brenmoor
