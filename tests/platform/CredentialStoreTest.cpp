#include "platform/CredentialStore.h"

#include "platform/AppFolders.h"
#include "platform/Files.h"
#include "platform/Keyring.h"
#include "support/base/LogCapture.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor {
namespace {

namespace fs = std::filesystem;

struct FakeKeyring final : Keyring {
    std::optional<std::string> Find(const std::string& key) override {
        return answers && secrets.contains(key) ? std::optional(secrets[key]) : std::nullopt;
    }

    bool Store(const std::string& key, const std::string& secret) override {
        if (answers) {
            secrets[key] = secret;
        }
        return answers;
    }

    bool Erase(const std::string& key) override {
        if (answers) {
            secrets.erase(key);
        }
        return answers;
    }

    bool answers = true;
    std::map<std::string, std::string> secrets;
};

class Credentials : public testing::Test {
protected:
    enum KeyringState { Absent, Present };

    void Restart(KeyringState state) {
        keyring->answers = state == Present;
        CredentialStore::UseKeyring(keyring);
    }

    const std::shared_ptr<FakeKeyring> keyring = std::make_shared<FakeKeyring>();
    const fs::path file = AppFolders::Data() / "credentials";
};

TEST_F(Credentials, WithoutASessionBusTheyGoToAnEncryptedOwnerOnlyFile) {
    CredentialStore::UseKeyring(DesktopKeyring(AppFolders::Data()));
    EXPECT_TRUE(CredentialStore::Set("session", "open-sesame"));

    ASSERT_TRUE(fs::exists(file));
    for (const fs::directory_entry& entry : fs::directory_iterator(AppFolders::Data())) {
        EXPECT_THAT(ReadFile(entry), Not(testing::HasSubstr("sesame")));
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    Restart(Absent);
    EXPECT_EQ(CredentialStore::Get("session"), "open-sesame");
}

TEST_F(Credentials, TheLatestSecretWinsAsTheKeyringComesAndGoes) {
    Restart(Present);
    CredentialStore::Set("session", "first");
    EXPECT_FALSE(fs::exists(file));

    Restart(Absent);
    CredentialStore::Set("session", "second");
    Restart(Present);
    EXPECT_EQ(CredentialStore::Get("session"), "second");

    CredentialStore::Set("session", "third");
    Restart(Present);
    EXPECT_EQ(CredentialStore::Get("session"), "third");
    EXPECT_EQ(keyring->secrets["session"], "third");
}

TEST_F(Credentials, OnlyASecretThatWasSeenStaysRemovedWhenTheKeyringReturns) {
    keyring->secrets["session"] = "old";
    Restart(Absent);
    CredentialStore::Remove("session");
    Restart(Present);
    EXPECT_EQ(CredentialStore::Get("session"), "old");

    keyring->answers = false;
    CredentialStore::Remove("session");
    Restart(Present);
    EXPECT_EQ(CredentialStore::Get("session"), std::nullopt);
}

TEST_F(Credentials, AnAlteredFileIsSetAsideAndNotBelieved) {
    const LogCapture log;
    CredentialStore::Set("session", "secret");
    std::string altered = ReadFile(file);
    altered.back() ^= 1;
    ReplaceFile(file, altered);

    Restart(Absent);
    EXPECT_EQ(CredentialStore::Get("session"), std::nullopt);
    EXPECT_EQ(ReadFile(file.string() + ".unreadable"), altered);
    EXPECT_TRUE(log.Contains("could not be decrypted"));
}

} // namespace

} // namespace Com::Brenmoor
