#include "runtime/ApplicationQuitter.h"

#include "base/Format.h"
#include "engine/scene/Application.h"
#include "platform/Console.h"

namespace Com::Brenmoor::Talvane {

void ApplicationQuitter::Init() {
    // Once a run: a run that follows another in the same process has not begun to quit.
    isQuitting = false;
    static const Subscription watchesQuitting = Application::OnQuitting.Add([] {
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
