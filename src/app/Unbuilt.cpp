// Operations that are declared and called, but whose feature is not built yet. Each logs one warning and gives a
// neutral result. This file only shrinks.

#include "base/Format.h"
#include "base/Logger.h"
#include "tutorials/HelpPrompts.h"
#include "tutorials/TutorialBehaviour.h"
#include "ui/windows/GameWindowController.h"
#include "views/WorldController.h"
#include "windows/economy/market/MarketWindow.h"
#include "windows/social/missions/DailyMissionsView.h"
#include "windows/social/missions/LoginNoticeWindow.h"

#include <set>
#include <source_location>

namespace Com::Brenmoor::Talvane {
namespace {

struct Unbuilt {
    [[maybe_unused]] static void Warn(std::source_location caller = std::source_location::current()) {
        static std::set<std::string_view> reported;
        if (reported.insert(caller.function_name()).second) {
            Logger::GetLogger<Unbuilt>().Warn(Format("Not available yet: {0}", caller.function_name()));
        }
    }
};

} // namespace

void Windows::Missions::DailyMissionsView::RefreshIfRequired() {
    Unbuilt::Warn();
}

bool HelpPrompts::IsShowingHelp() {
    Unbuilt::Warn();
    return false;
}

void TutorialBehaviour::Begin(bool) {
    Unbuilt::Warn();
}

void TutorialBehaviour::End() {
    Unbuilt::Warn();
}

bool TutorialBehaviour::ImportantTutorialsComplete() {
    Unbuilt::Warn();
    return true;
}

bool Windows::Missions::LoginNoticeWindow::CanView() {
    Unbuilt::Warn();
    return false;
}

void GameWindowController::OpenUserProfile(const std::string&) {
    Unbuilt::Warn();
}

void GameWindowController::OpenPvPChallenge(const PvPChallengeRequest&) {
    Unbuilt::Warn();
}

void GameWindowController::OpenPurchases() {
    Unbuilt::Warn();
}

void GameWindowController::OpenStoreWindow() {
    Unbuilt::Warn();
}

void GameWindowController::OpenStoreGroupWindow(const std::string&) {
    Unbuilt::Warn();
}

void GameWindowController::OpenXenoStore() {
    Unbuilt::Warn();
}

Ref<Windows::MarketWindow> GameWindowController::OpenMarket(bool) {
    Unbuilt::Warn();
    return {};
}

void GameWindowController::OpenCreditsRequired(int) {
    Unbuilt::Warn();
}

Ref<Windows::FleetBattleReportWindow> GameWindowController::OpenFleetBattleReport() {
    Unbuilt::Warn();
    return {};
}

void GameWindowController::OpenBuildingInfoWidow(const RegionBuilding&) {
    Unbuilt::Warn();
}

Ref<Windows::NewsWindow> GameWindowController::OpenNews() {
    Unbuilt::Warn();
    return {};
}

void GameWindowController::OpenLatestNews() {
    Unbuilt::Warn();
}

void GameWindowController::OpenMissions() {
    Unbuilt::Warn();
}

void GameWindowController::OpenBountys() {
    Unbuilt::Warn();
}

void GameWindowController::OpenDailyMissions() {
    Unbuilt::Warn();
}

void GameWindowController::OpenAchievementProgress(const AchievementProgressUpNotification&) {
    Unbuilt::Warn();
}

void GameWindowController::OpenDailyGoalProgress(const DailyGoalProgressNotification&) {
    Unbuilt::Warn();
}

void GameWindowController::OpenEventWindow() {
    Unbuilt::Warn();
}

Ref<Windows::ScoresWindow> GameWindowController::OpenLeaderboard() {
    Unbuilt::Warn();
    return {};
}

void GameWindowController::OpenStationScores() {
    Unbuilt::Warn();
}

void GameWindowController::OpenMail() {
    Unbuilt::Warn();
}

void GameWindowController::OpenMail(const std::string&) {
    Unbuilt::Warn();
}

void GameWindowController::OpenRewards() {
    Unbuilt::Warn();
}

void GameWindowController::OpenGuide() {
    Unbuilt::Warn();
}

void GameWindowController::OpenBuildShip(int) {
    Unbuilt::Warn();
}

void GameWindowController::OpenNewShipbuild(int, const Shared<ShipPurchaseDefinition>&) {
    Unbuilt::Warn();
}

void GameWindowController::OpenShipbuild(int, int) {
    Unbuilt::Warn();
}

void GameWindowController::OpenShipUpgrade(int, int) {
    Unbuilt::Warn();
}

void Windows::MarketWindow::OreButton_OnClick() {
    Unbuilt::Warn();
}

void Windows::MarketWindow::PyriteButton_OnClick() {
    Unbuilt::Warn();
}

void Windows::MarketWindow::HeliumButton_OnClick() {
    Unbuilt::Warn();
}

} // namespace Com::Brenmoor::Talvane
