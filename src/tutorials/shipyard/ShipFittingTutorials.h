#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {

class TutorialInterestLocation;

namespace Windows::Shipyard {
class ShipFittingBuildWindow;
} // namespace Windows::Shipyard

/// The base of those of the fitting screen, which show while its editor is switched on.
class FittingScreenTutorial : public TutorialBehaviour {
public:
    Ref<Windows::Shipyard::ShipFittingBuildWindow> fittingWindow;

    FittingScreenTutorial() { autoPlay = true; }

protected:
    bool CanView() override;
};

/// The first look at the fitting screen: the weapons, the fittings and the figures.
class ShipFittingTutorial final : public FittingScreenTutorial {
public:
    Ref<TutorialInterestLocation> weaponsLocation;
    Ref<TutorialInterestLocation> weaponsMessageLocation;
    Ref<TutorialInterestLocation> fittingsLocation;
    Ref<TutorialInterestLocation> fittingsMessageLocation;
    Ref<TutorialInterestLocation> statsLocation;
    Ref<TutorialInterestLocation> statsMessageLocation;

    std::string_view ID() const override { return "ShipFitting"; }

protected:
    void OnBegin() override;
};

/// Where the equipment to fit comes from, once the first mission is behind the player.
class ShipEquipTutorial final : public FittingScreenTutorial {
public:
    Ref<TutorialInterestLocation> inventoryLocation;
    Ref<TutorialInterestLocation> inventoryMessageLocation;

    std::string_view ID() const override { return "ShipEquip"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

/// Shown the first time a fitting needs more CPU than the hull has.
class ShipCpuTutorial final : public FittingScreenTutorial {
public:
    Ref<TutorialInterestLocation> cpuLocation;
    Ref<TutorialInterestLocation> cpuMessageLocation;

    std::string_view ID() const override { return "ShipCPU"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

/// Sends a player who has yet to fly the first mission from the fitting screen to it.
class MainTutorial_CloseFitting final : public TutorialBehaviour {
public:
    /// On the close button.
    Ref<TutorialInterestLocation> closeButtonLocation;
    /// Optional: beside it, so that the message leaves the button clear. Without it the message goes to the button.
    Ref<TutorialInterestLocation> closeButtonMessage;

    MainTutorial_CloseFitting() { autoPlay = true; }
    std::string_view ID() const override { return "MainTutorial_CloseFitting"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

} // namespace Com::Brenmoor::Talvane
