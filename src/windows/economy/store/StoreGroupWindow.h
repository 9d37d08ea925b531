#pragma once

#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {

class ScrollingArea;

namespace Windows::Store {

class StoreItemGroupPanelScrollArea;

/// The offers of one store, category by category. The war depot also shows the corporation store's. Whether the store
/// is open is the front page's concern, not this window's.
class StoreGroupWindow : public GameEventWindow {
public:
    std::string GroupID;
    Ref<StoreItemGroupPanelScrollArea> itemPanelScrollArea;
    Ref<ScrollingArea> scrollingArea;

    void Load(const std::string& groupID);

    /// Returns to the front page.
    void Close() override;

protected:
    void OnEnable() override;

private:
    void OnStoreUpdated() { Load(GroupID); }
};

/// The xeno exchange: the same as a store's window, for the one store that is reached from the front page's button.
/// It closes by itself when the store is gone.
class XenoStoreWindow : public GameEventWindow {
public:
    static constexpr const char* GroupID = "xeno";

    Ref<StoreItemGroupPanelScrollArea> itemPanelScrollArea;
    Ref<ScrollingArea> scrollingArea;

    void Refresh();

    /// Returns to the front page.
    void Close() override;

protected:
    void OnEnable() override;
};

} // namespace Windows::Store

} // namespace Com::Brenmoor::Talvane
