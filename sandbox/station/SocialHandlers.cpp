/*
 * Serves what players see of each other: the feed, mail, presence, profiles, searches, bounties
 * and personal settings. Handlers read and change accounts in the shared world directly, so a
 * letter or bounty reaches the other player's record within the same request. PresenceOf is the
 * one source of presence, used for lists, for profiles and by PresenceWatch, which compares it
 * with what it last told and pushes the differences to corporation members. AddSocialHandlers
 * connects the request handlers to their opcodes, while PresenceWatch::Tell is called separately
 * with the server and the world.
 */
#include "sandbox/station/StationHandlers.h"

#include "base/Ranges.h"
#include "base/Utf8.h"
#include "model/codex/ItemIds.h"
#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/wire/RecordWriters.h"
#include "ui/text/LanguageCode.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

// Returns the world's own account and not a copy, so what a caller changes through it stays
// changed. An unknown id is refused.
Account& NamedPlayer(const Request& request, std::string_view key) {
    Account* player = request.world.FindAccount(request.message.Required<std::string>(key));
    Require(player != nullptr, "{T:User_NotFound}");
    return *player;
}

void GetFeed(Request& request) {
    const std::string own = "U" + request.account.Id();
    const std::string corporation = "C" + request.account.station.CorporationIDAccepted().value_or("");
    std::vector<FeedItem> items = request.world.feed;
    // An item is kept if any one of the three tags matches. The prefixes keep a player and a
    // corporation with the same id apart. This works on a copy, so the world's feed keeps
    // everything.
    std::erase_if(items, [&](const FeedItem& item) {
        return !item.ContainsTag(FeedItem::TAG_GLOBAL) && !item.ContainsTag(own) && !item.ContainsTag(corporation);
    });
    request.reply.Add("feed", NewestThatFit<FeedItem>(items));
}

void GetMailBox(Request& request) {
    request.reply = ToMessage(request.account.mailboxes);
}

/// The newest letters of the mailbox, as many as the client asks for and one frame can carry.
void GetMail(Request& request) {
    const std::vector<MailBoxItem>& letters =
        *Found(request.account.mail.Find(request.message.Required<std::string>("mailboxId")));
    // A negative count is raised to 0 because it would turn into a huge number on conversion to an
    // unsigned size. Without a count, the whole mailbox is offered.
    const auto count = request.message.Optional<int>("count");
    request.reply.Add("mail", NewestThatFit<MailBoxItem>(letters, count ? std::max(*count, 0) : letters.size()));
}

void MailboxMarkRead(Request& request) {
    Found(request.account.mailboxes.GetMailboxById(request.message.Required<std::string>("mailboxId")))->lastRead =
        DateTime::UtcNow();
}

void DeleteMailbox(Request& request) {
    const auto id = request.message.Required<std::string>("mailboxId");
    // The mailbox entry and its letters are stored separately under the same id, so both have to
    // go. An id without an entry is refused before any letters are touched.
    RequireValid(request.account.mailboxes.mailboxes.Remove(id));
    request.account.mail.Remove(id);
}

/// The sender's own copy comes back like any other new mail, filed as read.
void SendMail(Request& request) {
    Account& sender = request.account;
    Account& recipient = NamedPlayer(request, "playerId");
    auto text = request.message.Required<std::string>("message");
    // The length is counted in UTF-16 units, not bytes or characters: an emoji outside the basic
    // plane takes 4 bytes in UTF-8 but counts as 2. This check and the language check come before
    // either mailbox changes, so a refused letter leaves no trace.
    if (Utf8::Utf16Length(text) > MailBoxItem::LongestMessage) {
        throw Refusal("{T:Mail_LetterTooLong}");
    }
    // The client sends the code of the language that it shows, which the letter carries to its reader.
    auto languageCode = request.message.Optional<std::string>("languageCode");
    if (languageCode && !LanguageCode::IsKnown(*languageCode)) {
        throw Refusal("{T:Mail_UnknownLanguage}");
    }
    const MailBoxItem letter{.dateAdded = DateTime::UtcNow(),
                             .sender_id = sender.Id(),
                             .message = std::move(text),
                             .languageCode = std::move(languageCode)};
    // Someone who writes to themselves gets just the one copy that is filed below.
    if (&recipient != &sender) {
        recipient.AddMail(sender.Id(), letter);
    }
    const std::string mailboxId = sender.AddMail(recipient.Id(), letter);
    // The sender has read what they wrote, and what came before it in the thread.
    MailBoxInfo& box = sender.mailboxes.mailboxes.At(mailboxId);
    // Taking the later time keeps the read mark from moving backwards.
    box.lastRead = std::max(box.lastRead, letter.dateAdded);
    request.reply.Add("newMail", sender.Id())
        .Add("mailboxId", mailboxId)
        .Add("mailItem", ToMessage(sender.mail.At(mailboxId).back()));
}

} // namespace

// Gives nothing for a commander whom the timeline has not seen yet. A single moment is used for
// all the questions, so the parts of the answer agree with each other. Sector, action and position
// are filled in only while a fleet status exists, and the account's own battle status goes before
// the timeline's.
std::optional<OnlineStatus> PresenceOf(const Account& commander) {
    const DateTime now = DateTime::UtcNow();
    const std::optional<DateTime> seen = commander.timeline.LastSeen(now);
    if (!seen) {
        return std::nullopt;
    }
    OnlineStatus presence{._id = commander.Id(), .lastSeen = *seen, .online = commander.timeline.IsPresent(now)};
    if (const std::optional<RegionFleetStatus>& out = commander.status.regionFleetStatus) {
        presence.sectorId = out->sectorId;
        presence.action = out->action;
        presence.position = out->position;
    }
    if (const std::optional<BattleFleetStatus>& fighting = commander.status.battleFleetStatus) {
        presence.battleId = fighting->battleId;
    } else {
        // A resident's battles are the world's own: whichever side they are on, they are told as fighting in it.
        presence.battleId = commander.timeline.BattleAt(now);
    }
    return presence;
}

// Works in three passes: gather the corporations to follow, collect the changes in their members'
// presence, then push them. What was told is kept between calls, also for members whose
// corporation is no longer followed, so a later call compares with that older state.
void PresenceWatch::Tell(GameServer& server, World& world) {
    // Only the corporations of those who play now are followed, each member once.
    std::map<std::string, const Corporation*> followed;
    for (const Session* session : server.Sessions()) {
        const std::optional<std::string> corporationId = session->SignedIn()->station.CorporationIDAccepted();
        if (const Corporation* corporation = corporationId ? world.FindCorporation(*corporationId) : nullptr) {
            followed.emplace(corporation->_id, corporation);
        }
    }
    std::map<std::string, std::vector<OnlineStatus>> news;
    for (const auto& [corporationId, corporation] : followed) {
        for (const CorporationMember& member : corporation->members) {
            const Account* commander = world.FindAccount(member._id);
            const std::optional<OnlineStatus> presence = commander ? PresenceOf(*commander) : std::nullopt;
            if (!presence) {
                continue;
            }
            // Position and last seen time are not part of the comparison, so movement within a
            // sector causes no push by itself. They still travel along when something else has
            // changed.
            const Told now{presence->online, presence->sectorId, presence->battleId, presence->action};
            // The first sight of a member only sets the baseline and tells nobody. If the first
            // call finds them offline, the second online and the third still online, only the
            // second produces news.
            const auto [was, first] = told.try_emplace(member._id, now);
            if (!first && was->second != now) {
                was->second = now;
                news[corporationId].push_back(*presence);
            }
        }
    }
    // Sending waits until all news is collected, because the stored state has already been updated
    // by then. Each session of a corporation therefore gets the same changes, including the
    // session of the member concerned.
    for (Session* session : server.Sessions()) {
        const std::optional<std::string> corporationId = session->SignedIn()->station.CorporationIDAccepted();
        if (const auto heard = corporationId ? news.find(*corporationId) : news.end(); heard != news.end()) {
            for (const OnlineStatus& presence : heard->second) {
                session->Push(Opcode::OnlineStatusPush, ToMessage(presence));
            }
        }
    }
}

namespace {

void ListOnlineStatus(Request& request) {
    std::vector<OnlineStatus> users;
    for (const std::string& id : request.message.Item("users").ToStringList()) {
        const Account* player = request.world.FindAccount(id);
        // Unknown ids and commanders not yet seen are left out, so the answer may be shorter than
        // the list asked for.
        if (const std::optional<OnlineStatus> presence = player ? PresenceOf(*player) : std::nullopt) {
            users.push_back(*presence);
        }
    }
    request.reply.Add("users", ToMessage(users));
}

/// Whoever looks at a profile hears of that player's presence too, as the servers push it to those who follow them.
void DescribePlayer(Request& request) {
    const Account& player = NamedPlayer(request, "playerId");
    request.reply.Add("profile", ToMessage(PlayerProfile::From(player.station)));
    if (const std::optional<OnlineStatus> presence = PresenceOf(player)) {
        request.session.Push(Opcode::OnlineStatusPush, ToMessage(*presence));
    }
}

void CorporationGet(Request& request) {
    // The value is looked up as a corporation's id. An unknown one is answered with a null profile
    // and not refused.
    const Corporation* corporation = request.world.FindCorporation(request.message.Required<std::string>("corpName"));
    request.reply.Add("profile",
                      corporation ? MessageEntry(ToMessage(CorporationProfile::From(*corporation))) : nullptr);
}

void GetWarStats(Request& request) {
    request.reply.Add("warStats", ToMessage(*Found(FindBy(request.world.wars, &WarStats::_id,
                                                          request.message.Required<std::string>("warId")))));
}

// Finds names that contain the wanted text anywhere, ignoring case, and returns them in their own
// spelling. Results follow the order of the candidates and are not ranked: with a limit of 2, the
// first two matches are returned, even if a later one is an exact match.
void Search(Request& request, std::string_view key, const auto& candidates, auto nameOf) {
    const std::string wanted = Utf8::ToLower(request.message.Required<std::string>(key));
    const int limit = Amount(request, "limit");
    MessageList results;
    for (const auto& candidate : candidates) {
        const std::string& name = std::invoke(nameOf, candidate);
        if (results.Count() < limit && Utf8::ToLower(name).find(wanted) != std::string::npos) {
            results.Add(name);
        }
    }
    request.reply.Add("results", results);
}

void PlayerSearch(Request& request) {
    std::vector<std::string> names;
    // The world's accounts come first, so when the limit cuts the results, the far commanders are
    // the ones that drop out.
    for (const auto* commanders : {&request.world.accounts, &request.world.farCommanders}) {
        for (const Account& account : *commanders) {
            names.push_back(account.Id());
        }
    }
    Search(request, "playerId", names, std::identity());
}

void CorporationSearch(Request& request) {
    std::vector<std::string> names;
    for (const Corporation& corporation : request.world.corporations) {
        if (!request.world.IsDissolved(corporation)) {
            names.push_back(corporation._id);
        }
    }
    Search(request, "corporationId", names, std::identity());
}

/// The whole amount goes on the fleet, and the placer pays the tax on top of it, rounded up.
void PlaceFleetBounty(Request& request) {
    const CodexDefinition& codex = *request.world.codex;
    Account& target = NamedPlayer(request, "targetId");
    const int amount = Amount(request, "amount");
    RequireValid(amount >= codex.FleetBountyMin && amount <= codex.FleetBountyMax);
    // Adding 99 before the integer division rounds up: at a tax of 5, an amount of 150 gives (750
    // + 99) / 100 = 8, while 100 gives exactly 5. The placer then pays 158 or 105, and the bounty
    // itself stays at 150 or 100.
    const int tax = (amount * codex.FleetBountyTax + 99) / 100;
    Pay(request, {ItemIds::Chips, amount + tax});
    request.world.PlaceBounty(request.account, target, amount, DateTime::UtcNow());
}

void BlockPlayer(Request& request) {
    auto& blocked = request.account.settings.blockedUsers;
    const auto id = request.message.Required<std::string>("playerId");
    // Removing the id first keeps it in the list at most once, however often the player is
    // blocked. Unblocking someone who is not on the list changes nothing.
    std::erase(blocked, id);
    if (request.message.Required<bool>("isBlocked")) {
        blocked.push_back(id);
    }
}

void UpdateNotificationSettings(Request& request) {
    request.account.settings.notifications =
        request.message.Required<UserNotificationsSettings>("notificationSettings");
}

void UpdatePlayerSettings(Request& request) {
    request.account.settings.callForAid = request.message.Required<bool>("callforaid");
    request.account.settings.showReplays = request.message.Required<bool>("showReplays");
}

/// Only the regions that someone holds, as in their overviews: an empty record would give the others an empty ranking.
void MapControlDetails(Request& request) {
    for (const RegionOverview& region : request.world.regions) {
        if (region.regionControl) {
            request.reply.Add(region._id, ToMessage(*region.regionControl));
        }
    }
}

} // namespace

void AddSocialHandlers(GameServer& server) {
    server.On(Opcode::GetFeed, GetFeed);
    server.On(Opcode::GetMailBox, GetMailBox);
    server.On(Opcode::GetMail, GetMail);
    server.On(Opcode::MailboxMarkRead, MailboxMarkRead);
    server.On(Opcode::DeleteMailbox, DeleteMailbox);
    server.On(Opcode::SendMail, SendMail);
    server.On(Opcode::OnlineStatus, ListOnlineStatus);
    server.On(Opcode::PlayerProfile, DescribePlayer);
    server.On(Opcode::CorporationGet, CorporationGet);
    server.On(Opcode::GetWarStats, GetWarStats);
    server.On(Opcode::PlayerSearch, PlayerSearch);
    server.On(Opcode::CorporationSearch, CorporationSearch);
    server.On(Opcode::PlaceFleetBounty, PlaceFleetBounty);
    server.On(Opcode::BlockPlayer, BlockPlayer);
    server.On(Opcode::UpdateNotificationSettings, UpdateNotificationSettings);
    server.On(Opcode::UpdatePlayerSettings, UpdatePlayerSettings);
    server.On(Opcode::MapControlDetails, MapControlDetails);
    // These change nothing that a player could see. Tests find them in `GameServer::Received`.
    for (const Opcode opCode : {Opcode::RegisterToken, Opcode::ReportPlayer}) {
        server.On(opCode, [](Request&) {});
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
