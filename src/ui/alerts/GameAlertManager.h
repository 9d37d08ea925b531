#pragma once

#include "base/Vectors.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Com::Brenmoor {
class UiRect;
}

namespace Com::Brenmoor::Talvane {

class BasicGameAlert;
class Inventory;

/// The column of toasts: one-line messages that tell the player of something without interrupting. Those that find no
/// room wait their turn, and those added before the game view is ready are dropped. The column stands at the top of
/// the screen below its top bar; over that bar where only there every toast that shows finds room above the
/// frontmost window's title, or where only some of them do (those wait that find none); and below that window's
/// header, tabs included, where not even one does. Beside the panels that toasts keep clear of, such as the open chat
/// drawer, the column narrows to the room they leave, and it stands below the news ticker. On a screen whose top is
/// what the player watches, it stands instead on a dock at its foot, such as the battle's ability bar, and only a few
/// show at once. A tutorial's prompt lies above them all.
class GameAlertManager : public Component {
public:
    using Action = std::function<void()>;

    static inline Ref<GameAlertManager> instance;

    Ref<BasicGameAlert> basicPrefab;
    int maxDisplay = 5;

    /// Shows the first line of the message. The icon is the name of any icon, item, league or corporation sprite.
    static void Add(const std::optional<std::string>& icon, std::string_view message, Action onClick = {});
    static void AddItemIcon(const std::optional<std::string>& icon, std::string_view message, Action onClick = {});
    /// A notice of the device's own, such as a link that no program could open, which is shown also while the game
    /// view is not ready yet.
    static void AddNotice(const std::optional<std::string>& icon, std::string_view message);
    /// One toast for each kind of item.
    static void AddItemRewards(const Inventory& items);
    /// For developers.
    static void Test();

    /// The living toasts from the top down, shown or waiting.
    const std::vector<Ref<BasicGameAlert>>& Showing() const { return showing; }

protected:
    void OnCreate() override;
    /// After the panels have moved in this frame, so that the column keeps clear of where they are drawn.
    void OnLateUpdate() override;

private:
    static void Show(const std::optional<std::string>& icon, std::string_view message, Action onClick);
    void Enqueue(BasicGameAlert& alert);
    void Age();
    /// The stretch across the column that the panels beside it leave, in the manager's own space.
    struct Band {
        float left;
        float right;
    };
    /// Where the column's top lies below the screen's, and how many toasts show at once there. `above` is how far
    /// down the panels above the column reach.
    struct ColumnPlace {
        float top;
        int room;
    };
    ColumnPlace PlaceColumn(float toastHeight, int column, float above) const;
    Band FreeBand() const;
    /// How far below the column's top the panels above it, within the band, reach.
    float BelowPanelsAbove(Band band) const;
    /// Where a dock that is shown lies, in the manager's own space, cut to the column's width.
    std::optional<Rect> Dock() const;
    /// `upwards` stacks the column up from `top`, as one that stands on a dock.
    void Place(BasicGameAlert& alert, int position, float top, Band band, bool upwards) const;

    static inline int alertId = 0;

    std::vector<Ref<BasicGameAlert>> showing;
    /// As many as the last frame found room for, up to `maxDisplay`; the rest age as waiting ones do.
    int shownAtOnce = maxDisplay;
};

} // namespace Com::Brenmoor::Talvane
