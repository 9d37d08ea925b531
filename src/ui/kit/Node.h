#pragma once

#include "engine/scene/Component.h"
#include "ui/kit/Skins.h"
#include "ui/kit/Theme.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane::Kit {

/// A point of a rectangle.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How a row or a column places its children. Along its direction, `Stretch` gives them equal shares.
enum class Place { Start, Center, End, Stretch };

struct NodeStyle;

/// The object that a node is being built on.
struct Site {
    SceneObject& object;
    Surface surface;
    const NodeStyle& style;

    /// Canvas pixels in the units of this surface.
    float Units(float pixels) const { return surface == Surface::Canvas ? pixels : pixels / Theme::PixelsPerUnit; }
};

/// The description of one object of a view and of all below it. A template nests these as the screen nests them, and
/// they are then built in one go. Every length is in canvas pixels on both surfaces, except that padding and gaps are
/// counted in the theme's steps.
///
/// A node is a handle: the modifiers change it in place and return it, and it is used once.
class Node {
public:
    using Step = std::function<void(const Site&)>;

    /// An empty rectangle that does not arrange its children.
    explicit Node(const char* name, std::vector<Node> children = {});
    Node(const Node&);
    Node& operator=(const Node&);
    ~Node();

    // Size. Without these a node is as large as its content, unless its parent stretches it.
    Node Width(float pixels) const;
    Node Height(float pixels) const;
    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Size(float side) const { return Size(side, side); }
    Node MinWidth(float pixels) const;
    /// At least this wide while its row has the room; squeezed down to what its content needs when it has not.
    Node WidthIfRoom(float pixels) const;
    Node MinHeight(float pixels) const;
    Node MaxWidth(float pixels) const;
    Node MaxHeight(float pixels) const;
    /// Takes a share of the spare room of its row or column. In a row its content's width then no longer counts, so
    /// the columns of a table line up.
    Node Grow(float weight = 1) const;

    // The children of a row, column, stack or grid. Rows and columns start with a gap of one step.
    Node Padding(float steps) const { return Padding(steps, steps); }
    Node Padding(float sides, float ends) const { return Padding(sides, ends, sides, ends); }
    Node Padding(float left, float top, float right, float bottom) const;
    Node Gap(float steps) const;
    /// Along the direction; at first from the start.
    Node Justify(Place place) const;
    /// Across it; at first a row centres its children and a column stretches them.
    Node Align(Place place) const;

    /// Its own place in the room that its parent gives it, instead of filling that room.
    Node At(Anchor anchor) const;
    /// For a node given to `Over`: also moves it by that many pixels, y up.
    Node At(Anchor anchor, float x, float y) const;
    /// The point that lies at the object's position; at first the centre.
    Node Origin(Anchor anchor) const;
    /// Lays a node over this one, outside the layout: a badge, a lock. It covers all of it unless it is placed `At`.
    Node Over(Node overlay) const;

    // Look.
    /// Draws a skin behind the content.
    Node On(Skin skin) const;
    /// The colour of a text, an icon or a white skin.
    Node Tint(Tone tone, float opacity = 1) const;
    Node Primary() const;
    Node Dangerous() const;

    // Text. A label is one line that shrinks to fit, unless it is wrapped.
    Node Wrapped() const;
    Node Centred() const;
    Node RightAligned() const;
    /// Makes the names and links in the text tappable.
    Node WithLinks() const;
    /// For what a player wrote, whose markup must not take effect.
    Node Literal() const;

    // Behaviour.
    /// Gives it an `InputElement` over its whole area, which stops taps from reaching what is behind.
    Node Tappable() const;
    /// Starts inactive, taking no room.
    Node Hidden() const;
    Node Named(const char* name) const;

    /// Points a field of the view at the object, or at the first T on or below it. A list gets it appended.
    template <class T>
    Node Bind(Ref<T>& field) const {
        return BindWith(&field,
                        [](void* target, SceneObject& object) { *static_cast<Ref<T>*>(target) = Find<T>(object); });
    }

    template <class T>
    Node Bind(std::vector<Ref<T>>& list) const {
        return BindWith(&list, [](void* target, SceneObject& object) {
            static_cast<std::vector<Ref<T>>*>(target)->push_back(Find<T>(object));
        });
    }

    /// Adds a component.
    template <class T>
    Node With() const {
        return Then([](const Site& site) { site.object.Add<T>(); });
    }

    /// Changes the settings of the T that `Bind` would find: `.Configure<TextInputElement>([](auto& field) { ... })`.
    template <class T, class Change>
    Node Configure(Change change) const {
        return Then([change](const Site& site) { change(*Find<T>(site.object)); });
    }

    /// Runs once the node and all below it are built. This and the three above run in the order they were written.
    Node Then(Step step) const;

    /// Builds on an existing object. As a root it is as large as its content, unless it has a size.
    void BuildOn(SceneObject& object, Surface surface) const;

    struct Data;
    Data& Described() const { return *data; }

private:
    [[noreturn]] static void ThrowMissing(const SceneObject& object, const std::type_info& type);

    template <class T>
    static Ref<T> Find(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            Ref<T> found = object.GetInChildren<T>(Inactive::Include);
            if (!found) {
                ThrowMissing(object, typeid(T));
            }
            return found;
        }
    }

    Node BindWith(void* field, void (*bind)(void*, SceneObject&)) const;

    std::shared_ptr<Data> data;
};

} // namespace Com::Brenmoor::Talvane::Kit
