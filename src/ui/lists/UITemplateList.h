#pragma once

#include "engine/scene/Component.h"
#include "ui/lists/ItemSequence.h"

namespace Com::Brenmoor::Talvane {

/// The rows of a canvas view, copied beside their template and placed by the layout group they stand in. It is a plain
/// member of its view, and keeps a small stock of hidden rows for reuse.
template <class T>
class UITemplateList : public ItemSequence<T> {
public:
    UITemplateList() = default;
    /// Hides the template.
    explicit UITemplateList(Ref<T> rowTemplate) : itemTemplate(std::move(rowTemplate)) {
        itemTemplate->Object().SetActive(false);
    }

    /// The new last row, still hidden: fill it, then activate it.
    Ref<T> Add() { return Add(*itemTemplate); }

    Ref<T> Add(const T& original) {
        Ref<T> row;
        while (!row && !pooled.empty()) {
            row = pooled.back();
            pooled.pop_back();
        }
        if (!row) {
            row = CopyOf(original, original.Object().Parent());
        }
        this->current.push_back(row);
        row->Object().SetSiblingIndex(std::numeric_limits<int>::max());
        return row;
    }

    /// Destroys the row; only Clear keeps any.
    void Remove(Ref<T> row) {
        std::erase(this->current, row);
        Discard(row);
    }

    void RemoveAt(int index) { Remove(this->current.at(index)); }

    /// Tops the stock up to `keepPooled` rows and destroys the rest. With 0 it destroys the stock too.
    void Clear(int keepPooled = 0) {
        for (const Ref<T>& row : std::exchange(this->current, {})) {
            if (row && std::ssize(pooled) < keepPooled) {
                pooled.push_back(row);
                row->Object().SetActive(false);
            } else {
                Discard(row);
            }
        }
        if (keepPooled == 0) {
            std::ranges::for_each(std::exchange(pooled, {}), Discard);
        }
    }

    /// Also puts the rows in that order on the screen, as one block that starts where the first of them stood.
    template <class Less>
    void Sort(Less less) {
        this->SortItems(less);
        int index = std::numeric_limits<int>::max();
        for (const Ref<T>& row : this->current) {
            index = std::min(index, row->Object().SiblingIndex());
        }
        for (const Ref<T>& row : this->current) {
            row->Object().SetSiblingIndex(index++);
        }
    }

private:
    /// Hidden at once, or it would be laid out and drawn beside its replacement for a frame.
    static void Discard(const Ref<T>& row) {
        if (row) {
            row->Object().SetActive(false);
            row->Object().Destroy();
        }
    }

    Ref<T> itemTemplate;
    std::vector<Ref<T>> pooled;
};

} // namespace Com::Brenmoor::Talvane
