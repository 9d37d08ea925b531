#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane::Windows {
class DispatchFleetWindow;
class InstantBattleWindow;
} // namespace Com::Brenmoor::Talvane::Windows

namespace Com::Brenmoor::Talvane {

class TutorialInterestLocation;

/// Explains a mission's or hunt's window, then presses its dispatch button.
class InstantBattle_InfoTutorial final : public TutorialBehaviour {
public:
    Ref<Windows::InstantBattleWindow> window;
    Ref<TutorialInterestLocation> infoHighlight;
    Ref<TutorialInterestLocation> infoMessage;
    Ref<TutorialInterestLocation> dispatchHighlight;
    Ref<TutorialInterestLocation> dispatchMessageLocation;

    InstantBattle_InfoTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "InstantBattleTutorial"; }

protected:
    void OnBegin() override;
};

/// Explains the dispatch window: the restrictions of the target and the fleets' rows.
class Dispatch_InfoTutorial final : public TutorialBehaviour {
public:
    Ref<TutorialInterestLocation> restrictionsHighlight;
    Ref<TutorialInterestLocation> restrictionsMessage;
    Ref<TutorialInterestLocation> itemHighlight;
    Ref<TutorialInterestLocation> itemMessage;

    Dispatch_InfoTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "DispatchInfoTutorial"; }

protected:
    void OnBegin() override;
};

/// Waits for the first fleet's row to offer its dispatch, points at it, and sends that fleet.
class DispatchFleetTutorial final : public TutorialBehaviour {
public:
    Ref<Windows::DispatchFleetWindow> dispatchFleetWindow;
    /// Where the cursor goes while the first fleet's row has no button to point at.
    Ref<TutorialInterestLocation> dispatchHighlight;
    Ref<TutorialInterestLocation> dispatchMessage;

    DispatchFleetTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "DispatchFleetTutorial"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

} // namespace Com::Brenmoor::Talvane
