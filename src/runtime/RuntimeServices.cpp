/*
 * Creates one scene object named "Runtime" and adds the components to it in a fixed order, with
 * notifications after the focus manager whose new-session event they subscribe to.
 */
#include "runtime/RuntimeServices.h"

#include "runtime/CoroutineSurrigate.h"
#include "runtime/FPSManager.h"
#include "runtime/FocusManager.h"
#include "runtime/NotificationManager.h"
#include "runtime/sound/SoundManager.h"

namespace Com::Brenmoor::Talvane {

void CreateRuntimeServices() {
    SceneObject& services = SceneObject::Create("Runtime");
    services.Add<CoroutineSurrigate>();
    services.Add<FocusManager>();
    services.Add<FPSManager>();
    services.Add<SoundManager>();
    services.Add<NotificationManager>();
}

} // namespace Com::Brenmoor::Talvane
