#include "game/battle/ai/ConditionAiSelector.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "game/core/log/Log.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

constexpr std::size_t kSelectorRateSwitchIndex = 1;

bool SelectorWears(const OwnedCharacter* character, std::int32_t itemId) {
    if (character == nullptr)
        return false;
    for (const auto& [slot, item] : character->Equipment())
        if (item != nullptr && item->GetId() == itemId)
            return true;
    return false;
}

bool SelectorAnyWears(BattleUnitRuleProvider::Characters characters, std::int32_t itemId) {
    return std::any_of(characters.begin(), characters.end(), [itemId](const OwnedCharacter* character) {
        return SelectorWears(character, itemId);
    });
}

}  // namespace

std::int32_t ConditionAiSelector::VariantId() const {
    return kVariantId;
}

std::int32_t ConditionAiSelector::ApplyHalvingItems(const OwnedCharacter* character,
                                                    std::int32_t amount) const {
    if (amount <= 0)
        return amount;
    if (SelectorWears(character, kToOneItem))
        return 1;
    if (SelectorWears(character, kHalvingItem))
        return static_cast<std::int32_t>(std::lround(static_cast<float>(amount) * 0.5f));
    return amount;
}

std::int32_t ConditionAiSelector::ApplyRateItems(Characters characters, std::int32_t type,
                                                 std::int32_t amount, Settings settings,
                                                 bool ignore324) const {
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
    if (type == 0)
        return std::max(amount - kRateStep, 0);
    if (type == 1)
        return std::min(amount + kRateStep, kRateCeiling);
    return amount;
}

std::int32_t ConditionAiSelector::ApplyDoublingItem327(const OwnedCharacter* character,
                                                       std::int32_t amount) const {
    return SelectorWears(character, kDoublingItem) ? 2 * amount : amount;
}

std::int32_t ConditionAiSelector::ApplyPartyDoublingItem239(Characters characters,
                                                            std::int32_t amount) const {
    return SelectorAnyWears(characters, kPartyDoublingItem) ? 2 * amount : amount;
}

}  // namespace game
