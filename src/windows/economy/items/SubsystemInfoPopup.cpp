/*
 * Shows one subsystem and leads on to scrapping or merging it. Set keeps a copy and writes every
 * field from it; the click handlers later pass that same copy to the window they open, so Set must
 * run before a click.
 */
#include "windows/economy/items/SubsystemInfoPopup.h"

#include "ui/controls/GenericButton.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Items {

void SubsystemInfoPopup::Set(const Subsystem& shown, bool interactive) {
    subsystem = shown;
    icon->Set(subsystem);
    nameText->SetText(subsystem.Name());
    descriptionText->SetText(subsystem.Description());
    qualityText->SetText(TranslationConsts::QualityLabel(subsystem.Quality()));
    typeText->SetText(subsystem.TypeLabel());
    categoryText->SetText(TranslationConsts::ShipCategory(subsystem.Category()));
    std::string bonuses;
    for (const Subsystem::Slot& slot : subsystem.GetBonuses()) {
        // Each bonus ends its own line, so two bonuses give two lines and a closing break.
        bonuses += TranslationConsts::EffectLabel(slot.effect, slot.value) + "\n";
    }
    bonusText->SetText(bonuses);
    scrapContainer->SetActive(interactive);
}

void SubsystemInfoPopup::OnEnable() {
    Window::OnEnable();
    SetTitle("{T:Title_Subsystem}");
    // Nothing here detaches the handlers, so WhileEnabled has to do it on disable, or reopening
    // would make one click act twice.
    WhileEnabled(scrapButton->OnClick, &SubsystemInfoPopup::ScrapButton_OnClick);
    WhileEnabled(mergeButton->OnClick, &SubsystemInfoPopup::MergeButton_OnClick);
}

void SubsystemInfoPopup::ScrapButton_OnClick() {
    GameWindowController::OpenScrapItem(subsystem);
}

void SubsystemInfoPopup::MergeButton_OnClick() {
    GameWindowController::OpenMergeSubsytem(subsystem);
}

} // namespace Windows::Items

void GameWindowController::OpenSubsystemInfo(const Subsystem& subsystem, bool interactive) {
    FillAndOpenWindow<Windows::Items::SubsystemInfoPopup>([&](auto& popup) { popup.Set(subsystem, interactive); });
}

} // namespace Com::Brenmoor::Talvane
