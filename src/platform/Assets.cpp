#include "platform/Assets.h"

#include "platform/Files.h"

namespace Com::Brenmoor {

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
    return ReadFile(Path(name));
}

std::string Assets::ReadGenerated(std::string_view name) {
    return ReadFile(GeneratedPath(name));
}

} // namespace Com::Brenmoor
