#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/state/owned/BattleSeams.h"

namespace game {

class BattleAction;
class BattleSystemBase;
class BattleUnit;
class MasterRecord;
class OwnedCharacter;

// The build variant's answers to battle questions, each the plain answer here: a variant's rules object
// overrides what its rules say. The battle-side variant selector (VariantSelectorD) hands out the variant's
// object.
class BattleRules {
public:
    virtual ~BattleRules() = default;

    // The rules object's own variant number; here the build's.
    virtual std::int32_t GetVariantNumber() const;
    // A new time system for a battle; here the gauge time system installed in BattleLoopSeams (the battle
    // system without gauges when none is).
    virtual std::shared_ptr<BattleSystemBase> CreateTimeSystem() const;
    // The battle-wide effect ids removed when the battle ends; none here.
    virtual std::vector<std::int32_t> GetEndOfBattleEffectIds() const { return {}; }
    // The queue-check mode: 1 makes the action queue drop normal actions whose command the actor may not use
    // now. 0 here.
    virtual std::int32_t GetQueueCheckMode() const { return 0; }
    // The use-count mode: a party member's cost from another pool than MP is paid from its use counts. Off
    // here.
    virtual bool IsUseCountMode() const { return false; }
    // Whether a follow-up of the unit's series may replace its queued hit (ReplaceOrEnqueue). No here.
    virtual bool AcceptsReplacement(const BattleUnit* /*actor*/) const { return false; }
    // Told that an action ended.
    virtual void OnActionEnded(BattleAction& /*action*/) const {}
    // Asked to handle the end-of-action report of an action; answers whether it did. No here.
    virtual bool HandleActionEnd(BattleAction& /*action*/) const { return false; }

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

    // The rules object of the running variant: the battle seam's when one is installed, else the one the
    // battle-side variant selector registered, else this class's own answers. A seam that answers null is a
    // NullReferenceException.
    static const BattleRules& Current();
};

}  // namespace game
