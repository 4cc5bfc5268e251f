#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "game/core/Seam.h"

namespace game {

class BattleController;
class BattleManager;
class BattleUnit;
class EnemyRecord;
class OwnedCharacter;

// The battle stage's calls to parts built elsewhere; while empty, each does nothing:
// - the debug log panel is handed the battle context at set-up, so it registers its log list as the
//   context's log view (the panel installs it when it starts);
// - the battle menu host starts its panel routine with an argument as a coroutine of its own
//   (BattleModeAdapter::InstallMenuHostLinks installs MenuWindowHost::StartPanelRoutine);
// - the battle start readies the battle's variant selectors one per step, 0 to 7 (the battle's
//   implementations install it);
// - the battle set-up makes the party's and the foes' units with their views under the controller's party
//   and enemy roots (the unit assembly installs it);
// - the battle script bridge brings a party member in during the battle (the character at a party slot
//   index under the party parent) and a foe onto a slot (under the enemy parent): each answers the new unit
//   (already in the roster), or null when it could not be made (the unit assembly installs them);
// - the battle set-up makes the battle's effect launcher on the scene object's effect stage and hands it to
//   the battle context (the launcher installs it; without it the battle has no launcher, an effect step
//   that needs one is an error and the playback counts as idle);
// - the choice route at a battle's end opens the shared choice panel with its two answers and closes it
//   (the choice panel installs them).
// Tests install recording ones. Main thread only.
struct BattleStageSeams : Seam<BattleStageSeams> {
    std::function<void(BattleManager& battle)> handToLogPanel;
    std::function<void(std::int32_t argument)> menuStartPanelRoutine;
    std::function<void(int step)> initSelector;
    std::function<void(BattleController& controller)> createPartyUnits;
    std::function<void(BattleController& controller)> createEnemyUnits;
    std::function<BattleUnit*(OwnedCharacter& character, std::int32_t slotIndex,
                              const eng::Ref<eng::Object>& parent)>
        spawnPartyMember;
    std::function<BattleUnit*(const EnemyRecord& monster, std::int32_t slot,
                              const eng::Ref<eng::Object>& parent)>
        spawnEnemy;
    std::function<void(eng::Object& scene, BattleManager& battle)> createEffectLauncher;
    std::function<void(std::function<void()> first, std::function<void()> second)> openChoicePanel;
    std::function<void()> closeChoicePanel;
};

}  // namespace game
