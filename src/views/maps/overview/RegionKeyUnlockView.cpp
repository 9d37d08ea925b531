/*
 * Lists the warp keys in the station's inventory and spends the chosen one on the region in
 * RegionId, which the map sets beforehand. A click on a row goes to Unlock, which shows the loader
 * until the reply arrives. The list is rebuilt on enabling and on each station update.
 */
#include "views/maps/overview/RegionKeyUnlockView.h"

#include "client/ClientManager.h"
#include "client/requests/MapRequests.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane::Maps {

void RegionKeyUnlockItem::OnEnable() {
    WhileEnabled(button->OnClick, [this] { OnClick(item->Id().value()); });
}

void RegionKeyUnlockView::OnEnable() {
    GameEventBehaviour::OnEnable();
    OnStationUpdated();
}

void RegionKeyUnlockView::OnStationUpdated() {
    keyList.Clear();
    for (const auto& [id, count] : station->inventory) {
        const Shared<ItemDefinition> definition = CodexDefinition::instance->items.ValueOr(id);
        // Items that the codex does not know are skipped, as are keys whose count has dropped to
        // zero.
        if (definition && definition->type == ItemType::WarpKey && count > 0) {
            const Ref<RegionKeyUnlockItem> row = keyList.Add();
            row->Set(definition);
            row->Object().SetActive(true);
            row->OnClick.Add(this, &RegionKeyUnlockView::Unlock);
        }
    }
    SetWaiting(false);
}

void RegionKeyUnlockView::Unlock(const std::string& keyId) {
    const auto onReply = [this](const UnlockRegionRequest&, const MessageDictionary&, const OptionalError& error) {
        if (const ErrorText text = ErrorTextOf(error)) {
            GenericPopup::OpenGenericError(*text);
        } else {
            SoundManager::PlayVoice_WarpAccessAvailable();
        }
        SetWaiting(false);
    };
    // Hides the keys before the request goes out, so that a second one cannot be tapped meanwhile.
    SetWaiting(true);
    ClientManager::Send(UnlockRegionRequest{RegionId, keyId}, IfEnabled(this, onReply));
}

void RegionKeyUnlockView::SetWaiting(bool isWaiting) {
    loaderContainer->SetActive(isWaiting);
    keyContainer->SetActive(!isWaiting);
    // Reads the list, so the rows must be in place before this runs.
    noKeysContainer->SetActive(!isWaiting && keyList.begin() == keyList.end());
}

} // namespace Com::Brenmoor::Talvane::Maps
