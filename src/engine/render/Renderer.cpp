/*
 * Keeps the list of enabled renderers, along with defaults that subclasses may override. Enabling
 * appends to the list and records the index in `slot`; disabling only blanks that entry, and the
 * next call to `All` squeezes out the blanks and renumbers the slots. The order of enabling
 * therefore survives.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Boxes.h"

namespace Com::Brenmoor {

namespace {

/// A disabled renderer leaves a gap, so that closing a window of a thousand sprites does not shift the list as often.
std::vector<Renderer*> enabledRenderers;
std::size_t gaps = 0;

} // namespace

std::span<Renderer* const> Renderer::All() {
    if (gaps > 0) {
        std::erase(enabledRenderers, nullptr);
        for (std::uint32_t index = 0; index < enabledRenderers.size(); ++index) {
            enabledRenderers[index]->slot = index;
        }
        gaps = 0;
    }
    return enabledRenderers;
}

Bounds Renderer::WorldBounds() const {
    return Transformed(LocalBounds(), Object().WorldMatrix());
}

void Renderer::SetMaterial(MaterialPtr value) {
    material = value ? std::move(value) : Material::Default();
}

Vector3 Renderer::SortPoint() const {
    return Object().Position();
}

bool Renderer::IsOpaque() const {
    constexpr std::string_view Tint = "_Color";
    return material->Blend() == BlendMode::Solid &&
           (overrides.Has(Tint) ? overrides.GetColor(Tint) : material->GetColor(Tint)).a >= 1;
}

void Renderer::OnEnable() {
    slot = static_cast<std::uint32_t>(enabledRenderers.size());
    enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
    // A renderer that is not in the list still holds an initial or outdated index, which may by
    // now be another's.
    if (slot < enabledRenderers.size() && enabledRenderers[slot] == this) {
        enabledRenderers[slot] = nullptr;
        ++gaps;
    }
}

} // namespace Com::Brenmoor
