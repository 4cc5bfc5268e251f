#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "game/battle/effects/EffectRoot.h"

namespace game {

class EffectActionContext;

// Where an action's effects play: a played effect object (a copy of it when it is a prefab of the asset
// store) is put under the stage at the start position, its
// roots are set up with the actor, the targets (the actor alone without targets), the sound callback and the
// action context (the battle's event target, which the launcher hands the stage; null without a launcher),
// and the stage plays until every root under it is done; the playing flag is cleared then. A delayed start
// waits 0.3 s of frame time.
class EffectStage : public eng::MonoBehaviour {
public:
    static constexpr float kDelayedStartWait = 0.3f;

    void Play(BattleSpriteRenderer* actor, const std::vector<BattleSpriteRenderer*>* targets,
              std::vector<BattleSpriteRenderer*> spriteTargets, eng::GameObject* parent, std::uint8_t option,
              EffectRoot::SoundCallback sound, eng::Vector3 startPosition = eng::Vector3::zero());
    void PlayWithMode(BattleSpriteRenderer* actor, const std::vector<BattleSpriteRenderer*>* targets,
                      std::vector<BattleSpriteRenderer*> spriteTargets, eng::GameObject* parent,
                      std::uint8_t mode, std::uint8_t option, EffectRoot::SoundCallback sound);
    void Restart(eng::Vector3 startPosition);
    // Adds the frame time; once the wait is reached, starts the play routine at the zero position.
    void TickDelayedStart();
    void SetPendingDestroy(eng::GameObject* object);
    void ResetCompanions();

    // Every effect root among the component's children is done (true without any).
    static bool AllRootsDone(const eng::Component& component);
    static void DestroyAllChildren(const eng::Component& component);
    static bool HasActiveRoots(const eng::Component& component, const eng::Component& second);
    static void SetRootSprites(const eng::Component& component,
                               const std::vector<BattleSpriteRenderer*>& sprites);
    static void SetRootTarget(const eng::Component& component, eng::GameObject* target);

    bool IsPlaying() const { return playing != 0; }
    const std::vector<BattleSpriteRenderer*>& GetTargets() const { return targets_; }
    BattleSpriteRenderer* GetActor() const { return actor_; }
    std::int32_t GetRoutineStarts() const { return routineStarts_; }

    eng::Ref<eng::GameObject> actorCompanion;
    eng::Ref<eng::GameObject> secondCompanion;
    std::uint8_t playing = 0;
    std::int32_t counter = 0;
    bool started = true;
    float wait = kDelayedStartWait;
    float waited = 0.0f;
    std::uint8_t mode = 0;
    std::uint8_t option = 0;
    // What the players of the played effects ask the battle through (sprites shown, signals sent).
    EffectActionContext* context = nullptr;
    std::string TypeName() const override { return "EffectStage"; }

private:
    void StartPlayRoutine(eng::Vector3 startPosition);
    eng::Routine PlayRoutine(eng::Vector3 startPosition);

    BattleSpriteRenderer* actor_ = nullptr;
    std::vector<BattleSpriteRenderer*> targets_;
    std::vector<BattleSpriteRenderer*> spriteTargets_;
    eng::Ref<eng::GameObject> parent_;
    EffectRoot::SoundCallback sound_;
    eng::Ref<eng::GameObject> pendingDestroy_;
    eng::Coroutine routine_;
    std::int32_t routineStarts_ = 0;
};

}  // namespace game
