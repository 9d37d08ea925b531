#pragma once

#include <span>
#include <string_view>

namespace Com::Brenmoor::Talvane::Sandbox {

/// A line of the residents' talk in English and as a Spanish player would write it.
struct Rendering {
    std::string_view english;
    std::string_view spanish;
};

/// The Spanish of every remark and reply that no resident says in Spanish: written as players chat, informal and
/// short, naming regions, hulls, items and events as the Spanish language pack does, and corporations and outposts as
/// they are.
std::span<const Rendering> SpanishOfRemarks();

} // namespace Com::Brenmoor::Talvane::Sandbox
