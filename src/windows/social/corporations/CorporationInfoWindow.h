#pragma once

#include "ui/windows/GameEventWindow.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {
class ScrollingArea;
class UISubmenuButton;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Corporations {

/// The player's own corporation, one tab page at a time. It reopens on the tab that was left last, counts what is new
/// on four of the tabs, and closes as soon as the player has no corporation any more.
class CorporationInfoWindow : public GameEventWindow {
public:
    enum class LastScreen : std::int32_t { Info, Members, Sectors, Projects, Diplomacy, Feed, Battles };

    Ref<UISubmenuButton> infoButton;
    Ref<UISubmenuButton> membersButton;
    Ref<UISubmenuButton> sectorsButton;
    Ref<UISubmenuButton> diplomacyButton;
    Ref<UISubmenuButton> projectsButton;
    Ref<UISubmenuButton> feedButton;
    Ref<UISubmenuButton> battleButton;

    Ref<SceneObject> infoView;
    Ref<SceneObject> membersView;
    Ref<SceneObject> outpostsView;
    Ref<SceneObject> diplomacyView;
    Ref<SceneObject> projectsView;
    Ref<SceneObject> feedView;
    Ref<SceneObject> battlesView;

    Ref<ScrollingArea> scrollingArea;

    /// Shared by every copy of the window for as long as the client runs.
    static inline LastScreen lastScreen = LastScreen::Info;
    /// Lets go of what this run remembered, for a run that follows in the same process.
    static void Forget() { lastScreen = LastScreen::Info; }

    void ViewInfo();
    void ViewMembers();
    void ViewSectors();
    void ViewProjects();
    void ViewDiplomacy();
    void ViewFeed();
    void ViewBattles();

protected:
    void OnEnable() override;
    void OnCorporationUpdate() override;
    void SecondTick() override;

private:
    void Open(LastScreen screen, const char* subtitle, const Ref<UISubmenuButton>& button,
              const Ref<SceneObject>& page);
    void Swap(const Ref<SceneObject>& view);
    void Highlight(const Ref<UISubmenuButton>& button);
};

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
