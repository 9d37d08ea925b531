/*
 * Opens the game's windows from the home menu and shows on the buttons how much is waiting behind
 * them. OnEnable ties each button to its window and has UpdatePips run ten times a second, so the
 * counts are read afresh from the flags and caches and none are kept here. The leaderboard, guide
 * and settings buttons carry no count.
 */
#include "startup/home/GameMenu.h"

#include "client/managers/MailNotificationCache.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/RewardManager.h"
#include "runtime/CoroutineSurrigate.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

using Flags = NotificationFlags;

/// A player with more crates than this is hoarding them, and needs no reminder.
constexpr int MostCratesToMention = 50;

// Turns yes-or-no flags into a number for a pip: {true, false, true, true} gives 3.
int CountTrue(std::initializer_list<bool> conditions) {
    return static_cast<int>(std::ranges::count(conditions, true));
}

// Ties the highlight to the pip, so a count of 0 also puts the button back to its plain enabled
// state.
void CallAttention(GenericButton& button, int count, bool andMore = false) {
    button.SetHighlightOrEnabled(count > 0);
    button.SetPip(count, andMore);
}

} // namespace

void GameMenu::OnEnable() {
    WhileEnabled(missionsButton->OnClick, [] { GameWindowController::OpenDailyMissions(); });
    WhileEnabled(guideButton->OnClick, [] { GameWindowController::OpenGuide(); });
    WhileEnabled(newsButton->OnClick, [] { GameWindowController::OpenNews(); });
    WhileEnabled(inventoryButton->OnClick, [] { GameWindowController::OpenInventory(); });
    WhileEnabled(mailboxButton->OnClick, [] { GameWindowController::OpenMail(); });
    WhileEnabled(leaderboardButton->OnClick, [] { GameWindowController::OpenLeaderboard(); });
    WhileEnabled(corporationButton->OnClick, [] { GameWindowController::OpenCorporationInfo(); });
    WhileEnabled(settingsButton->OnClick, [] { GameWindowController::OpenSettings(); });
    WhileEnabled(shopButton->OnClick, [] { GameWindowController::OpenStoreWindow(); });
    WhileEnabled(CoroutineSurrigate::TickEveryTenthSecond, &GameMenu::UpdatePips);
    // Sets the pips at once, so that old counts do not stand until the first tick.
    UpdatePips();
}

void GameMenu::UpdatePips() {
    // Counts kinds of news, not single items: several completed missions still add 1, and the pip
    // goes no higher than 4.
    CallAttention(*missionsButton, CountTrue({Flags::HasDailyGoalComplete(), Flags::HasDailyDrop(),
                                              Flags::HasMajorGoalComplete(), Flags::HasCompletedMission()}));

    const int news =
        CountTrue({Flags::HasNewsAlert(), Flags::RoadmapUpdateFlag.IsAlerting(), Flags::EventActiveFlag.IsAlerting()});
    // Achievements are counted one by one, unlike the flags: two flags and three achievements make
    // 5.
    CallAttention(*newsButton, news + Flags::CompletedAchievementCount());

    CallAttention(*mailboxButton, MailNotificationCache::NewMailCount() + RewardManager::AvailableRewards(), true);
    CallAttention(*shopButton, Flags::SaleItemFlag.Count() + Flags::SalePromotionItemFlag.Count());

    const int crates = Flags::CrateCount();
    // With 50 crates the pip shows 50; with 51 it gets 0, which takes the highlight away as well.
    CallAttention(*inventoryButton, crates <= MostCratesToMention ? crates : 0);

    // Sets the pip alone, so this button's state is left as it is whatever the count.
    corporationButton->SetPip(Flags::CorporationProjectFlag.Count() + Flags::CorporationDiplomacyFlag.Count() +
                              Flags::CorporationMembersFlag.Count());
}

} // namespace Com::Brenmoor::Talvane::Startup
