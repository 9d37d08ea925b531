#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {

class TutorialInterestLocation;

namespace Windows::Fleets {
class FleetScrollItem;
class FleetWindow;
} // namespace Windows::Fleets

/// What the tutorials of the fleets page ask of its first card, which lies at the top once the page is scrolled up.
/// Each gives the card when it holds, and none when it does not or when no card is shown.
struct FleetCards {
    /// Its fleet's work is done and waits to be collected.
    static Ref<Windows::Fleets::FleetScrollItem> CollectCard(const Windows::Fleets::FleetWindow& window);
    /// Its fleet is damaged, and the repair can be ordered.
    static Ref<Windows::Fleets::FleetScrollItem> RepairCard(const Windows::Fleets::FleetWindow& window);
    /// Its fleet is ready and has a ship in its first place.
    static Ref<Windows::Fleets::FleetScrollItem> EditCard(const Windows::Fleets::FleetWindow& window);
};

/// The base of the tutorials of the fleets page, which point at the first card with the page scrolled to the top.
class FleetPageTutorial : public TutorialBehaviour {
public:
    Ref<Windows::Fleets::FleetWindow> fleetWindow;

    FleetPageTutorial() { autoPlay = true; }

protected:
    bool CanView() override;
    void ScrollToTop();
    /// The card's marker of that name; throws when the card has none.
    static TutorialInterestLocation& Marker(const Windows::Fleets::FleetScrollItem& card, std::string_view name);
};

/// What a fleet is, and what its strength says. It holds the page at the top while it shows.
class FleetWindowTutorial final : public FleetPageTutorial {
public:
    std::string_view ID() const override { return "FleetWindow"; }

protected:
    void OnBegin() override;
    void OnLateUpdate() override;
};

/// Points at the collect button of a fleet whose work is done, and collects it.
class FleetWindowCollectTutorial final : public FleetPageTutorial {
public:
    std::string_view ID() const override { return "FleetWindowCollect"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

/// Points at the first ship of a ready fleet, and opens it. It waits until the gift destroyer has been dealt with.
class FleetWindowEditTutorial final : public FleetPageTutorial {
public:
    std::string_view ID() const override { return "FleetWindowEdit"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

/// Explains a damaged fleet's repair and orders it.
class FleetWindowRepairShipTutorial final : public FleetPageTutorial {
public:
    std::string_view ID() const override { return "FleetWindowRepairShip"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

} // namespace Com::Brenmoor::Talvane
