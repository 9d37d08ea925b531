/*
 * Turns the exception being handled into one error log line, rethrowing it to learn its type, so
 * it must be called from within a catch handler.
 */
#include "engine/scene/RunGuarded.h"

#include "base/Logger.h"
#include "engine/scene/Scene.h"

namespace Com::Brenmoor {

void LogCurrentException(std::string_view what) {
    std::string description = "unknown type";
    try {
        throw;
    } catch (const std::exception& error) {
        description = Logger::Describe(error);
    } catch (...) {
    }
    Logger::GetLogger<Scene>().Error("Exception in " + std::string(what) + ": " + description);
}

} // namespace Com::Brenmoor
