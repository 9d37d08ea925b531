#pragma once

#include "model/Inventory.h"
#include "tutorials/TutorialBehaviour.h"

#include <optional>

namespace Com::Brenmoor::Talvane {

class TutorialInterestLocation;

/// Has the player collect a won mission from the missions tab, and shows what it brought.
class Missions_CollectTutorial final : public TutorialBehaviour {
public:
    Ref<TutorialInterestLocation> missionCollectButton;
    Ref<TutorialInterestLocation> missionCollectMessage;
    /// Opened under the mission while the message shows, and holding it, so that it covers no mission's rewards.
    Ref<SceneObject> messageRoom;

    Missions_CollectTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "CollectMission"; }

protected:
    bool CanView() override;
    void OnBegin() override;
    void OnEnd() override;

private:
    void OnCollected(const std::optional<Inventory>& rewards);
};

/// Whether the station has won its current mission and not yet collected it.
bool IsMissionComplete();

} // namespace Com::Brenmoor::Talvane
