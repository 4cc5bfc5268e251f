#pragma once

#include <cstdint>

#include "game/state/party/CharacterEquipment.h"

namespace game {

class OwnedCharacter;

// Fills a character's slots with the best spare owned equipment, slot by slot, each choice fitting beside
// the ones before it. Equipping goes through CharacterEquipment; a character "with id N" is found by
// CharacterLookup.
class EquipmentOptimiser {
public:
    using ItemList = CharacterEquipment::ItemList;

    EquipmentOptimiser() = delete;

    // The items worth considering for the slot given the other hand: without type-12 weapons beside a
    // type-12 weapon (likewise 13); otherwise all of them for the primary hand (any hand with the trait),
    // and only armour for every other slot.
    static ItemList FilterEquipCandidates(const OwnedCharacter& character, std::int32_t slot,
                                          const ItemList& items);
    // Empties the character's slots but the accessories, then fills each, in slot order (the primary hand
    // first), with the best spare owned item that fits beside what the slots before it received; finally a
    // pair of weapons of types 12 and 13 changes hands. Nothing for a character without slots.
    static void OptimizeEquipment(OwnedCharacter& character);
    static void OptimizeEquipmentById(std::int32_t characterId);
    // OptimizeEquipment over every slot, the accessories first.
    static void OptimizeEquipmentAlt(std::int32_t characterId);
    // The re-equipping over every slot kind the character has; for now the same optimisation as
    // OptimizeEquipmentAlt.
    static void OptimizeEquipmentBySlotKinds(std::int32_t characterId);
};

}  // namespace game
