#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/system/tasks/ITask.h"

namespace game {

class BattleAssetLoader;
class FieldEffectAssetSet;
class TaskRunner;

// Gets a battle ready before it starts, as one sequential chain of nine steps the battle's entry enqueues on
// the main scene root and waits on: the battle rules of the build variant, the battle's preloaded graphics
// (AssetPreloader), the field's sprite effects, the effect rules of the main effect asset (EffectRuleTable),
// then the condition effects of the battle asset kinds 10 and 11 (BattleAssetLoader); a final action marks
// the chain finished. BuildChain also starts the timing record the battle's completion test reads.
//
// A step that throws, or one that is still waiting after kStepFrameLimit frames, ends the chain: the error is
// logged, the steps after it are skipped, and the chain reports finished with HasFailed set and the error
// kept for the caller, so a battle entry never waits for ever. One instance per battle entry's owner; the
// chain keeps the instance alive while it runs. Main thread only.
class BattlePreparation : public std::enable_shared_from_this<BattlePreparation> {
public:
    // The frames one step may wait before the chain gives up on it.
    static constexpr int kStepFrameLimit = 600;
    // The value the timing record must stay below for CheckTiming.
    static constexpr float kTimingLimit = 3.0f;
    static constexpr float kTimingBuildValue = 100.0f;
    // The battle asset kinds the preparation loads before the battle, and the enumeration it walks.
    static constexpr std::int32_t kPreloadedKindA = 10;
    static constexpr std::int32_t kPreloadedKindB = 11;
    static const std::vector<std::int32_t>& BattleAssetKinds();

    struct TimingRecord {
        bool flag = false;
        float startTime = 0.0f;
        float value = 0.0f;
    };

    // What the last chain that finished did, for the host's reports: cleared at engine shutdown.
    struct Summary {
        std::int32_t chains = 0;
        std::int32_t preloaded = 0;
        std::int32_t frames = 0;
        float seconds = 0.0f;
        bool failed = false;
    };
    static const Summary& LastSummary();

    BattlePreparation();
    ~BattlePreparation();

    // The chain as one task; clears the finished and failed marks and starts the timing record (start =
    // time since start, value 100, flag false). NullReferenceException after Release.
    TaskPtr BuildChain();
    bool IsFinished() const { return finished_; }
    bool HasFailed() const { return failed_; }
    // The error that ended the chain; empty when none did.
    const std::string& GetError() const { return error_; }
    // The timing record's flag is set and its value is below 3.
    bool CheckTiming() const;
    // Clears the finished mark and drops the timing record.
    void Release();
    const TimingRecord* GetTiming() const { return timing_.get(); }

    // The kinds step 8 walks (the enumeration by default); tests give their own.
    void SetAssetKinds(std::vector<std::int32_t> kinds) { assetKinds_ = std::move(kinds); }
    const std::vector<std::shared_ptr<BattleAssetLoader>>& GetAssetLoaders() const { return assetLoaders_; }
    const std::shared_ptr<TaskRunner>& GetSpriteEffectRunner() const { return spriteEffectRunner_; }
    const FieldEffectAssetSet* GetEffectAssets() const { return effectAssets_.get(); }
    // The step running now (1 to 9), 0 before the first and after the last.
    int GetCurrentStep() const { return currentStep_; }
    // How many assets the preload found loaded when it completed.
    std::int32_t GetPreloadedCount() const { return preloadedCount_; }

    // The steps, in chain order.
    static eng::Routine StepSelectRules();
    static eng::Routine StepStartPreload();
    eng::Routine StepWaitPreload();
    eng::Routine StepStartSpriteEffects();
    eng::Routine StepRunSpriteEffects();
    eng::Routine StepRequestEffectAssets();
    eng::Routine StepWaitEffectAssets();
    eng::Routine StepStartBattleAssets();
    eng::Routine StepWaitBattleAssets();
    bool MarkFinished();
    // Outside the chain: stops the timing record (flag set, value = time since its start) and runs the
    // sound manager's preparation (the resident sound effects) to its end.
    eng::Routine StepMusicSetup();

private:
    // Runs one step with the failure rule above.
    static eng::Routine Guarded(std::shared_ptr<BattlePreparation> self, int step);
    eng::Routine CreateStep(int step);
    void Fail(int step, const std::string& what);

    std::unique_ptr<TimingRecord> timing_;
    bool finished_ = false;
    bool failed_ = false;
    std::string error_;
    int currentStep_ = 0;
    std::int32_t preloadedCount_ = 0;
    std::int32_t startFrame_ = 0;
    float chainStart_ = 0.0f;
    std::shared_ptr<TaskRunner> spriteEffectRunner_;
    std::unique_ptr<FieldEffectAssetSet> effectAssets_;
    std::vector<std::shared_ptr<BattleAssetLoader>> assetLoaders_;
    std::vector<std::int32_t> assetKinds_;
};

}  // namespace game
