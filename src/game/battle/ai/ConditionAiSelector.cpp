/*
 * Answers two kinds of question: how worn items change an amount, and which behaviour a unit
 * should run. The amount rules depend only on their arguments, while the behaviour rules also read
 * the battle and the unit's conditions. SelectForConditions goes down a fixed priority list and
 * returns the first match, either newly built or already held by a look-change condition; null
 * means that no condition forces a behaviour.
 */
#include "game/battle/ai/ConditionAiSelector.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "game/battle/ai/ForcedAttackBehaviour.h"
#include "game/battle/ai/PartyAutoBehaviour.h"
#include "game/battle/ai/RandomAttackBehaviour.h"
#include "game/battle/ai/RandomCommandBehaviour.h"
#include "game/battle/ai/RandomPoolBehaviour.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/VariantBehaviourFactory.h"

namespace game {

namespace {

// Counted from 0, so the settings must hold at least two values before this one is read.
constexpr std::size_t kSelectorRateSwitchIndex = 1;

// A slot may hold no item, so each pointer is tested before its id is read. Which slot holds the
// item makes no difference.
bool SelectorWears(const OwnedCharacter* character, std::int32_t itemId) {
    if (character == nullptr)
        return false;
    for (const auto& [slot, item] : character->Equipment())
        if (item != nullptr && item->GetId() == itemId)
            return true;
    return false;
}

// One wearer is enough, and null entries in the list count as wearing nothing.
bool SelectorAnyWears(BattleUnitRuleProvider::Characters characters, std::int32_t itemId) {
    return std::any_of(characters.begin(), characters.end(), [itemId](const OwnedCharacter* character) {
        return SelectorWears(character, itemId);
    });
}

// The behaviour a look-change condition on the unit holds; none without one.
std::shared_ptr<AiBehaviourBase> SelectorHeldByLookChange(const BattleUnit& unit) {
    // The first behaviour of this type decides: if it holds no AI behaviour the result is null,
    // and later ones are not looked at.
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (const auto* look = dynamic_cast<const ConditionBehaviour616*>(behaviour.get()))
            return look->GetAiBehaviour();
    return nullptr;
}

// A forced attacker on the unit's own side's terms: mode 0 for a party member, 1 for a foe.
std::shared_ptr<AiBehaviourBase> SelectorForcedAttacker(const BattleUnit& unit) {
    return std::make_shared<ForcedAttackBehaviour>(BattleUtility::IsNotPartyUnit(&unit) ? 1 : 0);
}

}  // namespace

std::int32_t ConditionAiSelector::VariantId() const {
    return kVariantId;
}

std::int32_t ConditionAiSelector::ApplyHalvingItems(const OwnedCharacter* character,
                                                    std::int32_t amount) const {
    // Zero and negative amounts leave here, so item 305 cannot raise them to 1.
    if (amount <= 0)
        return amount;
    // Tested before the halving item, so a character wearing both gets 1 and not half.
    if (SelectorWears(character, kToOneItem))
        return 1;
    // An amount of 5 gives 2.5 and so 3; an amount of 1 gives 0.5 and so stays 1, which means
    // halving never reaches 0.
    if (SelectorWears(character, kHalvingItem))
        return static_cast<std::int32_t>(std::lround(static_cast<float>(amount) * 0.5f));
    return amount;
}

std::int32_t ConditionAiSelector::ApplyRateItems(Characters characters, std::int32_t type,
                                                 std::int32_t amount, Settings settings,
                                                 bool ignore324) const {
    // Comes before the settings are read, so zeroing works whatever the rate switch holds.
    if (!ignore324 && (type == 2 || type == 4) && SelectorAnyWears(characters, kZeroingItem))
        return 0;
    std::int32_t rateSwitch = 0;
    if (settings.size() > kSelectorRateSwitchIndex)
        rateSwitch = settings[kSelectorRateSwitchIndex];
    else
        Log::Instance().Write(LogLevel::Battle,
                              fmt::format("ConditionAiSelector::ApplyRateItems: the battle settings hold {} "
                                          "value(s), not the rate switch (value 1); it counts as 0",
                                          settings.size()));
    if (rateSwitch != 1 || !SelectorAnyWears(characters, kRateItem))
        return amount;
    // With the step of 13, an amount of 40 becomes 27, and 10 becomes 0 instead of -3.
    if (type == 0)
        return std::max(amount - kRateStep, 0);
    // Here 40 becomes 53 and 95 becomes 100 instead of 108; an amount already above 100 is brought
    // down to 100.
    if (type == 1)
        return std::min(amount + kRateStep, kRateCeiling);
    return amount;
}

std::int32_t ConditionAiSelector::ApplyDoublingItem327(const OwnedCharacter* character,
                                                       std::int32_t amount) const {
    return SelectorWears(character, kDoublingItem) ? 2 * amount : amount;
}

// Doubles once however many characters wear the item: 30 becomes 60 with one wearer or with three.
std::int32_t ConditionAiSelector::ApplyPartyDoublingItem239(Characters characters,
                                                            std::int32_t amount) const {
    return SelectorAnyWears(characters, kPartyDoublingItem) ? 2 * amount : amount;
}

std::shared_ptr<AiBehaviourBase> ConditionAiSelector::SelectPartyAutoBehaviour(
    std::int32_t /*unitValue*/) const {
    if (BattleManager::Instance().IsVariant6Flagged())
        return std::make_shared<PartyAutoBehaviour>();
    return VariantBehaviourFactory::CreatePartyInput();
}

std::shared_ptr<AiBehaviourBase> ConditionAiSelector::SelectForConditions(BattleUnit& unit) const {
    const BattleManager& battle = BattleManager::Instance();
    if (battle.GetPartyUnits().empty() || battle.GetEnemyUnits().empty())
        return nullptr;
    const auto holds = [&unit](std::int32_t conditionId) {
        return BattleUtility::UnitHasConditionMatching(&unit, conditionId);
    };
    if (holds(kForcedAttackCondition))
        return SelectorForcedAttacker(unit);
    if (BattleUtility::UnitHasAnyTableCondition(&unit))
        return std::make_shared<RandomCommandBehaviour>(0);
    if (holds(kRandomAttackCondition))
        return std::make_shared<RandomAttackBehaviour>();
    // When the look-change condition holds no behaviour, the search goes on to 676 and 622 instead
    // of ending here.
    if (holds(kLookChangeCondition))
        if (std::shared_ptr<AiBehaviourBase> held = SelectorHeldByLookChange(unit))
            return held;
    if (holds(kRandomPoolCondition))
        return std::make_shared<RandomPoolBehaviour>();
    // The same attacker as for condition 34 but last in line: a unit holding both 410 and 622 gets
    // random attacks.
    if (holds(kOpposingAttackCondition))
        return SelectorForcedAttacker(unit);
    return nullptr;
}

}  // namespace game
