/*
 * Keeps shader values in a short list of named entries that is searched from the front, and builds
 * the stock materials on top of it. The typed setters all go through Set, which gives an object
 * its own list before changing it, and the typed getters go through Get, which supplies the
 * fallback. Copying the properties therefore costs one shared pointer until somebody writes.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <utility>

namespace Com::Brenmoor {

namespace {

MaterialPtr Textured(std::string shader, BlendMode blend, TexturePtr texture) {
    auto material = std::make_shared<Material>(std::move(shader), blend);
    // Stored even when null, so Has reports a main texture for these materials while GetTexture
    // gives null.
    material->SetTexture(Material::MainTexture, std::move(texture));
    return material;
}

auto FindEntry(auto& entries, std::string_view name) {
    return std::ranges::find_if(entries, [name](const auto& entry) { return entry.first == name; });
}

} // namespace

void MaterialProperties::Set(std::string_view name, Value value) {
    if (!entries) {
        entries = std::make_shared<Entries>();
    } else if (entries.use_count() > 1) {
        // A count above 1 means that a copy still reads this list. The change goes into a clone,
        // so a draw that was batched with the old values keeps them.
        entries = std::make_shared<Entries>(*entries);
    }
    if (const auto entry = FindEntry(*entries, name); entry != entries->end()) {
        entry->second = std::move(value);
    } else {
        entries->emplace_back(name, std::move(value));
    }
}

// The pointer holds only until the next change: adding an entry may move the list, and Clear may
// free it.
const std::pair<std::string, MaterialProperties::Value>* MaterialProperties::Find(std::string_view name) const {
    if (!entries) {
        return nullptr;
    }
    const auto entry = FindEntry(std::as_const(*entries), name);
    return entry != entries->end() ? &*entry : nullptr;
}

template <typename T>
T MaterialProperties::Get(std::string_view name, T fallback) const {
    const auto* entry = Find(name);
    // An entry of another type counts as unset: GetFloat gives 0 for a name that holds a colour.
    const T* value = entry ? std::get_if<T>(&entry->second) : nullptr;
    return value ? *value : fallback;
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
    Set(name, value);
}

void MaterialProperties::SetVector(std::string_view name, const Vector4& value) {
    Set(name, value);
}

void MaterialProperties::SetColor(std::string_view name, const Color& value) {
    // Colours are stored as vectors, so GetVector and GetColor can each read what the other's
    // setter wrote.
    Set(name, Vector4(value.r, value.g, value.b, value.a));
}

void MaterialProperties::SetTexture(std::string_view name, TexturePtr value) {
    Set(name, std::move(value));
}

void MaterialProperties::SetTiling(Vector2 scale, Vector2 offset) {
    Set(Tiling, Vector4(scale, offset));
}

float MaterialProperties::GetFloat(std::string_view name) const {
    return Get(name, 0.0F);
}

Vector4 MaterialProperties::GetVector(std::string_view name) const {
    // White would be wrong for the tiling, as its last two numbers would shift the texture; this
    // scales by 1 and shifts by 0.
    return Get(name, name == Tiling ? Vector4(1, 1, 0, 0) : Vector4(1));
}

Color MaterialProperties::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

TexturePtr MaterialProperties::GetTexture(std::string_view name) const {
    return Get<TexturePtr>(name, nullptr);
}

bool MaterialProperties::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

bool MaterialProperties::operator==(const MaterialProperties& other) const {
    if (entries == other.entries) {
        return true;
    }
    // No list equals an empty one, and testing for that first keeps a null pointer from being
    // dereferenced. Textures are equal only if they are the same object.
    return Empty() ? other.Empty() : !other.Empty() && *entries == *other.entries;
}

Material::Material(std::string shader, BlendMode blend) : shader(std::move(shader)), blend(blend) {}

const MaterialPtr& Material::Default() {
    // One instance serves every caller, so a value set on it shows wherever it is used. Unlit
    // makes a new material on each call.
    static const MaterialPtr material = Unlit();
    return material;
}

const MaterialPtr& Material::DefaultAdditive() {
    static const MaterialPtr material = Additive();
    return material;
}

MaterialPtr Material::Unlit(TexturePtr texture) {
    return Textured("Unlit", BlendMode::Alpha, std::move(texture));
}

MaterialPtr Material::Additive(TexturePtr texture) {
    return Textured("Unlit", BlendMode::Additive, std::move(texture));
}

MaterialPtr Material::DistanceField(TexturePtr texture) {
    return Textured("DistanceField", BlendMode::Alpha, std::move(texture));
}

MaterialPtr Material::Lit() {
    // "_Glow" and "_Color" stay unset and so read as white, and "_Damage" as 0. No main texture is
    // stored either, so Has tells whether one was added.
    auto material = std::make_shared<Material>("Lit", BlendMode::Solid);
    material->SetColor("_Primary", {0.0F, 0.3F, 0.55F, 1.0F});
    material->SetColor("_Secondary", {0.43F, 0.43F, 0.43F, 1.0F});
    material->SetFloat("_Brightness", 0.8F);
    material->SetFloat("_GlowScale", 4.0F);
    material->SetFloat("_DamageScale", 0.16F);
    material->SetFloat("_PanelScale", 1.0F);
    return material;
}

} // namespace Com::Brenmoor
