/*
 * Stores secrets in the desktop's secret service through libsecret's blocking calls. Each entry is
 * identified by a scope, fixed when the keyring is made, and a key, so equal keys in different
 * scopes stay apart.
 */
#include "platform/Keyring.h"

#include <libsecret/secret.h>

namespace Com::Brenmoor {
namespace {

const SecretSchema Schema{
    .name = "com.brenmoor.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"scope", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

class SecretServiceKeyring final : public Keyring {
public:
    explicit SecretServiceKeyring(std::string scope) : scope(std::move(scope)) {}

    std::optional<std::string> Find(const std::string& key) override {
        // No error is asked for, so a missing entry and a failed lookup both come back as null.
        // The secret is freed with libsecret's own function once it has been copied.
        const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
            secret_password_lookup_sync(&Schema, nullptr, nullptr, "scope", scope.c_str(), "key", key.c_str(), nullptr),
            secret_password_free);
        return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
    }

    bool Store(const std::string& key, const std::string& secret) override {
        // The label is for people who browse the keyring; lookups go by scope and key.
        const std::string label = key + " for " + scope;
        return secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                          nullptr, "scope", scope.c_str(), "key", key.c_str(), nullptr) != FALSE;
    }

    bool Erase(const std::string& key) override {
        // The result only says whether there was an entry, which does not matter here.
        GError* error = nullptr;
        secret_password_clear_sync(&Schema, nullptr, &error, "scope", scope.c_str(), "key", key.c_str(), nullptr);
        const bool answered = error == nullptr;
        // Frees the error if there is one and does nothing otherwise.
        g_clear_error(&error);
        return answered;
    }

private:
    std::string scope;
};

} // namespace

std::shared_ptr<Keyring> DesktopKeyring(std::string scope) {
    return std::make_shared<SecretServiceKeyring>(std::move(scope));
}

} // namespace Com::Brenmoor
