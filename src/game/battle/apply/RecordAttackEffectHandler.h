#pragma once

#include <memory>

#include "game/battle/core/EffectHandler.h"

namespace game {

// An attack made with the item of content record A when the action names no used item (a fresh owned entry
// of it, count 1, PartyRules::CreateOwnedItem): the formula rules' physical damage. Applied, the damage comes
// off the target's HP (not below 0) and the result's conditions join the target's list.
class RecordAttackEffectHandler : public EffectHandler {
public:
    void Apply() override;
    const OwnedItem* GetMadeItem() const { return made_.get(); }

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;

private:
    std::shared_ptr<OwnedItem> made_;
};

}  // namespace game
