/*
 * Carries out what players ask about corporations: founding, joining, leaving, ranks, texts,
 * design and diplomacy. A handler checks the request, changes the world, then writes the station
 * and corporation into the reply; several also announce the change or refresh the other sessions.
 * Membership is held twice, on the account's station and in the corporation's member list, and a
 * relation is held as a copy by both corporations, so SetRank, Dismiss and Store change the two
 * together. A failed check throws, which ends the handler at that point.
 */
#include "sandbox/station/StationHandlers.h"

#include "base/Ranges.h"
#include "base/Utf8.h"
#include "model/UsernameUtils.h"
#include "model/codex/ItemIds.h"
#include "model/corporations/DiplomacyRequest.h"
#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/wire/RecordWriters.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// Short enough to watch a war begin and a peace return.
constexpr TimeSpan WarWarmUp = TimeSpan::FromSeconds(20);
constexpr TimeSpan PeaceCoolDown = TimeSpan::FromSeconds(20);
/// What the server takes: the client's field stops at this too.
constexpr std::size_t ShortestName = 3;
constexpr std::size_t LongestName = 16;

// Gives a pointer to the entry in the member list itself, or null when the id is not there.
// Dismiss erases from that list, so the pointer must not be used after it.
CorporationMember* MemberOf(Corporation& corporation, std::string_view id) {
    const auto found = std::ranges::find(corporation.members, id, &CorporationMember::_id);
    return found != corporation.members.end() ? &*found : nullptr;
}

/// The corporation that the player belongs to as more than an applicant.
Corporation& OwnCorporation(Request& request) {
    Corporation* corporation = request.world.CorporationOf(request.account);
    // The null test comes first, because the rank is read through a membership that an account
    // without a corporation does not have.
    RequireValid(corporation && request.account.station.corporation->rank != MemberRank::Guest);
    return *corporation;
}

// Reads the membership without testing that there is one, so callers first establish it through
// OwnCorporation or CorporationOf.
MemberRank OwnRank(const Request& request) {
    return request.account.station.corporation->rank;
}

// Permission checks read the rank on the account through OwnRank, while Successor reads the one in
// the member list. Changing one alone would let the two disagree about who may do what.
void SetRank(World& world, Corporation& corporation, const std::string& memberId, MemberRank rank) {
    Account* account = world.FindAccount(memberId);
    if (account && account->station.corporation) {
        account->station.corporation->rank = rank;
    }
    if (CorporationMember* member = MemberOf(corporation, memberId)) {
        member->rank = rank;
    }
}

void Dismiss(World& world, Corporation& corporation, const std::string& memberId) {
    // A member whose account is not found is still struck from the list below.
    if (Account* account = world.FindAccount(memberId)) {
        account->station.corporation.reset();
    }
    std::erase_if(corporation.members, [&](const CorporationMember& member) { return member._id == memberId; });
}

// These are all ASCII, so the bytes that IsCorporationName counts are also characters. The
// underscore is left out, so a corporation founded by a player cannot have the leading one that
// JoinCorporation and ChangeDiplomacy turn away.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-';
}

/// Letters, digits, hyphens and single spaces between them, as the client cleans a name before it sends one.
bool IsCorporationName(const std::string& name) {
    // Comparing the name with its cleaned form refuses one that cleaning would change, rather than
    // quietly founding a corporation under a different name from the one asked for.
    return name.size() >= ShortestName && name.size() <= LongestName && std::ranges::all_of(name, IsNameCharacter) &&
           UsernameUtils::CleanSpaces(name) == name;
}

void CreateCorporation(Request& request) {
    const auto name = request.message.Required<std::string>("corpName");
    RequireValid(IsCorporationName(name));
    Require(!request.account.station.corporation, "{T:Corp_AlreadyMember}");
    // The name becomes the corporation's id, by which the other handlers look it up, so it has to
    // be free.
    Require(!request.world.FindCorporation(name), "{T:Corp_NameTaken}");
    // Pay throws when the stock is too small, so it stands before the corporation is added: a
    // player who cannot afford one leaves none behind.
    Pay(request, {ItemIds::Chips, request.world.codex->corpChipCost});
    Corporation& corporation = request.world.corporations.emplace_back(Corporation{
        ._id = name,
        .dateAdded = DateTime::UtcNow(),
        .design = request.message.Required<CorporationDesign>("corpDesign"),
    });
    request.world.Enrol(request.account, corporation, MemberRank::Owner);
    AddStationAndCorporation(request);
}

void JoinCorporation(Request& request) {
    Require(!request.account.station.corporation, "{T:Corp_AlreadyMember}");
    Corporation* corporation = request.world.FindCorporation(request.message.Required<std::string>("corpName"));
    // An id with a leading underscore gets the same answer as a corporation that does not exist.
    RequireValid(corporation && !corporation->_id.starts_with('_'));
    // Guest is the rank of an applicant. OwnCorporation refuses it, so joining gives no say in the
    // corporation until a member raises the rank or AcceptApplication does.
    request.world.Enrol(request.account, *corporation, MemberRank::Guest);
    Announce(request, {corporation->_id}, Said("Feed_JoinAsked", {request.account.Id()}), "loyalty");
    AddStationAndCorporation(request);
}

/// The offices above an officer's are of one standing.
int Standing(MemberRank rank) {
    // A ProjectOfficer and a CommsOfficer both give ProjectOfficer's number, so neither outranks
    // the other and Successor goes on to compare their dates. Other ranks are compared by their
    // enum values, so the order in which MemberRank is numbered matters here.
    switch (rank) {
    case MemberRank::ProjectOfficer:
    case MemberRank::DiplomacyOfficer:
    case MemberRank::CommsOfficer:
        return ToUnderlying(MemberRank::ProjectOfficer);
    default:
        return ToUnderlying(rank);
    }
}

/// The member who leads once the leader has gone: the highest in standing, and of those the longest in the
/// corporation. Applicants never lead.
const CorporationMember* Successor(const Corporation& corporation) {
    const CorporationMember* successor = nullptr;
    for (const CorporationMember& member : corporation.members) {
        // Skipping applicants means that a corporation with nobody else left gives null, which
        // LeaveCorporation takes as the sign to dissolve it.
        if (member.rank == MemberRank::Guest) {
            continue;
        }
        // If a DiplomacyOfficer joined on day 10 and a CommsOfficer on day 4, their standing is
        // equal and 4 is before 10, so the CommsOfficer is chosen. The comparisons are strict, so
        // with equal dates the one listed first stays.
        if (!successor || Standing(member.rank) > Standing(successor->rank) ||
            (Standing(member.rank) == Standing(successor->rank) && member.dateJoined < successor->dateJoined)) {
            successor = &member;
        }
    }
    return successor;
}

/// With nobody left to lead it the corporation ends: its applicants are turned away, the other corporations forget
/// it, and its name is free again.
void Dissolve(World& world, Corporation& corporation) {
    while (!corporation.members.empty()) {
        Dismiss(world, corporation, corporation.members.front()._id);
    }
    // The other side of each relation holds its own copy, so clearing this corporation's list
    // would not be enough. Either side may be the one that ended, hence the search through both.
    for (Corporation& other : world.corporations) {
        std::erase_if(other.diplomacy, [&](const CorporationDiplomacy& relation) {
            return std::ranges::count(relation.sides, corporation._id, &CorporationDiplomacy::Side::corporation_id) > 0;
        });
    }
    corporation.diplomacy.clear();
    corporation.projects.clear();
    // This comes last because the steps above still work through the corporation's reference.
    // LeaveCorporation does not use it afterwards either.
    world.Dissolve(corporation);
}

/// An applicant withdraws; a member leaves. The leader's place passes on, and the corporation ends with its last
/// member.
void LeaveCorporation(Request& request) {
    Corporation* corporation = request.world.CorporationOf(request.account);
    RequireValid(corporation != nullptr);
    // The rank has to be read before Dismiss, which resets the membership that it is read from.
    const MemberRank rank = OwnRank(request);
    const std::string& leaver = request.account.Id();
    Dismiss(request.world, *corporation, leaver);
    // A withdrawn application changes nothing for the members' ranks, so it is neither announced
    // nor pushed to the other sessions.
    if (rank == MemberRank::Guest) {
        AddStationAndCorporation(request);
        return;
    }
    std::string line = Said("Feed_MemberLeft", {leaver});
    if (rank == MemberRank::Owner) {
        // The leader has already been dismissed, so the search cannot pick them again. Null means
        // that only applicants, or nobody at all, remain.
        if (const CorporationMember* successor = Successor(*corporation)) {
            line = Said("Feed_LeaderLeft", {leaver, successor->_id});
            SetRank(request.world, *corporation, successor->_id, MemberRank::Owner);
        } else {
            Dissolve(request.world, *corporation);
            AddStationAndCorporation(request);
            TellOthers(request);
            return;
        }
    }
    Announce(request, {corporation->_id}, line, "loyalty");
    AddStationAndCorporation(request);
    TellOthers(request);
}

void ChangeRank(Request& request) {
    Corporation& corporation = OwnCorporation(request);
    const auto memberId = request.message.Required<std::string>("member_id");
    const auto rank = request.message.Required<MemberRank>("rank");
    CorporationMember* member = MemberOf(corporation, memberId);
    // Players cannot change their own rank here: a leader steps down by raising another member to
    // Owner. IsDefined keeps a number that names no rank from being stored.
    RequireValid(member && memberId != request.account.Id() && IsDefined(rank));
    // Copied now, because the member entry is overwritten by SetRank or erased by Dismiss before
    // the old rank is last used.
    const MemberRank from = member->rank;
    Require(CanChangeRank(OwnRank(request), from, rank), "{T:Corp_RankRefused}");
    const std::string& by = request.account.Id();
    std::string line;
    if (rank == MemberRank::Guest) {
        line = Said(from == MemberRank::Guest ? "Feed_ApplicationRefused" : "Feed_MemberRemoved", {by, memberId});
        Dismiss(request.world, corporation, memberId);
    } else {
        // Handing over leadership is two changes in one request: the sender drops to HighOfficer,
        // then the other member becomes Owner, so the corporation does not end up with two
        // leaders.
        if (rank == MemberRank::Owner) {
            SetRank(request.world, corporation, by, MemberRank::HighOfficer);
        }
        SetRank(request.world, corporation, memberId, rank);
        // The order of the tests matters. An accepted applicant and a new leader have also risen
        // in rank, so both must be picked out before the general comparison, or they would be
        // reported as promotions.
        line = from == MemberRank::Guest   ? Said("Feed_MemberAccepted", {by, memberId})
               : rank == MemberRank::Owner ? Said("Feed_LeadershipPassed", {by, memberId})
               : rank > from               ? Said("Feed_MemberPromoted", {by, memberId})
                                           : Said("Feed_MemberDemoted", {by, memberId});
    }
    Announce(request, {corporation._id}, line, "loyalty");
    AddStationAndCorporation(request);
    TellOthers(request);
}

void ChangeDescription(Request& request) {
    Corporation& corporation = OwnCorporation(request);
    RequireValid(CanUpdateCorpDescription(OwnRank(request)));
    const auto description = request.message.Required<std::string>("description");
    // The limit counts UTF-16 units, not bytes or characters: an accented letter such as é counts
    // as one, though it takes two bytes in UTF-8, and an emoji outside the basic plane counts as
    // two.
    if (Utf8::Utf16Length(description) > Corporation::LongestDescription) {
        throw Refusal("{T:Corp_DescriptionTooLong}");
    }
    corporation.description = description;
    AddStationAndCorporation(request);
}

void ChangeDesign(Request& request) {
    Corporation& corporation = OwnCorporation(request);
    RequireValid(CanUpdateCorpDesign(OwnRank(request)));
    corporation.design = request.message.Required<CorporationDesign>("corpDesign");
    AddStationAndCorporation(request);
}

void ChangeMessage(Request& request) {
    Corporation& corporation = OwnCorporation(request);
    RequireValid(CanSendCorpAlert(OwnRank(request)));
    const auto message = request.message.Required<std::string>("message");
    if (Utf8::Utf16Length(message) > Corporation::LongestMessage) {
        throw Refusal("{T:Corp_MessageTooLong}");
    }
    corporation.message = message;
    if (request.message.Required<bool>("sendAlert")) {
        // The tag has the same form as those that Announce writes, the letter C followed by the
        // corporation's id. The item carries its own expiry, three days from now.
        const FeedItem& alert = request.world.Post({
            .message = "{@" + request.account.Id() + "}: " + message,
            .tags = {"C" + corporation._id},
            .dateAdded = DateTime::UtcNow(),
            .expireAt = DateTime::UtcNow().AddDays(3),
            .icon = "alert",
        });
        request.reply.Add("feedItem", ToMessage(alert));
    }
    AddStationAndCorporation(request);
}

/// The relation as both corporations hold it.
void Store(World& world, const CorporationDiplomacy& relation) {
    for (const CorporationDiplomacy::Side& side : relation.sides) {
        Corporation& corporation = *Found(world.FindCorporation(side.corporation_id));
        // Erasing by id before adding keeps one copy of a relation per corporation, and one that
        // has come to nothing is simply not put back. The relation passed in must not be an
        // element of either list, as it would be destroyed here while still in use; both callers
        // pass a local copy.
        std::erase_if(corporation.diplomacy,
                      [&](const CorporationDiplomacy& held) { return held._id == relation._id; });
        if (!relation.IsNothing()) {
            corporation.diplomacy.push_back(relation);
        }
    }
}

// With the same state at both ends there is no change to wait for. War and peace instead set two
// different states and a time 20 seconds ahead.
void Settle(CorporationDiplomacy& relation, DiplomacyState state, DateTime now) {
    relation.previousState = relation.nextState = state;
    relation.stateTime = now;
}

void ChangeDiplomacy(Request& request) {
    Corporation& own = OwnCorporation(request);
    RequireValid(CanAccessDiplomacy(OwnRank(request)));
    const auto targetId = request.message.Required<std::string>("target_corp_id");
    const auto asked = request.message.Required<DiplomacyRequest>("diplomacy_state");
    Corporation& target = *Found(request.world.FindCorporation(targetId));
    RequireValid(&target != &own && !targetId.starts_with('_'));
    const DateTime now = DateTime::UtcNow();
    // The work is done on a copy, so a refusal thrown further down leaves both corporations as
    // they were until Store writes the result. A pair without a relation starts one with the
    // asking corporation as its first side.
    const CorporationDiplomacy* held = own.GetDiplomacy(targetId);
    CorporationDiplomacy relation = held ? *held
                                         : CorporationDiplomacy{
                                               ._id = CorporationDiplomacy::PairId(own._id, targetId),
                                               .stateTime = now,
                                               .sides = {{{.corporation_id = own._id, .lastUpdate = now},
                                                          {.corporation_id = targetId, .lastUpdate = now}}},
                                           };
    Require(!relation.IsChangingState(), "{T:Diplomacy_Changing}");
    // The sides are told apart by who created the relation. If A asked first and B now answers,
    // Creator() is A, so B's side is index 1 and A's is index 0.
    const std::size_t ours = relation.Creator() == own._id ? 0 : 1;
    DiplomacyState& mine = relation.sides[ours].state;
    DiplomacyState& theirs = relation.sides[1 - ours].state;
    // A side's state is what that corporation wants, while the current state is what holds between
    // them. After a peace request the asker's side says Peace although the war goes on, and most
    // cases below compare the two.
    const DiplomacyState current = relation.CurrentState();
    std::optional<std::string> news;
    const auto tell = [&](std::string_view tag) { news = Said(tag, {own._id, targetId}); };
    switch (asked) {
    case DiplomacyRequest::RequestWar:
        Require(own.CanUseDiplomacy(), "{T:Diplomacy_TooYoung}");
        Require(current == DiplomacyState::Neutral, "{T:Diplomacy_Refused}");
        // The new war is not stored yet, so it is not in the count: with a limit of 2, a
        // corporation that has started 1 may declare another, and one that has started 2 may not.
        Require(own.WarsStarted() < request.world.codex->diplomacySettings.maxWarsOut, "{T:Diplomacy_TooManyWars}");
        // War needs no consent, so both sides are set at once, which also overwrites an alliance
        // request still waiting on either side.
        mine = theirs = DiplomacyState::War;
        relation.previousState = DiplomacyState::Neutral;
        relation.nextState = DiplomacyState::War;
        // A war declared at 12:00:00 is dated 12:00:20, and the war record below takes the same
        // moment.
        relation.stateTime = now + WarWarmUp;
        // The id ties the relation to its entry in the world's wars. The ticks keep it distinct
        // from an earlier war between the same pair.
        relation.stateId = "war-" + relation._id + "-" + std::to_string(now.Ticks());
        request.world.wars.push_back({._id = relation.stateId,
                                      .sideA = {._id = own._id},
                                      .sideB = {._id = targetId},
                                      .dateStated = relation.stateTime});
        tell("Feed_WarDeclared");
        break;
    case DiplomacyRequest::RequestPeace:
        // Testing this side as well refuses a second request while the first still waits, since
        // the first has already turned it to Peace.
        Require(current == DiplomacyState::War && mine == DiplomacyState::War, "{T:Diplomacy_Refused}");
        mine = DiplomacyState::Peace;
        tell("Feed_PeaceRequested");
        break;
    case DiplomacyRequest::CancelPeaceRequest:
        Require(mine == DiplomacyState::Peace, "{T:Diplomacy_Refused}");
        mine = DiplomacyState::War;
        break;
    case DiplomacyRequest::AcceptPeaceRequest:
        Require(current == DiplomacyState::War && theirs == DiplomacyState::Peace, "{T:Diplomacy_Refused}");
        // Both sides drop their claims immediately, but the states below still run from War to
        // Neutral over the cool-down.
        mine = theirs = DiplomacyState::Neutral;
        relation.previousState = DiplomacyState::War;
        relation.nextState = DiplomacyState::Neutral;
        relation.stateTime = now + PeaceCoolDown;
        tell("Feed_PeaceMade");
        break;
    case DiplomacyRequest::RejectPeaceRequest:
        Require(theirs == DiplomacyState::Peace, "{T:Diplomacy_Refused}");
        theirs = DiplomacyState::War;
        break;
    case DiplomacyRequest::RequestAlliance:
        Require(own.CanUseDiplomacy(), "{T:Diplomacy_TooYoung}");
        Require(current == DiplomacyState::Neutral && mine == DiplomacyState::Neutral, "{T:Diplomacy_Refused}");
        Require(own.TotalAlliances() < request.world.codex->diplomacySettings.maxAlliances,
                "{T:Diplomacy_TooManyAlliances}");
        // The request counts among the target's alliances as soon as it is made.
        Require(target.TotalAlliances() < request.world.codex->diplomacySettings.maxAlliances,
                "{T:Diplomacy_TheirAlliancesFull}");
        mine = DiplomacyState::Alliance;
        tell("Feed_AllianceRequested");
        break;
    case DiplomacyRequest::CancelAllianceRequest:
        // While an alliance holds, both sides also say Alliance. The current state is what tells a
        // waiting request from an alliance in force, which only BreakAlliance may end.
        Require(current != DiplomacyState::Alliance && mine == DiplomacyState::Alliance, "{T:Diplomacy_Refused}");
        mine = DiplomacyState::Neutral;
        break;
    case DiplomacyRequest::AcceptAllianceRequest:
        Require(current == DiplomacyState::Neutral && theirs == DiplomacyState::Alliance, "{T:Diplomacy_Refused}");
        // Members may have left either corporation since the request came, and the codex's rules hold for the answer
        // as for the asking.
        Require(own.CanUseDiplomacy(), "{T:Diplomacy_TooYoung}");
        Require(target.CanUseDiplomacy(), "{T:Diplomacy_TheyTooYoung}");
        // The waiting request is already in this corporation's count, hence at most the limit
        // rather than below it. With a limit of 3, two alliances and this request make 3 and pass.
        Require(own.TotalAlliances() <= request.world.codex->diplomacySettings.maxAlliances,
                "{T:Diplomacy_TooManyAlliances}");
        mine = DiplomacyState::Alliance;
        Settle(relation, DiplomacyState::Alliance, now);
        tell("Feed_AllianceAccepted");
        break;
    case DiplomacyRequest::RejectAllianceRequest:
        Require(current != DiplomacyState::Alliance && theirs == DiplomacyState::Alliance, "{T:Diplomacy_Refused}");
        theirs = DiplomacyState::Neutral;
        break;
    case DiplomacyRequest::BreakAlliance:
        // Either side may end an alliance without the other's consent, and without a cool-down.
        Require(current == DiplomacyState::Alliance, "{T:Diplomacy_Refused}");
        mine = theirs = DiplomacyState::Neutral;
        Settle(relation, DiplomacyState::Neutral, now);
        tell("Feed_AllianceBroken");
        break;
    }
    relation.sides[ours].lastUpdate = now;
    // Storing comes before the announcement and the reply, so that what is sent shows the new
    // relation.
    Store(request.world, relation);
    // Cancelling or rejecting a request leaves no news, so nothing is posted to the feed, though
    // the other sessions are still refreshed below.
    if (news) {
        Announce(request, {own._id, targetId}, *news, "warcredit");
    }
    AddStationAndCorporation(request);
    TellOthers(request);
}

} // namespace

// Accepts on behalf of a corporation whatever the other has asked, an alliance or peace. It
// returns quietly when there is nothing to accept, and it neither posts to the feed nor pushes to
// sessions.
void AnswerDiplomacy(World& world, const std::string& answering, const std::string& asking) {
    Corporation& corporation = *Found(world.FindCorporation(answering));
    const CorporationDiplomacy* held = corporation.GetDiplomacy(asking);
    if (!held || held->IsChangingState()) {
        return;
    }
    CorporationDiplomacy relation = *held;
    const DateTime now = DateTime::UtcNow();
    const std::size_t theirs = relation.Creator() == asking ? 0 : 1;
    const DiplomacyState asked = relation.sides[theirs].state;
    DiplomacyState& answer = relation.sides[1 - theirs].state;
    // The current state matters as much as the request: an alliance already in force shows the
    // same side state, and without this test it would be settled again with a new date.
    if (asked == DiplomacyState::Alliance && relation.CurrentState() == DiplomacyState::Neutral) {
        answer = DiplomacyState::Alliance;
        Settle(relation, DiplomacyState::Alliance, now);
    } else if (asked == DiplomacyState::Peace && relation.CurrentState() == DiplomacyState::War) {
        relation.sides[0].state = relation.sides[1].state = DiplomacyState::Neutral;
        relation.previousState = DiplomacyState::War;
        relation.nextState = DiplomacyState::Neutral;
        relation.stateTime = now + PeaceCoolDown;
    } else {
        return;
    }
    Store(world, relation);
}

void AcceptApplication(World& world, const std::string& applicantId) {
    Account& applicant = *Found(world.FindAccount(applicantId));
    Corporation* corporation = world.CorporationOf(applicant);
    RequireValid(corporation && applicant.station.corporation->rank == MemberRank::Guest);
    SetRank(world, *corporation, applicantId, MemberRank::Member);
    // A member from now on, in the corporation's list as on their station.
    const DateTime now = DateTime::UtcNow();
    // Successor compares the joining dates in the member list, so time spent as an applicant must
    // not count: one who applied on day 1 and is accepted on day 9 ranks from day 9.
    applicant.station.corporation->dateJoined = now;
    if (CorporationMember* member = FindBy(corporation->members, &CorporationMember::_id, applicantId)) {
        member->dateJoined = now;
    }
}

// Binds one handler to each opcode. AnswerDiplomacy and AcceptApplication are not bound, as they
// are called from code rather than by a client's message.
void AddCorporationHandlers(GameServer& server) {
    server.On(Opcode::CorporationCreate, CreateCorporation);
    server.On(Opcode::CorporationJoin, JoinCorporation);
    server.On(Opcode::CorporationLeave, LeaveCorporation);
    server.On(Opcode::CorporationChangeRank, ChangeRank);
    server.On(Opcode::CorporationChangeDescription, ChangeDescription);
    server.On(Opcode::CorporationChangeColor, ChangeDesign);
    server.On(Opcode::CorporationDiplomacy, ChangeDiplomacy);
    server.On(Opcode::CorporationChangeMessage, ChangeMessage);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
