// Operations that are declared and called, but whose feature is not built yet. Each logs one warning and gives a
// neutral result. This file only shrinks.

#include "base/Format.h"
#include "base/Logger.h"
#include "tutorials/TutorialBehaviour.h"
#include "ui/windows/GameWindowController.h"
#include "views/WorldController.h"

#include <set>
#include <source_location>

namespace Com::Brenmoor::Talvane {
namespace {

struct Unbuilt {
    [[maybe_unused]] static void Warn(std::source_location caller = std::source_location::current()) {
        static std::set<std::string_view> reported;
        if (reported.insert(caller.function_name()).second) {
            Logger::GetLogger<Unbuilt>().Warn(Format("Not available yet: {0}", caller.function_name()));
        }
    }
};

} // namespace

} // namespace Com::Brenmoor::Talvane
