/*
 * Records what the modifiers say about a node, without touching a scene object. Most of it goes
 * into the style, which the builder reads later; overlays and steps are kept in the order they
 * were added. Binding and changes to components are steps too, because their targets do not exist
 * until the node is built.
 */
#include "base/Format.h"
#include "base/TypeName.h"
#include "ui/kit/NodeData.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Kit {

Node::Node(const char* name, std::vector<Node> children) : data(std::make_shared<Data>()) {
    data->name = name;
    data->children = std::move(children);
}

// Copies share one description, so a change through one handle shows in the others. Declaring
// these also rules out implicit moves: a moved node is copied, and its source stays usable.
Node::Node(const Node&) = default;
Node& Node::operator=(const Node&) = default;
Node::~Node() = default;

Node Node::Width(float pixels) const {
    data->style.width.exact = pixels;
    return *this;
}

Node Node::Height(float pixels) const {
    data->style.height.exact = pixels;
    return *this;
}

Node Node::MinWidth(float pixels) const {
    data->style.width.min = pixels;
    return *this;
}

Node Node::WidthIfRoom(float pixels) const {
    data->style.width.roomy = pixels;
    return *this;
}

Node Node::MinHeight(float pixels) const {
    data->style.height.min = pixels;
    return *this;
}

Node Node::MaxWidth(float pixels) const {
    data->style.width.max = pixels;
    return *this;
}

Node Node::MaxHeight(float pixels) const {
    data->style.height.max = pixels;
    return *this;
}

Node Node::Grow(float weight) const {
    // Along the parent's direction this overrides an exact size; across it, the weight has no
    // effect.
    data->style.grow = weight;
    return *this;
}

Node Node::Padding(float left, float top, float right, float bottom) const {
    data->style.padding = Insets{left, top, right, bottom};
    return *this;
}

Node Node::Gap(float steps) const {
    data->style.gap = steps;
    return *this;
}

Node Node::Justify(Place place) const {
    data->style.justify = place;
    return *this;
}

Node Node::Align(Place place) const {
    data->style.align = place;
    return *this;
}

Node Node::At(Anchor anchor) const {
    data->style.anchor = anchor;
    return *this;
}

Node Node::At(Anchor anchor, float x, float y) const {
    // The offset is stored apart from the anchor, so a later `At` without one keeps it.
    data->style.offset = Vector2(x, y);
    return At(anchor);
}

Node Node::Origin(Anchor anchor) const {
    data->style.origin = anchor;
    return *this;
}

Node Node::Over(Node overlay) const {
    data->overlays.push_back(overlay);
    return *this;
}

Node Node::On(Skin skin) const {
    data->style.skin = skin;
    return *this;
}

Node Node::Tint(Tone tone, float opacity) const {
    // The tone becomes a colour now, not when the node is built.
    data->style.tint = Theme::ColorOf(tone).WithAlpha(opacity);
    return *this;
}

Node Node::Primary() const {
    data->style.emphasis = Emphasis::Primary;
    return *this;
}

Node Node::Dangerous() const {
    data->style.emphasis = Emphasis::Danger;
    return *this;
}

Node Node::Wrapped() const {
    data->style.wraps = true;
    return *this;
}

Node Node::Centred() const {
    data->style.textPlace = Place::Center;
    return *this;
}

Node Node::RightAligned() const {
    data->style.textPlace = Place::End;
    return *this;
}

Node Node::WithLinks() const {
    data->style.hasLinks = true;
    return *this;
}

Node Node::Literal() const {
    // Being a step and not a style, this throws during building if there is no text on or below
    // the node.
    return Configure<BaseTextDisplay>([](BaseTextDisplay& label) { label.SetLiteral(true); });
}

Node Node::Tappable() const {
    data->style.isTappable = true;
    return *this;
}

Node Node::Hidden() const {
    data->style.isHidden = true;
    return *this;
}

Node Node::Named(const char* name) const {
    // Keeps the pointer and not a copy of the text, so the name must outlive the node; a string
    // literal does.
    data->name = name;
    return *this;
}

Node Node::Then(Step step) const {
    data->steps.push_back(std::move(step));
    return *this;
}

Node Node::BindWith(void* field, void (*bind)(void*, SceneObject&)) const {
    // The field's address is held until the step runs, so the owner must not move or go away
    // before then.
    return Then([field, bind](const Site& site) { bind(field, site.object); });
}

void Node::ThrowMissing(const SceneObject& object, const std::type_info& type) {
    throw std::logic_error(Format("The template has no {0} at {1}", TypeName::Of(type).name, object.Path()));
}

} // namespace Com::Brenmoor::Talvane::Kit
