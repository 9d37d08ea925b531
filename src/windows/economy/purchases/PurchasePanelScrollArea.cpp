#include "windows/economy/purchases/PurchasePanelScrollArea.h"

#include "model/economy/PurchaseItemDefinition.h"
#include "windows/economy/purchases/PurchasePanelUI.h"

namespace Com::Brenmoor::Talvane::Windows::Purchases {
namespace {

using Pack = Shared<PurchaseItemDefinition>;

std::vector<Pack> Interleaved(const std::vector<Pack>& items) {
    std::vector<Pack> bundles;
    std::vector<Pack> plain;
    for (const Pack& pack : items) {
        (PurchasePanelScrollArea::IsBundle(*pack) ? bundles : plain).push_back(pack);
    }
    std::vector<Pack> result;
    auto bundle = bundles.begin();
    auto single = plain.begin();
    while (bundle != bundles.end() || single != plain.end()) {
        if (bundle != bundles.end()) {
            result.push_back(*bundle++);
        }
        for (int taken = 0; taken < 2 && single != plain.end(); ++taken) {
            result.push_back(*single++);
        }
    }
    return result;
}

template <class Panel>
Ref<Panel> CopyBeside(const Ref<Panel>& original) {
    const Ref<Panel> copy = CopyOf(*original, original->Object().Parent());
    copy->Object().SetActive(true);
    return copy;
}

} // namespace

void PurchasePanelSplitUI::Set(const Shared<PurchaseItemDefinition>& top,
                               const Shared<PurchaseItemDefinition>& bottom) {
    topPanel->Object().SetActive(static_cast<bool>(top));
    if (top) {
        topPanel->Set(top, true);
    }
    bottomPanel->Object().SetActive(static_cast<bool>(bottom));
    if (bottom) {
        bottomPanel->Set(bottom, true);
    }
}

bool PurchasePanelScrollArea::IsBundle(const PurchaseItemDefinition& pack) {
    return pack.inventory.size() >= 2;
}

void PurchasePanelScrollArea::Clear() {
    for (const Ref<SceneObject>& panel : std::exchange(panels, {})) {
        if (panel) {
            panel->Destroy();
        }
    }
}

void PurchasePanelScrollArea::Add(const std::vector<Shared<PurchaseItemDefinition>>& items) {
    Pack waiting;
    for (const Pack& pack : Interleaved(items)) {
        if (IsBundle(*pack)) {
            const Ref<PurchasePanelUI> panel = CopyBeside(largeTemplate);
            panel->Set(pack, false);
            panels.emplace_back(panel->Object());
        } else if (!waiting) {
            waiting = pack;
        } else {
            const Ref<PurchasePanelSplitUI> row = CopyBeside(smallTemplate);
            row->Set(std::exchange(waiting, nullptr), pack);
            panels.emplace_back(row->Object());
        }
    }
    if (waiting) {
        const Ref<PurchasePanelSplitUI> row = CopyBeside(smallTemplate);
        row->Set(waiting, nullptr);
        panels.emplace_back(row->Object());
    }
}

} // namespace Com::Brenmoor::Talvane::Windows::Purchases
