/*
 * Copies a subsystem's name, quality, type, ship category and bonuses into the popup's displays.
 * The controller's opening method passes the subsystem to `Set` as it fills the window.
 */
#include "ui/windows/SubsystemRewardPopup.h"

#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {
namespace Windows {

void SubsystemRewardPopup::Set(const Subsystem& subsystem) {
    icon->Set(subsystem);
    nameText->SetText(subsystem.Name());
    qualityText->SetText(TranslationConsts::QualityLabel(subsystem.Quality()));
    typeText->SetText(subsystem.TypeLabel());
    categoryText->SetText(TranslationConsts::ShipCategory(subsystem.Category()));

    const std::vector<Subsystem::Slot> bonuses = subsystem.GetBonuses();
    // Two bonuses write to displays 0 and 1 and leave a third as it is. More bonuses than displays
    // would make `at` throw.
    for (std::size_t index = 0; index < bonuses.size(); ++index) {
        bonusText.at(index)->SetText(TranslationConsts::EffectLabel(bonuses[index].effect, bonuses[index].value));
    }
}

} // namespace Windows

void GameWindowController::OpenSubsystemReward(const Subsystem& subsystem) {
    FillAndOpenWindow<Windows::SubsystemRewardPopup>([&](auto& popup) { popup.Set(subsystem); });
}

} // namespace Com::Brenmoor::Talvane
