/*
 * Attaches named markers to the elements of a template and finds them again by name. The node
 * functions all lead to `Mark`, which `Marked` puts off until the object exists, so a lookup with
 * `FindMarker` works only after the nodes it searches are built.
 */
#include "tutorials/TutorialPlacement.h"

#include "base/Format.h"

#include <stdexcept>

namespace Com::Brenmoor::Talvane {

Kit::Node Marked(const Kit::Node& node, std::string name) {
    // The callback owns the name and passes on a copy, so it can run for more than one object.
    return node.Then([name = std::move(name)](const Kit::Site& site) { Mark(site.object, name); });
}

Kit::Node WithMessageAnchor(const Kit::Node& node, std::string name, Kit::Anchor side, float x, float y) {
    return node.Over(MessageAt(std::move(name), side, x, y));
}

TutorialInterestLocation& Mark(SceneObject& object, std::string name) {
    TutorialInterestLocation& marker = object.Add<TutorialInterestLocation>();
    marker.name = std::move(name);
    marker.fitsItsRect = true;
    return marker;
}

Kit::Node MessageAt(std::string name, Kit::Anchor anchor, float x, float y) {
    return Marked(Kit::Node("Message").Size(0), std::move(name)).At(anchor, x, y);
}

TutorialInterestLocation& FindMarker(const SceneObject& root, std::string_view name) {
    for (const Ref<TutorialInterestLocation>& marker :
         root.GetAllInChildren<TutorialInterestLocation>(Inactive::Include)) {
        // Of two markers with one name the first found wins, so names must differ below one root.
        if (marker->name == name) {
            return *marker;
        }
    }
    throw std::logic_error(Format("No tutorial marker {0} below {1}", name, root.Name()));
}

} // namespace Com::Brenmoor::Talvane
