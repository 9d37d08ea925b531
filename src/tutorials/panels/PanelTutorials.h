/*
 * Declares tutorials that differ mainly in the parts of a window they are given. Their `Ref`
 * fields are public and filled in from outside; nothing here assigns them. All six switch
 * `autoPlay` on, and those that need a certain part to be showing override `CanView`, while the
 * others rely on the base alone. The ids identify the stored viewed state, so they should stay as
 * they are once in use.
 */
#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {

// Forward declarations are enough for the fields; the implementation includes the full classes
// where it needs them.
class ScrollingArea;
class TutorialInterestLocation;

namespace Windows::Events {
class GoalEventInfoView;
class GoalEventLeaderboardView;
} // namespace Windows::Events

// Each of these explains a window by framing its parts in turn; any tap moves on.

class DailyMissions_InfoTutorial final : public TutorialBehaviour {
public:
    // The markers come in pairs, one for the part to frame and one for its message. This first one
    // also decides in `CanView` whether the tutorial may begin.
    Ref<TutorialInterestLocation> goalHighlight;
    Ref<TutorialInterestLocation> goalMessage;
    Ref<TutorialInterestLocation> dropHighlight;
    Ref<TutorialInterestLocation> dropMessage;
    Ref<TutorialInterestLocation> majorHighlight;
    Ref<TutorialInterestLocation> majorMessage;

    DailyMissions_InfoTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "DailyMissions"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

// Explains its view with one conversation and frames nothing, so it has no markers.
class GoalEventInfoTutorial final : public TutorialBehaviour {
public:
    Ref<Windows::Events::GoalEventInfoView> infoView;

    GoalEventInfoTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "GoalEventInfo"; }
    std::string_view EditorHelpInfo() const override { return "New Conversation"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

// The counterpart for the leaderboard, with an id of its own, so viewing one does not count for
// the other.
class GoalEventLeadersTutorial final : public TutorialBehaviour {
public:
    Ref<Windows::Events::GoalEventLeaderboardView> leadersView;

    GoalEventLeadersTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "GoalEventLeaders"; }
    std::string_view EditorHelpInfo() const override { return "New Conversation"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

// Frames the info first and the awards second.
class UserProfileTutorial final : public TutorialBehaviour {
public:
    Ref<TutorialInterestLocation> infoArea;
    Ref<TutorialInterestLocation> infoHighlight;
    Ref<TutorialInterestLocation> awardsArea;
    Ref<TutorialInterestLocation> awardsHighlight;
    /// Shown once the profile has loaded.
    Ref<SceneObject> infoContainer;

    UserProfileTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "UserProfile"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

// Has no `CanView` of its own, so the base's conditions alone decide whether it may begin.
class ReportPlayer_Tutorial final : public TutorialBehaviour {
public:
    Ref<TutorialInterestLocation> blockHighlight;
    Ref<TutorialInterestLocation> blockMessage;
    Ref<TutorialInterestLocation> reasonHighlight;
    Ref<TutorialInterestLocation> reasonMessageLocation;

    ReportPlayer_Tutorial() { autoPlay = true; }
    std::string_view ID() const override { return "ReportPlayerTutorial"; }

protected:
    void OnBegin() override;
};

// Opens with a conversation and then frames a single part.
class Settings_InfoTutorial final : public TutorialBehaviour {
public:
    /// Brought back to its start before the account is framed.
    Ref<ScrollingArea> scrollArea;
    Ref<TutorialInterestLocation> accountHighlight;
    Ref<TutorialInterestLocation> accountMessage;

    Settings_InfoTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "SettingsMain"; }

protected:
    void OnBegin() override;
};

} // namespace Com::Brenmoor::Talvane
