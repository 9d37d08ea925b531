/*
 * Shows a module's current and next level, and sends the requests that start its upgrade or
 * collect it. A station update writes the name and description and then runs the per-second
 * refresh, which works out the level number, picks the container to show and fills in the next
 * level. Enabling takes the same path, so `viewing` has to be set beforehand. The replies to
 * requests redraw no level or cost; those follow the station's data.
 */
#include "windows/economy/modules/StationModuleInfoPopup.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "client/requests/StationRequests.h"
#include "model/ColorPallet.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/items/InventoryList.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/text/StringExtensions.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

/// Null beyond the codex's list.
const ModuleDefinition::ModuleLevel* LevelAt(const ModuleDefinition& definition, int index) {
    // Both bounds are met in use: an unbuilt module asks for index -1 as its current level, and a
    // module at the top asks for the index just past the end. The result points into the
    // definition, so the caller must keep that alive.
    return index >= 0 && index < std::ssize(definition.levels) ? &definition.levels[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

/// The heading, and a line for each bonus that the level gives.
std::string Describe(std::string_view heading, const ModuleDefinition::ModuleLevel* level) {
    std::string text = StringExtensions::ColorLevel(heading);
    if (level) {
        for (const auto& [bonus, value] : level->bonuses) {
            // A bonus of zero adds no line. Doubled braces come out single, so a bonus "X" of 5
            // adds "{T:Bonus_X|a:5}" on a line of its own.
            text += value != 0 ? Format("\n{{T:Bonus_{0}|a:{1}}}", bonus, value) : "";
        }
    }
    return text;
}

} // namespace

void StationModuleInfoPopup::UpgradeButton_OnClick() {
    ClientManager::Send(UpgradeModuleRequest{viewing},
                        [](const auto&, const MessageDictionary&, const OptionalError& error) {
                            if (!error) {
                                SoundManager::PlayVoice_StartingModuleUpgrade();
                            }
                        });
}

void StationModuleInfoPopup::BusyTimeDisplay_OnClickCollect() {
    // With a callback, so that the timer hears the reply and takes taps again.
    ClientManager::CollectProduction(QueueType::UpgradeModule,
                                     IfEnabled(this, [this](const OptionalError&) { busyTimeDisplay->Answered(); }));
}

void StationModuleInfoPopup::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(upgradeButton->OnClick, &StationModuleInfoPopup::UpgradeButton_OnClick);
    WhileEnabled(busyTimeDisplay->OnClickCollect, &StationModuleInfoPopup::BusyTimeDisplay_OnClickCollect);
    // Fills the page at once, not at the next station update.
    OnStationUpdated();
}

void StationModuleInfoPopup::OnStationUpdated() {
    const Shared<ModuleDefinition> definition = CodexDefinition::GetModuleDefinition(viewing);
    nameText->SetText(definition->name);
    descriptionText->SetText(definition->description);
    // The name and description depend on `viewing` alone, so they stay out of the refresh that
    // runs each second.
    SecondTick();
}

void StationModuleInfoPopup::SecondTick() {
    const Shared<ModuleDefinition> definition = CodexDefinition::GetModuleDefinition(viewing);
    const std::optional<StationModule> module = station->GetModule(viewing);
    // Players count from 1, so the level that is shown is also the index of the next.
    const int shownLevel = module ? module->level + 1 : 0;

    ShowState(shownLevel);
    levelText->SetText(module ? DisplayFormat("{{T:Module_Level|a:{0:N0}}}", shownLevel)
                              : "{T:Module_NotBuiltHeading}");
    currentLevelText->SetText(Describe(module ? Format("{{T:Module_Level|a:{0}}}", shownLevel) : "{T:Module_NotBuilt}",
                                       LevelAt(*definition, shownLevel - 1)));
    // With a stored level of 2, shownLevel is 3: the current bonuses come from index 2, and the
    // next ones from index 3 under the heading of level 4. An unbuilt module has shownLevel 0, so
    // it has no current entry and index 0 is shown as level 1.
    ShowNextLevel(LevelAt(*definition, shownLevel), shownLevel + 1);
}

void StationModuleInfoPopup::ShowState(int shownLevel) {
    const std::optional<UpgradeProduction>& upgrade = station->production.upgrade;
    // The control centre is exempt because its level sets the limit. With a bonus of 5, a module
    // shown at level 5 is capped and one at level 4 is not.
    const bool isCapped =
        viewing != ModuleType::ControlCenter && shownLevel >= station->GetBonus(StationBonus::ControlModuleLevel);
    // These conditions exclude one another and leave no gap: a running upgrade chooses by its
    // target, and without one the cap chooses.
    alreadyUpgradingContainer->SetActive(upgrade && upgrade->target != viewing);
    productionContainer->SetActive(upgrade && upgrade->target == viewing);
    requiredControlCenterContainer->SetActive(!upgrade && isCapped);
    upgradeContainer->SetActive(!upgrade && !isCapped);
    if (upgrade) {
        busyTimeDisplay->Set(QueueType::UpgradeModule);
    }
}

void StationModuleInfoPopup::ShowNextLevel(const Level* next, int number) {
    durationText->Object().SetActive(next != nullptr);
    // `next` is tested first, as there is no cost to read beyond the last level.
    upgradeButton->SetEnabled(next && station->inventory.Contains(next->cost));
    if (!next) {
        nextLevelText->SetText(StringExtensions::SetColorTag("{T:Module_MaxLevel}", ColorPallet::FormError));
        return;
    }
    costList->Load(next->cost);
    upgradeButton->SetSpends(next->cost);
    durationText->SetText(DateTimeExtensions::NiceCountdown(TimeSpan::FromSeconds(next->time), true));
    nextLevelText->SetText(Describe(Format("{{T:Module_Level|a:{0}}}", number), next));
}

} // namespace Com::Brenmoor::Talvane::Windows
