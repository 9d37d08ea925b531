/*
 * Fills an outpost's row and the slots for the buildings under it from region building records,
 * and sends taps on them to the matching window. The outpost's Set hands each slot its child or
 * null, and the slot keeps copies, so a later tap does not depend on the caller's data. An empty
 * slot still knows its parent, which the window for new buildings needs.
 */
#include "windows/economy/outposts/OutpostListItem.h"

#include "base/Format.h"
#include "model/ColorPallet.h"
#include "model/corporations/Corporation.h"
#include "ui/input/InputElement.h"
#include "ui/items/ItemDisplay.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/outposts/CreateBuildingWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Corporations {

std::string BuildingLabel(const RegionBuilding& building) {
    // Levels are stored from 0 and shown from 1, so a stored 2 reads as 3. The doubled braces come
    // out as single ones and leave a translation tag with the level as its argument.
    return TranslationConsts::RegionBuildingName(building.type) + " " +
           ColorPallet::SetColorTag(Format("{{T:Outpost_Level|a:{0}}}", building.level + 1), ColorPallet::Level);
}

namespace {

bool HasProject(const Shared<Corporation>& corporation, const RegionBuilding& building) {
    // Without a corporation no project can be looked up, and the building counts as idle.
    return corporation && corporation->GetBuildingProject(building._id) != nullptr;
}

} // namespace

void OutpostAuxListItem::Set(const RegionBuilding& parent, const RegionBuilding* building) {
    ParentBuilding = parent;
    Building = building ? std::optional(*building) : std::nullopt;
    if (building) {
        nameText->SetText(BuildingLabel(*building));
        icon->SetColor(Color::White());
        SpriteExtensions::SetBuildingIcon(icon, building->type);
    } else {
        nameText->SetText("{T:Outpost_None}");
        // The sprite stays as it was and only the tint marks the slot as empty; the other branch
        // sets white again for a slot that is reused.
        icon->SetColor(Color::Black());
    }
    projectActiveContainer->SetActive(building && HasProject(corporation, *building));
}

void OutpostAuxListItem::InputElement_OnClick(InputElement&, InputItem&) {
    if (Building) {
        // Neither optional is filled before the first Set, and a tap then does nothing.
        GameWindowController::OpenBuildingInfoWidow(*Building);
    } else if (ParentBuilding) {
        GameWindowController::LoadAndOpenWindow<CreateBuildingWindow>()->Set(*ParentBuilding);
    }
}

void OutpostAuxListItem::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(inputElement->OnClick, &OutpostAuxListItem::InputElement_OnClick);
}

void OutpostListItem::Set(const RegionBuilding& outpost, std::vector<RegionBuilding> childBuildings) {
    building = outpost;
    // Stored before the loop at the end, which passes pointers into this member to the slots.
    children = std::move(childBuildings);
    nameText->SetText(BuildingLabel(outpost));
    regionText->SetText(Format("{{T:Region_{0}Name}} - {1}", outpost.regionId, TextTools::AsLiteral(outpost.name)));
    SpriteExtensions::SetBuildingIcon(icon, outpost.type);

    // Each kind takes as many icons as it has open slots, so a record that lists more or fewer modules than that
    // cannot move the next kind's icons. A kind or level that the codex lacks opens no slots.
    const bool isKnown = outpost.IsKnown();
    // The index runs on through all three calls. With 2, 1 and 1 open slots, fittings take icons 0
    // and 1, the weapon 2 and the turret 3, and the icons from 4 on are hidden and cleared below.
    int i = 0;
    SetIcons(i, outpost.fittings, isKnown ? outpost.MaxFittings() : 0);
    SetIcons(i, outpost.weapons, isKnown ? outpost.MaxWeapons() : 0);
    SetIcons(i, outpost.turrets, isKnown ? outpost.MaxTurrets() : 0);
    projectActiveContainer->SetActive(HasProject(corporation, outpost));
    for (std::size_t k = 0; k < equipmentIcons.size(); ++k) {
        equipmentIcons[k]->Object().SetActive(std::cmp_less(k, i));
        if (std::cmp_greater_equal(k, i)) {
            equipmentIcons[k]->SetNone();
        }
    }
    for (std::size_t j = 0; j < auxBuildings.size(); ++j) {
        // Slots past the last child get null and show as empty.
        auxBuildings[j]->Set(outpost, j < children.size() ? &children[j] : nullptr);
    }
}

void OutpostListItem::SetIcons(int& i, const std::vector<std::string>& modules, int slots) {
    // Stops at the open slots or at the end of the icons, whichever comes first, so the index
    // never passes the row's last icon.
    for (std::size_t k = 0; std::cmp_less(k, slots) && i < std::ssize(equipmentIcons); ++k) {
        ItemDisplay& display = *equipmentIcons[static_cast<std::size_t>(i++)];
        // A module without a definition shows an empty icon but still uses up its slot, which
        // keeps the later modules in place.
        if (k < modules.size() && RegionBuilding::FindModuleDefinition(modules[k])) {
            display.Set(modules[k], ItemDisplay::NoAmount, false);
        } else {
            display.SetNone();
        }
    }
}

void OutpostListItem::UpgradeLevel_OnClick(InputElement&, InputItem&) {
    if (building) {
        GameWindowController::OpenBuildingInfoWidow(*building);
    }
}

void OutpostListItem::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(upgradeLevel->OnClick, &OutpostListItem::UpgradeLevel_OnClick);
}

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
