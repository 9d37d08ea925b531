#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Com::Brenmoor {

class Keyring;

/// Keeps secrets encrypted at rest: in the keyring where one answers, else in an owner-only file in the data folder.
/// It reads from both, so a keyring that comes or goes loses nothing. Changes are stored at once. Main thread only.
class CredentialStore {
public:
    /// There is no keyring until one is given, so tests and the demo never touch the player's. Forgets the secrets
    /// that are held in memory.
    static void UseKeyring(std::shared_ptr<Keyring> keyring);

    /// Never an empty text.
    static std::optional<std::string> Get(const std::string& key);
    /// An empty secret removes the key. Logs and returns false if the change will not outlast this run.
    static bool Set(const std::string& key, const std::string& secret);
    static bool Remove(const std::string& key);
};

} // namespace Com::Brenmoor
