/*
 * Makes the containers and generic nodes that the kit is put together from, and turns nodes into
 * scene objects. A container is a plain node with an arrangement written into its description, and
 * a widget is one whose content comes from a function. `RegisterNode` files a build under a name,
 * while `Instantiate` passes one straight to the scene.
 */
#include "ui/kit/Layout.h"

#include "engine/scene/Resources.h"
#include "ui/kit/NodeData.h"

namespace Com::Brenmoor::Talvane::Kit {
namespace {

// The node is const, yet its description can be written to, which is how the functions below add
// to what this returns.
Node Group(const char* name, Arrangement arrangement, std::vector<Node> children) {
    const Node node(name, std::move(children));
    node.Described().arrangement = arrangement;
    return node;
}

} // namespace

Node Row(std::vector<Node> children) {
    return Group("Row", Arrangement::Row, std::move(children));
}

Node Column(std::vector<Node> children) {
    return Group("Column", Arrangement::Column, std::move(children));
}

Node Stack(std::vector<Node> children) {
    return Group("Stack", Arrangement::Stack, std::move(children));
}

Node Grid(int columns, std::vector<Node> children) {
    const Node grid = Group("Grid", Arrangement::Grid, std::move(children));
    grid.Described().columns = columns;
    return grid;
}

Node Tiles(float width, std::vector<Node> children) {
    // No fixed number of columns: the cell width decides how many fit.
    const Node grid = Grid(0, std::move(children));
    grid.Described().cellWidth = width;
    return grid;
}

Node Spacer() {
    return Node("Spacer").Grow();
}

Node Divider() {
    return Node("Divider").On(Skin::Flat).Tint(Tone::Line).Height(2);
}

Node Card(Node content) {
    return Stack({content}).On(Skin::Card).Padding(2);
}

Node Well(Node content) {
    return Stack({content}).On(Skin::Well).Padding(1.5F);
}

Node Panel(Node content) {
    return Stack({content}).On(Skin::Panel).Padding(2).Tappable();
}

Node Widget(const char* name, std::function<Node(const Site&)> expand) {
    const Node node(name);
    node.Described().expand = std::move(expand);
    return node;
}

// Starts hidden, being a pattern for copies and not itself for show.
Node CopyableWidget(const char* name, std::function<Node(const Site&)> expand) {
    const Node node = Widget(name, std::move(expand));
    node.Described().isCopyable = true;
    return node.Hidden();
}

// `describe` is called with the root being built, so each build binds to the components of its own
// root.
void RegisterNode(std::string name, Surface surface, std::function<Node(SceneObject&)> describe) {
    Resources::Register(std::move(name), [surface, describe = std::move(describe)](SceneObject& root) {
        root.SetLayer(Layer::UI);
        describe(root).BuildOn(root, surface);
    });
}

SceneObject& Instantiate(const Node& node, SceneObject* parent, Surface surface) {
    const auto build = [node, surface](SceneObject& root) {
        root.SetLayer(Layer::UI);
        node.BuildOn(root, surface);
    };
    return SceneObject::Build(node.Described().name, build, parent);
}

} // namespace Com::Brenmoor::Talvane::Kit
