#pragma once

#include "model/social/ChatMessage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor {
class Random;
}

namespace Com::Brenmoor::Talvane::Sandbox {

struct Account;
class World;

// What the residents say in the chat. These need the world's codex to be in use.

/// What the residents have been saying over the last day and a half, each line before its speaker was last seen, and
/// when the residents will next begin to talk.
void AddChatHistory(World& world);

/// The channels that the server assigns: the home corporation and its ally share a group.
std::vector<std::string> ChatGroupsOf(const Account& account);

/// Whether the player may read and write in that channel.
bool CanBeIn(const Account& account, std::string_view channelId);

/// A few lines that residents who are online and may be in the channel say to each other, the first of them now and
/// each of the others a little after the one before: from those that suit the channel and the speaker, and never
/// the line that the channel heard last. None when nobody is there to say them.
std::vector<ChatMessage> ResidentsTalk(World& world, const std::string& channelId, Random& random);

/// An advisor's answer, a little later, to what a player wrote in the new players' channel: matched to what was asked,
/// or else what the advisor can help with, and in English, as the residents write. None when the roster has no
/// advisor who may be there.
std::optional<ChatMessage> AdvisorsAnswer(World& world, const ChatMessage& question);

/// The English for the residents' foreign lines.
std::optional<std::string> KnownTranslation(std::string_view text, std::string_view targetLanguage);

} // namespace Com::Brenmoor::Talvane::Sandbox
