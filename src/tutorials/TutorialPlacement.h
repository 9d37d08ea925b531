#pragma once

#include "tutorials/HelpPrompts.h"
#include "tutorials/TutorialBehaviour.h"
#include "ui/kit/Node.h"

#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// Marks an element for the tutorial that lies above it in the same template, which finds it by name with
/// `FindMarker`. Its highlight frames the element's own rectangle.
Kit::Node Marked(const Kit::Node& node, std::string name);
/// Lays a marker of no size over the node at that side, moved by pixels as `At` moves: the place to which a
/// tutorial's message box goes, clear of the element that it points at.
Kit::Node WithMessageAnchor(const Kit::Node& node, std::string name, Kit::Anchor side, float x, float y);
/// Marks an element that the kit builds by itself, such as a frame's close button.
TutorialInterestLocation& Mark(SceneObject& object, std::string name);

/// An empty marker for where a prompt's message goes, to lay `Over` a node: at the anchor, moved by that many pixels,
/// y up.
Kit::Node MessageAt(std::string name, Kit::Anchor anchor, float x, float y);

/// The marker of that name on or below `root`, inactive ones included. Throws when there is none, so that a template
/// that lost one fails as it is built.
TutorialInterestLocation& FindMarker(const SceneObject& root, std::string_view name);

/// Places the tutorial `T` on the node. Once the node and all below it are built, `place` is given the tutorial and
/// the node's object, and sets the tutorial's references:
/// `Tutorial<ShipBuildTutorial>(Frame(...), [&window](auto& tutorial, SceneObject&) { tutorial.buildWindow = window;
/// })`
template <class T, class Place>
Kit::Node Tutorial(const Kit::Node& node, Place place) {
    return node.Then([place](const Kit::Site& site) { place(site.object.Add<T>(), site.object); });
}

/// Places a tutorial that needs no references.
template <class T>
Kit::Node Tutorial(const Kit::Node& node) {
    return node.With<T>();
}

/// Makes `tutorial` wait until the tutorial `T` of another template has been viewed. A stand-in that never plays keeps
/// T's place in `required`: it shares T's stored value, as every tutorial of one id does.
template <class T>
T& RequireViewed(TutorialBehaviour& tutorial) {
    SceneObject& holder = SceneObject::Create("Requires", &tutorial.Object());
    holder.SetActive(false);
    T& standIn = holder.Add<T>();
    tutorial.required.push_back(standIn);
    return standIn;
}

} // namespace Com::Brenmoor::Talvane
