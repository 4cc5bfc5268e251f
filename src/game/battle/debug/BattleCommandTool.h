#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/battle/debug/BattleTargetToolBase.h"
#include "game/ui/debug/DebugNumberPanel.h"

namespace game {

// The battle page's command tool: an actor, a number (entered, not used by the action), then targets; the
// actor carries out command 1 with the ability that command names (its int 8). Main thread only.
class BattleCommandTool : public BattleTargetToolBase {
public:
    // Once, from the battle page's set-up: binds the bar and hides the tool.
    void Setup();
    // The tool's own start (a component's Start is the engine's start of it): the actor step again.
    void StartTool();
    void Hide();

    std::string TypeName() const override { return "BattleCommandTool"; }

    // Scene setting.
    eng::Ref<DebugNumberPanel> numberPanel;
    std::int32_t targetType = 1;

protected:
    void Execute(std::vector<BattleUnit*> chosen, std::int32_t chosenType) override;

private:
    void ActorChosen(BattleUnit* unit);
};

}  // namespace game
