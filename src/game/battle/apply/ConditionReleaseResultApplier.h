#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/core/ActionResultHandler.h"
#include "game/battle/effects/BattleEffectLoad.h"

namespace game {

class ConditionBehaviour437;
class IdBehaviourBase;

// Releases condition 437 with its effect (effect kind 40): it computes nothing. Its preparation starts
// loading the release effect (the `table44` record the game constant kEffectConstantKey names); its show
// step puts the command's name on the battle's message line and cues the 437 behaviour of every target that
// holds the condition (BeginStage); its done poll waits until each of them shows its replacement, plays the
// effect once from the actor on the first target, waits for the launcher's stage, then has the behaviours
// undo their stages, takes their condition records off the targets and closes the message line. With no
// target holding the condition the effect still plays and nothing is taken off.
class ConditionReleaseResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kKind = 40;
    static constexpr std::int32_t kConditionId = 437;
    static constexpr const char* kEffectConstantKey = "ReleaseEffectRecordId";

    void Init() override { PrepareAsset(); }
    void Prepare() override {}
    void ShowFirst() override { Begin(); }
    bool HasDoneTest() const override { return true; }
    bool IsDone() override { return IsFinished(); }

    // Starts the effect's load once.
    void PrepareAsset();
    // PrepareAsset when it has not run, then whether the load has finished.
    bool IsAssetReady();
    void Begin();
    bool IsFinished();

    const std::vector<std::shared_ptr<ConditionBehaviour437>>& GetBehaviours() const { return behaviours_; }
    bool IsLaunched() const { return launched_; }
    // Whether the behaviour is one the show step collected.
    bool IsCollected(const IdBehaviourBase* behaviour) const;

private:
    std::vector<std::shared_ptr<ConditionBehaviour437>> behaviours_;
    BattleEffectLoad effect_;
    bool launched_ = false;
    bool finished_ = false;
};

}  // namespace game
