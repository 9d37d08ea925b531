#pragma once

// Scrolling and lists. For a `UITemplateList`, put a `Template` into any row, column or grid: its copies are laid out
// there like other children.

#include "ui/kit/Layout.h"
#include "ui/lists/TemplateList.h"

namespace Com::Brenmoor::Talvane::Kit {

enum class Direction { Down, Across };

/// A clipped window onto content that may be longer. It takes all the room it can get. In the world it is a
/// `ScrollingArea`, which notices by itself when its content changes size; on a canvas it is a `ScrollView`.
Node Scroll(Node content, Direction direction = Direction::Down);

/// Gives a list's rectangle the size of the items in it, so that the layout around it makes room.
void FitAroundItems(SceneObject& items, Direction direction);

/// The place where a `TemplateList` puts its items. Those of a list that runs across need a width.
template <class Item>
Node Items(TemplateList<Item>& list, Node (*describe)(Item&), Direction direction = Direction::Down, float gap = 1) {
    return Node("Items", {Template(list.itemTemplate, describe)})
        .Origin(Anchor::TopLeft)
        .Then([&list, direction, gap](const Site& site) {
            list.layout =
                direction == Direction::Down ? AlignmentTools::Layout::Vertical : AlignmentTools::Layout::Horizonal;
            list.verticalSpacing = list.horizonalSpacing = site.Units(gap * Theme::Step);
            list.OnAlign.Add(&site.object, [items = &site.object, direction] { FitAroundItems(*items, direction); });
        });
}

/// A `TemplateList`, or a class derived from one, that consists of nothing but its items.
template <class ListType, class Item>
Node List(Ref<ListType>& field, Node (*describe)(Item&), Direction direction = Direction::Down, float gap = 1) {
    const auto expand = [describe, direction, gap](const Site& site) {
        return Items<Item>(site.object.Add<ListType>(), describe, direction, gap);
    };
    return Widget("List", expand).Bind(field);
}

} // namespace Com::Brenmoor::Talvane::Kit
