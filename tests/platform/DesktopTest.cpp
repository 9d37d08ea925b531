#include "platform/Device.h"
#include "platform/UrlOpener.h"
#include "support/base/LogCapture.h"
#include "support/base/TemporaryFolder.h"
#include "support/platform/IsolatedDevice.h"

#include <fstream>
#include <future>
#include <gmock/gmock.h>

namespace Com::Brenmoor {
namespace {

TEST(UrlOpener, PassesOnOnlyWebMailAndStoreAddresses) {
    const std::vector<std::string> allowed{"HTTPS://a.test/?q=$(id);x", "mailto:help@a.test?body=Hi",
                                           "market://details?id=a"};
    for (const std::string& url : allowed) {
        EXPECT_TRUE(UrlOpener::Open(url)) << url;
    }
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--manual", "smb://a.test", "https://a.test/\nb"}) {
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
    }
    EXPECT_EQ(OpenedUrls(), allowed);
}

TEST(UrlOpener, ALauncherThatFailsIsReportedWithTheAddress) {
    LogCapture log;
    std::promise<std::string> failed;
    UrlOpener::SetFailureHandler([&failed](const std::string& url) { failed.set_value(url); });
    // The desktop's launcher, found on the path, exits with the status of a program that found no browser.
    const TemporaryFolder bin;
    const std::filesystem::path script = bin.Path() / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nexit 3\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* const path = std::getenv("PATH");
    const std::string oldPath = path ? path : "";
    setenv("PATH", bin.Path().c_str(), 1);
    UrlOpener::SetLauncher({});

    EXPECT_TRUE(UrlOpener::Open("https://a.test/page"));
    std::future<std::string> reported = failed.get_future();
    ASSERT_EQ(reported.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(reported.get(), "https://a.test/page");
    EXPECT_TRUE(log.Contains("Could not open https://a.test/page"));
    setenv("PATH", oldPath.c_str(), 1);
    UrlOpener::SetFailureHandler({});
}

TEST(Device, NamesTheLanguageOfTheEnvironment) {
    const std::array<const char*, 3> cases[] = {
        {"es_MX.UTF-8", "es", "Spanish"},
        {"de_DE@euro", "de", "German"},
        {"C.UTF-8", "en", "English"},
        {"POSIX", "en", "English"},
    };
    for (const auto& [locale, code, name] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Device::LanguageCode(), code);
        EXPECT_EQ(Device::LanguageName(), name);
    }
}

} // namespace

} // namespace Com::Brenmoor
