#pragma once

namespace Com::Brenmoor::Talvane {

/// Decides when to ask the player for a review, and remembers the answer.
class StoreRating {
public:
    static constexpr int MinSessions = 8;
    static constexpr int AskDelayIncrease = 20;
    static constexpr double MinSessionTimeMin = 4;

    static bool ShouldAskForRating();

    // The three answers.

    static void NeverAskAgain();
    static void AskLater();
    static void AskNow();

    /// The player has answered "now" or "never".
    static bool HasGivenReview();
    static void SetHasGivenReview(bool hasGiven);
    /// The session from which the question may be asked.
    static int AskSessionDelay();
    static void SetAskSessionDelay(int session);
};

} // namespace Com::Brenmoor::Talvane
