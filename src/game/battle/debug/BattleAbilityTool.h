#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/battle/debug/BattleTargetToolBase.h"
#include "game/ui/debug/DebugAbilityList.h"

namespace game {

class AbilityRecord;

// The battle page's ability tool: an actor, one of the abilities offered for it, then targets; the actor
// uses the ability as command 1. With the battle-data flag the list offers only the actor's abilities (a
// member's own, a foe's from its monster's battle data; the fixed ability alone when one is set), without it
// every ability. Main thread only.
class BattleAbilityTool : public BattleTargetToolBase {
public:
    // Once, from the battle page's set-up: the two pickers, the bar, and the tool hidden.
    void Setup();
    // The tool's own start (a component's Start is the engine's start of it): the actor step again.
    void StartTool(bool battleData);
    void Hide();
    void ChooseAbility(const AbilityRecord& ability);

    // The ids a party actor is offered: the fixed id alone when set, else the character's id list A
    // followed by the ids of its linked records.
    std::vector<std::int32_t> PartyAbilityIds(int member) const;

    std::string TypeName() const override { return "BattleAbilityTool"; }

    // Scene setting.
    eng::Ref<DebugAbilityList> abilityList;
    const AbilityRecord* chosenAbility = nullptr;
    // Set by the battle page and kept across runs; 0 is none.
    std::int32_t fixedAbilityId = 0;

protected:
    void Execute(std::vector<BattleUnit*> chosen, std::int32_t targetType) override;

private:
    void ActorChosen(BattleUnit* unit, std::vector<std::int32_t> ids, bool battleData);
    // A foe's ids: the fixed id alone when set; with the flag the "abilities" entry of its monster's battle
    // data (none, with a warning, when it has no file or no such entry); else none.
    std::vector<std::int32_t> EnemyAbilityIds(const BattleUnit* unit, bool battleData) const;
};

}  // namespace game
