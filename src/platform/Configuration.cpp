#include "platform/Configuration.h"

#include "platform/Files.h"
#include "platform/Url.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace Com::Brenmoor {
namespace {

using Json = nlohmann::ordered_json;

Configuration& CurrentConfiguration() {
    static Configuration current;
    return current;
}

[[noreturn]] void Reject(const std::string& key, const std::string& problem) {
    throw ConfigurationError("\"" + key + "\" " + problem);
}

std::string OptionalText(const Json& json, const std::string& key) {
    if (!json.contains(key)) {
        return {};
    }
    if (!json[key].is_string()) {
        Reject(key, "must be a string");
    }
    return json[key].get<std::string>();
}

std::string RequiredText(const Json& json, const std::string& key) {
    std::string text = OptionalText(json, key);
    if (text.empty()) {
        Reject(key, "is required");
    }
    return text;
}

std::string Host(const Json& json, const std::string& key) {
    std::string host = RequiredText(json, key);
    if (host.find_first_of("/\\@?# \t\r\n") != std::string::npos) {
        Reject(key, "must be a host name, without a scheme or a path");
    }
    return host;
}

std::string WebAddress(const Json& json, const std::string& key) {
    std::string address = OptionalText(json, key);
    if (!address.empty() && !IsWebUrl(address)) {
        Reject(key, "must be an http or https address");
    }
    return address;
}

std::string BaseAddress(const Json& json, const std::string& key) {
    std::string address = WebAddress(json, key);
    while (address.ends_with('/')) {
        address.pop_back();
    }
    return address;
}

bool IsPort(const Json& value) {
    return value.is_number_unsigned() && value >= 1 && value <= std::numeric_limits<std::uint16_t>::max();
}

Configuration::Ports PortList(const Json& json, const std::string& key, const Configuration::Ports& fallback) {
    if (!json.contains(key)) {
        return fallback;
    }
    const Json& list = json[key];
    if (!list.is_array() || list.empty() || !std::all_of(list.begin(), list.end(), IsPort)) {
        Reject(key, "must be a list of one or more ports from 1 to 65535");
    }
    return list.get<Configuration::Ports>();
}

std::map<std::string, std::string, std::less<>> TextMap(const Json& json, const std::string& key) {
    if (!json.contains(key)) {
        return {};
    }
    const Json& map = json[key];
    if (!map.is_object() || !std::all_of(map.begin(), map.end(), std::mem_fn(&Json::is_string))) {
        Reject(key, "must be an object of strings");
    }
    return map.get<std::map<std::string, std::string, std::less<>>>();
}

Json ParseObject(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the file, which holds a key.
        throw ConfigurationError("not valid JSON near byte " + std::to_string(error.byte));
    } catch (const Json::out_of_range&) {
        throw ConfigurationError("holds a number that is out of range");
    }
    if (!json.is_object()) {
        throw ConfigurationError("must hold one JSON object");
    }
    return json;
}

} // namespace

Configuration Configuration::Parse(std::string_view text) {
    const Json json = ParseObject(text);
    const Configuration defaults;
    return {
        .apiHost = Host(json, "apiHost"),
        .apiClientKey = RequiredText(json, "apiClientKey"),
        .stationHost = Host(json, "stationHost"),
        .stationPorts = PortList(json, "stationPorts", defaults.stationPorts),
        .regionPorts = PortList(json, "regionPorts", defaults.regionPorts),
        .battlePorts = PortList(json, "battlePorts", defaults.battlePorts),
        .caFile = OptionalText(json, "caFile"),
        .replayUrl = BaseAddress(json, "replayUrl"),
        .offerImageUrl = BaseAddress(json, "offerImageUrl"),
        .shareImageUrl = BaseAddress(json, "shareImageUrl"),
        .privacyUrl = WebAddress(json, "privacyUrl"),
        .termsUrl = WebAddress(json, "termsUrl"),
        .supportEmail = OptionalText(json, "supportEmail"),
        .shareUrl = WebAddress(json, "shareUrl"),
        .reviewUrl = WebAddress(json, "reviewUrl"),
        .gameServicesClientId = OptionalText(json, "gameServicesClientId"),
        .gameServicesScope = OptionalText(json, "gameServicesScope"),
        .gameServicesIds = TextMap(json, "gameServicesIds"),
    };
}

Configuration Configuration::Load(const std::filesystem::path& file) {
    try {
        Configuration configuration = Parse(ReadFile(file));
        if (!configuration.caFile.empty()) {
            configuration.caFile = std::filesystem::absolute(file).parent_path() / configuration.caFile;
            if (!std::filesystem::is_regular_file(configuration.caFile)) {
                Reject("caFile", "names no file");
            }
        }
        return configuration;
    } catch (const ConfigurationError& error) {
        throw ConfigurationError(file.string() + ": " + error.what());
    } catch (const std::system_error& error) {
        throw ConfigurationError(file.string() + ": " + error.code().message());
    }
}

const Configuration& Configuration::Current() {
    return CurrentConfiguration();
}

void Configuration::SetCurrent(Configuration configuration) {
    CurrentConfiguration() = std::move(configuration);
}

} // namespace Com::Brenmoor
