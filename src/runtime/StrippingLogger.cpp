#include "runtime/StrippingLogger.h"

#include "runtime/EngineLogger.h"

namespace Com::Brenmoor::Talvane {

void StrippingLogger::Write(Logger::Tag level, std::string_view message) const {
    const DateTime now = DateTime::UtcNow();
    const TypeName location = TypeName::Of(*type);
    // Every level used here passes the kit's filter, so the game's lines reach the same outputs as the kit's.
    Logger::Log(now, location, level, message);
    if (!EngineLogger::IsInited()) {
        // The sink is not among those outputs yet; it holds the line back for the first frame.
        EngineLogger::LogToEngine(now, location, level, message);
    }
}

} // namespace Com::Brenmoor::Talvane
