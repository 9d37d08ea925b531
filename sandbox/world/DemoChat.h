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
/// say it.
enum class Voice : std::uint8_t {
    Anyone,
    /// In the Bronze or Silver league.
    Newcomer,
    /// One who asks about joining a corporation: a newcomer in none yet, not even as an applicant.
    Unattached,
    /// In the Gold league or above.
    Seasoned,
    /// Moderates or helps new players.
    Advisor,
    /// In the Bronze league, the only one that may enter Bronze Reach.
    Bronze,
    /// One who says they are going: their time of play ends within minutes.
    Leaving,
    /// A member whom their corporation accepted within the day.
    JustJoined,
    /// Below the highest league, so that there is a next one to reach.
    BelowTop,
    /// A member of the home corporation, who speaks for it and its outposts.
    Vanguard,
    /// A member of its ally, who speaks for it.
    Ally,
    /// One with a price on their fleet, who says so.
    Bountied,
    /// In the morning of their own day, by their time zone.
    Morning,
    /// In the evening of their own day.
    Evening,
    /// Late in the evening or in the small hours of their own day.
    Night,
    /// In the evening or at night, so that "tonight" is now.
    Tonight,
    /// In the morning or the afternoon of their own day, so that last night is behind them.
    Daytime,
    /// One who speaks of tonight ahead: they play for a while yet in the evening or night of their own day.
    PlaysTonight,
    /// One who says they are going and will be back: their time of play ends within minutes and the next begins a few
    /// hours later at most.
    BackLater,
    /// One who says they are going for the day: their time of play ends within minutes and they are not back before
    /// their next morning.
    DoneForTheDay,
    /// One who says they are going to bed: going for the day, at night.
    GoingToBed,
    /// One who flies a ship of the remark's hull, in a fleet or in the hangar.
    FliesHull,
    /// In the Bronze league and in no corporation, not even as an applicant.
    BronzeUnattached,
    /// One who speaks of tomorrow: they play on the next day of their own clock, as far as their times of play are
    /// drawn.
    PlaysTomorrow,
    /// One whose fleet is in the yard after a battle, being repaired or built again.
    InYard,
    /// One out on a mining trip.
    Mining,
    /// One whose mining trip ended within the last half hour.
    BackFromMining,
};

/// Whether the speaker's account and timeline bear out what a remark in that voice says of them at that time. `hull`
/// is the hull that a remark in `Voice::FliesHull` names.
bool Suits(const Account& speaker, Voice voice, DateTime at, std::string_view hull = {});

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
