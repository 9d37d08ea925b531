#pragma once

#include <string>

namespace Com::Brenmoor {

/// What was fixed when the program was built.
class BuildInfo {
public:
    /// Such as "1.0.0".
    static std::string VersionText();
    /// A build for developers, with assertions on.
    static bool IsDevelopment();
};

} // namespace Com::Brenmoor
