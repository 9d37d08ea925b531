#include "runtime/ApplicationQuitter.h"

#include "base/Format.h"
#include "engine/scene/Application.h"
#include "platform/Console.h"

namespace Com::Brenmoor::Talvane {

void ApplicationQuitter::Init() {
    Application::OnQuitting.Add([] {
        Console::Info(Format("ApplicationQuitter - Application_quitting IsQuitting:{0}", isQuitting));
        isQuitting = true;
    });
}

void ApplicationQuitter::Quit() {
    Console::Info("ApplicationQuitter - Quit");
    isQuitting = true;
    Application::Quit();
}

} // namespace Com::Brenmoor::Talvane
