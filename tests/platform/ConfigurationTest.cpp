#include "platform/Configuration.h"

#include "platform/AppFolders.h"
#include "platform/Files.h"
#include "platform/Launch.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string ConfigurationWith(const std::string& members) {
    return R"({"apiHost": "api.test:8443", "apiClientKey": "secret", "stationHost": "station.test")" + members + "}";
}

TEST(Configuration, ReadsWhatIsGivenAndDefaultsTheRest) {
    const auto configuration = Configuration::Parse(ConfigurationWith(
        R"(, "battlePorts": [1, 65535], "replayUrl": "https://cdn.test/", "gameServicesIds": {"intro": "a1"})"));

    EXPECT_EQ(configuration.apiHost, "api.test:8443");
    EXPECT_THAT(configuration.stationPorts, ElementsAre(9339, 4531));
    EXPECT_THAT(configuration.regionPorts, ElementsAre(9338));
    EXPECT_THAT(configuration.battlePorts, ElementsAre(1, 65535));
    EXPECT_EQ(configuration.replayUrl, "https://cdn.test");
    EXPECT_EQ(configuration.gameServicesIds.at("intro"), "a1");
    EXPECT_EQ(configuration.offerImageUrl, "");
}

TEST(Configuration, SaysWhatIsWrongWithoutQuotingTheFile) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"apiClientKey": "secret)", "not valid JSON"},
        {"[]", "one JSON object"},
        {R"({"apiHost": "a", "stationHost": "b"})", "\"apiClientKey\" is required"},
        {R"({"apiHost": "http://a"})", "\"apiHost\" must be a host name"},
        {R"({"apiHost": 7})", "\"apiHost\" must be a string"},
        {ConfigurationWith(R"(, "stationPorts": [])"), "stationPorts"},
        {ConfigurationWith(R"(, "regionPorts": [65536])"), "regionPorts"},
        {ConfigurationWith(R"(, "battlePorts": 9336)"), "battlePorts"},
        {ConfigurationWith(R"(, "replayUrl": "file:///etc")"), "replayUrl"},
    };
    for (const auto& [json, complaint] : cases) {
        EXPECT_THAT([&text = json] { Configuration::Parse(text); },
                    ThrowsMessage<ConfigurationError>(testing::AllOf(HasSubstr(complaint), Not(HasSubstr("secret")))));
    }
}

class Launching : public testing::Test {
protected:
    int Run(std::vector<const char*> flags) {
        flags.insert(flags.begin(), "game");
        return Launch({.name = "game", .usesRealServers = true}, static_cast<int>(flags.size()), flags.data(),
                      [this](const LaunchOptions& given) {
                          options = given;
                          return 7;
                      });
    }

    const std::filesystem::path folder = AppFolders::Data();
    const std::filesystem::path configFile = folder / "config.json";
    std::optional<LaunchOptions> options;
};

TEST_F(Launching, AppliesTheFlagsBeforeRunning) {
    ReplaceFile(folder / "ca.pem", "");
    ReplaceFile(configFile, ConfigurationWith(R"(, "caFile": "ca.pem")"));

    EXPECT_EQ(Run({"--config", configFile.c_str(), "--data-dir", (folder / "own").c_str(), "--size", "800x600"}), 7);

    EXPECT_EQ(options.value().windowSize.value().width, 800);
    EXPECT_EQ(options.value().windowSize.value().height, 600);
    EXPECT_EQ(Configuration::Current().caFile, folder / "ca.pem");
    EXPECT_EQ(AppFolders::Data(), folder / "own");
}

TEST_F(Launching, UsesTheXdgFoldersAndIgnoresARelativeOne) {
    ReplaceFile(configFile, ConfigurationWith(""));
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    setenv("XDG_CACHE_HOME", "relative", 1);

    Run({"--config", configFile.c_str()});

    EXPECT_EQ(AppFolders::Data(), folder / "xdg/game");
    EXPECT_EQ(AppFolders::Cache(), folder / ".cache/game");
}

TEST_F(Launching, ABadFlagOrFileIsOneLineAndStatusTwo) {
    ReplaceFile(configFile, ConfigurationWith(""));
    const char* config = configFile.c_str();
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{}, "--config"},
        {{"--config", "/no/such.json"}, "/no/such.json: No such file"},
        {{"--config", config, "--bogus"}, "--bogus"},
        {{"--config", config, "--size", "800"}, "--size"},
        {{"--config", config, "--size", "0x600"}, "--size"},
        {{"--config", config, "--data-dir", config}, "config.json"},
    };
    for (const auto& [flags, complaint] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(flags), 2) << complaint;
        const std::string output = testing::internal::GetCapturedStderr();
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
    EXPECT_FALSE(options);
}

TEST_F(Launching, HelpAndVersionNeedNoConfiguration) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::ContainsRegex("^game [0-9.]+\n.*--data-dir"));
    EXPECT_FALSE(options);
}

} // namespace

} // namespace Com::Brenmoor
