#pragma once

#include "sandbox/wire/ServerPush.h"
#include "world/regions/RegionPayloads.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// The region server's side of the wire. It keeps the client's own records, and sends them through these:
//
//     Send(ToPush(fleet, AddEntityReason::Warp));
//     Send(ToPush(UpdateResourcesPayload{.entityId = asteroid.Id(), .amount = 40}));

MessageList ToMessage(const RegionEntity& entity);
MessageList ToMessage(const RegionTotem& totem);
MessageDictionary ToMessage(const BattleOverview& overview);

/// Adds the entity as it is now.
ServerPush ToPush(const RegionEntity& entity, AddEntityReason reason = AddEntityReason::None);
/// Adds the totem as it is now.
ServerPush ToPush(const RegionTotem& totem);

ServerPush ToPush(const RemoveTotemPayload& payload);
ServerPush ToPush(const TotemBattleUpdatePayload& payload);
ServerPush ToPush(const RemoveEntityPayload& payload);
ServerPush ToPush(const MoveEntityPayload& payload);
ServerPush ToPush(const UpdateResourcesPayload& payload);
ServerPush ToPush(const UpdateBattlePayload& payload);
ServerPush ToPush(const SetAnimationPayload& payload);
ServerPush ToPush(const RemoveComponentPayload& payload);
ServerPush ToPush(const UpdateShieldPayload& payload);
ServerPush ToPush(const ChangeCorporationPayload& payload);
ServerPush ToPush(const UpdateBountyPayload& payload);
ServerPush ToPush(const BuildingUpdatePayload& payload);

} // namespace Com::Brenmoor::Talvane::Sandbox
