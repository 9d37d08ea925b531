#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {

class TutorialInterestLocation;

namespace Windows {
class ShipInspectorPopup;
} // namespace Windows

/// What the ship inspector shows.
class ShipInspector_InfoTutorial final : public TutorialBehaviour {
public:
    ShipInspector_InfoTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "ShipInspector"; }

protected:
    void OnBegin() override;
};

/// On the gift destroyer in the hangar: moves it into a fleet.
class ShipInspector_DestroyerTutorial final : public TutorialBehaviour {
public:
    Ref<Windows::ShipInspectorPopup> shipInspectorPopup;
    Ref<TutorialInterestLocation> moveButtonLocation;
    Ref<TutorialInterestLocation> editButtonMessageLocation;

    ShipInspector_DestroyerTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "ShipInspectorM"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

/// On the first ship whose refit can be ordered: opens the fitting screen.
class ShipInspector_EditTutorial final : public TutorialBehaviour {
public:
    Ref<Windows::ShipInspectorPopup> shipInspectorPopup;
    Ref<TutorialInterestLocation> editButtonLocation;
    Ref<TutorialInterestLocation> editButtonMessageLocation;

    ShipInspector_EditTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "ShipInspectorE"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

} // namespace Com::Brenmoor::Talvane
