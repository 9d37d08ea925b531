#include "platform/Assets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Com::Brenmoor {
namespace {

std::string ReadAsset(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace

const std::filesystem::path& Assets::ProgramFolder() {
    static const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    return folder;
}

std::filesystem::path Assets::Path(std::string_view name) {
    return ProgramFolder() / "assets" / name;
}

std::filesystem::path Assets::GeneratedPath(std::string_view name) {
    return ProgramFolder() / "generated" / name;
}

std::string Assets::Read(std::string_view name) {
    return ReadAsset(Path(name));
}

std::string Assets::ReadGenerated(std::string_view name) {
    return ReadAsset(GeneratedPath(name));
}

} // namespace Com::Brenmoor
