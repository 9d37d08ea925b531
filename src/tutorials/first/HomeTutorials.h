#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {

class TutorialInterestLocation;

/// Greets a new player on the home screen and shows the three parts of it: the menu, the station and the fleet's
/// corner. It ends on the first words of the Red Sun.
class WelcomeTutorialView final : public TutorialBehaviour {
public:
    Ref<TutorialInterestLocation> menuMessageLocation;
    Ref<TutorialInterestLocation> menuBlockerLocation;
    Ref<TutorialInterestLocation> stationMessageLocation;
    Ref<TutorialInterestLocation> stationBlockerLocation;
    Ref<TutorialInterestLocation> fleetMessageLocation;
    Ref<TutorialInterestLocation> fleetBlockerLocation;

    WelcomeTutorialView() { autoPlay = true; }
    std::string_view ID() const override { return "Welcome"; }
    std::string_view EditorHelpInfo() const override { return "New Conversation"; }

    /// The first line, with the player's name in green and without the number that follows it.
    static std::string Greeting(std::string_view accountId);

protected:
    bool CanView() override;
    void OnBegin() override;

private:
    void ShowStation();
    void ShowFleet();
};

/// Points at the galaxy button, and opens the map at the sun.
class ViewGalaxyTutorial final : public TutorialBehaviour {
public:
    Ref<SceneObject> cursorGalaxyButton;
    Ref<SceneObject> cursorGalaxyMessage;

    ViewGalaxyTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "ViewGalaxyTutorial"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

/// Once the first mission is won, brings the player home and points at the missions button.
class ViewMissionsTutorial final : public TutorialBehaviour {
public:
    Ref<TutorialInterestLocation> newsMenuButton;
    Ref<TutorialInterestLocation> newsMenuMessage;

    ViewMissionsTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "ViewMission"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

} // namespace Com::Brenmoor::Talvane
