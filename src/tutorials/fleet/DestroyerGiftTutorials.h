#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {

class TutorialInterestLocation;
struct Station;

namespace Windows::Fleets {
class ShipHangerView;
} // namespace Windows::Fleets

/// Leads a new player from the home screen, or any other view of the world, to the fleet bay's hangar, where the
/// destroyer that the security faction gave after the first mission waits.
class Welcome_DestroyerGiftTutorial final : public TutorialBehaviour {
public:
    static constexpr std::string_view TutorialID = "ViewHangerGift";
    /// What the gift is called until the player renames it.
    static constexpr std::string_view GiftName = "PulseArb";

    Welcome_DestroyerGiftTutorial() { autoPlay = true; }

    /// The station's HUD button that leads home.
    Ref<SceneObject> stationButtonLocation;
    Ref<TutorialInterestLocation> stationButtonMessage;
    /// The shipyard's label over the home station. It belongs to the home view, so it is looked up there when empty.
    Ref<SceneObject> fleetBayButtonLocation;
    Ref<TutorialInterestLocation> fleetBayButtonMessage;

    /// The gift is the one ship outside the fleets, still of its hull and under its name.
    static bool HasWelcomeDestroyerInHanger(const Station* station);
    static bool HasWelcomeDestroyerInHanger();
    /// Until the player has been shown the gift in the hangar, and while it waits there.
    static bool ShouldShowDestroyerTutorial();

    std::string_view ID() const override { return TutorialID; }
    /// Also once the gift is no longer waiting in the hangar.
    bool IsPassed() override { return HasViewed() || !ShouldShowDestroyerTutorial(); }

protected:
    bool CanView() override;
    void OnBegin() override;

private:
    void PointAtFleetBay(std::string message);
    void FindFleetBay();
    void OpenHangerAndEnd();
};

/// In the hangar: points at the gift and opens it.
class Fleet_HangerShipTutorial final : public TutorialBehaviour {
public:
    static constexpr std::string_view TutorialId = "HangerShip";

    Fleet_HangerShipTutorial() { autoPlay = true; }

    Ref<Windows::Fleets::ShipHangerView> shipHanger;
    /// Empty: the first place of the hangar, which is made with the station's ships.
    Ref<SceneObject> shipButtonLocation;
    Ref<TutorialInterestLocation> shipButtonMessage;

    std::string_view ID() const override { return TutorialId; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

/// What the hangar is for.
class Fleet_HangerTutorial final : public TutorialBehaviour {
public:
    Fleet_HangerTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "HangerMain"; }

protected:
    void OnBegin() override;
};

/// What skill points are for.
class Fleet_SkillsTutorial final : public TutorialBehaviour {
public:
    Fleet_SkillsTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "SkillsMain"; }

protected:
    void OnBegin() override;
};

} // namespace Com::Brenmoor::Talvane
