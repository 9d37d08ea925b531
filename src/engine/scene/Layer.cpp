/*
 * Finds a layer by comparing the name with a fixed table, case and hyphen included:
 * "BattleOverlay-UI" gives Layer::BattleOverlayUI, while "ui" gives nullopt.
 */
#include "engine/scene/Layer.h"

#include <utility>

namespace Com::Brenmoor {

std::optional<Layer> LayerNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Layer> Names[] = {
        {"Default", Layer::Default},
        {"UI", Layer::UI},
        {"World", Layer::World},
        {"BattleOverlay-UI", Layer::BattleOverlayUI},
        {"BattleOverlay-World", Layer::BattleOverlayWorld},
    };
    for (const auto& [candidate, layer] : Names) {
        if (candidate == name) {
            return layer;
        }
    }
    return std::nullopt;
}

} // namespace Com::Brenmoor
