#pragma once

#include "client/GameEventBehaviour.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class AllianceNameDisplay;
class BaseTextDisplay;
class CorporationFactionIcon;
class GenericButton;
class InputElement;
class ItemDisplay;
class TextInputElement;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Corporations {

/// The form for founding a corporation: its name, its emblem and the price in chips.
class CorporationCreateView : public GameEventBehaviour {
public:
    static constexpr int ShortestName = 3;
    static constexpr int LongestName = 16;
    /// What a name may hold: letters, digits, blanks and hyphens, as in every other name of the game. Markup, links
    /// and the leading underscore of the game's own corporations can therefore never be part of one.
    static constexpr const char* NotInName = "[^A-Za-z0-9 \\-]";

    Ref<TextInputElement> nameInput;
    Ref<InputElement> designButton;
    Ref<CorporationFactionIcon> corpIcon;
    Ref<ItemDisplay> costAmount;
    Ref<BaseTextDisplay> costText;
    Ref<GenericButton> createButton;

protected:
    void OnEnable() override;
    void OnStationUpdated() override;
    void SecondTick() override;

private:
    void DesignButton_OnClick();
    void CreateButton_OnClick();
};

/// The corporation window of a player without one: the founding form or, while an application waits for an answer,
/// the corporation applied to and a way to withdraw. It hands over to the corporation window once the player is in.
class CorporationCreateWindow : public GameEventWindow {
public:
    Ref<SceneObject> createContainer;
    Ref<SceneObject> joinCointainer;
    Ref<CorporationFactionIcon> joiningIcon;
    Ref<AllianceNameDisplay> joiningName;
    Ref<GenericButton> joiningCancel;

    void CheckCorpStatus();

protected:
    void OnEnable() override;
    void OnStationUpdated() override;
    void OnCorporationUpdate() override;

private:
    void JoiningCancel_OnClick();
};

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
