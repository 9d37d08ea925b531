#pragma once

#include "model/Inventory.h"
#include "model/codex/ItemQuality.h"
#include "model/codex/ItemType.h"
#include "model/station/ModuleType.h"
#include "net/messaging/MessageDictionary.h"

#include <array>

namespace Com::Brenmoor::Talvane::Sandbox {

/// The qualities that most families of items come in.
inline constexpr std::array CraftedQualities{ItemQuality::Normal, ItemQuality::Good, ItemQuality::Excellent,
                                             ItemQuality::Masterpiece, ItemQuality::Legendary};

/// What an item, a hull or a module is called, and what is said about it.
struct Texts {
    std::string name;
    std::string description;
};

/// The tables of the codex that several of its sections add to, already in their wire form.
struct CodexDraft {
    MessageDictionary items;
    MessageList recipes;

    void AddItem(const std::string& id, const std::string& icon, const Texts& texts, ItemType type,
                 ItemQuality quality = ItemQuality::Normal);
    /// Adds a family without marks in each of the crafted qualities.
    void AddFamily(const std::string& commonId, const Texts& texts, ItemType type);
    void AddRecipe(const std::string& itemId, MessageDictionary cost, MessageDictionary requirement);

    /// The finished sections, under their keys.
    MessageDictionary sections;
};

std::string Tag(const std::string& name);
/// The tags `stem`Name and `stem`Desc.
Texts TagsOf(const std::string& stem);
MessageDictionary Price(int seconds, const Inventory& items);
/// A module of a level and, unless its id is null, a research line of a level.
MessageDictionary Needs(ModuleType module, int level, const char* researchId = nullptr, int researchLevel = 0);

void AddGoods(CodexDraft& draft);
void AddHardpoints(CodexDraft& draft);
void AddRiggings(CodexDraft& draft);
void AddHulls(CodexDraft& draft);
void AddStationModules(CodexDraft& draft);
void AddResearch(CodexDraft& draft);
void AddBuildings(CodexDraft& draft);
void AddProgression(CodexDraft& draft);

} // namespace Com::Brenmoor::Talvane::Sandbox
