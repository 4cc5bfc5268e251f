#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

class CharacterParameter;
class MasterRecord;
class OwnedItem;

// Provider base of ParameterRuleHook, a hook beside the hub's slots: whether a parameter change of the
// actor's command (with its used item) keeps its sense against a target whose recoveries are reversed, so
// that the recovery is not turned around. No by default.
class ParameterRuleProvider : public virtual RuleProvider {
public:
    virtual bool IsInverted(const CharacterParameter* /*actor*/, const CharacterParameter* /*target*/,
                            const MasterRecord* /*command*/, const OwnedItem* /*item*/) const {
        return false;
    }
};

}  // namespace game
