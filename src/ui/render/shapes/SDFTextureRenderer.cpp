/*
 * Writes the fields into the renderer's overrides on creation; a later change to them needs
 * another call of SetProps.
 */
#include "ui/render/shapes/SDFTextureRenderer.h"

namespace Com::Brenmoor::Talvane {

void SDFTextureRenderer::SetProps() const {
    MaterialProperties& overrides = Get<Renderer>()->Overrides();
    overrides.SetTexture(MaterialProperties::MainTexture, texture);
    overrides.SetColor("_Color", tint);
    overrides.SetFloat("_GlowAmount", glow);
    overrides.SetTiling(uvTiling, uvOffset);
}

} // namespace Com::Brenmoor::Talvane
