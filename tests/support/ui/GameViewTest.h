#pragma once

#include "engine/render/Camera.h"
#include "support/client/ClientTest.h"
#include "support/ui/InterfaceTest.h"
#include "ui/text/DefaultTranslations.h"
#include "ui/windows/InterfaceRoot.h"

namespace Com::Brenmoor::Talvane {

/// The client against the sandbox with the interface's camera, popups and toasts, but none of the game's screens.
class GameViewTest : public ClientTest {
public:
    using ClientTest::Tap;
    void Tap(const Ref<Component>& control) { Tap(InterfaceTest::CenterOf(control->Object())); }

protected:
    GameViewTest() {
        DefaultTranslations::Init();
        Camera& sky = SceneObject::Create("Sky").Add<Camera>();
        sky.SetOrthographic(false);
        sky.SetClearing(ClearMode::Sky);
        sky.SetLayers(Layer::World);
        CreateInterfaceRoot();
    }
};

} // namespace Com::Brenmoor::Talvane
