#pragma once

#include <array>
#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 625: holds its unit still (busy, locked, its actions stopped) in a start motion chosen by its
// monster, and lets it go with an empty gauge and the matching end motion (none once the unit's HP is 0).
// The monsters of the battle's list (BattleContextData::listedMonsterIds) take motions 12 and 11, monster
// 302 18 and 19, monster 289 20 and 21, every other unit (party units too) 4 and 7. Monster 302 shows the
// held colour instead the first time the condition reaches it (script value 14 of its status remembers it);
// monster 282 plays sound 15.
class ConditionBehaviour625 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 625;
    static constexpr std::int32_t kSoundMonsterId = 282;
    static constexpr std::int32_t kSoundEffectId = 15;
    // The status's script value that marks monster 302 as tinted once.
    static constexpr std::int32_t kTintedValueIndex = 14;
    static constexpr std::array<std::int32_t, 1> tintOnceMonsterIds{302};

    void OnStart() override;
    void OnEnd() override;
    bool IsTinted() const { return tinted; }

    std::int32_t monsterA = 302;
    std::int32_t monsterB = 289;

private:
    struct Motions {
        std::int32_t start = 4;
        std::int32_t end = 7;
    };
    // The monster id (column 0 of its record) of an enemy unit; 0 for a party unit, whose tests all fail.
    std::int32_t MonsterId() const;
    Motions ChooseMotions() const;
    // A BattleUnitStatus-less monster 302 is an InvalidCastException naming the condition and the unit.
    void CheckFirstTime();

    bool tinted = false;
};

}  // namespace game
