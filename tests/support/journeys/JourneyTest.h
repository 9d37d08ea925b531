#pragma once

#include "app/MainScene.h"
#include "support/journeys/Player.h"

namespace Com::Brenmoor::Talvane {

/// The whole client, with its screens, against the sandbox. A journey arranges the sandbox, starts the client, and
/// from then on acts only through `player`.
class JourneyTest : public SandboxTest {
protected:
    void Start() {
        MainScene::Create();
        Step();
        Settle();
    }

    Player player{*this};
};

} // namespace Com::Brenmoor::Talvane
