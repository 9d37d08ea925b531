#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Com::Brenmoor {

/// A component whose class keeps a list of its instances that are enabled now, such as the panels that other parts
/// of the interface keep clear of. `T` is the class itself.
template <class T>
class ShownInstances : public Component {
public:
    /// Those that are enabled now, the earliest enabled first.
    static const std::vector<Ref<T>>& Instances() { return shown; }

    /// The `Part` of each that is enabled now and whose object has one.
    template <class Part>
    static std::vector<Ref<Part>> PartsOfShown() {
        std::vector<Ref<Part>> parts;
        for (const Ref<T>& instance : shown) {
            if (const Ref<Part> part = instance ? instance->template Get<Part>() : Ref<Part>()) {
                parts.push_back(part);
            }
        }
        return parts;
    }

protected:
    void OnEnable() override { shown.push_back(static_cast<T&>(*this)); }

    // Drops any that have been destroyed since, too.
    void OnDisable() override {
        std::erase_if(shown, [this](const Ref<T>& instance) { return !instance || instance.Get() == this; });
    }

private:
    static inline std::vector<Ref<T>> shown;
};

} // namespace Com::Brenmoor
