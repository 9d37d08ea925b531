#pragma once

#include "ui/layout/TransformExtensions.h"
#include "ui/lists/TemplateList.h"

namespace Com::Brenmoor::Talvane {

/// Rows copied from one template, at a fixed pitch and with no pool.
template <class T>
class FixedTemplateList : public Component, public ItemSequence<T> {
public:
    Ref<T> itemTemplate;
    float height = 10;

    /// The new row is as active as the template.
    virtual Ref<T> Add() {
        const Ref<T> item = CopyIntoList(*itemTemplate, Object());
        this->current.push_back(item);
        Align();
        return item;
    }

    virtual void Remove(Ref<T> item) {
        std::erase(this->current, item);
        item->Object().SetActive(false);
        item->Object().Destroy();
        Align();
    }

    void Clear() {
        this->ForEach([this](T& item) { Remove(item); });
    }

    void Align() {
        this->DropDestroyed();
        for (int index = 0; index < this->Count(); ++index) {
            TransformExtensions::SetLocalY(this->current[index]->Object(), -index * height);
        }
    }
};

} // namespace Com::Brenmoor::Talvane
