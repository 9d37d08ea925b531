/*
 * Lists stored battles of one kind and opens the one that is picked. A kind button leads to
 * ShowKind, which stores the kind and calls Reload; that sets the titles and highlights and asks
 * ClientManager, whose answer fills the rows in ShowReplays. The isLoading flag is up from the
 * request to the answer and makes ShowKind ignore clicks meanwhile. Reload does not look at the
 * flag, so enabling the view asks afresh even if an earlier answer never arrived.
 */
#include "windows/social/scores/BattleReplayLeaderboardView.h"

#include "base/Ranges.h"
#include "client/ClientManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"

#include <array>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

// The views point at string literals, which live as long as the program, so the table owns no
// text.
struct Kind {
    /// Empty for the largest battles.
    std::string_view battleType;
    std::string_view title;
    std::string_view subtitle;
};

// The first entry is also the fallback of KindOf and has to stay first.
constexpr std::array<Kind, 5> Kinds{{
    {"", "{T:Scores_TitleLargest}", "{T:Scores_SubtitleLargest}"},
    {"raidboss", "{T:Scores_TitleRaidBoss}", "{T:Scores_SubtitleRaidBoss}"},
    {"outpost", "{T:Scores_TitleOutpost}", "{T:Scores_SubtitleOutpost}"},
    {"pvpgroup", "{T:Scores_TitlePvPGroup}", "{T:Scores_SubtitlePvPGroup}"},
    {"pvpsolo", "{T:Scores_TitlePvPSolo}", "{T:Scores_SubtitlePvPSolo}"},
}};

// No kind becomes "" and finds the first entry; a kind that is not in the table gets that entry as
// well. The reference points into the static table and stays valid.
const Kind& KindOf(const std::optional<std::string>& battleType) {
    const Kind* kind = FindBy(Kinds, &Kind::battleType, battleType.value_or(""));
    return kind ? *kind : Kinds[0];
}

} // namespace

void BattleReplayLeaderboardView::ShowKind(const std::optional<std::string>& kind) {
    // The click is dropped, not queued. The answer does not say which kind it belongs to, so a
    // change now could put the old list under the new title.
    if (isLoading) {
        return;
    }
    battleType = kind;
    Reload();
}

void BattleReplayLeaderboardView::Reload() {
    const Kind& kind = KindOf(battleType);
    titleText->SetText(std::string(kind.title));
    subtitleText->SetText(std::string(kind.subtitle));
    topButton->SetHighlightOrEnabled(!battleType);
    const auto highlight = [&](GenericButton& button, std::string_view type) {
        // An unset battleType equals none of the names, so all four buttons lose their highlight.
        button.SetHighlightOrEnabled(battleType == type);
    };
    highlight(*raidBossButton, "raidboss");
    highlight(*outpostButton, "outpost");
    highlight(*pvpGroupButton, "pvpgroup");
    highlight(*pvpSoloButton, "pvpsolo");
    // Set before the request, so that an answer arriving during the call can still clear it.
    isLoading = true;
    if (!battleType || battleType->empty()) {
        ClientManager::GetTopBattles(IfEnabled(this, [this](const std::optional<ClientManager::Replays>& replays) {
            ShowReplays(replays.value_or(ClientManager::Replays()));
        }));
    } else {
        ClientManager::GetRecentReplays(*battleType, IfEnabled(this, &BattleReplayLeaderboardView::ShowReplays));
    }
}

void BattleReplayLeaderboardView::OnCreate() {
    rows = UITemplateList(rowTemplate);
}

void BattleReplayLeaderboardView::OnEnable() {
    GameEventBehaviour::OnEnable();
    BehaviourExtensions::SendAlignEventUpwards(this);
    WhileEnabled(topButton->OnClick, [this] { ShowKind(std::nullopt); });
    WhileEnabled(raidBossButton->OnClick, [this] { ShowKind("raidboss"); });
    WhileEnabled(outpostButton->OnClick, [this] { ShowKind("outpost"); });
    WhileEnabled(pvpGroupButton->OnClick, [this] { ShowKind("pvpgroup"); });
    WhileEnabled(pvpSoloButton->OnClick, [this] { ShowKind("pvpsolo"); });
    Reload();
}

void BattleReplayLeaderboardView::OnDisable() {
    rows.Clear();
}

// Goes by the rows and not by isLoading: while another kind is fetched, the old rows stay up and
// the loading sign stays hidden.
void BattleReplayLeaderboardView::OnUpdate() {
    loading->SetActive(rows.Count() == 0);
}

void BattleReplayLeaderboardView::ShowReplays(const std::vector<Shared<BattleReplayInfo>>& replays) {
    isLoading = false;
    rows.Clear();
    for (const Shared<BattleReplayInfo>& replay : replays) {
        if (!replay) {
            continue;
        }
        const Ref<ReplayLeadeboardItem> row = rows.Add();
        WhileEnabled(row->OnSelected, &BattleReplayLeaderboardView::Row_OnSelected);
        row->Set(*replay);
        // The count includes the row just added, so the rows get 1, 2, 3 and so on, and a skipped
        // null entry leaves no gap.
        row->FadeIn(rows.All().size());
    }
    BehaviourExtensions::SendAlignEventUpwards(this);
}

void BattleReplayLeaderboardView::Row_OnSelected(const BattleReplayInfo& replay) {
    GameWindowController::LoadBatleReplay(replay);
}

} // namespace Com::Brenmoor::Talvane::Windows
