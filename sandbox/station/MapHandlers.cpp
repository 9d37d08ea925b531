/*
 * Opens a locked region to the player in exchange for one warp key, and replies with the full list
 * of passes.
 */
#include "sandbox/station/StationHandlers.h"

#include "base/Ranges.h"
#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/wire/RecordWriters.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

void UnlockRegion(Request& request) {
    const auto regionId = request.message.Required<std::string>("sectorId");
    const auto keyId = request.message.Required<std::string>("warpKeyId");
    // A region that needs no key is refused, so no key is spent on it.
    RequireValid(Found(FindBy(request.world.regions, &RegionOverview::_id, regionId))->requiresWarpKey);
    RequireValid(Found(request.world.codex->items.ValueOr(keyId))->type == ItemType::WarpKey);
    Pay(request, Inventory(keyId, 1));

    std::vector<WarpAccess>& passes = request.account.warpAccess;
    // The region's earlier pass goes first, which keeps the list at one pass for each region,
    // holding the key used last.
    std::erase_if(passes, [&](const WarpAccess& pass) { return pass.regionId == regionId; });
    passes.push_back({.regionId = regionId, .warpKeyId = keyId});
    request.reply.Add("warpAccess", ToMessage(passes));
}

} // namespace

void AddMapHandlers(GameServer& server) {
    server.On(Opcode::UnlockRegion, UnlockRegion);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
