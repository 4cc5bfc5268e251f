#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/math/Vector.h"
#include "game/battle/tasks/WeaponTaskBase.h"
#include "game/core/StateMachine.h"

namespace eng {
class GameObject;
}

namespace game {

// The task of a thrown object (a weapon, an item): it chooses the throw's effect, loads one or three throws,
// flies their objects from the thrower to the target with starts 0.03 s apart, each in 0.36 s, and then
// hits (a popup pulse and a screen flash when the first target's result is of kind 1, then the result
// step). A throw whose object has not appeared within kThrowWaitSeconds of its play is given up: the throw
// goes on with the objects it has (none at worst) and the hit follows. A plain attack's throw triggers the
// weapon follow-up at set-up unless the variant's rules claim the actor. Main thread only.
class ItemThrowTask : public WeaponTaskBase {
public:
    static constexpr const char* kName = "ItemThrowTask";
    static constexpr float kFlightSeconds = 0.36f;
    static constexpr float kStagger = 0.03f;
    // The longest the set-up waits for one throw's object.
    static constexpr float kThrowWaitSeconds = 2.0f;
    // The thrown-object command values (int 25 of a command) that make the factory give this task.
    static const std::set<std::int32_t>& ThrownObjectValues();

    struct Choice {
        std::int32_t effectId = 0;
        std::int32_t throwCount = 1;
        // The effect the second and third throws show (the effect itself for one throw).
        std::int32_t secondId = 0;
    };
    // The throw's effect for the action (see the source): the weapon rule's fixed effects, the used item's
    // effect (its item-effect entry, the run's override list, its weapon kind), a foe's command value; then
    // the mirrored form for a mirrored party throw or formation kind 2, and the three throws of 1057-1059
    // (party) and 1170-1171 (foe).
    static Choice ChooseEffect(const BattleAction& action, bool mirrored);

    std::int32_t ThrowState() const { return throwStates.CurrentKey(); }

    void SetupPhaseStates() override;
    // No further strike for modes 1, 2, 3 and 12, nor for a kind-0 action whose actor the variant's rules
    // claim or count two weapons for; one more otherwise.
    bool HasMoreStrikes() override;

    // The mirrored form of a throw's effect: 1048 -> 202 ... 1059 -> 208.
    static const std::map<std::int32_t, std::int32_t>& EffectRemap();
    const std::map<std::int32_t, std::int32_t>& effectRemap = EffectRemap();
    std::vector<std::unique_ptr<BattleResourceSet>> throwSets;
    // The effect each throw set prepared, in throw order.
    std::vector<std::int32_t> throwIds;
    std::int32_t effectId = 0;
    std::int32_t throwCount = 1;
    std::vector<eng::GameObject*> objects;
    std::vector<eng::Vector3> startPositions;
    std::vector<eng::Vector3> endPositions;
    std::vector<eng::Vector3> currentPositions;
    std::vector<float> delays;
    bool objectsReady = false;
    bool weaponRuleThree = false;
    float duration = kFlightSeconds;
    StateMachine<std::int32_t> throwStates;
    BattleUnit* actor = nullptr;
    float timer = 0.0f;
    bool finished = false;
    // Whether the last set-up gave up waiting for a throw's object.
    bool gaveUpWaiting = false;

protected:
    void OnLoadEnter() override;
    void OnLoadUpdate() override;
    void OnHitEnter() override { OnBeforeHit(); }
    void OnEffectEnter() override;
    void OnEffectUpdate() override { throwStates.Update(); }
    // The object throw i shows once its play made it; null until then.
    virtual eng::GameObject* ThrownObjectOf(std::size_t throwIndex) const;

private:
    // The set-up: positions and delays, then each throw played and waited for in turn (one step a frame).
    void StartSetUp();
    void StepSetUp();
    void PlayThrow(std::size_t index);
    void MoveObjects(float speed);
    void Hit();

    std::size_t setUpIndex_ = 0;
    float setUpWait_ = 0.0f;
    bool settingUp_ = false;
};

}  // namespace game
