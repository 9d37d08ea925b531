#include "platform/Device.h"

#include <cstdlib>
#include <fstream>
#include <ifaddrs.h>
#include <malloc.h>
#include <memory>
#include <net/if.h>
#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unistd.h>

namespace Com::Brenmoor {
namespace {

constexpr std::int64_t BytesPerMegabyte = 1024 * 1024;

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

/// Empty if there is no such file.
std::string FirstLineOf(const char* file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

icu::Locale UserLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const icu::Locale locale(value);
        // "C" and "POSIX" are locales, but no languages.
        return *locale.getISO3Language() != '\0' ? locale : icu::Locale::getEnglish();
    }
    return icu::Locale::getEnglish();
}

bool LeadsOutside(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) != 0 && (link.ifa_flags & IFF_LOOPBACK) == 0;
}

} // namespace

std::string Device::PlatformName() {
    return "Linux";
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return std::string(names.sysname) + " " + names.release;
}

std::string Device::Name() {
    return SystemNames().nodename;
}

std::string Device::Model() {
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    return product.empty() ? SystemNames().machine : product;
}

std::string Device::LanguageCode() {
    return UserLocale().getLanguage();
}

std::string Device::LanguageName() {
    icu::UnicodeString name;
    std::string text;
    return UserLocale().getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text);
}

Reachability Device::NetworkReachability() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return Reachability::NotReachable;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
        if (LeadsOutside(*link)) {
            const bool isModem = std::string_view(link->ifa_name).starts_with("ww");
            best = std::max(best, isModem ? Reachability::CarrierData : Reachability::LocalNetwork);
        }
    }
    return best;
}

int Device::SystemMemoryMegabytes() {
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte);
}

int Device::GraphicsMemoryMegabytes() {
    std::int64_t bytes = 0;
    std::ifstream("/sys/class/drm/card0/device/mem_info_vram_total") >> bytes;
    return static_cast<int>(bytes / BytesPerMegabyte);
}

void Device::ReleaseFreeMemory() {
    malloc_trim(0);
}

} // namespace Com::Brenmoor
