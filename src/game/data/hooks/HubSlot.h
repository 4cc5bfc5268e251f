#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The service hub's 70 provider slots, in the hub's declaration order. The first word names the area that
// calls the slot. A slot whose name holds "Hook" is hooked: it always holds a hook object that forwards to
// the installed provider or answers its defaults. The others (the "Provider" slots and VariantRules) are
// direct: they hold the provider itself, empty until one is installed.
enum class HubSlot : std::int32_t {
    FieldProviderA = 1,
    FieldProviderB = 2,
    FieldProviderC = 3,
    FieldProviderD = 4,
    FieldProviderE = 5,
    CommonHookA = 6,
    FieldProviderF = 7,
    FieldProviderG = 8,
    FieldProviderH = 9,
    FieldProviderI = 10,
    FieldProviderJ = 11,
    FieldProviderK = 12,
    VariantRules = 13,
    RulesProviderA = 14,
    MenuProviderA = 15,
    MenuProviderB = 16,
    CommonHookB = 17,
    PartyHookA = 18,
    MenuHookA = 19,
    MenuHookB = 20,
    PartyHookB = 21,
    MessageHookA = 22,
    CommonHookC = 23,
    MenuHookC = 24,
    MenuHookD = 25,
    PartyHookC = 26,
    PartyHookD = 27,
    PartyHookE = 28,
    SceneProviderA = 29,
    SceneProviderB = 30,
    PanelHookA = 31,
    MenuHookE = 32,
    MenuHookF = 33,
    MenuHookG = 34,
    MenuHookH = 35,
    PartyHookF = 36,
    MenuHookI = 37,
    PartyHookG = 38,
    PartyHookH = 39,
    RulesHookA = 40,
    PartyHookI = 41,
    MenuHookJ = 42,
    MenuHookK = 43,
    MenuHookL = 44,
    MenuHookM = 45,
    BattleHookA = 46,
    BattleHookB = 47,
    BattleHookC = 48,
    BattleHookD = 49,
    BattleHookE = 50,
    BattleHookF = 51,
    BattleHookG = 52,
    BattleHookH = 53,
    MenuHookN = 54,
    QueryHook = 55,
    PartyHookJ = 56,
    RulesHookB = 57,
    RulesHookC = 58,
    PartyHookK = 59,
    MenuHookO = 60,
    SystemHookA = 61,
    MenuHookP = 62,
    PartyHookL = 63,
    CommonHookD = 64,
    SystemHookB = 65,
    SystemHookC = 66,
    PartyHookM = 67,
    SystemHookD = 68,
    MenuHookQ = 69,
    MessageHookB = 70,
};

inline constexpr std::int32_t kHubSlotCount = 70;

// The slot's name as written above ("CommonHookA"); "?" for a value that is no slot.
std::string_view HubSlotName(HubSlot slot);
bool IsHookedSlot(HubSlot slot);
// Whether the value is one of the 70 slots.
constexpr bool IsHubSlot(HubSlot slot) {
    return static_cast<std::int32_t>(slot) >= 1 && static_cast<std::int32_t>(slot) <= kHubSlotCount;
}

}  // namespace game
