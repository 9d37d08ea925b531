/*
 * Redraws a region's dots from scratch on each call: the old copies are discarded and new ones are
 * made from the hidden allyPip.
 */
#include "views/maps/galaxy/MapItemPips.h"

#include "client/managers/OnlineStatusManager.h"
#include "engine/render/SpriteRenderer.h"
#include "views/maps/MapScene.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

constexpr int PipsPerRow = 6;
constexpr float Spacing = 0.2F;

} // namespace

void MapItemPips::UpdatePips(const std::string& sectorId) {
    const auto [members, inBattle] = OnlineStatusManager::GetCorpMembersInSector(sectorId);
    Show(members, inBattle);
}

void MapItemPips::Show(int members, int inBattle) {
    for (const Ref<SceneObject>& pip : std::exchange(pips, {})) {
        Discard(*pip);
    }
    const int count = std::min(members, MaxPips);
    // Centres the first row: four pips start at -0.3 and end at 0.3. Later rows start at the same
    // left edge, so with eight pips the last two sit at -0.5 and -0.3, one row down.
    const Vector2 first(-Spacing * static_cast<float>(std::min(count, PipsPerRow) - 1) / 2, 0);
    for (int index = 0; index < count; ++index) {
        const Vector2 cell(index % PipsPerRow, -(index / PipsPerRow));
        SceneObject& pip = PlaceCopy(allyPip->Object(), first + cell * Spacing);
        pip.Get<SpriteRenderer>()->SetTint(index < inBattle ? Color{1, 0, 0} : Color{0, 1, 0});
        pip.SetActive(true);
        pips.emplace_back(pip);
    }
}

} // namespace Com::Brenmoor::Talvane::Maps
