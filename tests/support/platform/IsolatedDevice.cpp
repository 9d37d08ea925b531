/*
 * Replaces the process-wide platform state before each test and cancels leftover HTTP requests
 * after it. A listener, registered with GoogleTest during static initialisation, creates the
 * device ahead of the test's fixture and destroys it after the fixture, so even fixture
 * constructors see the isolated state.
 */
#include "support/platform/IsolatedDevice.h"

#include "platform/AppFolders.h"
#include "platform/Configuration.h"
#include "platform/CredentialStore.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"
#include "platform/services/VendorServices.h"
#include "support/platform/SeparateStarts.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor {
namespace {

std::vector<std::string> openedUrls;

class DeviceForEachTest final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { device.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { device.reset(); }

    std::optional<IsolatedDevice> device;
};

[[maybe_unused]] const bool installed = [] {
    // The listener list takes ownership of the object and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new DeviceForEachTest);
    return true;
}();

} // namespace

IsolatedDevice::IsolatedDevice() {
    // In a process of RunAsSeparateStarts the shared folder wins over this device's own, so files
    // last from one start to the next.
    AppFolders::Use(FolderOfSeparateStart().value_or(folder.Path()));
    Configuration::SetCurrent({});
    Preferences::Unload();
    CredentialStore::UseKeyring(nullptr);
    VendorServices::Current() = VendorServices::Unavailable();
    openedUrls.clear();
    UrlOpener::SetLauncher([](const std::string& url, const std::function<void(bool)>& onOutcome) {
        openedUrls.push_back(url);
        onOutcome(true);
    });
}

IsolatedDevice::~IsolatedDevice() {
    HttpClient::CancelAll();
}

const std::vector<std::string>& OpenedUrls() {
    return openedUrls;
}

} // namespace Com::Brenmoor
