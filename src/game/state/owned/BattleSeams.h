#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/Vector.h"
#include "game/core/Seam.h"
#include "game/state/owned/CalcInfo.h"
#include "game/state/owned/NumberPopupRequest.h"

namespace eng {
class Component;
class GameObject;
class Object;
class RectTransform;
}  // namespace eng

namespace game {

class BattleAction;
class BattleFormulaRules;
class BattleRules;
class BattleTextHost;
class BattleUnit;
class CharacterParameter;
class MasterRecord;

// The battle's calls to parts above the owned state (or, for the members scripts/seams-open.txt lists, not
// built yet). Each starts empty, and an empty one gives the answer of a
// battle without them: no battle-wide effect is active, holds a unit or absorbs damage, the battle rules
// object is the default one (BattleRules: every variant question answered no), no formula rules are
// registered, no time system runs (no unit may start an action, nothing is scheduled) and no blow is blocked.
// Whoever builds the owner installs it here when it starts and removes the member once callers call the owner
// directly: the battle context's set-up installs the battle-wide effect and time-system members, the battle's
// implementations (BattleImplementations) the block chance of condition 618; the battle rules object falls
// back to the battle-side variant selector's when the member is empty. Main thread only.
struct BattleSeams : Seam<BattleSeams> {
    // Whether battle-wide effect `effectId` is active and its unit list holds the unit.
    std::function<bool(std::int32_t effectId, const CharacterParameter& unit)> isUnitInEffect;
    // Hands damage to every active battle-wide effect.
    std::function<void(std::int32_t damage)> absorbDamage;
    // Whether battle-wide effect `effectId` is active.
    std::function<bool(std::int32_t effectId)> isEffectActive;
    // The build variant's battle rules object (the battle-side variant selector); null is an error.
    std::function<BattleRules*()> battleObject;
    // The formula rules the battle registered (the battle rules registry picks them at battle start); null
    // or empty: none.
    std::function<BattleFormulaRules*()> formulaRules;
    // The count value (the number of targets a value is split over) of the calculation record the selected
    // formula rules hold; empty or without formula rules: 0.
    std::function<std::int32_t()> formulaTargetCount;
    // The selected formula rules complete a calculation record (they are handed it and answer it back);
    // empty or without formula rules: the record as filled.
    std::function<CalcInfo(const CalcInfo& info)> completeCalcInfo;
    // The time system's start test: it runs, the unit has a gauge, is able and is not already waiting.
    std::function<bool(BattleUnit& unit)> canStartAction;
    // Hands an action to the time system's waiting list.
    std::function<void(std::shared_ptr<BattleAction> action)> scheduleAction;
    // Told when a party unit's busy counter rises (the time system takes it out of the ready units and the
    // command menu closes when it shows the unit).
    std::function<void(BattleUnit& unit)> partyUnitBusy;
    // Whether the unit has a waiting action in the time system or acts in the action queue.
    std::function<bool(const BattleUnit& unit)> isUnitActingOrWaiting;
    // The action the action queue is executing; none while it is idle.
    std::function<BattleAction*()> currentAction;
    // The battle manager's speed factor; 1 without a battle.
    std::function<float()> speedFactor;
    // The variant's answers the battle utility reads: a foe's member index by its formation slot (1 without
    // one), the battle mode (0) and whether the actor may use the command now (yes).
    std::function<std::int32_t(std::int32_t slot)> enemyMemberIndex;
    std::function<std::int32_t()> battleMode;
    std::function<bool(const BattleUnit* actor, const MasterRecord* command)> allowsCommand;
    // The battle's hand tests of an action's equipment, each answering whether the character's class-kind
    // hand is kept (yes): with the previously chosen hand (mode values 1, 2, 15, 16), for a hand-tested
    // plain command, and for any other action.
    std::function<bool(const BattleAction& action, std::int32_t previousHand)> handTestWithPrevious;
    std::function<bool(const BattleAction& action)> handTestCommand;
    std::function<bool(const BattleAction& action)> handTestDefault;
    // Stops the unit from acting (BattleUtility::CancelUnitActions once it is known to act or wait): the
    // variant's interrupt hook for a party unit in the priority line, its waiting action dropped, its queued
    // actions cancelled with the mode and its gauge emptied. Nothing without a battle.
    std::function<void(BattleUnit& unit, std::int32_t mode)> cancelUnitActions;
    // The action queue re-aims the unit's queued actions. Nothing without a battle.
    std::function<void(BattleUnit& unit)> retargetUnitActions;
    // The unit's block-chance behaviour (condition 618) rolls against the command: true blocks the blow.
    std::function<bool(BattleUnit& unit, const MasterRecord* command)> rollBlockChance;
    // The battle's formation kind (0 to 5); none without a battle.
    std::function<std::int32_t()> formationKind;
    // The screen manager's layer size (width, height) and the camera manager's orthographic size of a
    // camera entry; reading either without them is a NullReferenceException.
    std::function<std::pair<std::int32_t, std::int32_t>(std::int32_t layer)> layerSize;
    std::function<float(std::int32_t cameraEntry)> cameraOrthographicSize;
    // The value popup of the object over the target, answering the popup's object: the hook the UI's battle
    // popup spawner (BattlePopupSpawner::SpawnLabelPopup) fills when it wakes and empties when it goes.
    std::function<eng::GameObject*(std::int32_t value, eng::GameObject* object, eng::GameObject* target)>
        showValuePopup;
    // The number popup of a request of the battle utility (BattleUtility::ShowHpPopup, ShowObjectNumber) over
    // the object that shows it (the unit's view, or the request's object): the hook the UI's battle popup
    // spawner fills when it wakes and empties when it goes. Answers the popup's object (null: none shown).
    std::function<eng::GameObject*(const NumberPopupRequest& request, eng::GameObject* view)> showNumberPopup;
    // A battle-layer point in the popup canvas: through screen layer 3 and camera entry 4 to a screen point,
    // then through the UI camera to a local point of the battle window host's screen rectangle (of
    // `fallback`, the popup's parent, where no host runs), raised by the host's window offset. Installed at
    // start-up; empty: the point as it is.
    std::function<eng::Vector2(eng::Vector2 point, const eng::RectTransform* fallback)> popupCanvasPoint;
    // The battle's command window host; null while none runs.
    std::function<BattleTextHost*()> textHost;
    // A piece of a played effect hands its registration key and display component to the build variant's
    // battle object (BattleRules::RegisterEffect). Nothing without a battle.
    std::function<void(eng::Object* key, eng::Component* display)> registerEffect;
    // A piece that removes the hold lets the battle's hold object go once one of its hold parts is
    // unlocked (BattleManager::ReleaseHoldObject). Nothing without a battle.
    std::function<void()> releaseHold;
};

}  // namespace game
