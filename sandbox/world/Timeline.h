#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane::Sandbox {

/// What a commander is doing at a time.
enum class Whereabouts : std::uint8_t {
    /// Not playing.
    Away,
    /// Playing, with their fleet out in a region.
    InRegion,
    /// Fighting a battle.
    InBattle,
    /// Out on a mining trip.
    Mining,
    /// Their fleet is in the yard after a battle, and cannot fly until it is out.
    Repairing,
    /// Their fleet was destroyed and is being built again.
    Rebuilding,
};

/// Where a commander has been and will be, as the world's events need to know it: when they played, and what held
/// them while they did. Every deed of theirs falls within it: nobody fights, mines, writes or talks while away, and
/// nobody is in two battles at once. A resident's times of play are drawn from their name, a player's are their
/// sessions.
class Timeline {
public:
    /// A stretch of time in which the commander played.
    struct Visit {
        DateTime from;
        DateTime until;
        /// When they meant to stop, where a battle has kept them on past it.
        std::optional<DateTime> plannedUntil;

        bool operator==(const Visit&) const = default;
    };
    /// A stretch of time taken by one thing: a battle, a mining trip, or the yard's work on their fleet.
    struct Booking {
        DateTime from;
        DateTime until;
        Whereabouts whereabouts = Whereabouts::InBattle;
        /// The battle's id, for a battle.
        std::string ref;

        bool operator==(const Booking&) const = default;
    };

    /// The longest that a battle of the world's own takes, which a commander must be free for before they start one.
    static constexpr TimeSpan LongestBattle = TimeSpan::FromMinutes(15);

    /// Draws a resident's times of play from their name, from `since` to a little after `now`: a few times a day, of
    /// believable lengths, in the waking hours of a time zone of their own. The latest of them ends `hoursAway` before
    /// now; 0 has them playing now. One who has been away for weeks has stopped playing and comes back no more.
    void Draw(std::string_view name, DateTime since, DateTime now, double hoursAway);
    /// Draws the times of play further on, so that they reach at least that far.
    void ExtendTo(DateTime until);

    /// A player's session begins, or goes on while the client is connected. A session is held for a little while ahead
    /// of now, so that one whose server was stopped without warning ends soon after the last moment that it was kept.
    void Arrive(DateTime now);
    /// A player's last client has gone.
    void Leave(DateTime now);
    /// A session that an earlier run held ahead, and that never saw its client go, ends where it was last held: at
    /// the last moment that run knew the client was there.
    void Lapse(DateTime now);
    /// Whether the latest visit is a player's session that is still going on.
    bool IsInSession(DateTime now) const;

    /// Whether they are playing at that time.
    bool IsPresent(DateTime at) const;
    /// When the time of play that holds that time ends; none if they do not play then.
    std::optional<DateTime> PlaysUntil(DateTime at) const;
    /// Whether they can act at that time: playing, and not held in a battle. They may write, talk and place bounties.
    bool IsAvailable(DateTime at) const;
    /// Whether they can fly from `from` to `until`: playing throughout, with nothing booked then and a fleet that is
    /// out of the yard.
    bool IsFree(DateTime from, DateTime until) const;
    /// The earliest time in [earliest, latest] from which they are free for that long; none if there is no such time.
    std::optional<DateTime> FirstFree(DateTime earliest, DateTime latest, TimeSpan length) const;
    /// The latest time in [earliest, latest] at which they are available; none if there is no such time.
    std::optional<DateTime> LatestAvailable(DateTime earliest, DateTime latest) const;
    /// Whether a time of play that ended at most that long before that time could have gone on until it, or one that
    /// began at most that long after it could have begun before it, as it may for one who stays for a talk or comes
    /// early for it.
    bool CanLinger(DateTime at, TimeSpan longest) const;
    /// Has the nearer of those times of play hold that time too.
    void Linger(DateTime at, TimeSpan longest);
    /// Has the time of play that holds `at` go on at least until `until`, as it does for one whom a battle keeps on
    /// past the end they had in mind. One that runs into the next time of play becomes one with it. Nothing changes for
    /// one who does not play at `at`.
    void StayUntil(DateTime at, DateTime until);
    /// The battle that kept them on in the time of play that holds `at` is over by `end`: it ends once that battle and
    /// whatever else is booked in it have, though never before they meant to stop.
    void EndStay(DateTime at, DateTime end);
    /// The moment nearest after that time, up to `latest`, at which they play, or failing that the latest before it
    /// and not before `earliest`; that time itself if they play then or at neither.
    DateTime PresentNear(DateTime at, DateTime earliest, DateTime latest) const;
    /// What they are doing at that time. Playing with nothing booked, their fleet is out in a region.
    Whereabouts At(DateTime at) const;
    /// The id of the battle that holds them at that time, whether they play then or not; none when no battle does.
    std::optional<std::string> BattleAt(DateTime at) const;

    /// Takes that stretch for one thing. A battle booked again under the same id replaces what was booked for it, so
    /// that a live battle booked until it may end at the latest is booked in the end as it was fought.
    void Book(DateTime from, DateTime until, Whereabouts whereabouts, std::string ref = {});
    /// When their fleet is out of the yard, if it is in the yard at that time.
    std::optional<DateTime> InYardUntil(DateTime at) const;
    /// When their fleet last came, or will come, out of the yard; none if it has never been in.
    std::optional<DateTime> LastOutOfYard() const;

    /// The first moment after that time at which what they are doing changes, or their times of play need drawing
    /// further ahead; none if nothing is to change.
    std::optional<DateTime> NextChangeAfter(DateTime at) const;

    /// The moment they were last seen as of `now`: now while they play, else the end of their latest visit. None for a
    /// commander who has never played.
    std::optional<DateTime> LastSeen(DateTime now) const;

    /// The time of day on their own clock at that time, in hours from midnight.
    double LocalHour(DateTime at) const;
    /// When the first time of play that begins after that time begins; none if none is drawn.
    std::optional<DateTime> NextVisitAfter(DateTime at) const;

    const std::vector<Visit>& Visits() const { return visits; }
    const std::vector<Booking>& Bookings() const { return bookings; }

    /// Where it stands, which the store keeps.
    struct Standing {
        std::vector<Visit> visits;
        std::vector<Booking> bookings;
        std::uint64_t draw = 0;
        int zone = 0;
        bool drawing = false;
    };
    Standing Stands() const { return {visits, bookings, draw, zone, drawing}; }
    static Timeline From(Standing standing);

private:
    /// Adds the next visit after the latest.
    void DrawNext();

    /// By time, each after the end of the one before.
    std::vector<Visit> visits;
    /// By their start.
    std::vector<Booking> bookings;
    /// Where the drawing of further visits stands.
    std::uint64_t draw = 0;
    /// The commander's time zone, in hours ahead of UTC.
    int zone = 0;
    /// Whether further visits are drawn: not for a player, nor for a resident who has stopped playing.
    bool drawing = false;
};

class World;
struct Account;

/// How far ahead of now the times of play of residents and far commanders are drawn, so that the world's events can
/// tell who will still be there when a battle ends.
inline constexpr TimeSpan DrawnAhead = TimeSpan::FromDays(1);

/// Draws the commander's times of play ahead of now, and shows their presence ("Online" and last seen) as their
/// timeline has it.
void FollowTimeline(Account& commander, DateTime now);

/// A resident's fleet whose time in the yard is over by then is whole again. A later battle's damage stays.
void Mend(Account& resident, DateTime at);

/// Takes every commander of the world to now on their timeline: the times of play of residents and far commanders are
/// drawn further ahead, everyone's presence ("Online" and last seen) follows their timeline, a resident's fleet out of
/// the yard is whole again, and residents' fleets go out to a region as they come and home as they go.
void FollowTimelines(World& world);
/// The first moment after that time at which the timeline of a commander of this sector changes what they are doing,
/// so that `FollowTimelines` has something to follow. The commanders of other sectors are followed along with them:
/// their presence is only ever told as their timelines have it at the moment.
DateTime NextChangeOfTimelines(const World& world, DateTime after);

} // namespace Com::Brenmoor::Talvane::Sandbox
