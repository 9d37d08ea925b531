#pragma once

#include "base/EnumNames.h"

#include <string>

namespace Com::Brenmoor {

NAMED_ENUM(Reachability, int, NotReachable, CarrierData, LocalNetwork);

/// Facts about the machine that the program runs on.
class Device {
public:
    /// What this build calls its platform.
    static std::string PlatformName();
    /// The system's name and release.
    static std::string OperatingSystem();
    /// The name that the user gave the machine.
    static std::string Name();
    static std::string Model();

    /// The user's language as an ISO 639 code ("es"), and by its English name ("Spanish"). English if none is set.
    static std::string LanguageCode();
    static std::string LanguageName();

    static Reachability NetworkReachability();

    static int SystemMemoryMegabytes();
    /// 0 if the graphics driver does not tell.
    static int GraphicsMemoryMegabytes();
    /// Gives memory that the program has freed back to the system.
    static void ReleaseFreeMemory();
};

} // namespace Com::Brenmoor
