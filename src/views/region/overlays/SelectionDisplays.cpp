/*
 * Fills the displays of a selected entity with its texts and, where it has a shield, keeps the
 * gauge up to date. Set writes what depends on the entity's kind, and may run again while the
 * display is open. The shielded displays pass through Follow, which remembers the entity so that
 * OnUpdate can read its shield in each frame.
 */
#include "views/region/overlays/SelectionDisplays.h"

#include "base/Culture.h"
#include "client/managers/CorporationManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Noise.h"
#include "engine/scene/Time.h"
#include "model/UsernameUtils.h"
#include "model/codex/CodexDefinition.h"
#include "ui/controls/GenericButton.h"
#include "ui/render/Picture.h"
#include "ui/text/TranslationConsts.h"
#include "views/region/RegionEntityVisual.h"

namespace Com::Brenmoor::Talvane::Regions {

namespace {

constexpr float ReticleClearance = 1.45F;
constexpr float SmallestReticle = 128;
/// Any larger, and the card would leave the narrowest screen.
constexpr float LargestReticle = 320;

/// By the value of the resource.
constexpr std::array ResourceTexts{"{{T:Region_ResourceOre|a:{0:N0}}}", "{{T:Region_ResourcePyrite|a:{0:N0}}}",
                                   "{{T:Region_ResourceHelium3|a:{0:N0}}}", "{{T:Region_ResourceOxilium|a:{0:N0}}}"};

/// By the kind of reward.
constexpr std::array SalvageTypeNames{"{T:Region_SalvageResearch}", "{T:Region_SalvageItem}"};

Color Flicker(const Picture& spark) {
    // The spark's x position enters the noise, so that sparks side by side differ at the same
    // moment.
    const float noise = Noise::Gradient(20 * static_cast<float>(Time::GameTime()), 100 * spark.Object().Position().x);
    const float dimness = std::fmod(noise, 1.0F) - 1;
    // A noise of 0.5 gives a dimness of -0.5 and a light of 0.75. Negative noise takes the dimness
    // below -1, where the cap holds the light at 0. The light serves as alpha too, so a dark spark
    // vanishes.
    const float light = 1 - std::min(dimness * dimness, 1.0F);
    return {light, light, light, light};
}

// War is needed only where the codex asks for it and the owner is not a system name. A building of
// the player's own corporation or of an ally is refused in either case.
bool MayAttackBuildingOf(const std::optional<std::string>& corporationId) {
    const bool needsWar =
        !UsernameUtils::IsSystemName(corporationId.value_or("")) && CodexDefinition::Region_BuildingAttackOnlyWar();
    return (!needsWar || CorporationManager::IsWarTarget(corporationId)) &&
           !CorporationManager::IsSameCorpOrAlly(corporationId);
}

} // namespace

void SelectionDisplay::SetSize(float size) {
    InfoOverlay::SetSize(size);
    // The size grows with the screen's width, and the model's picture only with its height.
    const UiRect& screen = GetInParents<Canvas>()->Area();
    // On a screen of 1920 by 1080 a size of 200 gives 200 * 0.5625 * 1.45, about 163. A size of
    // 100 would give about 82 and is raised to 128, and 500 would give about 408 and is cut to
    // 320.
    const float side = size * Ratio(screen.Height(), screen.Width()) * ReticleClearance;
    reticle->SetSize(Vector2(Clamp(side, SmallestReticle, LargestReticle)));
}

void GenericEntityInfoOverlay::Set(RegionEntityVisual& visual) {
    const RegionVisualType type = visual.Entity->VisualType();
    infoLabel->SetText(TranslationConsts::RegionVisualName(type) + ":\n" +
                       TranslationConsts::RegionVisualDescription(type));
}

void ResourceEntityInfoOverlay::Set(RegionEntityVisual& visual) {
    // Throws if the entity has no resource component, so this display is for resource fields only.
    const RegionEntityResourceComponent& field = visual.Entity->ResourceComponent.value();
    // A negative kind turns into a huge number in the cast, so one comparison guards both ends of
    // the table.
    if (const auto kind = static_cast<std::size_t>(field.resource); kind < ResourceTexts.size()) {
        infoLabel->SetText(DisplayFormat(ResourceTexts[kind], field.amount));
    }
}

void SalvageEntityInfoOverlay::Set(RegionEntityVisual& visual) {
    const auto type = static_cast<std::size_t>(visual.Entity->SalvageComponent.value().type);
    // A type beyond the table is shown as its number.
    const std::string name = type < SalvageTypeNames.size() ? SalvageTypeNames[type] : std::to_string(type);
    infoLabel->SetText(Format("{{T:Region_SalvageDebris|a:{0}}}", name));
}

void ShieldedDisplay::Follow(RegionEntityVisual& visual, const std::string& title) {
    regionEntity = visual;
    infoLabel->SetText(title);
    // Every update of any entity fills the display again, and must not make the bar twitch.
    if (!IsActiveAndEnabled()) {
        // Emptied only while the display is still closed, so Follow has to run before the display
        // is activated.
        shieldBar->value = 0;
    }
    const auto& shield = visual.Entity->ShieldComponent;
    // A missing shield counts like a destroyed one, and the button then offers an attack instead
    // of a bombardment.
    const bool isUp = shield && !shield->IsDestroyed();
    attackButton->Get<GenericButton>()->SetLabel(isUp ? "{T:Region_Bombard}" : "{T:Region_Attack}");
}

void ShieldedDisplay::OnUpdate() {
    // The entity can go away while its display is open; the gauge then keeps its last values.
    if (!regionEntity || !regionEntity->Entity->ShieldComponent) {
        return;
    }
    const RegionEntityShieldComponent& shield = *regionEntity->Entity->ShieldComponent;
    shieldBar->value = shield.Percent();
    shieldAmount->SetText(shield.IsOvercharged() ? DisplayFormat("{0:N0}", shield.strength)
                                                 : DisplayFormat("{0:N0}/{1:N0}", shield.strength, shield.strengthMax));
    for (const Ref<Picture>& spark : electric) {
        // Cleared in each frame without overcharge, so the sparks go out as soon as it ends.
        spark->SetColor(shield.IsOvercharged() ? Flicker(*spark) : Color::Clear());
    }
}

void ShieldInfoOverlay::Set(RegionEntityVisual& visual) {
    Follow(visual, TranslationConsts::RegionVisualName(visual.Entity->VisualType()));
}

void BuildingInfoOverlay::Set(RegionEntityVisual& visual) {
    const std::optional<std::string>& corporationId = visual.Entity->CoreComponent.corporationId;
    Follow(visual, BuildingTitle(visual));
    corpLabel->Set(corporationId);
    // Decided anew on each Set, so a change in relations shows at the next update.
    attackButton->Object().SetActive(MayAttackBuildingOf(corporationId));
}

} // namespace Com::Brenmoor::Talvane::Regions
