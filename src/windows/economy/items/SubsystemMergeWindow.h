#pragma once

#include "model/ships/Subsystem.h"
#include "net/messaging/MessageFwd.h"
#include "net/messaging/RequestError.h"
#include "ui/items/UITemplateListInventory.h"
#include "ui/render/Picture.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class InputElement;
class SubsystemDisplay;
struct SubsystemMergeRequest;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// One slot of the merge window: the target's effect beside the donor's, with arrows that pulse while it is chosen.
class SubsystemMergeRow : public Component {
public:
    Ref<BaseTextDisplay> targetStat;
    Ref<BaseTextDisplay> donorStat;
    Ref<InputElement> swapButton;
    std::vector<Ref<Picture>> arrows;
    /// Marks a slot that the donor cannot give.
    Ref<SceneObject> incompatable;
    /// A tap on the swap button.
    Event<SubsystemMergeRow&> OnClick;
    bool isSelected = false;

    void SetDisabled();
    void SetInvalid();
    void SetInactive();
    void SetActive();
    void ToggleActiveState(bool isActive);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Look(Color arrowColor, Color targetColor, Color donorColor, bool isImpossible, bool selected);
    void SwapButton_OnClick();
};

/// Copies one slot's effect from a donor subsystem in storage into the same slot of a target; the donor is used up.
/// The player browses the donors that fit, picks a slot, and pays the target's merge cost.
class SubsystemMergeWindow : public GameEventWindow {
public:
    Ref<SubsystemDisplay> targetSubsystemDisplay;
    Ref<SubsystemDisplay> donorSubsystemDisplay;
    Ref<SceneObject> selectionContainer;
    Ref<SceneObject> noSelectionContainer;
    Ref<SubsystemMergeRow> mergeRowA;
    Ref<SubsystemMergeRow> mergeRowB;
    Ref<SubsystemMergeRow> mergeRowC;
    Ref<ItemDisplay> costItemTemplate;
    /// The arrows of the browsing buttons.
    Ref<Picture> previousButton;
    Ref<Picture> nextButton;
    Ref<GenericButton> requestMergeButton;

    int CurrentIndex = 0;
    int StatSwapIndex = -1;

    const Subsystem& TargetSubsystem() const { return targetSubsystem; }
    const std::optional<Subsystem>& DonorSubsystem() const { return donorSubsystem; }
    const std::vector<Subsystem>& ValidSubsystems() const { return validSubsystems; }
    const UITemplateListInventory& CostList() const { return costList; }

    void Set(const Subsystem& target);
    void OnStationUpdated() override;

    bool IsStatValid(int slot) const;
    bool IsValidMergeSlot(int slot) const;
    bool IsValid() const;
    static void SetLabel(BaseTextDisplay& textDisplay, ShipEffect effect, int value);

    /// Unless the window has gone.
    void ConfirmMerge();
    /// Back to the inventory's subsystems.
    void OnClickClose() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<Ref<SubsystemMergeRow>, Subsystem::SlotCount> Rows() const { return {mergeRowA, mergeRowB, mergeRowC}; }
    void Browse(int step);
    void Row_OnClick(SubsystemMergeRow& row);
    void RequestMergeButton_OnClick();
    void OnMergeReponse(const MessageDictionary& reply, const OptionalError& error);

    Subsystem targetSubsystem;
    std::optional<Subsystem> donorSubsystem;
    std::vector<Subsystem> validSubsystems;
    UITemplateListInventory costList;
    bool madeCostList = false;
};

} // namespace Com::Brenmoor::Talvane::Windows
