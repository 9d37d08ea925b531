#pragma once

namespace Com::Brenmoor::Talvane {

/// Takes the player to the page where the game can be reviewed.
class GameReviewManager {
public:
    static void RequestReview();
    static void OpenStoreReview();
};

} // namespace Com::Brenmoor::Talvane
