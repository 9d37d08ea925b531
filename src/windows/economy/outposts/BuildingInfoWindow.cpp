/*
 * Draws a building from a stored copy of its record and from the corporation's current project for
 * it. Set stores the copy, draws the description and model, and calls Refresh, which also runs on
 * enabling and on corporation updates to work out the slots, the upgrade price and the destroy
 * button. A tap on a slot leads to the module selection window, while upgrading and destroying
 * send requests with the building's id.
 */
#include "windows/economy/outposts/BuildingInfoWindow.h"

#include "base/Format.h"
#include "base/Utf8.h"
#include "client/ClientManager.h"
#include "client/ErrorText.h"
#include "model/ColorPallet.h"
#include "model/codex/BuildingDefinition.h"
#include "model/codex/ItemDefinition.h"
#include "model/corporations/Corporation.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/items/InventoryList.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/outposts/BuildingModuleSelectionWindow.h"

namespace Com::Brenmoor::Talvane {

namespace Windows {
namespace {

// Serves both as "not found" and as "no slot is busy". It is below any real index, and the
// sign-aware comparison in UpdateSlots never matches it.
constexpr int NoSlot = -1;

/// The kinds that have a model of their own; the others show none.
bool HasModel(BuildingType type) {
    using enum BuildingType;
    return type == Outpost || type == CoreOutpost || type == PrimaryOutpost || type == AsteroidMine ||
           type == ShieldGenerator || type == DefenseHanger;
}

// Matches by address, so the element must be the very object that the slot refers to.
int SlotIndexOf(const std::vector<Ref<SlotDisplay>>& slots, const InputElement& element) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]->inputElement.Get() == &element) {
            return static_cast<int>(i);
        }
    }
    return NoSlot;
}

} // namespace

// Locked takes precedence over busy, and busy over the icon. The icon does not look at isLocked,
// so a caller passes a null module for a locked slot, as UpdateSlots does. The module is read only
// during the call, and the pointer is not kept.
void SlotDisplay::Set(const ItemDefinition* module, bool isBusy, bool isLocked) {
    IsInteractive = !isLocked && !isBusy;
    busy->SetActive(isBusy && !isLocked);
    locked->SetActive(isLocked);
    icon->Object().SetActive(!isBusy && module != nullptr);
    empty->SetActive(!isLocked && !isBusy && module == nullptr);
    if (module) {
        SpriteExtensions::SetItemSprite(icon, module->_id);
    }
}

void BuildingInfoWindow::Set(const RegionBuilding& building) {
    // Stored before anything else, because Refresh at the end draws from it.
    Building = building;
    // Levels are stored from 0 and shown from 1, so a stored level of 2 reads as 3.
    descriptionText->SetText(
        Format("<b>{0}</b> {1}\n{2}", TranslationConsts::RegionBuildingName(building.type),
               ColorPallet::SetColorTag(Format("{{T:Outpost_Level|a:{0}}}", building.level + 1), ColorPallet::Level),
               TranslationConsts::RegionBuildingDescription(building.type)));
    model->Object().SetActive(HasModel(building.type));
    // The sprite's name is the kind's name in lower case, so a kind added to HasModel needs a
    // sprite under that name.
    if (HasModel(building.type)) {
        SpriteExtensions::SwapSprite(model, SpriteExtensions::ShipSpritesCollection,
                                     Utf8::ToLower(EnumName(building.type)));
    }
    Refresh();
}

void BuildingInfoWindow::Refresh() {
    // There is no record until Set has run, and then nothing can be drawn.
    if (!Building) {
        return;
    }
    if (!corporation) {
        // The player has left the corporation, or been put out of it.
        Close();
        return;
    }
    const RegionBuilding& building = *Building;
    SetTitle(TranslationConsts::RegionBuildingName(building.type),
             Format("{{T:Outpost_Level|a:{0}}}", building.level + 1));
    const CorporationProject* project = corporation->GetBuildingProject(building._id);

    // The project gives a module and a slot number but not the group, so the module's type decides
    // which of these takes the number. A turret being fitted into slot 1 sets busyTurret to 1 and
    // leaves the other two at NoSlot. If the module is not found, no slot is marked, though
    // busyObject is still shown for the project.
    int busyWeapon = NoSlot;
    int busyFitting = NoSlot;
    int busyTurret = NoSlot;
    if (project && project->buildingModuleProject) {
        const RegionBuildingModuleProject& fitting = *project->buildingModuleProject;
        if (const Shared<ItemDefinition> module = RegionBuilding::FindModuleDefinition(fitting.moduleId)) {
            switch (module->type) {
            case ItemType::BuildingTurret:
                busyTurret = fitting.slot;
                break;
            case ItemType::BuildingWeapon:
                busyWeapon = fitting.slot;
                break;
            case ItemType::BuildingFitting:
                busyFitting = fitting.slot;
                break;
            default:
                break;
            }
        }
    }

    // A kind or level that the codex lacks opens no slot and offers no upgrade.
    const bool isKnown = building.IsKnown();
    const int maxWeapons = isKnown ? building.MaxWeapons() : 0;
    const int maxFittings = isKnown ? building.MaxFittings() : 0;
    const int maxTurrets = isKnown ? building.MaxTurrets() : 0;
    UpdateSlots(weaponSlots, building.weapons, maxWeapons, busyWeapon);
    UpdateSlots(fittingSlots, building.fittings, maxFittings, busyFitting);
    UpdateSlots(turretSlots, building.turrets, maxTurrets, busyTurret);

    const std::optional<Cost> next = isKnown ? building.UpgradeCost() : std::nullopt;
    busyObject->SetActive(project != nullptr);
    // Hidden while a project is under way, and also when there is no next cost to show.
    upgradeObject->SetActive(!project && next);
    if (next) {
        upgradeCost->Load(next->items);
        upgradeDuration->SetText(DateTimeExtensions::NiceCountdown(next->Duration()));
    }
    // The totals decide whether a group appears at all, while the maximums above decide how many
    // of its slots are open now.
    weaponGroup->SetActive(isKnown && building.TotalWeapons() > 0);
    fittingGroup->SetActive(isKnown && building.TotalFittings() > 0);
    turretGroup->SetActive(isKnown && building.TotalTurrets() > 0);
    const auto open = [](const std::vector<Ref<SlotDisplay>>& slots, int count) {
        // Stops at the smaller of the two numbers: with four slot objects and a count of 2, slots
        // 0 and 1 are switched on.
        for (std::size_t i = 0; i < slots.size() && std::cmp_less(i, count); ++i) {
            slots[i]->Object().SetActive(true);
        }
    };
    open(weaponSlots, maxWeapons);
    open(fittingSlots, maxFittings);
    open(turretSlots, maxTurrets);

    // The conditional yields a temporary, a copy of the membership when there is a station, and
    // the reference keeps it alive to the end of the function.
    const std::optional<CorpMembership>& membership = station ? station->corporation : std::nullopt;
    destroyObject->SetActive(!building.IsParent() && membership && membership->rank != MemberRank::Guest &&
                             membership->_id == building.corporationId && membership->rank == MemberRank::Owner);
}

// Gives each slot its state by its index. With four slots, one stored module, max 3 and busy 1,
// slot 0 shows its module, slot 1 is busy, slot 2 is empty and slot 3 is locked.
void BuildingInfoWindow::UpdateSlots(const std::vector<Ref<SlotDisplay>>& slots,
                                     const std::vector<std::string>& modules, int max, int busy) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool isBusy = std::cmp_equal(i, busy);
        if (std::cmp_greater_equal(i, max)) {
            // A slot that is not open yet is locked and empty, whatever the record lists for it.
            slots[i]->Set(nullptr, isBusy, true);
        } else if (i < modules.size()) {
            // A module that the codex lacks shows as an empty slot.
            const Shared<ItemDefinition> module = RegionBuilding::FindModuleDefinition(modules[i]);
            // The shared pointer lives until the call returns, which is as long as the slot needs
            // the raw one.
            slots[i]->Set(module ? module.Get() : nullptr, isBusy, false);
        } else {
            slots[i]->Set(nullptr, isBusy, false);
        }
    }
}

void BuildingInfoWindow::OnClickClose() {
    Close();
    GameWindowController::OpenCorporationInfo();
}

void BuildingInfoWindow::OnEnable() {
    GameEventWindow::OnEnable();
    for (const auto* slots : {&weaponSlots, &fittingSlots, &turretSlots}) {
        for (const Ref<SlotDisplay>& slot : *slots) {
            // One handler serves all the slots and finds out from the element which was tapped.
            WhileEnabled(slot->inputElement->OnClick, &BuildingInfoWindow::Slot_OnClick);
        }
    }
    WhileEnabled(upgradeButton->OnClick, &BuildingInfoWindow::UpgradeButton_OnClick);
    WhileEnabled(destroyButton->OnClick, &BuildingInfoWindow::DestroyButton_OnClick);
    // A first tap on destroy from an earlier opening must not count towards this one.
    destroyConfirmation->SetActive(false);
    Refresh();
}

// Searches the groups for the tapped element, and the group that holds it gives the module type.
// The second weapon slot, for example, opens the selection for BuildingWeapon with index 1. The
// search ends at the match even if the slot is locked or busy, in which case the tap does nothing.
void BuildingInfoWindow::Slot_OnClick(InputElement& element, InputItem&) {
    const std::pair<const std::vector<Ref<SlotDisplay>>*, ItemType> groups[] = {
        {&weaponSlots, ItemType::BuildingWeapon},
        {&fittingSlots, ItemType::BuildingFitting},
        {&turretSlots, ItemType::BuildingTurret},
    };
    for (const auto& [slots, type] : groups) {
        const int index = SlotIndexOf(*slots, element);
        if (index == NoSlot) {
            continue;
        }
        if (Building && (*slots)[static_cast<std::size_t>(index)]->IsInteractive) {
            GameWindowController::LoadAndOpenWindow<BuildingModuleSelectionWindow>()->Set(*Building, type, index);
        }
        return;
    }
}

void BuildingInfoWindow::UpgradeButton_OnClick() {
    if (Building) {
        ClientManager::UpgradeBuildingLevel(Building->_id, IfEnabled(this, &BuildingInfoWindow::OnUpgradeResponse));
    }
}

// A refusal leaves the window open under the error popup; success leads to the list of projects,
// where the upgrade belongs.
void BuildingInfoWindow::OnUpgradeResponse(const OptionalError& error) {
    if (error) {
        GenericPopup::OpenGenericError(*ErrorTextOf(error));
    } else {
        GameWindowController::OpenCorporationProjects();
    }
}

void BuildingInfoWindow::DestroyButton_OnClick(InputElement&, InputItem&) {
    // The first tap only reveals the confirmation object. The second hides it again and opens the
    // popup, whose confirmation runs Destroy, so after a cancelled popup both taps are needed
    // anew.
    if (!destroyConfirmation->IsActiveSelf()) {
        destroyConfirmation->SetActive(true);
        return;
    }
    destroyConfirmation->SetActive(false);
    GenericPopup::OpenGenericConfirm("{T:Building_DestroyConfirm}", IfEnabled(this, &BuildingInfoWindow::Destroy));
}

void BuildingInfoWindow::Destroy() {
    if (Building) {
        // The building is gone with the next corporation update; a refusal is not reported.
        ClientManager::DestroyBuilding(Building->_id, [](const OptionalError&) {});
        // Closes at once, without waiting for the reply.
        Close();
    }
}

} // namespace Windows

void GameWindowController::OpenBuildingInfoWidow(const RegionBuilding& building) {
    // The lambda holds the building by reference, so it is good only for the length of this call;
    // Set makes the lasting copy.
    FillAndOpenWindow<Windows::BuildingInfoWindow>([&](auto& window) { window.Set(building); });
}

} // namespace Com::Brenmoor::Talvane
