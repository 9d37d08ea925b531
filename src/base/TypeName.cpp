/*
 * Turns a type's run-time name into a dotted namespace and a plain name, using the raw name if
 * demangling fails.
 */
#include "base/TypeName.h"

#include "base/Strings.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Com::Brenmoor {

TypeName TypeName::Of(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string full = Strings::Replace(readable ? readable.get() : type.name(), "(anonymous namespace)::", "");
    // Template arguments go first, or a dot inside them could be taken for the last one.
    full = Strings::Replace(full.substr(0, full.find('<')), "::", ".");

    const std::size_t dot = full.rfind('.');
    if (dot == std::string::npos) {
        return {"", full};
    }
    return {full.substr(0, dot), full.substr(dot + 1)};
}

} // namespace Com::Brenmoor
