#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane::Sandbox {

struct Account;
class World;

/// What the residents have been saying.
void AddChatHistory(World& world);

/// The channels that the server assigns: members of a corporation share a group.
std::vector<std::string> ChatGroupsOf(const Account& account);

/// The English for the residents' foreign lines.
std::optional<std::string> KnownTranslation(std::string_view text, std::string_view targetLanguage);

} // namespace Com::Brenmoor::Talvane::Sandbox
