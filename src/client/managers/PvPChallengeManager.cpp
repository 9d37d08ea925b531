/*
 * Collects challenges from incoming messages into challengeList, keyed by id, and raises OnUpdate
 * whenever the list or a challenge's state changes. Entries leave through RemoveIf, either in
 * OnLateUpdate once they expire or all together on a change of account.
 */
#include "client/managers/PvPChallengeManager.h"

#include "client/ClientManager.h"
#include "model/Clock.h"
#include "model/battles/PvPChallengeRequest.h"
#include "runtime/sound/SoundManager.h"

namespace Com::Brenmoor::Talvane {

namespace {

void HandleData(Opcode, const MessageDictionary& message, const OptionalError& error) {
    // The opcode is ignored: a message of any kind may carry a challenge.
    if (error || !message.ContainsKeyNotNull("pvpChallenge")) {
        return;
    }
    const auto challenge = message.Required<Shared<PvPChallengeRequest>>("pvpChallenge");
    // Looked up before Set stores the challenge, so the voice plays for a new id and stays silent
    // when a known one is updated.
    if (!PvPChallengeManager::Get(challenge->_id)) {
        SoundManager::PlayVoice_ChallengeRequested();
    }
    PvPChallengeManager::challengeList.Set(challenge->_id, challenge);
    PvPChallengeManager::OnUpdate();
}

void RemoveIf(const std::function<bool(const PvPChallengeRequest&)>& isOver) {
    bool hasRemoved = false;
    for (const auto& challenge : PvPChallengeManager::challengeList.Values()) {
        if (isOver(*challenge)) {
            hasRemoved = PvPChallengeManager::challengeList.Remove(challenge->_id);
        }
    }
    if (hasRemoved) {
        PvPChallengeManager::OnUpdate();
    }
}

} // namespace

void PvPChallengeManager::SetCancelled(const std::string& challengeId) {
    if (const auto challenge = Get(challengeId)) {
        // Changes the shared object in place, so everyone holding this challenge sees the new
        // state. The entry itself stays in the list.
        challenge->state = PvPChallengeRequest::PvPChallengeState::Rejected;
        OnUpdate();
    }
}

void PvPChallengeManager::OnEnable() {
    WhileEnabled(ClientManager::HandleData, &HandleData);
    WhileEnabled(ClientManager::HandleAccountChanged,
                 [] { RemoveIf([](const PvPChallengeRequest&) { return true; }); });
}

void PvPChallengeManager::OnLateUpdate() {
    RemoveIf([](const PvPChallengeRequest& challenge) { return challenge.expireAt < Clock::UtcNow(); });
}

} // namespace Com::Brenmoor::Talvane
