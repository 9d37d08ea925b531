#pragma once

#include "engine/scene/Component.h"

#include <ranges>

namespace Com::Brenmoor::Talvane {

/// Stacks objects downwards by their measured heights, and owns them. Every change measures all of them three times
/// over, so it suits short lists.
class ListArea : public Component {
public:
    float verticalSpacing = 0;

    int Count() const { return static_cast<int>(current.size()); }

    void Add(SceneObject& item);
    /// Destroys the item.
    void Remove(SceneObject& item);
    void Clear();

    Ref<SceneObject> Find(const std::function<bool(SceneObject&)>& matches) const;

    template <class T, class Predicate>
    Ref<T> Find(Predicate matches) const {
        const Ref<SceneObject> item = Find([&](SceneObject& each) { return each.Get<T>() && matches(*each.Get<T>()); });
        return item ? item->Get<T>() : nullptr;
    }

    template <class T>
    auto All() const {
        return current | std::views::transform([](const Ref<SceneObject>& item) { return item->Get<T>(); });
    }

    /// A late alignment is repeated in the next two frames, for items whose size settles late.
    void Align(bool useLateAlign);

protected:
    void OnEnable() override { Align(true); }
    void OnLateUpdate() override;

private:
    std::vector<Ref<SceneObject>> current;
    int lateAlign = 0;
};

} // namespace Com::Brenmoor::Talvane
