#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/data/hooks/EquipRuleProvider.h"

namespace game {

class ContentRecord;
class OwnedCharacter;
class OwnedItem;

// Build variant 6's equipment rules: a worn thing may teach an ability (a new learned entry at progress 0
// while it is worn) or swap one of the wearer's commands for another, and taking it off undoes that. What a
// thing teaches is its detail record's effect set (CharacterEquipment::TriggerIdOf): the set's first
// effect kind selects the action by its effect code, 24 or 62 an ability (the set's first parameter), 61 a
// command swap (from the first parameter's command to the second's); other codes do nothing.
//
// Taking a thing off removes an entry of its ability only while the wearer holds more entries of it than
// the things still worn that teach it, and then one that is not complete before a complete one: another
// worn copy, or an earlier learning, keeps its entry and its progress.
class Variant6ItemLearning final : public EquipRuleProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    // Effect codes of a teaching effect set's first effect kind.
    static constexpr std::int32_t kTeachCodeA = 24;
    static constexpr std::int32_t kTeachCodeB = 62;
    static constexpr std::int32_t kSwapCode = 61;
    // Content kinds: equipment, ability items, command items.
    static constexpr std::int32_t kEquipmentKind = 2;
    static constexpr std::int32_t kAbilityItemKind = 4;
    static constexpr std::int32_t kCommandItemKind = 7;
    static constexpr std::array<std::int32_t, 23> kListK1{122, 159, 160, 161, 163, 165, 166, 167,
                                                          169, 170, 171, 172, 173, 174, 175, 176,
                                                          177, 178, 179, 180, 181, 182, 183};
    static constexpr std::array<std::int32_t, 3> kListK2{307, 308, 317};
    static constexpr std::int32_t kNumber = 2;
    static constexpr std::int32_t kMarkedAbility = 251;
    static constexpr std::int32_t kMarkedThing = 310;

    std::int32_t VariantId() const override { return kVariantId; }

    // Learn and Unlearn: the thing went into a slot, or left it.
    void OnEquipTrigger(OwnedCharacter& character, const OwnedItem& item) override;
    void OnUnequipped(OwnedCharacter& character, const OwnedItem& item) override;

    bool IsNotInK1(std::int32_t id) const override;
    bool IsInK2(std::int32_t id) const override;
    // For the first equipment record (content order) whose target id is the linked id: whether its id is
    // not in K1; false when none is.
    bool MatchesLinked(std::int32_t linkedId) const override;
    std::int32_t GetNumber() const override { return kNumber; }
    bool HasAbility251(const OwnedCharacter& character) const override;
    bool HasEquipped310(const OwnedCharacter& character) const override;

    // Appends an entry of the ability at progress 0 with its ability item (none when no item teaches it).
    static void AddEntry(OwnedCharacter& character, std::int32_t abilityId);
    // Removes one entry of the ability when the wearer holds more than `keep` (an incomplete one first),
    // then brings current HP and MP back under their maxima.
    static void RemoveEntry(OwnedCharacter& character, std::int32_t abilityId, std::int32_t keep);
    // Swaps every command fromId of the wearer's list for toId (at the end of the list) and the command
    // item of fromId in its id list for toId's; nothing when it holds no command fromId.
    static void ReplaceCommand(OwnedCharacter& character, std::int32_t fromId, std::int32_t toId);

private:
    // What a thing teaches: an ability or a command swap; none for anything else.
    struct Teaching {
        std::int32_t code = 0;
        std::int32_t first = 0;
        std::int32_t second = 0;
    };
    static Teaching TeachingOf(const OwnedItem& item);
    static bool TeachesAbility(const Teaching& teaching);

    mutable std::vector<const ContentRecord*> equipmentCache_;
};

}  // namespace game
