/*
 * Keeps one entry per template name, with its builder and a weak handle to its stored instance.
 * Load builds that instance dormant on first use and hands out the same one afterwards, while
 * Instantiate runs the builder anew each time. Extend therefore has to change both the builder and
 * an instance that already exists.
 */
#include "engine/scene/Resources.h"

#include "base/Logger.h"

#include <map>

namespace Com::Brenmoor {

namespace {

struct Entry {
    ObjectBuilder builder;
    Ref<SceneObject> stored;
};

std::map<std::string, Entry, std::less<>> entries;

Entry* FindOrReport(std::string_view name) {
    const auto found = entries.find(name);
    if (found == entries.end()) {
        Logger::GetLogger<Resources>().Error("There is no template named '" + std::string(name) + "'");
        return nullptr;
    }
    return &found->second;
}

} // namespace

void Resources::Register(std::string name, ObjectBuilder builder) {
    // Replaces the whole entry, handle included, so the next Load builds from the new builder.
    entries[std::move(name)] = {std::move(builder)};
}

void Resources::Extend(std::string_view name, ObjectBuilder extension) {
    Entry* const entry = FindOrReport(name);
    if (!entry) {
        return;
    }
    // The old builder is captured by value, so extensions nest: after extending with A and then B,
    // an instance runs the builder, A, B.
    entry->builder = [builder = entry->builder, extension](SceneObject& root) {
        builder(root);
        extension(root);
    };
    // Somebody may be holding the stored instance to make copies of it.
    if (entry->stored) {
        // This instance has already been through the earlier builder, so it gets the extension
        // alone.
        extension(*entry->stored);
        entry->stored->builder = std::make_shared<const ObjectBuilder>(entry->builder);
    }
}

bool Resources::Contains(std::string_view name) {
    return entries.contains(name);
}

std::vector<std::string> Resources::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) {
        names.push_back(name);
    }
    return names;
}

Ref<SceneObject> Resources::Load(std::string_view name) {
    Entry* const entry = FindOrReport(name);
    // Also true when the stored instance has been destroyed, which then is built again.
    if (entry && !entry->stored) {
        SceneObject& stored = SceneObject::CreateDormant(std::string(name), nullptr);
        stored.RunBuilder(std::make_shared<const ObjectBuilder>(entry->builder));
        entry->stored = stored;
    }
    return entry ? entry->stored : nullptr;
}

Ref<SceneObject> Resources::Instantiate(std::string_view name, SceneObject* parent) {
    const Entry* const entry = FindOrReport(name);
    return entry ? &SceneObject::Build(std::string(name), entry->builder, parent) : nullptr;
}

void Resources::Clear() {
    entries.clear();
}

} // namespace Com::Brenmoor
