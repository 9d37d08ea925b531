#pragma once

#include "client/web/LeaderboardApi.h"
#include "ui/lists/UITemplateList.h"
#include "windows/social/scores/BaseScoresView.h"
#include "windows/social/scores/LeaderboardItemDisplay.h"

namespace Com::Brenmoor::Talvane {
class ScrollingArea;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// A paged leaderboard tab: as many rows as its area shows, from its row template.
class LeaderboardPageView : public BaseScoresView<LeaderboardEntry> {
public:
    Ref<ScrollingArea> scrollArea;
    Ref<LeaderboardItemDisplay> rowTemplate;

    const std::vector<Ref<LeaderboardItemDisplay>>& Rows() const { return rows.All(); }

    /// Takes the page size from the room there is, then asks for the page.
    void Reload() override;

protected:
    explicit LeaderboardPageView(bool isCorp) : isCorp(isCorp) {}

    void OnCreate() override { rows = UITemplateList(rowTemplate); }
    /// Binds the paging, and asks for the page.
    void OnEnable() override;

    void AddScoreItem(const LeaderboardEntry& row) override;
    void ClearScores() override;

    /// The rows that fit into the area, and at least one.
    int FittingPageSize() const;
    /// Hands a page of a board on with its number; a failure hands on nothing.
    static LeaderboardApi::OnGetLeaderboardList PageOf(int page, int pageSize, OnScores onScores);

private:
    bool isCorp;
    UITemplateList<LeaderboardItemDisplay> rows;
};

/// The stations with the highest scores of late.
class ScoresRecentView : public LeaderboardPageView {
public:
    ScoresRecentView() : LeaderboardPageView(false) {}

protected:
    void RequestScores(int page, int pageSize, OnScores onScores) override;
};

/// The players with the largest bounties on their fleets.
class BountyScoresView : public LeaderboardPageView {
public:
    BountyScoresView() : LeaderboardPageView(false) {}

protected:
    void RequestScores(int page, int pageSize, OnScores onScores) override;
};

} // namespace Com::Brenmoor::Talvane::Windows
