#include "runtime/StrippingLogger.h"

namespace Com::Brenmoor::Talvane {

void StrippingLogger::Write(Logger::Tag level, std::string_view message) const {
    // Every level used here passes the kit's filter, so the game's lines and the kit's reach the same outputs.
    Logger::Log(DateTime::UtcNow(), TypeName::Of(*type), level, message);
}

} // namespace Com::Brenmoor::Talvane
