#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"

#include <string>

namespace Com::Brenmoor::Talvane {

struct PvPChallengeRequest;

/// Holds the duels that the player has offered or been offered. Whatever its state, a challenge stays until it expires
/// or another account logs in.
class PvPChallengeManager final : public Component {
public:
    static inline OrderedMap<std::string, Shared<PvPChallengeRequest>> challengeList;
    /// A challenge has arrived, changed or gone.
    static inline Event<> OnUpdate;

    /// Empty when there is no such challenge.
    static Shared<PvPChallengeRequest> Get(const std::string& challengeId) {
        return challengeList.ValueOr(challengeId);
    }
    /// Marks it as rejected here; telling the server is up to the caller.
    static void SetCancelled(const std::string& challengeId);

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
};

} // namespace Com::Brenmoor::Talvane
