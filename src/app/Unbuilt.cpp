// Operations that are declared and called, but whose feature is not built yet. Each logs one warning and gives a
// neutral result. This file only shrinks.

#include "base/Format.h"
#include "base/Logger.h"

#include <source_location>

namespace Com::Brenmoor::Talvane {
namespace {

struct Unbuilt {
    [[maybe_unused]] static void Warn(std::source_location caller = std::source_location::current()) {
        Logger::GetLogger<Unbuilt>().Warn(Format("Not available yet: {0}", caller.function_name()));
    }
};

} // namespace

} // namespace Com::Brenmoor::Talvane
