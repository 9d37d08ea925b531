/*
 * Offers the auxiliary buildings that can be added under a parent building and requests the chosen
 * one. Set keeps the parent and builds a row for each suitable definition in the codex; a row's
 * button raises its event with that definition, and the window sends its type with the parent's
 * id. The reply leads to the projects or to an error popup.
 */
#include "windows/economy/outposts/CreateBuildingWindow.h"

#include "base/Utf8.h"
#include "client/ClientManager.h"
#include "client/ErrorText.h"
#include "model/codex/BuildingCodex.h"
#include "model/codex/CodexDefinition.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/InventoryList.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane::Windows {

void CreateBuildingItem::Set(const Shared<BuildingDefinition>& buildingDefinition) {
    Definition = buildingDefinition;
    SpriteExtensions::SwapSprite(icon, SpriteExtensions::ShipSpritesCollection,
                                 Utf8::ToLower(EnumName(buildingDefinition->type)));
    nameText->SetText(TranslationConsts::RegionBuildingName(buildingDefinition->type));
    descriptionText->SetText(TranslationConsts::RegionBuildingDescription(buildingDefinition->type));
    // The first level's upgradeCost is the price of putting up the building. `at` throws on an
    // empty list, which is why the window's Set passes over definitions without levels.
    const Cost& first = buildingDefinition->levels.at(0).upgradeCost;
    durationText->SetText(DateTimeExtensions::NiceCountdown(first.Duration()));
    costList->Load(first.items);
}

void CreateBuildingItem::OnEnable() {
    Component::OnEnable();
    // Definition is read at the press, so Set must have filled the row by then.
    WhileEnabled(createButton->OnClick, [this] { OnClick(Definition); });
}

void CreateBuildingWindow::Set(const RegionBuilding& parentBuilding) {
    ParentBuilding = parentBuilding;
    // Without this, a second Set would add its rows below the earlier ones.
    rows.Clear();
    for (const Shared<BuildingDefinition>& definition : CodexDefinition::instance->buildings->buildings) {
        // A kind without levels has nothing to build first.
        if (definition && definition->IsAuxBuilding() && !definition->levels.empty()) {
            const Ref<CreateBuildingItem> row = rows.Add();
            row->OnClick.Add(this, &CreateBuildingWindow::Row_OnClick);
            row->Set(definition);
            row->Object().SetActive(true);
        }
    }
}

void CreateBuildingWindow::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_CreateBuilding}", "{T:CreateBuilding_Subtitle}");
}

void CreateBuildingWindow::OnDisable() {
    rows.Clear();
    GameEventWindow::OnDisable();
}

void CreateBuildingWindow::Row_OnClick(const Shared<BuildingDefinition>& definition) {
    if (ParentBuilding) {
        ClientManager::CreateBuilding(ParentBuilding->_id, definition->type,
                                      IfEnabled(this, &CreateBuildingWindow::OnCreateResponse));
    }
}

void CreateBuildingWindow::OnCreateResponse(const OptionalError& error) {
    // An error leaves this window open, so the player can choose again.
    if (error) {
        GenericPopup::OpenGenericError(*ErrorTextOf(error));
    } else {
        GameWindowController::OpenCorporationProjects();
    }
}

} // namespace Com::Brenmoor::Talvane::Windows
