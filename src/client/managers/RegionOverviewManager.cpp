/*
 * Keeps region overviews and warp passes in step with server messages, which HandleData sorts by
 * opcode. A full overview replaces the stored one, while item and area changes go through Patch to
 * the region they name. OnLateUpdate adds two periodic jobs once the game view is ready: the
 * outpost warning and the request for control details, whose reply OnControlDetails writes into
 * the overviews already held. Connecting again clears the collected data and restarts the request
 * timer.
 */
#include "client/managers/RegionOverviewManager.h"

#include "base/Ranges.h"
#include "base/TimeSpan.h"
#include "client/ClientManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "client/managers/StationManager.h"
#include "client/requests/MapRequests.h"
#include "model/Clock.h"
#include "model/regions/RegionControlInfo.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

using Manager = RegionOverviewManager;

constexpr TimeSpan ControlInterval = TimeSpan::FromMinutes(5);

void SetOverview(const MessageDictionary& message) {
    const auto overview = message.Required<Shared<RegionOverview>>("rOverview");
    Manager::overviews.Set(overview->_id, overview);
    Manager::OnUpdate();
}

void AddItem(RegionOverview& region, const MessageDictionary& message) {
    const auto item = message.Required<RegionOverviewItem>("item");
    region.Add(item);
    Manager::OnItemAdd(region._id, item);
}

void RemoveItem(RegionOverview& region, const MessageDictionary& message) {
    const int id = message.Required<int>("item");
    // The event below fires even if no item had this id, so listeners must cope with an id they do
    // not know.
    std::erase_if(region.items, [id](const RegionOverviewItem& item) { return item.id == id; });
    Manager::OnItemRemove(region._id, id);
}

void AddArea(RegionOverview& region, const MessageDictionary& message) {
    const auto area = message.Required<RegionOverviewArea>("area");
    region.areas.push_back(area);
    Manager::OnAreaAdd(region._id, area);
}

void RemoveArea(RegionOverview& region, const MessageDictionary& message) {
    const int id = message.Required<int>("area");
    std::erase_if(region.areas, [id](const RegionOverviewArea& area) { return area.id == id; });
    Manager::OnAreaRemove(region._id, id);
}

/// A change to a region whose overview has not arrived is dropped.
void Patch(const MessageDictionary& message, void (*change)(RegionOverview&, const MessageDictionary&)) {
    // Get accepts a missing regionId and returns null for it, so such a message changes nothing.
    if (const Shared<RegionOverview> region = Manager::Get(message.Nullable<std::string>("regionId"))) {
        change(*region, message);
    }
}

void HandleData(Opcode opCode, const MessageDictionary& message, const OptionalError&) {
    // Handled ahead of the switch because passes can come with any opcode. The list is replaced as
    // a whole, not merged, and a message without the key leaves it alone.
    if (auto passes = message.Optional<std::vector<WarpAccess>>("warpAccess")) {
        Manager::warpAccess = std::move(*passes);
        Manager::OnAccessUpdated();
    }
    switch (opCode) {
    case Opcode::RegionOverviewPush:
        SetOverview(message);
        // SetOverview has already raised OnUpdate, so a full overview triggers both events, in
        // this order.
        Manager::OnItemsUpdated();
        break;
    case Opcode::RegionItemAddPush:
        Patch(message, AddItem);
        Manager::OnItemsUpdated();
        break;
    case Opcode::RegionItemRemovePush:
        Patch(message, RemoveItem);
        Manager::OnItemsUpdated();
        break;
    case Opcode::RegionAreaAddPush:
        // Areas are announced by their own events alone; OnItemsUpdated is left to items and full
        // overviews.
        Patch(message, AddArea);
        break;
    case Opcode::RegionAreaRemovePush:
        Patch(message, RemoveArea);
        break;
    default:
        break;
    }
}

void OnControlDetails(const MapControlDetailsRequest&, const MessageDictionary& reply, const OptionalError& error) {
    if (error) {
        return;
    }
    // The reply is keyed by region id. A region that it leaves out keeps its earlier control info,
    // and one whose overview is not held is skipped. No event is raised, so readers see the new
    // values when they next look.
    for (const auto& [id, overview] : Manager::overviews) {
        if (auto control = reply.Optional<RegionControlInfo>(id)) {
            overview->regionControl = std::move(control);
        }
    }
}

} // namespace

Shared<RegionOverview> RegionOverviewManager::Get(const std::optional<std::string>& regionId) {
    return regionId ? overviews.ValueOr(*regionId) : nullptr;
}

std::optional<WarpAccess> RegionOverviewManager::GetAccess(const std::string& regionId) {
    const WarpAccess* access = FindIf(warpAccess, [&](const WarpAccess& pass) {
        // The end must lie strictly after now, so a pass ending at this very moment no longer
        // counts. The caller gets a copy, which stays valid when the next message replaces the
        // list.
        return pass.regionId == regionId && pass.endDate > Clock::UtcNow();
    });
    return access ? std::optional(*access) : std::nullopt;
}

bool RegionOverviewManager::HasAnyBuildingAttackAlert() {
    const auto corporationId =
        StationManager::station ? StationManager::station->CorporationIDAccepted() : std::nullopt;
    return std::ranges::any_of(
        overviews, [&](const auto& region) { return region.second->HasBuildingAttackAlert(corporationId); });
}

void RegionOverviewManager::OnEnable() {
    WhileEnabled(ClientManager::HandleData, &HandleData);
    WhileEnabled(ClientManager::HandleConnect, [this] {
        // Restarting the timer puts the first request more than five minutes after connecting. For
        // a connection at 12:00 it goes out just after 12:05.
        lastControlLoad = DateTime::UtcNow();
        overviews.Clear();
        warpAccess.clear();
    });
}

void RegionOverviewManager::OnLateUpdate() {
    if (!StationManager::IsReadyForGameView()) {
        return;
    }
    // The line's own rate limit keeps this from repeating.
    if (HasAnyBuildingAttackAlert() && !PlayerStatusManager::HasFleetInBattle()) {
        SoundManager::PlayVoice_OutpostUnderAttack();
    }
    if (DateTime::UtcNow() - lastControlLoad > ControlInterval) {
        // Set before sending and regardless of the outcome. Otherwise every frame until the reply
        // would send another request; a failed one is retried after the next interval.
        lastControlLoad = DateTime::UtcNow();
        ClientManager::Send(MapControlDetailsRequest{}, OnControlDetails);
    }
}

} // namespace Com::Brenmoor::Talvane
