#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {
class ScrollingArea;
}

namespace Com::Brenmoor::Talvane::Windows {
class FleetBattleReportWindow;
}

namespace Com::Brenmoor::Talvane {

/// Reads a battle report from its top down.
class FleetReport_InfoTutorial final : public TutorialBehaviour {
public:
    Ref<ScrollingArea> scrollingArea;

    FleetReport_InfoTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "FleetReportMain"; }

protected:
    void OnBegin() override;
};

/// The Red Sun's word on a fight against it, and the advisor's answer. After a draw there is nothing to say, and the
/// tutorial is spent without a word.
class FleetReport_ChatTutorial final : public TutorialBehaviour {
public:
    Ref<Windows::FleetBattleReportWindow> reportWindow;

    FleetReport_ChatTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "FleetReportChat"; }

    bool HasRedSunReport() const;

protected:
    bool CanView() override;
    void OnBegin() override;
};

} // namespace Com::Brenmoor::Talvane
