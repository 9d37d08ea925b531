#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {

class TutorialInterestLocation;

namespace Windows::Shipyard {
class ShipBuildWindow;
class ShipUpgradeWindow;
} // namespace Windows::Shipyard

/// How a new hull is ordered.
class ShipBuildTutorial final : public TutorialBehaviour {
public:
    Ref<Windows::Shipyard::ShipBuildWindow> buildWindow;

    ShipBuildTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "ShipBuild"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

/// Points at the requirements of a hull, and shows them: those of the upgrade when both windows are shown.
class ShipBuildRequirementsTutorial final : public TutorialBehaviour {
public:
    Ref<Windows::Shipyard::ShipBuildWindow> buildWindow;
    Ref<Windows::Shipyard::ShipUpgradeWindow> upgradeWindow;
    Ref<TutorialInterestLocation> requirementsArea;
    Ref<TutorialInterestLocation> requirementsMessagePosition;

    ShipBuildRequirementsTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "ShipBuildRequire"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

/// What an upgrade of a hull does.
class ShipUpgradeTutorial final : public TutorialBehaviour {
public:
    Ref<Windows::Shipyard::ShipUpgradeWindow> upgradeWindow;

    ShipUpgradeTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "ShipUpgrade"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

} // namespace Com::Brenmoor::Talvane
