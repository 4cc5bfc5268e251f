#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class BattleObjectSpawner;
class BattleSpriteRenderer;
class MasterRecord;
class PreviewResultPanel;
class PreviewStopwatch;

// A developer tool's scene controller: it builds a small battle stage by itself (a battle object spawner
// for its own formation, the battle's set-up, the party's and the formation's views) and then plays battle
// effects on it one after another in three states: 0 waits for the effect source to offer an effect, 1
// plays it on the chosen targets with the stopwatch running until the effect parent has no child left, 2
// shows result numbers on the targets through the result panel and waits for them. Nothing of the game's
// battle flow starts it: the effect preview scene's root does. Main thread only.
class EffectPreviewController : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kWaitState = 0;
    static constexpr std::int32_t kPlayState = 1;
    static constexpr std::int32_t kResultState = 2;
    // An effect with condition rows is cut after this long.
    static constexpr float kConditionCutSeconds = 5.0f;
    // The condition record column that names an effect.
    static constexpr std::int32_t kConditionEffectColumn = 23;

    // What the effect source offers: the effect object, its two sound ids and its id.
    struct PreviewEffect {
        eng::Ref<eng::GameObject> effect;
        std::int32_t soundIdA = 0;
        std::int32_t soundIdB = 0;
        std::int32_t effectId = 0;
    };
    // Asked once a frame in state 0 with the result panel's mode-one flag; none while nothing is chosen.
    using EffectSource = std::function<std::optional<PreviewEffect>(bool)>;
    using UnitFilter = std::function<bool(const eng::GameObject&)>;

    // --- scene settings ---
    std::array<std::int32_t, 2> formationIds{1, 0};
    // Where effects are played and where the units stand.
    eng::Ref<eng::Transform> effectParent;
    eng::Ref<eng::Transform> unitParent;
    eng::Ref<PreviewStopwatch> stopwatch;
    // Set: every spawned unit passing targetFilter is a target; clear: the first passing secondFilter.
    bool targetAll = false;
    // Unset filters let every unit pass.
    UnitFilter targetFilter;
    UnitFilter secondFilter;
    EffectSource effectSource;
    eng::Ref<PreviewResultPanel> resultDisplay;
    // The sample's data configuration: the effects that show no result numbers, and whether an effect has
    // condition rows (unset: a condition record whose int 23 names the effect).
    std::function<bool(std::int32_t)> isExcludedEffect;
    std::function<bool(std::int32_t)> hasConditionRows;

    // --- state ---
    eng::Ref<eng::GameObject> effectPrefab;
    std::shared_ptr<BattleObjectSpawner> spawner;
    std::vector<eng::Ref<eng::GameObject>> spawnedUnits;
    std::vector<eng::Ref<eng::GameObject>> partyObjects;
    std::vector<eng::Ref<eng::GameObject>> targets;
    bool started = false;
    std::int32_t soundIdA = 0;
    std::int32_t soundIdB = 0;
    std::int32_t effectId = 0;
    bool effectHasConditionRows = false;
    // How many effects were launched and how many passes showed their result numbers.
    std::int32_t launchedCount = 0;
    std::int32_t resultPassCount = 0;

    EffectPreviewController();
    ~EffectPreviewController() override;

    // The stage's set-up; the boot component starts it (it may be null). An exception ends it.
    eng::Routine SetupRoutine(eng::MonoBehaviour* boot);
    // The three states of the machine (state 0 has an update only); SetupRoutine registers them.
    void RegisterStates();

    void WaitForEffect();
    void StartEffect();
    void WatchEffect();
    void ShowResults();
    void WaitForResults();
    // Once started: the state machine's update, then the stopwatch.
    void Tick(float deltaTime);
    void Update() override;

    void LaunchEffect();
    eng::Routine CreateLaunchRoutine();
    // The formation's foes at their slots, and the party at its slot places.
    void SpawnFormationEnemies();
    void SpawnParty();

    std::int32_t GetSoundId(bool first) const { return first ? soundIdA : soundIdB; }
    void PlaySound(bool first, float level) const;
    // The level is the screen pan of the actor (kinds 2 and 3) or the target (kinds 0, 4 and 5); else 0.
    void PlaySoundAt(BattleSpriteRenderer* actor, BattleSpriteRenderer* target, std::int32_t kind,
                     bool first) const;
    bool IsCurrentEffect(std::int32_t id) const { return id == effectId; }
    bool RecordMatchesEffect(const MasterRecord& record) const;

    // The current state's key; -1 before the first change.
    std::int32_t CurrentState() const;
    StateMachine<std::int32_t>* GetStateMachine() const { return stateMachine_.get(); }
    std::string TypeName() const override { return "EffectPreviewController"; }

private:
    static BattleSpriteRenderer* SpriteOf(const eng::Ref<eng::GameObject>& unit);
    bool ComputeConditionRows() const;
    bool IsExcluded() const;

    std::unique_ptr<StateMachine<std::int32_t>> stateMachine_;
};

}  // namespace game
