#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/data/hooks/ItemUseRuleProvider.h"

namespace game {

// Build variant 6's item and command rules (ItemUseRule).
// - An action whose first command is of kind 504 (int 4) is marked (its user flag) when the first able party
//   member, holding none of the excluded conditions, has learned no entry that the link query over command
//   record 17 gives and that matches the command (after the battle's command replacements).
// - A chain action of command 216 or 115 by a unit of record 180 goes on only while none of the action's
//   other targets is knocked out.
// - A character uses item 25 with the chance its level's last digit gives (0: 100, 1: 50, then 5 less per
//   digit down to 10 for 9; the digit of a negative level is taken as its non-negative remainder): the
//   the stock's empty item for the item's key and the character's class kind (when the stock holds one)
//   takes the place the character keeps under that key, the battle's stock entry of the item and the owned
//   item each count one fewer, the battle counts the use, the character's used-item table records (item
//   id, 1), and the text becomes the used-item notice's message key.
class Variant6ItemRules final : public ItemUseRuleProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kMarkedCommandKind = 504;
    static constexpr std::int32_t kLinkRecordId = 17;
    static constexpr std::array<std::int32_t, 1> kConsumableIds{25};
    static constexpr std::array<std::int32_t, 10> kChanceByDigit{100, 50, 45, 40, 35, 30, 25, 20, 15, 10};
    // The variant's data: the conditions that keep a member from being the one the kind-504 mark asks.
    static constexpr std::array<std::int32_t, 9> kExcludedConditionIds{5,   11,  34,  407, 602,
                                                                       603, 659, 675, 679};
    static constexpr const char* kUsedItemNoticeKey = "sentence.one_icon";

    std::int32_t VariantId() const override { return kVariantId; }

    void MarkCommand504(BattleAction& action) const override;
    bool AllowsChainAction(const BattleAction& action, const BattleUnit* unit) const override;
    void TryUseItem(OwnedCharacter* character, std::int32_t itemId, OwnedItem* item,
                    std::string& text) const override;

    // The use chance of a value: the table's entry for its last digit (the non-negative remainder).
    static std::int32_t ChanceOf(std::int32_t value);

    const std::int32_t userRecordId = 180;
    const std::int32_t chainCommandA = 216;
    const std::int32_t chainCommandB = 115;
};

}  // namespace game
