#include "platform/CredentialStore.h"

#include "base/Logger.h"
#include "platform/AppFolders.h"
#include "platform/Files.h"
#include "platform/Keyring.h"
#include "platform/SealedFile.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Com::Brenmoor {
namespace {

using Secrets = std::map<std::string, std::string>;

const ILogger& log = Logger::GetLogger<CredentialStore>();

std::shared_ptr<Keyring> keyring;
/// Saves asking the keyring, which is another process, on every read. Empty means that there is no secret.
Secrets known;

/// The file holds the changes that the keyring missed, so it has the last word. An empty entry is a missed removal.
std::filesystem::path FilePath() {
    return AppFolders::Data() / "credentials";
}

Secrets ReadFileSecrets() {
    if (!std::filesystem::exists(FilePath())) {
        return {};
    }
    if (const auto content = SealedFile(FilePath()).Read()) {
        return nlohmann::json::from_cbor(*content).get<Secrets>();
    }
    log.Warn("The credentials could not be decrypted and were kept as " + SetFileAside(FilePath()).string());
    return {};
}

void UpdateFile(const std::string& key, const std::optional<std::string>& secret) {
    Secrets secrets = ReadFileSecrets();
    if (secret) {
        secrets[key] = *secret;
    } else if (secrets.erase(key) == 0) {
        return;
    }
    std::string content;
    nlohmann::json::to_cbor(secrets, content);
    SealedFile(FilePath()).Write(content);
}

std::string LookUp(const std::string& key) {
    try {
        if (const Secrets secrets = ReadFileSecrets(); secrets.contains(key)) {
            return secrets.at(key);
        }
    } catch (const std::exception& error) {
        log.Error(error);
    }
    return keyring ? keyring->Find(key).value_or("") : "";
}

bool UpdateKeyring(const std::string& key, const std::string& secret) {
    return keyring && (secret.empty() ? keyring->Erase(key) : keyring->Store(key, secret));
}

} // namespace

void CredentialStore::UseKeyring(std::shared_ptr<Keyring> newKeyring) {
    keyring = std::move(newKeyring);
    known.clear();
}

std::optional<std::string> CredentialStore::Get(const std::string& key) {
    if (!known.contains(key)) {
        known.emplace(key, LookUp(key));
    }
    const std::string& secret = known.at(key);
    return secret.empty() ? std::nullopt : std::optional(secret);
}

bool CredentialStore::Set(const std::string& key, const std::string& secret) {
    // Removing what cannot be seen must not bury a secret that waits in an absent keyring.
    if (secret.empty() && !Get(key)) {
        return true;
    }
    known[key] = secret;
    try {
        UpdateFile(key, UpdateKeyring(key, secret) ? std::nullopt : std::optional(secret));
        return true;
    } catch (const std::exception& error) {
        log.Error(error);
        return false;
    }
}

bool CredentialStore::Remove(const std::string& key) {
    return Set(key, "");
}

} // namespace Com::Brenmoor
