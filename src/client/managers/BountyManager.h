#pragma once

#include "base/Shared.h"
#include "engine/scene/Component.h"
#include "model/codex/InstantHuntDefinition.h"
#include "net/client/Opcode.h"
#include "net/messaging/MessageFwd.h"
#include "net/messaging/RequestError.h"

namespace Com::Brenmoor::Talvane {

/// Keeps the bounty hunts that are on offer on the galaxy map. Any message of the station server may bring a new list.
/// These are not the bounties that players place on one another's fleets.
class BountyManager final : public Component {
public:
    /// Emptied by a login, without an event.
    static inline std::vector<Shared<InstantHuntDefinition>> CurrentBountys;
    /// A new list has arrived.
    static inline Event<> OnUpdate;

protected:
    void OnEnable() override;

private:
    void HandleData(Opcode opcode, const MessageDictionary& data, const OptionalError& error);
};

} // namespace Com::Brenmoor::Talvane
