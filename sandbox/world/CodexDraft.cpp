/*
 * Builds the rows that the sections of the codex share, items and recipes, along with the small
 * messages for texts, prices and requirements that go into them. AddFamily goes through AddItem,
 * so both give rows of the same shape.
 */
#include "sandbox/world/CodexDraft.h"

#include "model/codex/ItemIds.h"

namespace Com::Brenmoor::Talvane::Sandbox {

void CodexDraft::AddItem(const std::string& id, const std::string& icon, const Texts& texts, ItemType type,
                         ItemQuality quality) {
    items.Add(id,
              MessageDictionary{
                  {"_id", id}, {"i", icon}, {"n", texts.name}, {"d", texts.description}, {"q", quality}, {"tp", type}});
}

// The qualities share texts and use the common id as their icon; only the composed id and the
// quality differ.
void CodexDraft::AddFamily(const std::string& commonId, const Texts& texts, ItemType type) {
    for (const ItemQuality quality : CraftedQualities) {
        AddItem(ItemIds::Compose(commonId, quality), commonId, texts, type, quality);
    }
}

void CodexDraft::AddRecipe(const std::string& itemId, MessageDictionary cost, MessageDictionary requirement) {
    recipes.Add(MessageDictionary{{"_id", itemId}, {"c", std::move(cost)}, {"r", std::move(requirement)}});
}

std::string Tag(const std::string& name) {
    return "{T:" + name + "}";
}

// The stem "Item_ore" gives "{T:Item_oreName}" and "{T:Item_oreDesc}".
Texts TagsOf(const std::string& stem) {
    return {Tag(stem + "Name"), Tag(stem + "Desc")};
}

MessageDictionary Price(int seconds, const Inventory& items) {
    return {{"time", seconds}, {"items", items}};
}

// Without a research id the "r" entry is left out altogether, and researchLevel is ignored.
MessageDictionary Needs(ModuleType module, int level, const char* researchId, int researchLevel) {
    MessageDictionary requirement{{"m", MessageDictionary{{"_id", module}, {"l", level}}}};
    if (researchId) {
        requirement.Add("r", MessageDictionary{{"_id", researchId}, {"l", researchLevel}});
    }
    return requirement;
}

} // namespace Com::Brenmoor::Talvane::Sandbox
