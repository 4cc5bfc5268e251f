#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/hooks/ConditionCheckRuleProvider.h"

namespace game {

// Build variant 6's condition checks (ConditionCheckRule). A condition record is a special case for a pair
// of units' parameters by its condition id: 601 when the second holds condition 5, 515 when the first does
// not hold 501 (no first parameters count as holding nothing), 605 when the second's unit stems from record
// 351. A record may be used unless the parameters are missing or inactive, the record is of kind 3 (int 4)
// or one of the blocked records, or it is the hand-linked command and a party member without condition 34
// wears record 351 under key 5 or 6; and unless the user's record is 33 or 87.
class Variant6ConditionChecks final : public ConditionCheckRuleProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    // The variant's data: the records no unit may use, the users' records that use none, and the record
    // the special cases and the hand-linked command look for.
    static constexpr std::array<std::int32_t, 9> kBlockedRecordIds{606, 623, 631, 632, 640,
                                                                   641, 645, 651, 683};
    static constexpr std::array<std::int32_t, 2> kBlockedUserRecordIds{33, 87};
    static constexpr std::int32_t kSpecialRecordId = 351;
    // The text (string 0) of the command that a member wearing the special record may not use.
    static constexpr std::string_view kHandLinkedText = "ability.hand_linked";

    std::int32_t VariantId() const override { return kVariantId; }

    bool IsSpecialCase(CharacterParameter* first, CharacterParameter* second,
                       const MasterRecord* record) const override;
    bool IsAllowed(CharacterParameter* parameters, const MasterRecord* record,
                   const BattleUnit* user) const override;
};

}  // namespace game
