#pragma once

#include "ui/windows/Window.h"

#include <optional>

namespace Com::Brenmoor::Talvane::Windows::Purchases {

class PurchasePanelScrollArea;

/// Every credit pack that can be bought now, cheapest first. A loader stands in for the list while the offers load.
class PurchasesWindow : public Window {
public:
    Ref<PurchasePanelScrollArea> scrollArea;
    Ref<SceneObject> loader;

    void Reload();

    /// Returns to the store.
    void Close() override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    std::optional<bool> wasLoading;
};

} // namespace Com::Brenmoor::Talvane::Windows::Purchases
