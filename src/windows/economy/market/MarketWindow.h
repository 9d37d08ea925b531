#pragma once

#include "base/Shared.h"
#include "ui/windows/GameEventWindow.h"

#include <optional>

namespace Com::Brenmoor::Talvane {

class UISubmenuButton;
struct MarketInfo;

namespace Windows {

class MarketResourceView;

/// The market, with a tab for each resource it trades for chips. It shows a loader until the prices have come, and
/// remembers the chosen resource for as long as the game runs.
class MarketWindow : public GameEventWindow {
public:
    Ref<UISubmenuButton> oreButton;
    Ref<UISubmenuButton> pyriteButton;
    Ref<UISubmenuButton> heliumButton;
    Ref<SceneObject> loader;
    Ref<MarketResourceView> content;

    /// Whether the next opening asks the server for fresh prices rather than those held.
    static inline bool forceReload = true;
    static inline std::optional<std::string> selectedId;
    /// Lets go of what this run remembered, for a run that follows in the same process.
    static void Forget() {
        forceReload = true;
        selectedId.reset();
    }

    const Shared<MarketInfo>& Market() const { return marketInfo; }

    void OreButton_OnClick();
    void PyriteButton_OnClick();
    void HeliumButton_OnClick();

    /// Returns to the store.
    void OnClickClose() override;

protected:
    void OnEnable() override;

private:
    void OnMarketUpdate(const Shared<MarketInfo>& info);
    void Select(const Ref<UISubmenuButton>& tab, const char* resourceId);

    Shared<MarketInfo> marketInfo;
};

} // namespace Windows

} // namespace Com::Brenmoor::Talvane
