/*
 * Decodes the player's corporation from a server message and answers questions about the result.
 * Nothing is cached: lookups and counts scan the members, buildings, projects or diplomacy vector
 * afresh. Lookups by id give a null pointer when nothing matches, and DiplomaticState turns that
 * null into Neutral. Some answers about diplomacy also depend on the clock, so they can change
 * between two calls on the same object.
 */
#include "model/corporations/Corporation.h"

#include "base/Ranges.h"
#include "base/TimeSpan.h"
#include "model/Clock.h"
#include "model/Sum.h"
#include "model/codex/CodexDefinition.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>
#include <iterator>

namespace Com::Brenmoor::Talvane {

CorporationMember CorporationMember::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("i"),
        .rank = message.Required<MemberRank>("r"),
        .score = message.Required<int>("s"),
        .dateJoined = message.Required<DateTime>("d"),
    };
}

Corporation Corporation::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .dateAdded = message.Required<DateTime>("dateAdded"),
        .design = message.Required<CorporationDesign>("design"),
        .description = message.Optional<std::string>("description"),
        .message = message.Optional<std::string>("message"),
        .members = message.Required<std::vector<CorporationMember>>("members"),
        .buildings = message.Required<std::vector<RegionBuilding>>("buildings"),
        .projects = message.Required<std::vector<CorporationProject>>("projects"),
        .diplomacy = message.Required<std::vector<CorporationDiplomacy>>("diplomacy"),
    };
}

// Applicants sit in the same vector, so this can be below MemberCount: an owner, two members and a
// guest give 3 against 4.
int Corporation::MemberNonGuestCount() const {
    return CountIf(members, [](const CorporationMember& member) { return member.rank != MemberRank::Guest; });
}

int Corporation::TotalScore() const {
    return Sum(members, &CorporationMember::score);
}

std::optional<std::string> Corporation::Owner() const {
    const CorporationMember* owner = FindBy(members, &CorporationMember::rank, MemberRank::Owner);
    return owner ? std::optional(owner->_id) : std::nullopt;
}

int Corporation::OutpostCount() const {
    return CountIf(buildings, &RegionBuilding::IsParent);
}

const RegionBuilding* Corporation::GetRegionBuilding(std::string_view buildingId) const {
    return FindBy(buildings, &RegionBuilding::_id, buildingId);
}

// Copies the direct children only, in stored order; a child's own children need another call with
// that child's id.
std::vector<RegionBuilding> Corporation::GetRegionChildBuildings(std::string_view buildingId) const {
    std::vector<RegionBuilding> children;
    std::ranges::copy_if(buildings, std::back_inserter(children),
                         [&](const RegionBuilding& building) { return building.parent_id == buildingId; });
    return children;
}

const CorporationProject* Corporation::GetBuildingProject(std::string_view buildingId) const {
    return FindIf(projects, [&](const CorporationProject& project) { return project.Concerns(buildingId); });
}

const CorporationDiplomacy* Corporation::GetDiplomacy(std::string_view corporationId) const {
    // This corporation is itself a side of its relations, so without this test its own id would
    // match the first of them.
    if (corporationId == _id) {
        return nullptr;
    }
    return FindIf(diplomacy, [&](const CorporationDiplomacy& relation) {
        // GetSide falls back to the second side for an id it does not know, so the id is compared
        // again: with sides A and B, asking for C yields B, which is no match.
        return relation.GetSide(corporationId).corporation_id == corporationId;
    });
}

DiplomacyState Corporation::DiplomaticState(std::string_view corporationId) const {
    const CorporationDiplomacy* relation = GetDiplomacy(corporationId);
    return relation ? relation->CurrentState() : DiplomacyState::Neutral;
}

int Corporation::WarsStarted() const {
    // Looking at nextState counts a war declared for tomorrow, and drops one whose change to peace
    // is already announced.
    return CountIf(diplomacy, [&](const CorporationDiplomacy& relation) {
        return relation.Creator() == _id && relation.nextState == DiplomacyState::War;
    });
}

int Corporation::TotalAlliances() const {
    return CountIf(diplomacy, [](const CorporationDiplomacy& relation) {
        using enum DiplomacyState;
        return relation.CurrentState() == Alliance || relation.sides[0].state == Alliance ||
               relation.sides[1].state == Alliance;
    });
}

bool Corporation::CanUseDiplomacy() const {
    const DiplomacySettings settings = CodexDefinition::instance->diplomacySettings;
    // Exactly minMembers is enough, but an age of exactly minAgeSecs is not. Guests count as
    // members here.
    return MemberCount() >= settings.minMembers &&
           Clock::UtcNow() - dateAdded > TimeSpan::FromSeconds(settings.minAgeSecs);
}

} // namespace Com::Brenmoor::Talvane
