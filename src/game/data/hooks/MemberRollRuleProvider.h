#pragma once

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of the hub's direct slot SceneProviderB: whether a story battle may roll for the special
// member's appearance (BattleScriptCommands::RollMemberTwelveAppearance). The battle command treats a
// missing provider as no.
class MemberRollRuleProvider : public SlotProvider<HubSlot::SceneProviderB> {
public:
    virtual bool AllowsMemberRoll() const { return false; }
};

}  // namespace game
