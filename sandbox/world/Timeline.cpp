/*
 * Answers where a commander is at a moment from two sorted lists: visits, found by binary search,
 * and bookings, scanned from the front. A stretch holds its start but not its end. A resident's
 * visits are drawn from a generator whose state is kept between calls, so ExtendTo goes on where
 * the drawing last stopped, while Arrive turns drawing off and puts sessions in its place. The
 * searches need visits in order and apart, so an edit of them has to preserve that.
 * FollowTimelines brings the world to one moment: draw ahead, show presence, mend, then
 * PlaceCommanders.
 */
#include "sandbox/world/Timeline.h"

#include "base/Random.h"
#include "sandbox/battle/BattlePlan.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/World.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// A resident away for longer than this has stopped playing.
constexpr double StoppedHours = 24 * 14;
/// How long a player's session is held ahead of the last moment their client was heard of.
constexpr TimeSpan SessionHeld = TimeSpan::FromMinutes(5);

/// Nobody starts to play in the small hours of their own day.
bool IsNight(DateTime at, int zone) {
    // The zone is added to UTC first: at zone -8, 12:00 UTC is 04:00 and counts as night. Callers
    // pass a visit's start, so a visit begun at 01:00 may run on into the night.
    const double hour = at.AddHours(zone).TimeOfDay().TotalHours();
    return hour >= 1.5 && hour < 7.5;
}

TimeSpan Gap(Random& random) {
    return TimeSpan::FromHours(random.Range(1.0F, 5.0F));
}

TimeSpan Length(Random& random) {
    return TimeSpan::FromMinutes(random.Range(20.0F, 180.0F));
}

// Touching stretches do not overlap: a booking until 12:00 leaves a stretch from 12:00 free.
bool Overlaps(const Timeline::Booking& booking, DateTime from, DateTime until) {
    return booking.from < until && from < booking.until;
}

} // namespace

void Timeline::Draw(std::string_view name, DateTime since, DateTime now, double hoursAway) {
    // The seed comes from the name alone, so equal arguments draw equal visits; adding or
    // reordering a draw below changes what is drawn after it.
    Random random(NameSeed("timeline of " + std::string(name)));
    constexpr int WestmostZone = -8;
    constexpr int EastmostZone = 11;
    zone = random.Range(WestmostZone, EastmostZone);
    Visit latest;
    if (hoursAway <= 0) {
        latest = {now.AddMinutes(-random.Range(10.0F, 90.0F)), now.AddMinutes(random.Range(20.0F, 120.0F))};
    } else {
        latest.until = now.AddHours(-hoursAway);
        latest.from = latest.until - Length(random);
    }
    std::vector<Visit> back{latest};
    for (DateTime cursor = latest.from; cursor > since;) {
        const DateTime until = cursor - Gap(random);
        const DateTime from = until - Length(random);
        // The cursor moves back even when the visit is dropped, so a start at night leaves a
        // longer gap and the loop still reaches `since`.
        cursor = from;
        if (from > since && !IsNight(from, zone)) {
            back.push_back({from, until});
        }
    }
    visits.assign(back.rbegin(), back.rend());
    // DrawNext resumes from this state instead of seeding again, which would repeat the draws made
    // here.
    draw = random.State();
    drawing = hoursAway < StoppedHours;
}

void Timeline::DrawNext() {
    Random random(draw);
    DateTime cursor = visits.empty() ? DateTime::UtcNow() : visits.back().until;
    for (;;) {
        const DateTime from = cursor + Gap(random);
        const DateTime until = from + Length(random);
        // A start at night is passed over, not retried from the same place, so the next try begins
        // later and gets out of the night.
        cursor = until;
        if (!IsNight(from, zone)) {
            visits.push_back({from, until});
            break;
        }
    }
    draw = random.State();
}

void Timeline::ExtendTo(DateTime until) {
    while (drawing && (visits.empty() || visits.back().until < until)) {
        DrawNext();
    }
}

void Timeline::Arrive(DateTime now) {
    // Later ExtendTo calls add nothing from here on, and IsInSession, which is false while
    // drawing, can answer for this commander.
    drawing = false;
    const DateTime held = now + SessionHeld;
    if (IsInSession(now)) {
        // The end does not move back: kept at 12:00 the session is held until 12:05, kept again at
        // 12:03 until 12:08.
        visits.back().until = std::max(visits.back().until, held);
        return;
    }
    // What was drawn ahead of a commander who has become a player is not theirs any more.
    std::erase_if(visits, [&](const Visit& visit) { return visit.from >= now; });
    if (!visits.empty() && visits.back().until > now) {
        // Reached when drawn visits stood behind the one that holds `now`. Its drawn end gives
        // way: 11:00 to 13:00, with an arrival at 12:00, becomes 11:00 to 12:05.
        visits.back().until = held;
    } else {
        visits.push_back({now, held});
    }
}

void Timeline::Leave(DateTime now) {
    if (IsInSession(now)) {
        // An end is not part of its visit, so IsPresent(now) is false at once and a second call
        // finds no session.
        visits.back().until = now;
    }
}

void Timeline::Lapse(DateTime now) {
    if (IsInSession(now)) {
        Visit& session = visits.back();
        // Takes back the time held ahead: last kept at 12:00, the session runs until 12:05, and a
        // call at 12:03 ends it at 12:00. The start is the lower limit, so the visit cannot end
        // before it begins.
        session.until = std::max(session.from, std::min(session.until - SessionHeld, now));
    }
}

bool Timeline::IsInSession(DateTime now) const {
    return !drawing && !visits.empty() && visits.back().from <= now && now < visits.back().until;
}

double Timeline::LocalHour(DateTime at) const {
    return at.AddHours(zone).TimeOfDay().TotalHours();
}

std::optional<DateTime> Timeline::NextVisitAfter(DateTime at) const {
    const auto next = std::ranges::upper_bound(visits, at, std::less(), &Visit::from);
    return next == visits.end() ? std::nullopt : std::optional(next->from);
}

bool Timeline::IsPresent(DateTime at) const {
    // Finds the first visit that ends after `at`. As visits are in order and apart, no other can
    // hold `at`, so checking its start is enough.
    const auto visit = std::ranges::upper_bound(visits, at, std::less(), &Visit::until);
    return visit != visits.end() && visit->from <= at;
}

std::optional<DateTime> Timeline::PlaysUntil(DateTime at) const {
    const auto visit = std::ranges::upper_bound(visits, at, std::less(), &Visit::until);
    return visit != visits.end() && visit->from <= at ? std::optional(visit->until) : std::nullopt;
}

bool Timeline::IsAvailable(DateTime at) const {
    // Only a battle stands in the way here; a mining trip or the yard does not, though either
    // makes IsFree false.
    return IsPresent(at) && std::ranges::none_of(bookings, [&](const Booking& booking) {
               return booking.whereabouts == Whereabouts::InBattle && booking.from <= at && at < booking.until;
           });
}

bool Timeline::IsFree(DateTime from, DateTime until) const {
    const auto visit = std::ranges::upper_bound(visits, from, std::less(), &Visit::until);
    if (visit == visits.end() || from < visit->from || visit->until < until) {
        return false;
    }
    return std::ranges::none_of(bookings, [&](const Booking& booking) { return Overlaps(booking, from, until); });
}

std::optional<DateTime> Timeline::FirstFree(DateTime earliest, DateTime latest, TimeSpan length) const {
    for (auto visit = std::ranges::upper_bound(visits, earliest, std::less(), &Visit::until);
         visit != visits.end() && visit->from <= latest; ++visit) {
        DateTime at = std::max(visit->from, earliest);
        // Only the start has to fall by `latest`; the stretch itself may run past it, but not past
        // the end of the visit.
        while (at <= latest && at + length <= visit->until) {
            const auto blocking = std::ranges::find_if(
                bookings, [&](const Booking& booking) { return Overlaps(booking, at, at + length); });
            if (blocking == bookings.end()) {
                return at;
            }
            // An overlapping booking ends after `at`, so this moves forward. For 15 minutes from
            // 10:00 with a booking from 10:05 to 10:30, the next try is 10:30.
            at = blocking->until;
        }
    }
    return std::nullopt;
}

std::optional<DateTime> Timeline::LatestAvailable(DateTime earliest, DateTime latest) const {
    constexpr TimeSpan Moment = TimeSpan::FromSeconds(1);
    auto visit = std::ranges::upper_bound(visits, latest, std::less(), &Visit::from);
    while (visit != visits.begin()) {
        --visit;
        // The end is outside the visit, so the search starts a second before it. With a visit
        // until 11:00 and a battle from 10:50 to 11:00, it tries 10:59:59, then 10:49:59.
        DateTime at = std::min(latest, visit->until - Moment);
        while (at >= std::max(visit->from, earliest)) {
            const auto holding = std::ranges::find_if(bookings, [&](const Booking& booking) {
                return booking.whereabouts == Whereabouts::InBattle && booking.from <= at && at < booking.until;
            });
            if (holding == bookings.end()) {
                return at;
            }
            at = holding->from - Moment;
        }
        if (visit->from <= earliest) {
            break;
        }
    }
    return std::nullopt;
}

namespace {

/// A talk that keeps one on ends this long after their line.
constexpr TimeSpan LastWord = TimeSpan::FromMinutes(1);

} // namespace

bool Timeline::CanLinger(DateTime at, TimeSpan longest) const {
    const auto next = std::ranges::upper_bound(visits, at, std::less(), &Visit::until);
    const bool staysOn = next != visits.begin() && at - std::prev(next)->until <= longest;
    // The first comparison rules out a visit that already holds `at`, which would otherwise give a
    // negative distance and pass.
    const bool comesEarly = next != visits.end() && next->from > at && next->from - at <= longest;
    return staysOn || comesEarly;
}

void Timeline::Linger(DateTime at, TimeSpan longest) {
    if (IsPresent(at) || !CanLinger(at, longest)) {
        return;
    }
    const auto next = std::ranges::upper_bound(visits, at, std::less(), &Visit::until);
    const bool staysOn = next != visits.begin() && at - std::prev(next)->until <= longest;
    // A tie goes to the visit before. Ended at 10:00 with the next from 10:20, a talk at 10:08 is
    // 8 minutes from one and 12 from the other, so the earlier visit is stretched to 10:09.
    if (staysOn && (next == visits.end() || at - std::prev(next)->until <= next->from - at)) {
        std::prev(next)->until = std::min(at + LastWord, next != visits.end() ? next->from : DateTime::MaxValue());
    } else {
        // CanLinger has made sure that `next` exists when no earlier visit is near enough. The end
        // of the visit before limits the move, which keeps the two apart.
        next->from = std::max(at - LastWord, next != visits.begin() ? std::prev(next)->until : DateTime::MinValue());
    }
}

void Timeline::StayUntil(DateTime at, DateTime until) {
    const auto visit = std::ranges::upper_bound(visits, at, std::less(), &Visit::until);
    if (visit == visits.end() || at < visit->from || until <= visit->until) {
        return;
    }
    // A second extension keeps the first planned end, so EndStay can still cut back to what was
    // meant before any battle.
    visit->plannedUntil = visit->plannedUntil.value_or(visit->until);
    visit->until = until;
    auto next = std::next(visit);
    while (next != visits.end() && next->from <= visit->until) {
        // They meant to play on in the next one anyway.
        visit->plannedUntil = std::max(*visit->plannedUntil, next->plannedUntil.value_or(next->until));
        visit->until = std::max(visit->until, next->until);
        // Erasing behind `visit` leaves that iterator valid. With 10:00 to 11:00 kept on until
        // 11:15 and the next visit from 11:10 to 12:00, one visit from 10:00 to 12:00 remains,
        // with no planned end left to return to.
        next = visits.erase(next);
    }
    if (*visit->plannedUntil >= visit->until) {
        visit->plannedUntil.reset();
    }
}

void Timeline::EndStay(DateTime at, DateTime end) {
    const auto visit = std::ranges::upper_bound(visits, at, std::less(), &Visit::until);
    if (visit == visits.end() || at < visit->from || !visit->plannedUntil) {
        return;
    }
    DateTime until = std::max(end, *visit->plannedUntil);
    for (const Booking& booking : bookings) {
        const bool isPlayed =
            booking.whereabouts == Whereabouts::InBattle || booking.whereabouts == Whereabouts::Mining;
        if (isPlayed && Overlaps(booking, visit->from, visit->until)) {
            // Yard work does not count, but a battle does until its booked end, so one booked for
            // longer than it took has to be booked again as fought before this call.
            until = std::max(until, booking.until);
        }
    }
    // The visit can only get shorter: planned until 11:00 and kept on until 11:15, a battle over
    // by 11:06 ends it at 11:06, and one over by 10:58 at 11:00.
    visit->until = std::min(until, visit->until);
    if (*visit->plannedUntil >= visit->until) {
        visit->plannedUntil.reset();
    }
}

DateTime Timeline::PresentNear(DateTime at, DateTime earliest, DateTime latest) const {
    if (IsPresent(at)) {
        return at;
    }
    const auto next = std::ranges::upper_bound(visits, at, std::less(), &Visit::until);
    if (next != visits.end() && next->from <= latest) {
        return next->from;
    }
    const DateTime before = next != visits.begin() ? std::prev(next)->until.AddSeconds(-1) : DateTime::MinValue();
    return before >= earliest && IsPresent(before) ? before : at;
}

Whereabouts Timeline::At(DateTime at) const {
    if (!IsPresent(at)) {
        return Whereabouts::Away;
    }
    std::optional<Whereabouts> booked;
    for (const Booking& booking : bookings) {
        if (booking.from <= at && at < booking.until) {
            // A battle holds them, whatever else is booked then.
            if (booking.whereabouts == Whereabouts::InBattle) {
                return Whereabouts::InBattle;
            }
            // Bookings are in order of start, so where several hold `at`, the one that began last
            // is told.
            booked = booking.whereabouts;
        }
    }
    return booked.value_or(Whereabouts::InRegion);
}

std::optional<std::string> Timeline::BattleAt(DateTime at) const {
    for (const Booking& booking : bookings) {
        if (booking.whereabouts == Whereabouts::InBattle && booking.from <= at && at < booking.until) {
            return booking.ref;
        }
    }
    return std::nullopt;
}

void Timeline::Book(DateTime from, DateTime until, Whereabouts whereabouts, std::string ref) {
    if (whereabouts == Whereabouts::InBattle && !ref.empty()) {
        std::erase_if(bookings, [&](const Booking& booking) {
            return booking.whereabouts == Whereabouts::InBattle && booking.ref == ref;
        });
    }
    // Searched after the removal above, which would invalidate the iterator. Equal starts keep the
    // order in which they were booked.
    const auto place = std::ranges::upper_bound(bookings, from, std::less(), &Booking::from);
    bookings.insert(place, {from, until, whereabouts, std::move(ref)});
}

std::optional<DateTime> Timeline::InYardUntil(DateTime at) const {
    std::optional<DateTime> out;
    for (const Booking& booking : bookings) {
        if ((booking.whereabouts == Whereabouts::Repairing || booking.whereabouts == Whereabouts::Rebuilding) &&
            booking.from <= at && at < booking.until) {
            out = std::max(out.value_or(booking.until), booking.until);
        }
    }
    return out;
}

std::optional<DateTime> Timeline::NextChangeAfter(DateTime at) const {
    std::optional<DateTime> next;
    const auto consider = [&](DateTime moment) {
        if (moment > at) {
            next = std::min(next.value_or(moment), moment);
        }
    };
    if (const auto visit = std::ranges::upper_bound(visits, at, std::less(), &Visit::until); visit != visits.end()) {
        consider(visit->from > at ? visit->from : visit->until);
    }
    for (const Booking& booking : bookings) {
        consider(booking.from);
        consider(booking.until);
    }
    if (drawing) {
        // FollowTimeline draws a day ahead, so visits that reach Wednesday 18:00 need drawing on
        // once Tuesday 18:00 has passed.
        consider(visits.empty() ? at : visits.back().until - DrawnAhead);
    }
    return next;
}

std::optional<DateTime> Timeline::LastSeen(DateTime now) const {
    if (IsPresent(now)) {
        return now;
    }
    const auto next = std::ranges::upper_bound(visits, now, std::less(), &Visit::from);
    if (next == visits.begin()) {
        return std::nullopt;
    }
    return std::min(std::prev(next)->until, now);
}

std::optional<DateTime> Timeline::LastOutOfYard() const {
    std::optional<DateTime> out;
    for (const Booking& booking : bookings) {
        if (booking.whereabouts == Whereabouts::Repairing || booking.whereabouts == Whereabouts::Rebuilding) {
            out = std::max(out.value_or(booking.until), booking.until);
        }
    }
    return out;
}

// The lists are taken as they stand, neither sorted nor checked, so they must already be in the
// order that the searches rely on.
Timeline Timeline::From(Standing standing) {
    Timeline timeline;
    timeline.visits = std::move(standing.visits);
    timeline.bookings = std::move(standing.bookings);
    timeline.draw = standing.draw;
    timeline.zone = standing.zone;
    timeline.drawing = standing.drawing;
    return timeline;
}

void Mend(Account& resident, DateTime at) {
    const std::optional<DateTime> out = resident.timeline.LastOutOfYard();
    // The latest yard booking decides: with one over at 10:00 and another until 14:00, a call at
    // 12:00 mends nothing.
    if (!out || at < *out) {
        return;
    }
    // The yard works on whichever fleet came home from the battle.
    for (const auto& [key, ship] : resident.station.fleetBay.ships) {
        ship->repair = 0;
    }
}

void FollowTimeline(Account& commander, DateTime now) {
    Timeline& timeline = commander.timeline;
    timeline.ExtendTo(now + DrawnAhead);
    const std::optional<DateTime> seen = timeline.LastSeen(now);
    if (!seen) {
        return;
    }
    std::optional<PlayerStatus::OnlineStatus>& status = commander.status.onlineStatus;
    if (!timeline.IsPresent(now)) {
        status = {.lastSeen = *seen, .online = false};
    } else if (!status || !status->online) {
        // Set only on the change to online, so while they play on, `lastSeen` stays at the moment
        // that this was first noticed.
        status = {.lastSeen = now, .online = true};
    }
}

void FollowTimelines(World& world) {
    // One reading of the clock serves all, so no two commanders are compared at different moments.
    const DateTime now = DateTime::UtcNow();
    for (Account& commander : world.accounts) {
        FollowTimeline(commander, now);
        if (IsResident(commander.Id())) {
            Mend(commander, now);
        }
    }
    for (Account& far : world.farCommanders) {
        FollowTimeline(far, now);
    }
    PlaceCommanders(world);
}

DateTime NextChangeOfTimelines(const World& world, DateTime after) {
    // Stays at the maximum when no timeline has a change to come.
    DateTime next = DateTime::MaxValue();
    for (const Account& commander : world.accounts) {
        next = std::min(next, commander.timeline.NextChangeAfter(after).value_or(next));
    }
    return next;
}

} // namespace Com::Brenmoor::Talvane::Sandbox
