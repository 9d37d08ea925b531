/*
 * Lets the player browse donor subsystems for one target, pick a slot to swap and request the
 * merge. The choice lives in CurrentIndex and StatSwapIndex; browsing, row clicks and station
 * updates all run OnStationUpdated, which derives the donor, the rows, the cost and the merge
 * button from it again. A merge passes through a confirmation, ConfirmMerge and the server's
 * reply, which on success closes the window and shows the result. Each row only keeps its look and
 * reports clicks to the window.
 */
#include "windows/economy/items/SubsystemMergeWindow.h"

#include "base/Waves.h"
#include "client/ClientManager.h"
#include "client/requests/StationRequests.h"
#include "engine/scene/Time.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/SubsystemCodex.h"
#include "model/station/Station.h"
#include "net/messaging/MessageDictionary.h"
#include "runtime/sound/SoundManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/inventory/InventoryWindow.h"

namespace Com::Brenmoor::Talvane {

namespace Windows {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr float DimmedButton = 0.2F;

const ShipEffect& EffectIn(const Subsystem& subsystem, int slot) {
    return subsystem.slots.at(slot).effect;
}

} // namespace

void SubsystemMergeRow::SetDisabled() {
    Look(Color::Clear(), Color::White(), Color::White(), false, false);
}

void SubsystemMergeRow::SetInvalid() {
    Look(Color::Clear(), Color::White(), Color::White(), true, false);
}

void SubsystemMergeRow::SetInactive() {
    Look({1, 1, 1, 0.2F}, Color::White(), Color::White(), false, false);
}

// The chosen pair has the target's stat in red and the donor's in green, and the selected flag
// starts the pulse in OnUpdate.
void SubsystemMergeRow::SetActive() {
    Look(Green, Red, Green, false, true);
}

void SubsystemMergeRow::ToggleActiveState(bool isActive) {
    isActive ? SetActive() : SetInactive();
}

// Each state sets all colours and flags, so nothing of the previous state remains. Clearing
// isSelected also stops OnUpdate from recolouring the arrows.
void SubsystemMergeRow::Look(Color arrowColor, Color targetColor, Color donorColor, bool isImpossible, bool selected) {
    for (const Ref<Picture>& arrow : arrows) {
        arrow->SetColor(arrowColor);
    }
    targetStat->SetColor(targetColor);
    donorStat->SetColor(donorColor);
    incompatable->SetActive(isImpossible);
    isSelected = selected;
}

void SubsystemMergeRow::OnEnable() {
    WhileEnabled(swapButton->OnClick, &SubsystemMergeRow::SwapButton_OnClick);
}

void SubsystemMergeRow::OnUpdate() {
    if (!isSelected) {
        return;
    }
    // The arrows pulse from faint white to green, the phase running along the row.
    for (const Ref<Picture>& arrow : arrows) {
        // The x position shifts the phase per arrow. At t = 0.5 the colour is {0.5, 1, 0.5, 0.65}.
        const float t = PingPong(2 * Time::RealTime() + arrow->Object().Position().x);
        arrow->SetColor({1 - t, 1, 1 - t, 0.3F + 0.7F * t});
    }
}

void SubsystemMergeRow::SwapButton_OnClick() {
    OnClick(*this);
}

void SubsystemMergeWindow::Set(const Subsystem& target) {
    targetSubsystem = target;
    donorSubsystem.reset();
    // -1 stands for no chosen slot, and IsValid refuses a merge while it holds.
    StatSwapIndex = -1;
    OnStationUpdated();
}

// Rebuilds the whole window from the station's current subsystems, so a donor that is no longer
// stored cannot stay selected.
void SubsystemMergeWindow::OnStationUpdated() {
    donorSubsystem.reset();
    validSubsystems.clear();
    for (const Subsystem& stored : station->subsystems) {
        // The target may be in this list and must not become its own donor; exact equals of it
        // drop out as well.
        if (!(stored == targetSubsystem) && Subsystem::IsCompatableMerge(stored, targetSubsystem)) {
            validSubsystems.push_back(stored);
        }
    }
    const int candidates = static_cast<int>(validSubsystems.size());
    if (candidates > 0) {
        // Stepping back from 0 gives -1, which wraps to the last candidate.
        if (CurrentIndex < 0) {
            CurrentIndex = candidates - 1;
        }
        // CurrentIndex may grow past the end: 4 with three candidates picks index 1, and a list
        // that has shrunk stays in range too.
        donorSubsystem = validSubsystems.at(CurrentIndex % candidates);
    }

    const Color browsing{1, 1, 1, candidates < 2 ? DimmedButton : 1};
    previousButton->SetColor(browsing);
    nextButton->SetColor(browsing);

    targetSubsystemDisplay->Set(targetSubsystem);
    donorSubsystemDisplay->Set(donorSubsystem);
    selectionContainer->SetActive(donorSubsystem.has_value());
    noSelectionContainer->SetActive(!donorSubsystem);
    const auto rows = Rows();
    for (int slot = 0; slot < Subsystem::SlotCount; ++slot) {
        SubsystemMergeRow& row = *rows.at(slot);
        const Subsystem::Slot& target = targetSubsystem.slots.at(slot);
        SetLabel(*row.targetStat, target.effect, target.value);
        if (donorSubsystem) {
            const Subsystem::Slot& donor = donorSubsystem->slots.at(slot);
            SetLabel(*row.donorStat, donor.effect, donor.value);
        } else {
            SetLabel(*row.donorStat, ShipEffect::None, 0);
        }
        row.ToggleActiveState(StatSwapIndex == slot);
        // Runs after the toggle, so a blocked slot loses its highlight even when chosen. An empty
        // donor slot is shown as inactive, while another mismatch is marked as impossible.
        if (donorSubsystem && !IsValidMergeSlot(slot)) {
            EffectIn(*donorSubsystem, slot) == ShipEffect::None ? row.SetInactive() : row.SetInvalid();
        }
    }

    if (!madeCostList) {
        costList = UITemplateListInventory(costItemTemplate);
        madeCostList = true;
    }
    const Inventory cost = CodexDefinition::instance->subsystemCodex->GetMergeCosts(targetSubsystem);
    costList.Set(cost);
    for (const Ref<ItemDisplay>& entry : costList.All()) {
        // Colours each cost by itself, so the player sees which item falls short; the button below
        // needs all of them.
        const bool isEnough = station->inventory.CountOf(*entry->Id()) >= cost.CountOf(*entry->Id());
        entry->SetAmountColor(isEnough ? Color::White() : Red);
    }
    requestMergeButton->SetSpends(cost);
    // A slot chosen for an earlier donor stays chosen while browsing, so IsValid checks it against
    // the present one.
    requestMergeButton->SetEnabled(IsValid() && station->inventory.Contains(cost));
}

bool SubsystemMergeWindow::IsStatValid(int slot) const {
    return donorSubsystem && Subsystem::IsSlotCompatable(*donorSubsystem, targetSubsystem, slot);
}

bool SubsystemMergeWindow::IsValidMergeSlot(int slot) const {
    return donorSubsystem && Subsystem::IsSlotCompatable(*donorSubsystem, targetSubsystem, slot);
}

bool SubsystemMergeWindow::IsValid() const {
    // The -1 test comes first, because the slot check needs a real index.
    return StatSwapIndex != -1 && donorSubsystem && Subsystem::IsCompatableMerge(*donorSubsystem, targetSubsystem) &&
           Subsystem::IsSlotCompatable(*donorSubsystem, targetSubsystem, StatSwapIndex);
}

void SubsystemMergeWindow::SetLabel(BaseTextDisplay& textDisplay, ShipEffect effect, int value) {
    textDisplay.SetText(effect == ShipEffect::None ? "--" : TranslationConsts::EffectLabel(effect, value));
}

void SubsystemMergeWindow::ConfirmMerge() {
    // Tested again because a station update can remove the donor while the confirmation is open.
    if (!donorSubsystem || StatSwapIndex == -1) {
        return;
    }
    requestMergeButton->SetDisabled();
    ClientManager::Send(
        SubsystemMergeRequest{.target = targetSubsystem, .donor = *donorSubsystem, .slotId = StatSwapIndex},
        [window = Ref(this)](const SubsystemMergeRequest&, const MessageDictionary& reply, const OptionalError& error) {
            if (window) {
                window->OnMergeReponse(reply, error);
            }
        });
}

void SubsystemMergeWindow::OnClickClose() {
    Close();
    if (const Ref<Items::InventoryWindow> inventory = GameWindowController::OpenInventory()) {
        inventory->ViewSubsystems();
    }
}

void SubsystemMergeWindow::OnEnable() {
    GameEventWindow::OnEnable();
    WhileEnabled(previousButton->Get<InputElement>()->OnClick, [this] { Browse(-1); });
    WhileEnabled(nextButton->Get<InputElement>()->OnClick, [this] { Browse(1); });
    WhileEnabled(requestMergeButton->OnClick, &SubsystemMergeWindow::RequestMergeButton_OnClick);
    for (const Ref<SubsystemMergeRow>& row : Rows()) {
        WhileEnabled(row->OnClick, &SubsystemMergeWindow::Row_OnClick);
    }
}

void SubsystemMergeWindow::OnDisable() {
    GameEventWindow::OnDisable();
    costList.Clear();
}

void SubsystemMergeWindow::Browse(int step) {
    SoundManager::ButtonClick((step < 0 ? previousButton : nextButton)->Object().Position());
    // The index is left unbounded here; OnStationUpdated brings it into range.
    CurrentIndex += step;
    OnStationUpdated();
}

void SubsystemMergeWindow::Row_OnClick(SubsystemMergeRow& row) {
    // Kept in a local so that both iterators below belong to one container.
    const auto rows = Rows();
    const int slot = static_cast<int>(
        std::ranges::find_if(rows, [&row](const Ref<SubsystemMergeRow>& each) { return each.Get() == &row; }) -
        rows.begin());
    // A row that was not found gives the length of rows as its slot, which the first test rejects.
    // A slot that the donor cannot fill is ignored, so an earlier choice stays.
    if (slot >= Subsystem::SlotCount || !IsStatValid(slot)) {
        return;
    }
    SoundManager::ButtonClick(row.Object().Position());
    StatSwapIndex = slot;
    OnStationUpdated();
}

void SubsystemMergeWindow::RequestMergeButton_OnClick() {
    GenericPopup::OpenGenericConfirm("{T:ItemInfo_MergeConfirm}", [window = Ref(this)] {
        if (window) {
            window->ConfirmMerge();
        }
    });
}

void SubsystemMergeWindow::OnMergeReponse(const MessageDictionary& reply, const OptionalError& error) {
    if (error) {
        GenericPopup::OpenGenericError(*ErrorTextOf(error));
        return;
    }
    Close();
    // The window closes on any reply without an error, but the reward needs a subsystem in it. The
    // reward is opened after the inventory, so it comes last.
    if (reply.ContainsKeyNotNull("subsystem")) {
        if (const Ref<Items::InventoryWindow> inventory = GameWindowController::OpenInventory()) {
            inventory->ViewSubsystems();
        }
        GameWindowController::OpenSubsystemReward(reply.Required<Subsystem>("subsystem"));
    }
}

} // namespace Windows

void GameWindowController::OpenMergeSubsytem(const Subsystem& subsystem) {
    FillAndOpenWindow<Windows::SubsystemMergeWindow>([&](auto& window) { window.Set(subsystem); });
}

} // namespace Com::Brenmoor::Talvane
