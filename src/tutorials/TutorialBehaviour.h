#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane {

class HelpPrompts;
class InputElement;

/// The base of the tutorials. A tutorial lies in the template of what it explains, and its steps are prompts chained
/// through their callbacks. It plays at most once a device, for a young station, unless its restart button is tapped.
class TutorialBehaviour : public Component {
public:
    /// Those that must have been viewed before this one may begin.
    std::vector<Ref<TutorialBehaviour>> required;
    /// Begins by itself, on the first frame on which it may show.
    bool autoPlay = false;
    /// Optional: its tap plays the tutorial again.
    Ref<InputElement> restartButton;

    /// Kept in memory only: a restart in the middle of a tutorial shows it again from its first step.
    bool IsViewing() const { return isViewing; }
    /// Lets the tutorial show to an older station; cleared when it begins.
    bool ForceViewRequested = false;

    static constexpr std::string_view PreferencesPrefix = "Tutorial_";
    /// The days for which a new station is shown the tutorials.
    static constexpr int TutorialDays = 14;

    /// The player has seen the first tutorials, or is past needing them.
    static bool ImportantTutorialsComplete();
    /// Whether this device has shown the tutorial of that id, to this or any other account.
    static bool HasViewedTutorial(std::string_view id);
    /// The game view is ready and the station is younger than the tutorial days.
    static bool ShouldViewTutorials();

    virtual std::string_view ID() const = 0;
    /// For those who place tutorials; never shown to the player.
    virtual std::string_view EditorHelpInfo() const { return {}; }

    bool HasViewed();
    void SetHasViewed(bool viewed);
    /// What a tutorial that requires this one waits for: viewed, or no longer able to come for this player, so that
    /// one who took another road is not held back. An override adds when it can no longer come.
    virtual bool IsPassed() { return HasViewed(); }
    static HelpPrompts& helpPrompts();

    /// Unless it is forced, only for a player who has yet to see it.
    void Begin(bool force);
    void End();

protected:
    /// An override adds its conditions to these.
    virtual bool CanView();
    /// Shows the first step.
    virtual void OnBegin() = 0;
    virtual void OnEnd() {}

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    const std::string& PrefsID();
    void RestartButton_OnClick();

    bool isViewing = false;
    std::string prefsId;
};

} // namespace Com::Brenmoor::Talvane
