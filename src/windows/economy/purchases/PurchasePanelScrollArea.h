#pragma once

#include "base/Shared.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

struct PurchaseItemDefinition;

namespace Windows::Purchases {

class PurchasePanelUI;

/// Two plain packs in the room of one bundle, one over the other.
class PurchasePanelSplitUI : public Component {
public:
    Ref<PurchasePanelUI> topPanel;
    Ref<PurchasePanelUI> bottomPanel;

    /// The bottom one may be empty, and its panel is then hidden.
    void Set(const Shared<PurchaseItemDefinition>& top, const Shared<PurchaseItemDefinition>& bottom);
};

/// The credit packs in a column: each bundle on a wide panel, and the plain packs two to a row between them.
class PurchasePanelScrollArea : public Component {
public:
    /// A bundle alone, or one or two plain packs.
    struct Row {
        Shared<PurchaseItemDefinition> bundle;
        Shared<PurchaseItemDefinition> top;
        Shared<PurchaseItemDefinition> bottom;
    };

    Ref<PurchasePanelSplitUI> smallTemplate;
    Ref<PurchasePanelUI> largeTemplate;

    void Clear();
    /// Bundle, two plain packs, bundle, and so on, for as long as either kind lasts.
    void Add(const std::vector<Shared<PurchaseItemDefinition>>& items);

    /// In the order of the screen.
    const std::vector<Ref<SceneObject>>& Panels() const { return panels; }

    /// Credits and at least one other item, or two items that are not credits.
    static bool IsBundle(const PurchaseItemDefinition& pack);
    /// The rows for the packs in that order. A bundle that comes while a plain pack waits for its partner goes first.
    static std::vector<Row> Arrange(const std::vector<Shared<PurchaseItemDefinition>>& items);

private:
    std::vector<Ref<SceneObject>> panels;
};

} // namespace Windows::Purchases

} // namespace Com::Brenmoor::Talvane
