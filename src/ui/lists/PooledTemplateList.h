#pragma once

#include "ui/lists/ItemSequence.h"
#include "ui/lists/TemplatePool.h"

#include <functional>

namespace Com::Brenmoor::Talvane {

/// The instances that one view has taken from a shared pool. It does not place them.
template <class T>
class PooledTemplateList : public ItemSequence<T> {
public:
    /// Told of each instance that is about to be given back.
    using DestructionCallback = std::function<void(T&)>;

    explicit PooledTemplateList(TemplatePool<T>& store) : store(&store) {}

    static PooledTemplateList Create(const std::string& resourceUri) {
        return PooledTemplateList(TemplatePool<T>::Create(resourceUri));
    }

    /// The instance may be hidden: whoever fills it activates it.
    Ref<T> Add(SceneObject* parent) {
        const Ref<T> item = store->Take(parent);
        if (item) {
            this->current.push_back(item);
        }
        return item;
    }

    /// `fill` is called with the instance and the data.
    template <class Data, class Fill>
    Ref<T> Add(SceneObject* parent, const Data& data, Fill fill) {
        const Ref<T> item = Add(parent);
        if (item) {
            fill(*item, data);
        }
        return item;
    }

    /// One instance for each element of a range, which may be a filtered view.
    template <class Range, class Fill>
    void AddAll(SceneObject* parent, Range&& items, Fill fill) {
        for (const auto& data : items) {
            Add(parent, data, fill);
        }
    }

    /// Returns how many were given back.
    template <class Predicate>
    int RemoveWhere(Predicate matches, const DestructionCallback& callback = {}) {
        this->DropDestroyed();
        const std::vector<Ref<T>> leaving = this->FindAll(matches);
        for (const Ref<T>& item : leaving) {
            if (callback) {
                callback(*item);
            }
            std::erase(this->current, item);
            store->Give(item);
        }
        return static_cast<int>(leaving.size());
    }

    void RemoveAll(const DestructionCallback& callback = {}) {
        RemoveWhere([](const T&) { return true; }, callback);
    }

private:
    TemplatePool<T>* store;
};

} // namespace Com::Brenmoor::Talvane
