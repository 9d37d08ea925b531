#pragma once

#include "app/MainScene.h"
#include "support/journeys/Player.h"
#include "ui/text/Translation.h"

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

private:
    ScopedSubscription missingTags{Translation::OnMissingTag.Add(
        [](std::string_view tag) { ADD_FAILURE() << "No language pack has the tag " << tag; })};
};

} // namespace Com::Brenmoor::Talvane
