/*
 * Builds the task chain that readies a battle's rules and assets, and records how it went. Nine
 * coroutine steps run in sequence, each inside Guarded, which turns an exception or an overlong
 * wait into a stored error. After a failure the remaining steps return at once, yet the closing
 * action still runs, so the chain reaches its end either way. Steps hand work on through members:
 * one starts a load and keeps its runner or loaders, the next waits and drops them. The timing
 * record is separate: BuildChain starts it, StepMusicSetup completes it and CheckTiming reads it.
 */
#include "game/battle/core/BattlePreparation.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/core/log/Log.h"
#include "game/field/actors/FieldEffectAssetSet.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/AssetPreloader.h"
#include "game/system/assets/BattleAssetLoader.h"
#include "game/system/assets/EffectRuleTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/sound/AssetRequestBatch.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

namespace {

constexpr int kStepCount = 9;

// Indexed by step number minus one, so the order must match the cases of CreateStep; a mismatch
// would blame the wrong step in the error text.
constexpr const char* kStepNames[kStepCount] = {
    "the battle rules' selection",  "the preload's issue",      "the preload's completion",
    "the sprite effects' start",    "the sprite effects' load", "the main effect asset's request",
    "the main effect asset's load", "the battle assets' start", "the battle assets' load"};

// One summary is shared by all preparations and outlives them. The registered reset puts back an
// empty one.
BattlePreparation::Summary& SummarySlot() {
    static BattlePreparation::Summary summary;
    ENG_REGISTER_STATIC_RESET([] { SummarySlot() = {}; });
    return summary;
}

}  // namespace

// The reference is to the live summary, so the next chain to finish changes what a holder sees.
const BattlePreparation::Summary& BattlePreparation::LastSummary() {
    return SummarySlot();
}

const std::vector<std::int32_t>& BattlePreparation::BattleAssetKinds() {
    // The kinds of battle asset, in enumeration order: the stage, the units, the action effects, the
    // markers, and the two condition effects every battle may show.
    static const std::vector<std::int32_t> kinds{1, 2, 3, 4, kPreloadedKindA, kPreloadedKindB};
    return kinds;
}

BattlePreparation::BattlePreparation()
    : timing_(std::make_unique<TimingRecord>()), assetKinds_(BattleAssetKinds()) {}

BattlePreparation::~BattlePreparation() = default;

// The object must be owned by a shared_ptr, since shared_from_this throws otherwise. Steps and
// closing action each hold that pointer, which keeps the preparation alive while its tasks exist.
TaskPtr BattlePreparation::BuildChain() {
    if (timing_ == nullptr)
        throw eng::NullReferenceException("BattlePreparation::BuildChain: the preparation has been released");
    finished_ = false;
    failed_ = false;
    error_.clear();
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    const std::shared_ptr<BattlePreparation> self = shared_from_this();
    for (int step = 1; step <= kStepCount; ++step)
        runner->Add(CoroutineTask::Create(Guarded(self, step)));
    // Added last in a sequential runner, so it follows all nine steps, including those that return
    // early after a failure.
    runner->Add(ActionTask::Create([self] { return self->MarkFinished(); }));
    preloadedCount_ = 0;
    startFrame_ = eng::Time::frameCount();
    chainStart_ = eng::Time::realtimeSinceStartup();
    timing_->startTime = chainStart_;
    timing_->value = kTimingBuildValue;
    // Keeps CheckTiming false until StepMusicSetup has measured a time.
    timing_->flag = false;
    return RunnerTask::Create(runner);
}

bool BattlePreparation::CheckTiming() const {
    return timing_ != nullptr && timing_->flag && timing_->value < kTimingLimit;
}

// Only the timing record goes. The chain's steps don't use it, but BuildChain and StepMusicSetup
// throw from here on.
void BattlePreparation::Release() {
    finished_ = false;
    timing_.reset();
}

// Also reached after a failure: finished_ then means that the chain ended, and failed_ tells
// whether it worked. The chain counter therefore includes failed runs.
bool BattlePreparation::MarkFinished() {
    currentStep_ = 0;
    finished_ = true;
    Summary& summary = SummarySlot();
    ++summary.chains;
    summary.preloaded = preloadedCount_;
    summary.frames = eng::Time::frameCount() - startFrame_;
    summary.seconds = eng::Time::realtimeSinceStartup() - chainStart_;
    summary.failed = failed_;
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle preparation: {} in {} frames ({:.2f} s), {} assets preloaded",
                                      failed_ ? "ended by its error" : "done", summary.frames,
                                      summary.seconds, summary.preloaded));
    return true;
}

// Steps count from 1, so step 3 takes kStepNames[2], "the preload's completion".
void BattlePreparation::Fail(int step, const std::string& what) {
    failed_ = true;
    error_ = fmt::format("Battle preparation: {} failed: {}", kStepNames[step - 1], what);
    eng::Debug::LogError(error_);
}

eng::Routine BattlePreparation::CreateStep(int step) {
    switch (step) {
        case 1:
            return StepSelectRules();
        case 2:
            return StepStartPreload();
        case 3:
            return StepWaitPreload();
        case 4:
            return StepStartSpriteEffects();
        case 5:
            return StepRunSpriteEffects();
        case 6:
            return StepRequestEffectAssets();
        case 7:
            return StepWaitEffectAssets();
        case 8:
            return StepStartBattleAssets();
        default:
            return StepWaitBattleAssets();
    }
}

// The shared pointer is taken by value so that the coroutine's frame owns it across suspensions; a
// reference could dangle once BuildChain has returned.
eng::Routine BattlePreparation::Guarded(std::shared_ptr<BattlePreparation> self, int step) {
    if (self->failed_)
        co_return;
    self->currentStep_ = step;
    eng::Routine body;
    std::string error;
    try {
        body = self->CreateStep(step);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // An error from creating the step skips the loop and goes straight to Fail. Otherwise the body
    // is resumed at most kStepFrameLimit + 1 times, for counts 0 up to the limit, before the wait
    // is given up.
    for (int frames = 0; error.empty(); ++frames) {
        if (frames > kStepFrameLimit) {
            error = fmt::format("still waiting after {} frames", kStepFrameLimit);
            break;
        }
        bool more = false;
        try {
            // Exceptions thrown inside a step surface here, which is how the missing effect asset
            // of steps 6 and 7 becomes a recorded failure.
            more = body.MoveNext();
        } catch (const std::exception& e) {
            error = e.what();
            break;
        }
        if (!more)
            co_return;
        // Passes on one yield for each yield of the body, so the wait is spread over the outer
        // runner's updates.
        co_yield nullptr;
    }
    self->Fail(step, error);
}

// --- steps 1 to 3: the rules and the preload -------------------------------------------------------

eng::Routine BattlePreparation::StepSelectRules() {
    VariantSelectorD::InitD();
    co_yield nullptr;
}

eng::Routine BattlePreparation::StepStartPreload() {
    AssetPreloader& preloader = AssetPreloader::Instance();
    preloader.BuildList();
    // Step does the work piecewise, with a yield after each call that reports more to do.
    while (!preloader.Step())
        co_yield nullptr;
    co_yield nullptr;
}

eng::Routine BattlePreparation::StepWaitPreload() {
    while (!AssetPreloader::Instance().IsComplete())
        co_yield nullptr;
    // Read only once the preload is complete, so the summary gets the final count.
    preloadedCount_ = AssetPreloader::Instance().GetLoadedCount();
}

// --- steps 4 to 7: the field's sprite effects and the effect rules ----------------------------------

eng::Routine BattlePreparation::StepStartSpriteEffects() {
    const std::shared_ptr<FieldSpriteEffectManager>& effects = FieldSpriteEffectManager::Instance();
    effects->LoadAll();
    spriteEffectRunner_ = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    spriteEffectRunner_->Add(effects->GetLoadTask());
    // Started here but driven by step 5, which calls Update on it.
    spriteEffectRunner_->Start();
    co_yield nullptr;
}

eng::Routine BattlePreparation::StepRunSpriteEffects() {
    while (!FieldSpriteEffectManager::Instance()->IsAllLoaded())
        co_yield nullptr;
    // This runner isn't part of the preparation's chain, so it has to be updated by hand, once per
    // resume, until no task is active.
    while (spriteEffectRunner_->GetActiveCount() > 0) {
        spriteEffectRunner_->Update();
        co_yield nullptr;
    }
    spriteEffectRunner_->Dispose();
    spriteEffectRunner_ = nullptr;
}

eng::Routine BattlePreparation::StepRequestEffectAssets() {
    // Held in a member because it must last until step 7 has built the rule table.
    effectAssets_ = std::make_unique<FieldEffectAssetSet>();
    // A main asset the registry does not hold could never load.
    if (!FieldEffectAssetSet::RequestMain())
        throw eng::InvalidOperationException(fmt::format("the registry has no main effect asset '{}/{}'",
                                                         FieldEffectAssetSet::GetMainGroup(),
                                                         FieldEffectAssetSet::kMainAssetName));
    co_yield nullptr;
}

eng::Routine BattlePreparation::StepWaitEffectAssets() {
    const std::string group = FieldEffectAssetSet::GetMainGroup();
    const std::string name = FieldEffectAssetSet::kMainAssetName;
    // Loaded is tested before loading: a finished asset is no longer loading either and would
    // otherwise be taken for a failed one.
    while (!FieldEffectAssetSet::IsMainLoaded()) {
        // A load that ended without its asset leaves the address neither loaded nor loading.
        if (!AssetLoader::Instance()->IsLoading(ObjectRegistry::Instance().GetAddress(group, name)))
            throw eng::InvalidOperationException(
                fmt::format("the main effect asset '{}/{}' did not load", group, name));
        co_yield nullptr;
    }
    // The table is built from the main asset before the asset set is released.
    EffectRuleTable::Instance().Build(group, name);
    effectAssets_->Release();
    effectAssets_ = nullptr;
}

// --- steps 8 and 9: the battle assets ---------------------------------------------------------------

eng::Routine BattlePreparation::StepStartBattleAssets() {
    assetLoaders_.clear();
    for (const std::int32_t kind : assetKinds_) {
        // Of the default kinds 1, 2, 3, 4, A and B, only A and B get a loader here.
        if (kind != kPreloadedKindA && kind != kPreloadedKindB)
            continue;
        auto loader = std::make_shared<BattleAssetLoader>();
        // A loader whose Load returns false is dropped, so step 9 doesn't wait for it.
        if (loader->Load(kind, BattleAssetLoader::kAssetFromCondition))
            assetLoaders_.push_back(std::move(loader));
    }
    co_yield nullptr;
}

eng::Routine BattlePreparation::StepWaitBattleAssets() {
    for (std::size_t i = 0; i < assetLoaders_.size();) {
        if (!assetLoaders_[i]->IsLoaded()) {
            // The scan starts over after each yield, so the step ends only when a single pass
            // finds every loader ready. With two loaders and the second pending, the first is
            // checked again too. An empty list ends without a yield.
            i = 0;
            co_yield nullptr;
            continue;
        }
        ++i;
    }
    assetLoaders_.clear();
}

// --- outside the chain ------------------------------------------------------------------------------

eng::Routine BattlePreparation::StepMusicSetup() {
    if (timing_ == nullptr)
        throw eng::NullReferenceException(
            "BattlePreparation::StepMusicSetup: the preparation has been released");
    // The value is the time since BuildChain: built at 10.0 s and reached at 10.4 s, it is 0.4,
    // which CheckTiming then compares with kTimingLimit. It is taken before the sound preload, so
    // that wait isn't included.
    timing_->flag = true;
    timing_->value = eng::Time::realtimeSinceStartup() - timing_->startTime;
    const std::shared_ptr<AssetRequestBatch> request = SoundManager::Instance()->PreloadSeFromMaster();
    // A null request means there is nothing to wait for, and the routine ends at once.
    while (request != nullptr && !request->IsDone())
        co_yield nullptr;
}

}  // namespace game
