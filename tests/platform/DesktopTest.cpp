#include "platform/Device.h"
#include "platform/UrlOpener.h"
#include "support/platform/IsolatedDevice.h"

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
