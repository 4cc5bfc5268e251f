#pragma once

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of the hub's direct slot SceneProviderB: whether a story battle may roll for the special
// member's appearance (BattleScriptCommands::RollMemberTwelveAppearance), and whether it skips member 4's
// chance roll (BattleScriptCommands::RollMember04ChanceFlag). The battle commands treat a missing provider
// as no to both.
class MemberRollRuleProvider : public SlotProvider<HubSlot::SceneProviderB> {
public:
    virtual bool AllowsMemberRoll() const { return false; }
    virtual bool SkipsMemberChance() const { return false; }
};

}  // namespace game
