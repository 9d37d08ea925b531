/*
 * Lays packs out as copies of two templates, a wide panel for a bundle and a split panel for plain
 * packs. Add passes the list through Arrange, which first mixes the two kinds with Interleaved and
 * then groups them into rows. Each copy is recorded in panels so that Clear can destroy it. Add
 * appends to what is there, so a caller that wants a fresh list calls Clear first.
 */
#include "windows/economy/purchases/PurchasePanelScrollArea.h"

#include "model/economy/PurchaseItemDefinition.h"
#include "windows/economy/purchases/PurchasePanelUI.h"

namespace Com::Brenmoor::Talvane::Windows::Purchases {
namespace {

using Pack = Shared<PurchaseItemDefinition>;

// The order within each kind is kept. Bundles A, B, C and plain packs 1, 2, 3 become A, 1, 2, B,
// 3, C.
std::vector<Pack> Interleaved(const std::vector<Pack>& items) {
    std::vector<Pack> bundles;
    std::vector<Pack> plain;
    for (const Pack& pack : items) {
        (PurchasePanelScrollArea::IsBundle(*pack) ? bundles : plain).push_back(pack);
    }
    std::vector<Pack> result;
    auto bundle = bundles.begin();
    auto single = plain.begin();
    // Each pass takes at least one pack while either kind remains, so the loop ends even when one
    // list is empty.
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
    // The copy goes under the template's own parent and so lands in the same layout; it is
    // activated because a template may itself be inactive.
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
    // The member list is emptied before the panels are destroyed, so it never holds a destroyed
    // one.
    for (const Ref<SceneObject>& panel : std::exchange(panels, {})) {
        if (panel) {
            panel->Destroy();
        }
    }
}

std::vector<PurchasePanelScrollArea::Row> PurchasePanelScrollArea::Arrange(const std::vector<Pack>& items) {
    std::vector<Row> rows;
    // At most one plain pack waits here for a partner.
    Pack waiting;
    for (const Pack& pack : Interleaved(items)) {
        if (IsBundle(*pack)) {
            rows.push_back({.bundle = pack});
        } else if (!waiting) {
            waiting = pack;
        } else {
            // The exchange empties waiting, so the next plain pack starts a new row. For A, 1, 2,
            // B, 3, C the rows are A, 1 over 2, B, C, and last 3 alone.
            rows.push_back({.top = std::exchange(waiting, nullptr), .bottom = pack});
        }
    }
    if (waiting) {
        rows.push_back({.top = waiting});
    }
    return rows;
}

void PurchasePanelScrollArea::Add(const std::vector<Pack>& items) {
    for (const Row& row : Arrange(items)) {
        if (row.bundle) {
            const Ref<PurchasePanelUI> panel = CopyBeside(largeTemplate);
            panel->Set(row.bundle, false);
            panels.emplace_back(panel->Object());
        } else {
            const Ref<PurchasePanelSplitUI> split = CopyBeside(smallTemplate);
            split->Set(row.top, row.bottom);
            panels.emplace_back(split->Object());
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Windows::Purchases
