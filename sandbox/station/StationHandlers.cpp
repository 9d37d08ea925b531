/*
 * Fills the login reply in place from the account and the world, then pushes the status and the
 * known regions over the same session. A station server is put together by running each feature's
 * registration on one GameServer.
 */
#include "sandbox/station/StationHandlers.h"

#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/DemoChat.h"
#include "sandbox/world/Hunts.h"

namespace Com::Brenmoor::Talvane::Sandbox {

void Welcome(Request& request) {
    const Account& account = request.account;
    request.reply.Add("userSettings", ToMessage(account.settings))
        .Add("pendingRewards", ToMessage(account.pendingRewards))
        .Add("warpAccess", ToMessage(account.warpAccess))
        .Add("chatGroups", ChatGroupsOf(account))
        .Add("newsTicker", request.world.newsTicker)
        .Add("availableHunts", HuntsOffered(request.world, account, request.server.Now()));

    request.session.Push(Opcode::PlayerStatusPush, ToMessage(account.status));
    for (const RegionOverview& region : request.world.regions) {
        // A region that the account does not know is left out, so an account that knows none gets
        // the status push alone.
        if (account.KnowsRegion(region._id)) {
            request.session.Push(Opcode::RegionOverviewPush, {{"rOverview", ToMessage(region)}});
        }
    }
}

void AddStationHandlers(GameServer& server) {
    AddProductionHandlers(server);
    AddFleetHandlers(server);
    AddMapHandlers(server);
    AddItemHandlers(server);
    AddRewardHandlers(server);
    AddShopHandlers(server);
    AddSocialHandlers(server);
    AddChatHandlers(server);
    AddCorporationHandlers(server);
    AddOutpostHandlers(server);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
