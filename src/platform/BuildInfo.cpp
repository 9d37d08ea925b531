#include "platform/BuildInfo.h"

namespace Com::Brenmoor {

std::string BuildInfo::VersionText() {
    return APP_VERSION;
}

bool BuildInfo::IsDevelopment() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

} // namespace Com::Brenmoor
