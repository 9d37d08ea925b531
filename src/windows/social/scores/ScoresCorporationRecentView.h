#pragma once

#include "windows/social/scores/LeaderboardPageView.h"

namespace Com::Brenmoor::Talvane {
class CorporationIconName;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// The corporations with the highest scores of late, above the line of the player's own corporation.
class ScoresCorporationRecentView : public LeaderboardPageView {
public:
    Ref<SceneObject> noCorporation;
    Ref<SceneObject> hasCorporation;
    Ref<CorporationIconName> corporationName;
    Ref<BaseTextDisplay> scoreText;
    Ref<BaseTextDisplay> rankText;

    ScoresCorporationRecentView() : LeaderboardPageView(true) {}

protected:
    void OnEnable() override;
    void OnCorporationUpdate() override;
    void RequestScores(int page, int pageSize, OnScores onScores) override;

private:
    void ShowOwnLine(const Shared<LeaderboardEntry>& entry);
};

} // namespace Com::Brenmoor::Talvane::Windows
