/*
 * Answers a slot's name and whether it is hooked from one constant table laid out in the order of
 * the enum. Both lookups test IsHubSlot before they index, because an enum value may have been
 * cast from any integer.
 */
#include "game/data/hooks/HubSlot.h"

#include <array>

namespace game {

namespace {
struct SlotInfo {
    std::string_view name;
    bool hooked;
};

// Position is the only link to the enum: entry i describes slot i + 1, so a new slot needs its row
// at the matching place and a higher kHubSlotCount. Too many rows do not compile, but too few do,
// leaving the last entries with an empty name and hooked false.
constexpr std::array<SlotInfo, kHubSlotCount> kSlots{{
    {"FieldProviderA", false}, {"FieldProviderB", false}, {"FieldProviderC", false},
    {"FieldProviderD", false}, {"FieldProviderE", false}, {"CommonHookA", true},
    {"FieldProviderF", false}, {"FieldProviderG", false}, {"FieldProviderH", false},
    {"FieldProviderI", false}, {"FieldProviderJ", false}, {"FieldProviderK", false},
    {"VariantRules", false},   {"RulesProviderA", false}, {"MenuProviderA", false},
    {"MenuProviderB", false},  {"CommonHookB", true},     {"PartyHookA", true},
    {"MenuHookA", true},       {"MenuHookB", true},       {"PartyHookB", true},
    {"MessageHookA", true},    {"CommonHookC", true},     {"MenuHookC", true},
    {"MenuHookD", true},       {"PartyHookC", true},      {"PartyHookD", true},
    {"PartyHookE", true},      {"SceneProviderA", false}, {"SceneProviderB", false},
    {"PanelHookA", true},      {"MenuHookE", true},       {"MenuHookF", true},
    {"MenuHookG", true},       {"MenuHookH", true},       {"PartyHookF", true},
    {"MenuHookI", true},       {"PartyHookG", true},      {"PartyHookH", true},
    {"RulesHookA", true},      {"PartyHookI", true},      {"MenuHookJ", true},
    {"MenuHookK", true},       {"MenuHookL", true},       {"MenuHookM", true},
    {"BattleHookA", true},     {"BattleHookB", true},     {"BattleHookC", true},
    {"BattleHookD", true},     {"BattleHookE", true},     {"BattleHookF", true},
    {"BattleHookG", true},     {"BattleHookH", true},     {"MenuHookN", true},
    {"QueryHook", true},       {"PartyHookJ", true},      {"RulesHookB", true},
    {"RulesHookC", true},      {"PartyHookK", true},      {"MenuHookO", true},
    {"SystemHookA", true},     {"MenuHookP", true},       {"PartyHookL", true},
    {"CommonHookD", true},     {"SystemHookB", true},     {"SystemHookC", true},
    {"PartyHookM", true},      {"SystemHookD", true},     {"MenuHookQ", true},
    {"MessageHookB", true},
}};
}  // namespace

std::string_view HubSlotName(HubSlot slot) {
    if (!IsHubSlot(slot))
        return "?";
    // Slots count from 1 and the array from 0: PartyHookA is 18 and reads entry 17. Unchecked, a
    // value of 0 would wrap to a huge index.
    return kSlots[static_cast<std::size_t>(slot) - 1].name;
}

bool IsHookedSlot(HubSlot slot) {
    // False means either a direct slot or a value that is no slot; IsHubSlot tells them apart.
    return IsHubSlot(slot) && kSlots[static_cast<std::size_t>(slot) - 1].hooked;
}

}  // namespace game
