#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"
#include "game/core/StateMachine.h"

namespace game {

class ReplaceableSpriteActor;

// Condition 437: a staged presentation on a foe. Its mark shows while it holds; its stages are a keyed state
// machine that the condition release's applier drives: BeginStage gives the foe's view the look of a fixed
// sprite record (the game constant kStageSpriteKey, its second int), one second later the foe's actor shows
// the object of the battle data's sprite replacement named by the foe's sprite record (its monster record's
// int 61) in its place, and EndStage undoes it and goes back to idle. The stages advance once a frame with
// the behaviour's update. A bearer that is not a foe in the replaced stage, a view that is not a foe's view
// in the appearing stage and an actor that cannot be replaced in the replaced and restoring stages are an
// InvalidCastException naming the unit; a unit the battle has not drawn (no view) leaves its look alone.
class ConditionBehaviour437 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 437;
    static constexpr const char* kStageSpriteKey = "StagedLookSprite";
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kAppearing = 1;
    static constexpr std::int32_t kReplaced = 2;
    static constexpr std::int32_t kRestoring = 3;
    // How long the appearing stage lasts, in seconds of updates.
    static constexpr float kAppearSeconds = 1.0f;

    ConditionBehaviour437();

    // The stages are built at construction, in the idle stage.
    // The mark, and the staged sprite record requested on the battle's spawner (with the replacement's
    // assets, so that they are loaded when the replaced stage comes); a battle without a spawner requests
    // nothing.
    void OnStart() override;
    void OnUpdate() override { UpdateStages(); }
    void OnEnd() override;

    void BeginStage();
    // From the appearing stage too: the appearance ends early and is undone at once.
    void EndStage();
    bool IsIdle() const { return GetStage() == kIdle; }
    bool IsReplaced() const { return GetStage() == kReplaced; }
    void UpdateStages();

    std::int32_t GetStage() const { return stages_.CurrentKey(); }
    float GetTimer() const { return timer_; }
    std::int32_t GetObjectId() const { return objectId_; }

private:
    void EnterAppearing();
    void UpdateAppearing();
    void BuildReplacement();
    void EnterRestoring();
    // The unit's actor as a replaceable one; null for a unit without a view or an actor.
    ReplaceableSpriteActor* ReplaceableActor(const char* caller) const;

    float timer_ = 0.0f;
    std::int32_t objectId_ = 0;
    StateMachine<std::int32_t> stages_;
};

}  // namespace game
