#include "support/platform/IsolatedDevice.h"

#include "platform/AppFolders.h"
#include "platform/Configuration.h"
#include "platform/CredentialStore.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"
#include "platform/services/VendorServices.h"
#include "support/base/TemporaryFolder.h"
#include "support/platform/SeparateStarts.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor {
namespace {

std::vector<std::string> openedUrls;

class IsolatedDevice final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        AppFolders::Use(FolderOfSeparateStart().value_or(folder.emplace().Path()));
        Configuration::SetCurrent({});
        Preferences::Unload();
        CredentialStore::UseKeyring(nullptr);
        VendorServices::Current() = VendorServices::Unavailable();
        openedUrls.clear();
        UrlOpener::SetLauncher([](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        });
    }

    void OnTestEnd(const testing::TestInfo&) override {
        HttpClient::CancelAll();
        folder.reset();
    }

    std::optional<TemporaryFolder> folder;
};

[[maybe_unused]] const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new IsolatedDevice);
    return true;
}();

} // namespace

const std::vector<std::string>& OpenedUrls() {
    return openedUrls;
}

} // namespace Com::Brenmoor
