#pragma once

#include "game/state/owned/BattleSeams.h"

namespace game {

class MasterRecord;
class OwnedCharacter;

// The build variant's answers to battle questions. So far the three the damage calculator asks and the
// behaviours' halt query, each no here: a variant's rules object overrides what its rules say.
class BattleRules {
public:
    virtual ~BattleRules() = default;

    // Whether the character's 0.75 accessory multiplier applies.
    virtual bool CheckOwner(const OwnedCharacter* /*owner*/) const { return false; }
    // Whether the command attacks with the equipped weapon (weapon power, weapon elements and MP-paid
    // criticals apply).
    virtual bool IsWeaponCommand(const MasterRecord* /*command*/) const { return false; }
    // Whether the command brings the special weapons into play (dice, HP-scaling, lost-HP, healing, draining,
    // MP-draining, added conditions).
    virtual bool AppliesWeaponSpecials(const MasterRecord* /*command*/) const { return false; }
    // The halt query: when it answers yes, the behaviours' cancel check takes their unit's queued actions
    // back.
    virtual bool IsHalted() const { return false; }

    // The rules object of the running variant: the battle seam's, else this class's own answers. A seam
    // that answers null is a NullReferenceException.
    static const BattleRules& Current();
};

}  // namespace game
