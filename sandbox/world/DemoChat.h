#pragma once

#include "model/social/ChatMessage.h"

#include "base/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor {
class Random;
}

namespace Com::Brenmoor::Talvane::Sandbox {

struct Account;
class World;

// What the residents say in the chat. These need the world's codex to be in use.

/// The kinds of channel, which each have their own talk.
enum class Place : std::uint8_t { Elsewhere, Global, NewPlayers, Corporation, Group };

/// Who may say a remark: what it tells of its speaker, which their account and their timeline must bear out when they
/// say it. A remark may tell several of these at once, joined with `|`, and its speaker must bear out each.
enum class Voice : std::uint32_t {
    Anyone = 0,
    /// In the Bronze or Silver league.
    Newcomer = 1U << 0,
    /// One who asks about joining a corporation: a newcomer in none yet, not even as an applicant.
    Unattached = 1U << 1,
    /// In the Gold league or above.
    Seasoned = 1U << 2,
    /// Moderates or helps new players.
    Advisor = 1U << 3,
    /// In the Bronze league, the only one that may enter Bronze Reach.
    Bronze = 1U << 4,
    /// One who says they are going: their time of play ends within minutes.
    Leaving = 1U << 5,
    /// Below the highest league, so that there is a next one to reach.
    BelowTop = 1U << 6,
    /// A member of the home corporation, who speaks for it and its outposts.
    Vanguard = 1U << 7,
    /// A member of its ally, who speaks for it.
    Ally = 1U << 8,
    /// One with a price on their fleet at the time, placed before and not yet collected, who says so.
    Bountied = 1U << 9,
    /// In the morning of their own day, by their time zone.
    Morning = 1U << 10,
    /// In the evening of their own day.
    Evening = 1U << 11,
    /// Late in the evening or in the small hours of their own day.
    Night = 1U << 12,
    /// In the evening or at night, so that "tonight" is now.
    Tonight = 1U << 13,
    /// In the morning or the afternoon of their own day, so that last night is behind them.
    Daytime = 1U << 14,
    /// One who speaks of tonight ahead: they play for a while yet in the evening or night of their own day.
    PlaysTonight = 1U << 15,
    /// One who says they are going and will be back: their time of play ends within minutes and the next begins a few
    /// hours later at most.
    BackLater = 1U << 16,
    /// One who says they are going to bed: at night, their time of play ends within minutes and they are not back
    /// before their next morning.
    GoingToBed = 1U << 18,
    /// One who flies a ship of the remark's hull, in a fleet or in the hangar.
    FliesHull = 1U << 19,
    /// One whose fleet is in the yard after a battle, being repaired or built again.
    InYard = 1U << 22,
    /// One whose mining trip ended within the last half hour.
    BackFromMining = 1U << 23,
    /// Said while an event of the world runs, which the remark names or whose crates, rewards or leaderboard it does.
    EventRuns = 1U << 24,
    /// Said while the Red Sun Hunt runs, which the remark names.
    HuntRuns = 1U << 25,
    /// One who has just come: their time of play began within the last few minutes.
    JustBack = 1U << 26,
    /// One who is free for half an hour: they play on that long with nothing booked and their fleet out of the yard.
    FreeForAWhile = 1U << 27,
    /// One whose fleet is out of the yard, repaired.
    Repaired = 1U << 28,
    /// In the daytime of their own day, after playing last night: in the evening or the small hours before.
    PlayedLastNight = 1U << 29,
};

/// A remark that tells both.
constexpr Voice operator|(Voice one, Voice other) {
    return static_cast<Voice>(static_cast<std::uint32_t>(one) | static_cast<std::uint32_t>(other));
}

/// Whether a remark in that voice tells what `one` tells of its speaker, among what else it tells.
constexpr bool Tells(Voice voice, Voice one) {
    return (static_cast<std::uint32_t>(voice) & static_cast<std::uint32_t>(one)) != 0;
}

/// Whether the speaker's account and timeline, and the world's events, bear out everything that a remark in that voice
/// says of them at that time. `hull` is the hull that a remark in `Voice::FliesHull` names.
bool Suits(const World& world, const Account& speaker, Voice voice, DateTime at, std::string_view hull = {});

/// What residents say while the players play, and perhaps what another says back.
struct Remark {
    Place place;
    Voice voice;
    std::string_view text;
    std::string_view reply = {};
    Voice replyVoice = Voice::Anyone;
    /// The remark as one who writes in Spanish makes it, if they make it at all.
    std::string_view spanish = {};
    /// The hull (the start of its id) that the speaker or the replier flies, where their voice says so.
    std::string_view hull = {};
};

/// Every remark that the residents make.
std::span<const Remark> ResidentsRemarks();

/// The lines of a channel that a client is given when it joins, and that the world keeps: as many as the client
/// keeps, so that no channel's history outgrows what one frame can carry.
inline constexpr std::size_t LinesKeptPerChannel = 40;

/// What the residents have been saying over the last day and a half, drawn from the world as it is made: each talk in
/// a channel said by those whose timelines have them at hand then, from the remarks that suit the channel and the
/// speaker and none that the channel heard lately, and no more lines in a channel than it keeps. Also when the
/// residents will next begin to talk.
void AddChatHistory(World& world);

/// The channels that the server assigns: the home corporation and its ally share a group.
std::vector<std::string> ChatGroupsOf(const Account& account);

/// Whether the player may read and write in that channel.
bool CanBeIn(const Account& account, std::string_view channelId);

/// A few lines that residents who are online and may be in the channel say to each other, the first of them now and
/// each of the others a little after the one before: from those that suit the channel and the speaker, never the line
/// that the channel heard last, and none that its speaker said within the day. None when nobody is there to say them.
std::vector<ChatMessage> ResidentsTalk(World& world, const std::string& channelId, Random& random);

/// An advisor's answer, a little later, to what a player wrote in the new players' channel: to the topic that it names
/// and what it asks of it (what a thing is for, how to get it, or how to trade it), or else what the advisor can help
/// with, worded differently from the last such answer to that player, and after a second miss in a row a question the
/// advisor can answer. In Spanish to a question in Spanish, by its language code or its words, else in English. None
/// when the roster has no advisor who may be there.
std::optional<ChatMessage> AdvisorsAnswer(World& world, const ChatMessage& question);

/// What the residents and the advisors say, in the other language: Spanish for English and English for Spanish
/// (by language code). None for any other text or language.
std::optional<std::string> KnownTranslation(std::string_view text, std::string_view targetLanguage);

} // namespace Com::Brenmoor::Talvane::Sandbox
