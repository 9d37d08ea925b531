/*
 * Lists the hulls a station can buy and passes the chosen one on to the shipbuilding screen.
 * OnEnable fills the list from ListedHulls, and a click travels from the row's button through the
 * row's event and the list's event to the window, which adds its fleet id. OnDisable stores the
 * scroll position and clears the rows. That position is static, so it outlives the window object
 * and is the same whatever fleet the window is opened for.
 */
#include "windows/economy/shipyard/BuildShipWindow.h"

#include "model/ColorPallet.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ModuleDefinition.h"
#include "model/codex/ResearchDefinition.h"
#include "model/codex/ShipDefinition.h"
#include "model/codex/ShipPurchaseDefinition.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/ShipIcon.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Shipyard {
namespace {

// Keyed by the exact hull id. An id that is not here gets OtherIconScale, which is larger than any
// scale in the table, so a new hull is drawn at that size until it has an entry.
constexpr std::pair<std::string_view, float> IconScales[] = {
    {"corsair", 0.4506525F},   {"predator", 0.4320314F},  {"tergon", 0.5666636F},     {"avenger", 0.5666636F},
    {"liberator", 0.5666636F}, {"guardian", 0.5666636F},  {"plank", 0.5666636F},      {"catapult", 0.6682634F},
    {"spirit", 0.7122961F},    {"thulmar", 0.5149726F},   {"goliath", 0.5448354F},    {"arbiter", 0.5783319F},
    {"imperator", 0.600591F},  {"protector", 0.6101626F}, {"hammerhead", 0.6500153F}, {"enkar", 0.6600758F},
    {"kingsword", 0.7051245F}, {"hyperion", 0.7807526F},
};
constexpr float OtherIconScale = 0.82871F;

/// The hull of a purchase, or empty where the codex lacks it.
Shared<ShipDefinition> HullOf(const ShipPurchaseDefinition& purchase) {
    const Shared<ShipDefinition>* hull = CodexDefinition::instance->shipDefinitions.Find(purchase._id);
    return hull ? *hull : nullptr;
}

/// One that needs only research comes before every module level.
int ModuleLevelOf(const std::optional<Requirements>& requirement) {
    return requirement && requirement->module ? requirement->module->level : -1;
}

// Levels count from 0 and are shown from 1, so level 2 reads as 3.
std::string RequirementLine(std::string_view name, int level, bool isMet) {
    return ColorPallet::SetColorTag(std::string(name) + " " + std::to_string(level + 1),
                                    isMet ? ColorPallet::FormAccepted : ColorPallet::FormError) +
           "\n";
}

} // namespace

void BuildShipItem::Set(Shared<ShipPurchaseDefinition> value) {
    shown = std::move(value);
    const Shared<ShipDefinition> hull = HullOf(*shown);
    // ListedHulls leaves out purchases without a hull; for one that gets here, the icons and texts
    // stay as they were.
    if (!hull) {
        return;
    }
    // The enum's name becomes part of the text key, so renaming a category needs its ShipCat_ text
    // renamed as well.
    const std::string category = EnumName(hull->category);
    SpriteExtensions::SetShipCategoryIcon(typeIcon, hull->category);
    shipIcon->Set(hull);
    nameText->SetText(hull->FullName() + "  <size=80%>" +
                      ColorPallet::SetColorTag("{T:ShipCat_" + category + "}", ColorPallet::Muted) + "</size>");
    descriptionText->SetText(hull->description);

    std::string requirements;
    if (const std::optional<Requirements>& needed = shown->requirement) {
        if (const auto& module = needed->module) {
            // A module that is not built counts as unmet, like one of too low a level: needing
            // level 2 with level 1 built gives a red 3.
            const auto built = station->GetModule(module->_id);
            requirements += RequirementLine(CodexDefinition::GetModuleDefinition(module->_id)->name, module->level,
                                            built && built->level >= module->level);
        }
        if (const auto& research = needed->research) {
            const Shared<ResearchDefinition> line = CodexDefinition::GetResearchDefinition(research->_id);
            requirements += RequirementLine(line ? line->name : research->_id, research->level,
                                            station->research.HasUnlocked(research));
        }
    }
    // Set even when empty, so that a row given a hull without requirements loses the lines of the
    // one before.
    requirementText->SetText(requirements);
    shipIcon->Object().SetLocalScale(Vector3(ScaleIcon(hull->_id)));
}

float BuildShipItem::ScaleIcon(std::string_view hullId) {
    const auto found = std::ranges::find(IconScales, hullId, &std::pair<std::string_view, float>::first);
    return found == std::end(IconScales) ? OtherIconScale : found->second;
}

void BuildShipItem::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(buildButton->OnClick, [this] {
        if (shown) {
            OnClickBuild(shown);
        }
    });
}

void BuildShipItem::OnStationUpdated() {
    // Whether a requirement is met depends on the station, so the whole row is set again with the
    // same purchase.
    if (shown && station) {
        Set(shown);
    }
}

void BuildShipItemList::OnItemAdded(BuildShipItem& item) {
    item.OnClickBuild.Add(this, &BuildShipItemList::Item_OnClickBuild);
}

void BuildShipItemList::OnItemRemoved(BuildShipItem& item) {
    // Undoes OnItemAdded, so that a removed row no longer reaches the list.
    item.OnClickBuild.RemoveAll(this);
}

std::vector<Shared<ShipPurchaseDefinition>> BuildShipWindow::ListedHulls() {
    struct Listed {
        Shared<ShipPurchaseDefinition> purchase;
        ShipCategory category;
    };
    std::vector<Listed> listed;
    for (const Shared<ShipPurchaseDefinition>& purchase : CodexDefinition::instance->shipPurchaseDefinitions) {
        const Shared<ShipDefinition> hull = HullOf(*purchase);
        if (hull && hull->category != ShipCategory::Utility) {
            listed.push_back({purchase, hull->category});
        }
    }
    std::ranges::stable_sort(listed, {}, [](const Listed& entry) {
        const std::optional<Requirements>& requirement = entry.purchase->requirement;
        // Within a category false sorts before true, so no requirement comes first, then research
        // alone with -1, then module levels 0, 1 and up. Ties keep the codex order, because the
        // sort is stable.
        return std::tuple(entry.category, requirement.has_value(), ModuleLevelOf(requirement));
    });
    std::vector<Shared<ShipPurchaseDefinition>> hulls;
    std::ranges::transform(listed, std::back_inserter(hulls), &Listed::purchase);
    return hulls;
}

void BuildShipWindow::Close() {
    GameEventWindow::Close();
    GameWindowController::OpenFleet(-1);
}

void BuildShipWindow::OnEnable() {
    GameEventWindow::OnEnable();
    // Before the rows are made, which take their handlers from the list.
    WhileEnabled(shipItemList->OnClickBuild, &BuildShipWindow::ShipItemList_OnClickBuild);
    SetTitle("{T:Title_BuildShip}");
    for (const Shared<ShipPurchaseDefinition>& purchase : ListedHulls()) {
        shipItemList->CreateAndAdd()->Set(purchase);
    }
    shipItemList->Align(false);
    // The rows must be in place and laid out before the saved position is restored, as the content
    // does not have its full height until then.
    BehaviourExtensions::ForceLayoutRebuild(scrollingArea);
    scrollingArea->AlignContent();
    scrollingArea->ScrollToPositionMulti(0, savedScrollY, false);
}

void BuildShipWindow::OnDisable() {
    // Read before Clear, which takes away the content that was scrolled.
    savedScrollY = scrollingArea->ScrollPositionMulti().y;
    shipItemList->Clear(false);
    GameEventWindow::OnDisable();
}

void BuildShipWindow::ShipItemList_OnClickBuild(const Shared<ShipPurchaseDefinition>& definition) {
    GameWindowController::OpenNewShipbuild(fleetId, definition);
}

} // namespace Windows::Shipyard

void GameWindowController::OpenBuildShip(int fleetId) {
    // The fleet id arrives after the window is opened, so OnEnable must not rely on it; it is read
    // when a hull is chosen.
    LoadAndOpenWindow<Windows::Shipyard::BuildShipWindow>()->SetFleetId(fleetId);
}

} // namespace Com::Brenmoor::Talvane
