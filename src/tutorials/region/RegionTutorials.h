#pragma once

#include "tutorials/TutorialBehaviour.h"

#include <string>

namespace Com::Brenmoor::Talvane {

class TutorialInterestLocation;

namespace Maps {
class MapView;
}
namespace Windows::Chat {
class ChatPanel;
}

/// Points a player who has finished the first mission at the galaxy button, while the gift destroyer still waits.
class SelectTutorialRegionTutorial final : public TutorialBehaviour {
public:
    Ref<SceneObject> cursorGalaxyButton;
    Ref<SceneObject> cursorGalaxyMessage;

    std::string_view ID() const override { return "SelectTutorialRegionTutorial"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

/// Points at the tutorial region on the galaxy map. Its tap only ends it: the player then taps the region.
class ViewTutorialRegionTutorial final : public TutorialBehaviour {
public:
    static constexpr std::string_view TutorialId = "ViewTutRegion";

    Ref<Maps::MapView> galaxyView;
    Ref<SceneObject> tutorialRegionIcon;
    Ref<SceneObject> tutorialRegionMessage;

    std::string_view ID() const override { return TutorialId; }

protected:
    bool CanView() override;
    void OnBegin() override;

private:
    void AimAtIcon() const;
};

/// Shows the chat tab, and opens the chat when it is tapped. Once it is viewed the important tutorials are complete.
class ViewChatTutorial final : public TutorialBehaviour {
public:
    static constexpr std::string_view TutorialId = "ViewChat";

    Ref<Windows::Chat::ChatPanel> chatPanel;
    Ref<TutorialInterestLocation> chatButtonLocation;
    Ref<TutorialInterestLocation> chatMessageLocation;

    std::string_view ID() const override { return TutorialId; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

/// Stands in a `required` list for a tutorial that lies in another template, and shares its stored state. It never
/// begins by itself.
class RequiredTutorial final : public TutorialBehaviour {
public:
    std::string id;

    std::string_view ID() const override { return id; }
    std::string_view EditorHelpInfo() const override { return "Stands for a tutorial of another view."; }

protected:
    bool CanView() override { return false; }
    void OnBegin() override {}
};

} // namespace Com::Brenmoor::Talvane
