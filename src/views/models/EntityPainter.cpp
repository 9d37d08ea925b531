#include "views/models/EntityPainter.h"

#include "engine/render/Renderer.h"

namespace Com::Brenmoor::Talvane::Models {

Color EntityPainter::HexToColor(std::string_view hex) {
    return Color::Parse("#" + std::string(hex)).value();
}

void EntityPainter::SetColors(Color newPrimary, Color newSecondary) {
    primary = newPrimary;
    secondary = newSecondary;
    Set();
}

void EntityPainter::SetDamage(float amount) {
    // Every ship of a battle is told this in every frame.
    if (amount != damage) {
        damage = amount;
        Set();
    }
}

void EntityPainter::Set() {
    MaterialProperties& overrides = Get<Renderer>()->Overrides();
    overrides.SetColor("_Primary", primary);
    overrides.SetColor("_Secondary", secondary);
    overrides.SetFloat("_Brightness", brightness);
    overrides.SetColor("_Glow", glow);
    overrides.SetFloat("_GlowScale", glowScale);
    overrides.SetFloat("_Damage", damage);
    overrides.SetFloat("_DamageScale", damageScale);
    // Naming a texture at all selects the dearer form of the shader.
    if (mainTex) {
        overrides.SetTexture(MaterialProperties::MainTexture, mainTex);
    }
    if (fillTex) {
        overrides.SetTexture("_FillTex", fillTex);
    }
}

} // namespace Com::Brenmoor::Talvane::Models
