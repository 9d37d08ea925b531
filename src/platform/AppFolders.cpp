#include "platform/AppFolders.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace Com::Brenmoor {
namespace {

namespace fs = std::filesystem;

struct Folders {
    fs::path data;
    fs::path cache;
};

std::optional<Folders> chosen;

const Folders& Chosen() {
    if (!chosen) {
        throw std::logic_error("No data folder has been chosen");
    }
    return *chosen;
}

std::optional<fs::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || !fs::path(value).is_absolute()) {
        return std::nullopt;
    }
    return value;
}

fs::path XdgHome(const char* variable, const char* defaultBelowHome) {
    if (const auto folder = FolderFromEnvironment(variable)) {
        return *folder;
    }
    if (const auto home = FolderFromEnvironment("HOME")) {
        return *home / defaultBelowHome;
    }
    throw std::runtime_error("HOME is not set; name a folder with --data-dir");
}

} // namespace

void AppFolders::UseStandard(std::string_view appName) {
    chosen = {XdgHome("XDG_DATA_HOME", ".local/share") / appName, XdgHome("XDG_CACHE_HOME", ".cache") / appName};
    fs::create_directories(Data());
}

void AppFolders::Use(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path data = fs::canonical(folder);
    chosen = {data, data / "cache"};
}

const fs::path& AppFolders::Data() {
    return Chosen().data;
}

const fs::path& AppFolders::Cache() {
    return Chosen().cache;
}

} // namespace Com::Brenmoor
