#pragma once

// The nodes that hold others, and the ways of turning a template function into objects.

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Kit {

Node Row(std::vector<Node> children);
Node Column(std::vector<Node> children);
/// Children on top of each other, each filling it unless it is placed `At` an anchor: tab pages, the faces of a slot.
Node Stack(std::vector<Node> children);
/// That many equally wide columns.
Node Grid(int columns, std::vector<Node> children);
/// As many columns of at least that width as fit.
Node Tiles(float width, std::vector<Node> children);

/// Takes the spare room of a row or column.
Node Spacer();
/// A thin line across a column.
Node Divider();

// Content on a skin, with the padding that suits it.
Node Card(Node content);
Node Well(Node content);
/// Floats over the world, and shields it from taps.
Node Panel(Node content);

/// A node that is decided when it is built. `expand` adds components to the object, and gives the node that is then
/// built on that same object; it may bind that node's parts to those components.
Node Widget(const char* name, std::function<Node(const Site&)> expand);
/// The same for an object that can be copied, each copy running `expand` again. It starts hidden.
Node CopyableWidget(const char* name, std::function<Node(const Site&)> expand);

/// A view inside a view: an object with a T of its own, and the look that `describe` gives that T.
template <class T>
Node View(Node (*describe)(T&)) {
    return Widget("View", [describe](const Site& site) { return describe(site.object.Add<T>()); });
}

template <class Field, class T>
Node View(Ref<Field>& field, Node (*describe)(T&)) {
    return View(describe).Bind(field);
}

/// The hidden original of a row or tile that its owner copies.
template <class Field, class T>
Node Template(Ref<Field>& field, Node (*describe)(T&)) {
    return CopyableWidget("Template", [describe](const Site& site) { return describe(site.object.Add<T>()); })
        .Bind(field);
}

/// The same for a piece that has no class of its own.
template <class Field>
Node Template(Ref<Field>& field, Node (*describe)()) {
    return CopyableWidget("Template", [describe](const Site&) { return describe(); }).Bind(field);
}

/// Enters a template in the resources under a name, on the interface's layer.
void RegisterNode(std::string name, Surface surface, std::function<Node(SceneObject&)> describe);

template <class T>
void Register(std::string name, Node (*describe)(T&), Surface surface = Surface::World) {
    RegisterNode(std::move(name), surface, [describe](SceneObject& root) { return describe(root.Add<T>()); });
}

/// Builds a node as a new object on the interface's layer.
SceneObject& Instantiate(const Node& node, SceneObject* parent = nullptr, Surface surface = Surface::World);

} // namespace Com::Brenmoor::Talvane::Kit
