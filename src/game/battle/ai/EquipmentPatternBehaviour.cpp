/*
 * Turns the unit's condition and worn accessories into a weighted draw of one ability and an order
 * for it. Init settles the selector and at once makes a first choice; later choices reuse it, so a
 * change of equipment during the battle has no effect unless SetSelector is called. A choice runs
 * from selector to weight table, to ability record, to targets, to a built action, and a missing
 * table, a missing record or a null action ends it without an order.
 */
#include "game/battle/ai/EquipmentPatternBehaviour.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "game/battle/ai/AiRecords.h"
#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/ai/PatternChoice.h"
#include "game/battle/core/BattleManager.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

using WeightTable = std::vector<std::pair<std::int32_t, float>>;

// The five weight tables, by selector: ability id and weight in percent, in this order.
WeightTable TableOf(std::int32_t selector) {
    switch (selector) {
        case 0:
            return {{1, 50.0f}, {201, 50.0f}};
        case 1:
            return {{1, 25.0f}, {201, 37.5f}, {200, 37.5f}};
        case 2:
            return {{1, 25.0f}, {201, 37.5f}, {199, 37.5f}};
        case 3:
            return {{1, 13.0f}, {201, 29.0f}, {200, 29.0f}, {199, 29.0f}};
        case 4:
            // The weights add up to about 99.9, not 100. This still exceeds the highest whole
            // roll, 99, so the draw cannot run off the end of the table.
            return {{217, 33.3f}, {218, 33.3f}, {219, 33.3f}};
        default:
            return {};
    }
}

constexpr std::array<std::int32_t, 2> kEquipmentPatternBehaviourAccessorySlots{5, 6};

}  // namespace

void EquipmentPatternBehaviour::Init(BattleUnit* owner, BattleUnitRoster* roster) {
    AiBehaviourBase::Init(owner, roster);
    BattleUnit& self = RequireOwner("EquipmentPatternBehaviour::Init");
    const BattleUnitStatus* status = self.GetParameters();
    if (status != nullptr && BattleUtility::HasCondition(status->Conditions(), kTurnedCondition)) {
        selector_ = 4;
    } else {
        bool first = false;
        bool second = false;
        for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
            // The unit is recognised by its status object, compared by pointer. A unit that is not
            // in the party list, or has no status, leaves both flags false and ends with selector
            // 0.
            if (unit == nullptr || status == nullptr || unit->GetParameters() != status)
                continue;
            if (const OwnedCharacter* character = unit->GetCharacter())
                for (const std::int32_t slot : kEquipmentPatternBehaviourAccessorySlots)
                    if (character->Equipment().contains(slot))
                        if (const auto& item = character->Equipment().at(slot)) {
                            // The flags are or-ed over both slots, so it does not matter which
                            // accessory sits in which slot: 297 in slot 5 and 296 in slot 6 still
                            // count as the pair.
                            first = first || item->GetId() == kFirstAccessory;
                            second = second || item->GetId() == kSecondAccessory;
                        }
            break;
        }
        selector_ = first && second ? 3 : first ? 2 : second ? 1 : 0;
    }
    // Has to follow the selection above, since Choose reads the selector to find its table.
    Choose(2);
}

void EquipmentPatternBehaviour::Choose(std::int32_t kind) {
    BattleUnit& owner = RequireOwner("EquipmentPatternBehaviour::Choose");
    BattleManager& battle = BattleManager::Instance();
    const WeightTable table = TableOf(selector_);
    if (table.empty()) {
        battle.AddLogLine(
            fmt::format("Equipment pattern: selector {} has no weight table; the unit in slot {} "
                        "does nothing",
                        selector_, owner.GetSlotIndex()));
        return;
    }
    const float roll = static_cast<float>(RandomUtil::Range(100));
    float running = 0.0f;
    std::int32_t abilityId = 0;
    for (const auto& [id, weight] : table) {
        running += weight;
        // The comparison is strict because rolls start at 0. With selector 1, rolls 0 to 24 give
        // ability 1 (25 > 24), rolls 25 to 62 give 201 (62.5 > 62) and rolls 63 to 99 give 200, so
        // the fractional weights come out as 38 and 37 rolls.
        if (running > roll) {
            abilityId = id;
            break;
        }
    }
    const AbilityRecord* ability = AiRecords::Ability(abilityId);
    if (ability == nullptr)
        return;
    const UnitList party = PatternChoice::Able(battle.GetPartyUnits());
    const UnitList enemies = PatternChoice::Able(battle.GetEnemyUnits());
    UnitList targets;
    switch (ability->GetInt(18)) {
        case 1:
            targets = PatternChoice::PickOne(party);
            break;
        case 2:
            targets = party;
            break;
        case 5:
            targets = {&owner};
            break;
        case 6:
        case 14:
            targets = RandomUtil::Chance(50, 100) ? enemies : PatternChoice::PickOne(enemies);
            break;
        case 4:
        case 8:
            targets = enemies;
            break;
        case 9:
        case 12:
        case 13:
            // Abilities of these three target kinds are given up after the draw: no second roll is
            // made and nothing is submitted.
            return;
        case 16:
            targets = AiTargetRules::FilterByFormationRow(&owner, {}, enemies);
            break;
        default:
            targets = PatternChoice::PickOne(enemies);
            break;
    }
    if (ActionPtr action = PatternChoice::Build(owner, targets, *ability, kind))
        SubmitAction(std::move(action));
}

}  // namespace game
