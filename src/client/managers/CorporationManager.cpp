/*
 * Passes an arriving corporation, or the departure from one, through Set, which compares it with
 * the held one, stores it, raises the update event and then adjusts the badges. Corporations
 * arrive in server messages, while leaving is read from station updates. The static queries answer
 * from the held corporation, so they turn empty, false or neutral once a disconnect has cleared
 * it.
 */
#include "client/managers/CorporationManager.h"

#include "base/Ranges.h"
#include "client/ClientManager.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/StationManager.h"
#include "model/corporations/Corporation.h"
#include "model/corporations/CorporationDiplomacy.h"
#include "model/corporations/DiplomacyState.h"
#include "model/corporations/MemberRank.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

constexpr Color FriendlyColor{0, 1, 0};
constexpr Color EnemyColor{1, 0.92156863F, 0.015686275F};
constexpr Color NeutralColor{1, 1, 1, 0.2F};

// Neutral stands in when the player has no corporation or the other side has no id, so IsAlly and
// IsWarTarget need no checks of their own.
DiplomacyState StateTowards(const std::optional<std::string>& corporationId) {
    const auto& own = CorporationManager::corporation;
    return own && corporationId ? own->DiplomaticState(*corporationId) : DiplomacyState::Neutral;
}

bool HasDiplomacyChanged(const Corporation& before, const Corporation& after) {
    const auto isChanged = [&](const CorporationDiplomacy& relation) {
        const CorporationDiplomacy* old = FindBy(before.diplomacy, &CorporationDiplomacy::_id, relation._id);
        return !old || old->CurrentState() != relation.CurrentState() || old->nextState != relation.nextState;
    };
    // The walk over the new relations cannot see a removed one, so the sizes are compared too:
    // going from A and B to A alone, A is unchanged but 2 differs from 1. An equal-sized swap
    // shows up as a relation without an old entry.
    return before.diplomacy.size() != after.diplomacy.size() || std::ranges::any_of(after.diplomacy, isChanged);
}

bool HasNewApplicant(const Corporation& before, const Corporation& after) {
    return std::ranges::any_of(after.members, [&](const CorporationMember& member) {
        // Only an id that was not among the members before counts, so a member who becomes a guest
        // is no applicant.
        return member.rank == MemberRank::Guest && !FindBy(before.members, &CorporationMember::_id, member._id);
    });
}

void AnnounceChanges(const Corporation& before, const Corporation& after) {
    if (HasDiplomacyChanged(before, after)) {
        SoundManager::PlayVoice_DiplomacyUpdate();
        NotificationFlags::CorporationDiplomacyFlag.Alert();
    }
    if (HasNewApplicant(before, after)) {
        SoundManager::PlayVoice_CorporationMembershipRequested();
        NotificationFlags::CorporationMembersFlag.Alert();
    }
}

/// Only the corporation's own window puts these out, and a player outside it cannot open that.
void ClearBadges() {
    NotificationFlags::CorporationProjectFlag.SetActive(false);
    NotificationFlags::CorporationDiplomacyFlag.SetActive(false);
    NotificationFlags::CorporationMembersFlag.SetActive(false);
}

void Set(const Shared<Corporation>& next) {
    // Changes are announced only between two corporations, so the first to arrive, also after a
    // lost connection, is silent. This has to come before the assignment, which replaces the old
    // side of the comparison.
    if (CorporationManager::corporation && next) {
        AnnounceChanges(*CorporationManager::corporation, *next);
    }
    CorporationManager::corporation = next;
    CorporationManager::OnCorporationUpdate();
    if (next) {
        // An unchanged number of projects leaves a seen badge dark, and 0 puts it out.
        NotificationFlags::CorporationProjectFlag.SetCount(static_cast<int>(next->projects.size()));
    } else {
        ClearBadges();
    }
}

void HandleData(Opcode, const MessageDictionary& message, const OptionalError&) {
    if (message.ContainsKey("corporation")) {
        Set(message.Required<Shared<Corporation>>("corporation"));
    }
}

} // namespace

std::optional<std::string> CorporationManager::CorporationId() {
    return corporation ? std::optional(corporation->_id) : std::nullopt;
}

bool CorporationManager::IsSameCorp(const std::optional<std::string>& corporationId) {
    return corporation && corporationId == corporation->_id;
}

bool CorporationManager::IsAlly(const std::optional<std::string>& corporationId) {
    return StateTowards(corporationId) == DiplomacyState::Alliance;
}

bool CorporationManager::IsWarTarget(const std::optional<std::string>& corporationId) {
    return StateTowards(corporationId) == DiplomacyState::War;
}

bool CorporationManager::IsSameCorpOrAlly(const std::optional<std::string>& corporationId) {
    return IsSameCorp(corporationId) || IsAlly(corporationId);
}

Color CorporationManager::GetSectorDefaultColor(const std::optional<std::string>& corporationId) {
    if (IsSameCorpOrAlly(corporationId)) {
        return FriendlyColor;
    }
    return IsWarTarget(corporationId) ? EnemyColor : NeutralColor;
}

void CorporationManager::OnEnable() {
    WhileEnabled(ClientManager::HandleData, &HandleData);
    // Bypasses Set, so no event is raised and the badges keep their state.
    WhileEnabled(ClientManager::HandleDisconnect, [] { corporation = nullptr; });
    WhileEnabled(ClientManager::HandleAccountChanged, &ClearBadges);
    // Leaving shows only in the station: the server sends no empty corporation.
    WhileEnabled(StationManager::OnStationUpdate, [] {
        // With no station yet, nothing is known about membership and nothing is cleared. For a
        // player without a corporation, every station update raises the event again.
        if (StationManager::station && !StationManager::station->CorporationID()) {
            Set(nullptr);
        }
    });
}

} // namespace Com::Brenmoor::Talvane
