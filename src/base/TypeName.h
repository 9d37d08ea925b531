#pragma once

#include <string>
#include <typeinfo>

namespace Com::Brenmoor {

/// The name of a class as logs and resources spell it.
struct TypeName {
    /// With dots: "Com.Brenmoor.Talvane".
    std::string nameSpace;
    /// Without template arguments: "FleetWindow".
    std::string name;

    static TypeName Of(const std::type_info& type);

    template <class T>
    static TypeName Of() {
        return Of(typeid(T));
    }
};

} // namespace Com::Brenmoor
