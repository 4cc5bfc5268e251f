#pragma once

#include "game/battle/core/EffectHandler.h"

namespace game {

// An effect whose amount the command's own hook works out: the hook (CommandHook) is told the command
// record, then the formula rules' keyed effect gives the result. Applied, the standard change: status 0 adds
// the result's conditions to the target, status 7 takes them off (and counts as a recovery when there was
// one); the value (within the cap) then goes to MP for status 5 or 6, to HP otherwise, added for a recovery
// (4, 6) and taken off for anything else; a second result of status 6 adds its value to MP as well. Without
// a hook provider the hook does nothing.
class CommandHookEffectHandler : public EffectHandler {
public:
    void Apply() override;
    // The standard change of the result on the target.
    void ApplyStandardChange();

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

}  // namespace game
