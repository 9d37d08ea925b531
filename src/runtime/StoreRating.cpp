/*
 * Combines the session count, the length of the current session and the stored answer into the
 * decision to ask. The three answers are tracked and then written to the preferences, which is how
 * they outlast a run.
 */
#include "runtime/StoreRating.h"

#include "platform/Preferences.h"
#include "runtime/FocusManager.h"
#include "runtime/GameReviewManager.h"
#include "runtime/analytics/Tracking.h"

namespace Com::Brenmoor::Talvane {
namespace {

// Set by "now" and "never" alike. With another key, players who have answered would be asked
// again.
constexpr std::string_view HasGivenReviewPref = "HasAskedForStoreReview";
constexpr std::string_view AskSessionDelayPref = "StoreRating_AskSessionDelay";

} // namespace

bool StoreRating::ShouldAskForRating() {
    // With no delay stored, the question is due from session 8, once that session has lasted more
    // than four minutes.
    return FocusManager::SessionCount() >= AskSessionDelay() &&
           FocusManager::SessionDuration() > TimeSpan::FromMinutes(MinSessionTimeMin) && !HasGivenReview();
}

void StoreRating::NeverAskAgain() {
    Tracking::TrackReview("never");
    SetHasGivenReview(true);
}

void StoreRating::AskLater() {
    Tracking::TrackReview("later");
    // Counts from the current session: "later" in session 10 puts the question off until session
    // 30.
    SetAskSessionDelay(FocusManager::SessionCount() + AskDelayIncrease);
}

void StoreRating::AskNow() {
    Tracking::TrackReview("now");
    // Stored before the review is requested, so the question does not return whatever comes of the
    // request.
    SetHasGivenReview(true);
    GameReviewManager::RequestReview();
}

bool StoreRating::HasGivenReview() {
    return Preferences::GetInt(HasGivenReviewPref) == 1;
}

void StoreRating::SetHasGivenReview(bool hasGiven) {
    Preferences::SetInt(HasGivenReviewPref, hasGiven ? 1 : 0);
}

int StoreRating::AskSessionDelay() {
    return Preferences::GetInt(AskSessionDelayPref, MinSessions);
}

void StoreRating::SetAskSessionDelay(int session) {
    Preferences::SetInt(AskSessionDelayPref, session);
}

} // namespace Com::Brenmoor::Talvane
