#pragma once

#include "base/Format.h"
#include "base/TypeName.h"
#include "engine/scene/Resources.h"

#include <deque>
#include <map>

namespace Com::Brenmoor::Talvane {

/// A stock of hidden instances of one template that all views share, so that long lists can be rebuilt cheaply.
template <class T>
class TemplatePool {
public:
    /// The one pool for that resource, or for that resource and template. It lasts as long as the program.
    static TemplatePool& Create(const std::string& resourceUri, const Ref<T>& itemTemplate = {}) {
        static std::map<std::string, TemplatePool> pools;
        const std::string key = itemTemplate ? resourceUri + "_" + itemTemplate->Object().Name() : resourceUri;
        TemplatePool& pool = pools.try_emplace(key, TemplatePool(key)).first->second;
        // The view that lent the pool its template may have closed since.
        if (!pool.itemTemplate) {
            pool.itemTemplate = itemTemplate;
        }
        return pool;
    }

    int PoolMaxSize() const { return maxSize; }
    void SetPoolMaxSize(int size) { maxSize = size; }
    int PoolSize() const { return static_cast<int>(pool.size()); }
    int CreatedCount() const { return createdCount; }
    int DestroyedCount() const { return destroyedCount; }

    /// A reused instance is hidden; a new one is as active as the template. Empty, with an error logged, if the
    /// template does not exist.
    Ref<T> Take(SceneObject* parent) {
        while (!pool.empty()) {
            const Ref<T> item = pool.front();
            pool.pop_front();
            if (item) {
                item->Object().SetParent(parent);
                item->Object().SetLocalScale(Vector3(1));
                return item;
            }
        }
        Ref<T> item = itemTemplate ? CopyOf(*itemTemplate, parent) : Resources::Instantiate<T>(templateUri, parent);
        createdCount += item ? 1 : 0;
        return item;
    }

    void Give(const Ref<T>& item) {
        if (!item) {
            return;
        }
        item->Object().SetActive(false);
        if (PoolSize() < maxSize) {
            item->Object().SetParent(&Holder());
            pool.push_back(item);
        } else {
            item->Object().Destroy();
            ++destroyedCount;
        }
    }

    std::string ToString() const {
        return Format("[TemplatePool<{0}> {1:N0}/{2:N0}]", TypeName::Of<T>().name, PoolSize(), maxSize);
    }

private:
    explicit TemplatePool(std::string key) : templateUri(std::move(key)) {}

    SceneObject& Holder() {
        if (!holder) {
            holder = SceneObject::Create("TemplatePool<" + TypeName::Of<T>().name + ">-" + templateUri);
        }
        return *holder;
    }

    std::string templateUri;
    Ref<T> itemTemplate;
    Ref<SceneObject> holder;
    std::deque<Ref<T>> pool;
    int maxSize = 60;
    int createdCount = 0;
    int destroyedCount = 0;
};

} // namespace Com::Brenmoor::Talvane
