#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Com::Brenmoor {

/// A service of the system that guards secrets. It may be missing or locked at any time.
class Keyring {
public:
    virtual ~Keyring() = default;

    /// None if there is no such secret, or the service does not answer.
    virtual std::optional<std::string> Find(const std::string& key) = 0;
    /// Both return false if the service does not answer.
    virtual bool Store(const std::string& key, const std::string& secret) = 0;
    virtual bool Erase(const std::string& key) = 0;
};

/// The desktop session's keyring. It sees only the entries that were made with the same `scope`.
std::shared_ptr<Keyring> DesktopKeyring(std::string scope);

} // namespace Com::Brenmoor
