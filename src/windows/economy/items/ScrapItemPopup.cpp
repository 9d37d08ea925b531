/*
 * Lets the player pick an amount, previews the rewards through a dry run and then scraps for real.
 * Set, the amount buttons and station updates all lead to Refresh, which corrects the amount and
 * restarts the preview timer; OnUpdate sends the request when the timer has run out. The scrap
 * button stays disabled until a preview for the current amount arrives. Either _id or subsystem is
 * set, and that choice decides the display, the request and the popup that Close opens.
 */
#include "windows/economy/items/ScrapItemPopup.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "engine/scene/Time.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/items/MixedInventoryList.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Items {

void ScrapItemPopup::Set(const std::string& id) {
    _id = id;
    subsystem.reset();
    // Refresh turns this 0 into 1, the starting amount.
    count = 0;
    max = station->inventory.CountOf(id);
    Refresh();
}

void ScrapItemPopup::Set(const Subsystem& scrapped) {
    _id.reset();
    subsystem = scrapped;
    count = 0;
    max = 1;
    Refresh();
}

void ScrapItemPopup::Refresh() {
    if (subsystem) {
        // Equal subsystems may be stored several times, but one is scrapped at a time: three
        // matches give 1, none gives 0.
        max = std::clamp(static_cast<int>(std::ranges::count(station->subsystems, *subsystem)), 0, 1);
        subsystemDisplay->Set(subsystem);
        subsystemNameText->SetText(subsystem->Name());
        subsystemQualityText->SetText(TranslationConsts::QualityLabel(subsystem->Quality()));
        subsystemTypeText->SetText(subsystem->TypeLabel());
        subsystemCategoryText->SetText(TranslationConsts::ShipCategory(subsystem->Category()));
    } else if (_id) {
        max = station->inventory.CountOf(*_id);
        itemDisplay->Set(*_id);
    }
    itemContainer->SetActive(!subsystem);
    subsystemContainer->SetActive(subsystem.has_value());

    // When stock falls to 3 while 5 is chosen, the amount becomes 3 and incButton is disabled.
    count = count <= 0 ? 1 : std::min(count, max);
    amountText->SetText(DisplayFormat("{0:N0}/{1:N0}", count, max));
    decButton->SetEnabled(count > 1);
    incButton->SetEnabled(count < max);
    SendScrapRequest(true);
}

void ScrapItemPopup::IncButton_OnClick() {
    ++count;
    Refresh();
}

void ScrapItemPopup::DecButton_OnClick() {
    --count;
    Refresh();
}

void ScrapItemPopup::SendScrapRequest(bool isDryRun) {
    scrapButton->SetDisabled();
    rewardList->Clear();
    // Restarting the wait here means that quick clicks lead to one preview, for the last amount.
    loadDelay = 0;
    // With nothing left to scrap there is nothing to ask about.
    const bool canScrap = max > 0 && count <= max;
    rewardLoader->SetActive(canScrap);
    // A real request also cancels a preview that is still waiting.
    requireLoad = isDryRun && canScrap;
    if (!isDryRun && canScrap) {
        LoadNow(false);
    }
}

void ScrapItemPopup::LoadNow(bool dryRun) {
    // The amount can change before the reply comes, so the one asked about travels with it.
    const int askedCount = count;
    const auto reply = [popup = Ref(this), askedCount](const ErrorText& error, bool isDryRun,
                                                       const ClientManager::Rewards& rewards) {
        if (isDryRun) {
            if (!BehaviourExtensions::IsDeadOrDisabled(popup)) {
                popup->OnPreview(askedCount, error, rewards.value_or(Inventory()));
            }
            return;
        }
        // A finished scrap shows its rewards even if the popup has gone, while an error is then
        // dropped.
        const bool isOpen = !BehaviourExtensions::IsDeadOrDisabled(popup);
        if (error) {
            if (isOpen) {
                GenericPopup::OpenGenericError(*error);
            }
            return;
        }
        // In this order, since closing reopens the item's popup, which would take the rewards along.
        if (isOpen) {
            popup->Close();
        }
        GameWindowController::OpenItemRewardsPopup(rewards.value_or(Inventory()));
    };
    if (subsystem) {
        ClientManager::ScrapSubsystems(*subsystem, count, dryRun, reply);
    } else {
        // One of the Set methods must have run, or _id is empty here.
        ClientManager::ScrapItems(*_id, count, dryRun, reply);
    }
}

void ScrapItemPopup::OnPreview(int askedCount, const ErrorText& error, const Inventory& rewards) {
    // A preview of an earlier choice says nothing about this one, not even that it was refused.
    if (askedCount != count) {
        return;
    }
    if (error) {
        GenericPopup::OpenGenericError(*error);
        return;
    }
    // Stock can have run out since the request, and then the button stays disabled.
    if (max == 0) {
        return;
    }
    scrapButton->SetEnabled();
    rewardLoader->SetActive(false);
    rewardList->Clear();
    for (const auto& [id, amount] : rewards) {
        rewardList->Add(id, amount);
    }
}

void ScrapItemPopup::Close() {
    GameEventWindow::Close();
    if (subsystem) {
        GameWindowController::OpenSubsystemInfo(*subsystem, true);
    } else if (_id) {
        GameWindowController::OpenSpecificItemInfo(*_id, true);
    }
}

void ScrapItemPopup::OnEnable() {
    GameEventWindow::OnEnable();
    WhileEnabled(scrapButton->OnClick, &ScrapItemPopup::CraftButton_OnClick);
    WhileEnabled(decButton->OnClick, &ScrapItemPopup::DecButton_OnClick);
    WhileEnabled(incButton->OnClick, &ScrapItemPopup::IncButton_OnClick);
}

void ScrapItemPopup::OnUpdate() {
    loadDelay += Time::UnscaledDelta();
    if (loadDelay > PreviewDelay && requireLoad) {
        // Cleared before sending, so each choice is asked about once. With clicks at 0 and 1
        // second, the request goes out just after 2.2.
        requireLoad = false;
        LoadNow(true);
    }
}

} // namespace Windows::Items

void GameWindowController::OpenScrapItem(const std::string& itemId) {
    FillAndOpenWindow<Windows::Items::ScrapItemPopup>([&](auto& popup) { popup.Set(itemId); });
}

void GameWindowController::OpenScrapItem(const Subsystem& subsystem) {
    FillAndOpenWindow<Windows::Items::ScrapItemPopup>([&](auto& popup) { popup.Set(subsystem); });
}

} // namespace Com::Brenmoor::Talvane
