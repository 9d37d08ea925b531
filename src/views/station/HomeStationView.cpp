#include "views/station/HomeStationView.h"

#include "views/CameraStack.h"
#include "views/WorldController.h"

namespace Com::Brenmoor::Talvane {

void CreateHomeStation() {
    WorldController::Attach(WorldView::Home, SceneObject::Build("HomeStation", [](SceneObject& root) {
                                root.SetActive(false);
                                root.Add<HomeStationView>();
                                CameraStack::AddWorldCamera(SceneObject::Create("Camera", &root));
                            }));
}

} // namespace Com::Brenmoor::Talvane
