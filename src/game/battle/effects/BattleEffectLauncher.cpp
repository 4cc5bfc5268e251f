/*
 * Plays battle effects in two steps. A set-up stores the effect data, the offset and the views of
 * source and targets; a play call then turns those views into body sprites and gives them to the
 * stage together with a sound callback. The stage calls back for sound while the effect runs, so
 * the callbacks read the effect data and results held at that moment. Callers poll IsIdle to learn
 * when the stage is done, and it also ends effects that exceed the time limit. A play call without
 * a loaded effect does nothing.
 */
#include "game/battle/effects/BattleEffectLauncher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/effects/EffectSpritePart.h"
#include "game/battle/effects/EffectStage.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/ActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/debug/SharedContext.h"

namespace game {
namespace {

// Integer columns of the effect record that hold sound ids: one for the first hit, one for the
// other hits, and one that replaces either of them for a result of kind 1 when it is not 0.
constexpr int kFirstHitSoundColumn = 3;
constexpr int kSoundColumn = 4;
constexpr int kStatusOneSoundColumn = 5;
// Result kind whose target PlayByResults normally leaves out.
constexpr std::int32_t kMissStatus = 2;
constexpr const char* kStageObjectName = "EffectStage";

BattleUnitView* BattleEffectLauncherViewOf(const BattleUnit* unit) {
    return unit != nullptr ? const_cast<BattleUnitView*>(
                                 dynamic_cast<const BattleUnitView*>(FindActorView(unit->GetView().get())))
                           : nullptr;
}

// Keeps one entry per unit, null where a unit has no view, so the order and the count match the
// units given.
std::vector<BattleUnitView*> ViewsOf(const std::vector<BattleUnit*>& units) {
    std::vector<BattleUnitView*> views;
    for (const BattleUnit* unit : units)
        views.push_back(BattleEffectLauncherViewOf(unit));
    return views;
}

BattleSpriteRenderer* BodyOf(const BattleUnitView* view) {
    return view != nullptr ? view->body.get() : nullptr;
}

// Waits whole milliseconds of the clock, then runs the step.
eng::Routine AfterDelay(float seconds, std::function<void()> step) {
    // Truncating gives whole milliseconds: 0.0019 s waits 1 ms, and 0.0005 s becomes 0, so the
    // step runs without a wait. The step is held by value because the coroutine outlives the call
    // that created it.
    const float milliseconds = std::trunc(seconds * 1000.0f);
    if (milliseconds > 0.0f)
        co_yield eng::WaitForSeconds{milliseconds / 1000.0f};
    step();
}

}  // namespace

// Only installs the factory; a launcher is made when the seam is called with a scene, so this has
// to run before that.
void BattleEffectLauncher::Register() {
    BattleStageSeams::Current().createEffectLauncher = [](eng::Object& scene, BattleManager& battle) {
        battle.SetEffectLauncher(CreateOn(scene));
    };
}

std::shared_ptr<BattleEffectLauncher> BattleEffectLauncher::CreateOn(eng::Object& scene) {
    // The scene may be a game object or one of its components. Anything else yields a null
    // launcher.
    eng::GameObject* object = dynamic_cast<eng::GameObject*>(&scene);
    if (object == nullptr)
        if (auto* component = dynamic_cast<eng::Component*>(&scene))
            object = component->gameObject();
    if (object == nullptr)
        return nullptr;
    // The stage lives on a child of its own: clearing the stage destroys every object under it, and the
    // scene object's other children (the unit roots) must survive that.
    EffectStage* stage = object->GetComponentInChildren<EffectStage>(true);
    // A stage already found under the scene object is reused, so a second launcher on the same
    // scene does not add another one.
    if (stage == nullptr) {
        eng::GameObject* holder = eng::GameObject::Create(kStageObjectName);
        holder->transform()->SetParent(object->transform(), false);
        stage = holder->AddComponent<EffectStage>();
    }
    return std::make_shared<BattleEffectLauncher>(*stage);
}

// The launcher owns the event target while the stage only receives its address, so the stage must
// not play effects that query the battle once the launcher is gone.
BattleEffectLauncher::BattleEffectLauncher(EffectStage& stage)
    : playSe(&BattleUtility::PlaySe),
      eventTarget_(std::make_unique<BattleEffectEventTarget>()),
      stage_(&stage) {
    eventTarget_->SetStage(&stage);
    // The effects played on the stage ask the battle through the event target, as the units' attached
    // effects do.
    stage.context = eventTarget_.get();
    // The run's lists of monster effect offsets and sound timings; a later entry of an effect id wins.
    if (const RunContext* context = SharedContext::GetCurrent()) {
        for (const auto& entry : context->battle.monsterEffectOffsets)
            monsterOffsets.push_back({entry.monsterId, entry.x, entry.y});
        for (const auto& entry : context->battle.soundTimings)
            soundTimings[entry.effectId] = {entry.firstHit, entry.otherHits};
    }
}

BattleEffectLauncher::~BattleEffectLauncher() = default;

// Each set-up runs this, so the flip and link values of one play do not carry over to the next
// effect. PlayWithFlip and PlayLinked set theirs after the set-up.
void BattleEffectLauncher::ClearFlags() {
    linked = false;
    flip = 0;
}

void BattleEffectLauncher::SetupFromAction(BattleAction* action, const EffectData* data,
                                           std::optional<eng::Vector3> offset) {
    // Missing data leaves the previous set-up untouched, flags included. It is tested before the
    // action, so a call without data returns quietly even when the action is null too.
    if (data == nullptr)
        return;
    if (action == nullptr)
        throw eng::NullReferenceException("BattleEffectLauncher::SetupFromAction: no action");
    ClearFlags();
    // The two offsets add up: a monster's (2, 1, 0) and a given (0, 3, 0) place the effect at (2,
    // 4, 0).
    eng::Vector3 position = GetMonsterOffset(action->targets);
    if (offset)
        position = *offset + position;
    positionOffset_ = position;
    effectData_ = *data;
    sourceView_ = BattleEffectLauncherViewOf(action->actor);
    targetViews_ = ViewsOf(action->targets);
    // The secondary targets serve as targets of PlayOnExtraViews and as the alternative source in
    // PlayOn; the extra units form the marked set that PlayByResults tests against.
    extraViewsA = ViewsOf(action->secondaryTargets);
    extraViewsB = ViewsOf(action->extraUnits);
    action_ = action;
    eventTarget_->SetSourceView(sourceView_);
}

void BattleEffectLauncher::SetupForUnits(BattleUnit* actor, const std::vector<BattleUnit*>& units,
                                         const EffectData& data, std::optional<eng::Vector3> offset) {
    ClearFlags();
    effectData_ = data;
    // Taken as given; a monster's own offset is added only in SetupFromAction.
    positionOffset_ = offset;
    sourceView_ = BattleEffectLauncherViewOf(actor);
    targetViews_ = ViewsOf(units);
    eventTarget_->SetSourceView(sourceView_);
}

void BattleEffectLauncher::SetupForSource(BattleUnitView* source, const std::vector<BattleUnitView*>& targets,
                                          const EffectData& data, std::optional<eng::Vector3> offset) {
    ClearFlags();
    effectData_ = data;
    positionOffset_ = offset;
    sourceView_ = source;
    targetViews_ = targets;
    // Cleared before the search, so a source view that belongs to no unit does not keep the action
    // of an earlier set-up.
    action_ = nullptr;
    BattleManager& battle = BattleManager::Instance();
    for (BattleUnit* unit : battle.GetAllUnits())
        if (source != nullptr && BattleEffectLauncherViewOf(unit) == source) {
            action_ = battle.GetActionQueue().GetPendingAction(unit);
            break;
        }
    eventTarget_->SetSourceView(sourceView_);
}

void BattleEffectLauncher::PlayFromSource(eng::Object* source, const std::vector<eng::Object*>& targets,
                                          const MasterRecord* record, eng::GameObject* effect) {
    const auto viewOf = [](eng::Object* object) {
        return object != nullptr
                   ? const_cast<BattleUnitView*>(dynamic_cast<const BattleUnitView*>(FindActorView(object)))
                   : nullptr;
    };
    // An object without a unit view stays in the list as null, which keeps the number of targets
    // unchanged.
    std::vector<BattleUnitView*> views;
    views.reserve(targets.size());
    for (eng::Object* target : targets)
        views.push_back(viewOf(target));
    SetupForSource(viewOf(source), views, EffectData{record, eng::Ref<eng::GameObject>(effect)},
                   eng::Vector3{});
    Play();
}

void BattleEffectLauncher::SetupAt(BattleUnitView* anchor, const EffectData* data,
                                   std::optional<eng::Vector3> offset) {
    if (data == nullptr)
        return;
    ClearFlags();
    effectData_ = *data;
    positionOffset_ = offset;
    // This set-up belongs with PlayAtAnchor, which starts from the anchor and passes no target
    // list. The stored target views are not changed here.
    anchorView_ = anchor;
    eventTarget_->SetSourceView(anchor);
}

void BattleEffectLauncher::Play() {
    // Because the link mark is cleared here, PlayLinked calls PlayOn itself instead of going
    // through this method.
    linked = false;
    PlayOn(targetViews_, false);
}

void BattleEffectLauncher::PlayWithFlip(std::uint8_t flipValue) {
    flip = flipValue;
    Play();
}

void BattleEffectLauncher::PlayLinked(std::uint8_t flipValue) {
    flip = flipValue;
    linked = true;
    PlayOn(targetViews_, false);
}

void BattleEffectLauncher::PlayOnStage(BattleSpriteRenderer* source,
                                       const std::vector<BattleSpriteRenderer*>* targets, std::uint8_t option,
                                       std::int32_t soundKind, eng::Vector3 start) {
    // Kind 0 gives the delayed sound that depends on the target's result; 1 and any other value
    // play the plain sound at once, 1 by way of PlaySoundFromBattle. The callbacks capture this,
    // so the launcher must live as long as the stage may call them.
    EffectRoot::SoundCallback sound;
    if (soundKind == 0)
        sound = [this](BattleSpriteRenderer* a, BattleSpriteRenderer* b, std::int32_t k, bool h) {
            PlayResultSoundDelayed(a, b, k, h);
        };
    else if (soundKind == 1)
        sound = [this](BattleSpriteRenderer* a, BattleSpriteRenderer* b, std::int32_t k, bool h) {
            PlaySoundFromBattle(a, b, k, h);
        };
    else
        sound = [this](BattleSpriteRenderer* a, BattleSpriteRenderer* b, std::int32_t k, bool h) {
            PlaySound(a, b, k, h);
        };
    // Restarts the clock IsIdle measures, so each play gets the full time limit.
    busySince_ = eng::Time::time();
    stage_->Play(source, targets, GetPartySprites(), effectData_.effect.get(), option, std::move(sound),
                 start);
}

void BattleEffectLauncher::PlayOn(const std::vector<BattleUnitView*>& views, bool fromExtra) {
    if (!EffectLoaded())
        return;
    BattleSpriteRenderer* source = BodyOf(sourceView_);
    // Without extra views the play starts from the source view rather than failing the action.
    if (fromExtra && !extraViewsA.empty())
        source = BodyOf(extraViewsA.front());
    std::vector<BattleSpriteRenderer*> targets;
    for (const BattleUnitView* view : views)
        targets.push_back(BodyOf(view));
    PlayOnStage(source, &targets, flip, 0, positionOffset_.value_or(eng::Vector3::zero()));
    // An offset serves one play: a second Play without a new set-up starts from a zero offset.
    positionOffset_.reset();
}

void BattleEffectLauncher::PlayOnFirstTarget(std::uint8_t flipValue) {
    if (!EffectLoaded() || targetViews_.empty())
        return;
    const std::vector<BattleSpriteRenderer*> targets{BodyOf(targetViews_.front())};
    // The flip value goes straight to the stage and is not stored, so a later Play still uses the
    // previous one.
    PlayOnStage(BodyOf(sourceView_), &targets, flipValue, 1, eng::Vector3::zero());
}

void BattleEffectLauncher::PlayOnExtraViews() {
    if (!EffectLoaded() || extraViewsA.empty())
        return;
    std::vector<BattleSpriteRenderer*> targets;
    for (const BattleUnitView* view : extraViewsA)
        targets.push_back(BodyOf(view));
    PlayOnStage(BodyOf(sourceView_), &targets, 0, 2, eng::Vector3::zero());
}

void BattleEffectLauncher::PlayAtAnchor(std::uint8_t modeByte, std::uint8_t optionByte) {
    if (!EffectLoaded())
        return;
    // This path bypasses PlayOnStage and therefore has to start the time limit itself.
    busySince_ = eng::Time::time();
    stage_->PlayWithMode(BodyOf(anchorView_), nullptr, GetPartySprites(), effectData_.effect.get(), modeByte,
                         optionByte,
                         [this](BattleSpriteRenderer* a, BattleSpriteRenderer* b, std::int32_t k, bool h) {
                             PlaySound(a, b, k, h);
                         });
}

void BattleEffectLauncher::PlayByResults(bool inMarkedSet, bool allEntries, std::uint8_t flipValue) {
    flip = flipValue;
    std::vector<BattleUnitView*> shown;
    for (BattleUnitView* view : targetViews_) {
        for (const auto& [unit, result] : results) {
            // With allEntries nothing is filtered, so a target is added once per result entry: two
            // targets and three results make a list of six. Otherwise a target is added once for
            // each of its own results that passes the tests.
            if (!allEntries) {
                if (BattleEffectLauncherViewOf(unit) != view)
                    continue;
                // A miss shows nothing, unless the variant shows its effect without the sprite part, which
                // it then clears.
                const std::int32_t status = result != nullptr ? result->GetKind() : 0;
                const bool hidesPart = BattleRules::Current().HidesEffectPart(status, action_);
                if (hidesPart)
                    ClearSpritePart();
                if (status == kMissStatus && !hidesPart)
                    continue;
                // The two values of inMarkedSet split the targets without overlap, so one call
                // with true and one with false together cover both groups.
                const bool inB = std::find(extraViewsB.begin(), extraViewsB.end(), view) != extraViewsB.end();
                if (inB != inMarkedSet)
                    continue;
            }
            shown.push_back(view);
        }
    }
    // The marked set also starts from the first extra view instead of the source, if there is one.
    // With an empty list nothing is played, rather than an effect without targets.
    if (!shown.empty())
        PlayOn(shown, inMarkedSet);
}

void BattleEffectLauncher::ClearSpritePart() {
    if (!EffectLoaded())
        return;
    // Has to happen before PlayOn, because it changes the effect object that is then handed to the
    // stage.
    if (auto* part = effectData_.effect->GetComponent<EffectSpritePart>())
        part->ClearSprite();
}

bool BattleEffectLauncher::IsStageFinished() const {
    return EffectStage::AllRootsDone(*stage_);
}

bool BattleEffectLauncher::IsIdle() const {
    // Forgetting the start time here gives the next busy period its full limit.
    if (IsStageFinished()) {
        busySince_.reset();
        return true;
    }
    const float now = eng::Time::time();
    // If the stage is busy but no start time is held, as after an earlier time-out, the limit
    // counts from this poll.
    if (!busySince_)
        busySince_ = now;
    if (now - *busySince_ < kPlaybackLimitSeconds)
        return false;
    std::string running;
    // Each root still running is named for the warning and then marked done, so that one stuck
    // effect cannot hold up the battle for good.
    for (EffectRoot* root : stage_->gameObject()->GetComponentsInChildren<EffectRoot>(true))
        if (!root->IsDone()) {
            running += (running.empty() ? "" : ", ") + root->gameObject()->name();
            root->done = true;
        }
    eng::Debug::LogWarningFormat(
        "BattleEffectLauncher: the effects {} still run after {} s; they are stopped and the battle goes on",
        running, kPlaybackLimitSeconds);
    busySince_.reset();
    return true;
}

void BattleEffectLauncher::ClearStage() {
    EffectStage::DestroyAllChildren(*stage_);
}

void BattleEffectLauncher::SetStageTargets(const std::vector<BattleSpriteRenderer*>& sprites) {
    EffectStage::SetRootSprites(*stage_, sprites);
}

// One entry per party unit in party order, null for a unit without a view.
std::vector<BattleSpriteRenderer*> BattleEffectLauncher::GetPartySprites() const {
    std::vector<BattleSpriteRenderer*> sprites;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        sprites.push_back(BodyOf(BattleEffectLauncherViewOf(unit)));
    return sprites;
}

std::int32_t BattleEffectLauncher::GetSoundId(bool firstHit) const {
    // Callers take 0 as no sound, so a missing record is silent.
    if (effectData_.record == nullptr)
        return 0;
    return effectData_.record->GetInt(firstHit ? kFirstHitSoundColumn : kSoundColumn);
}

float BattleEffectLauncher::GetPan(BattleSpriteRenderer* first, BattleSpriteRenderer* second,
                                   std::int32_t kind) {
    // Kinds 0, 4 and 5 pan by the second sprite, 2 and 3 by the first. Any other kind, 1 included,
    // or a missing sprite gives 0.
    BattleSpriteRenderer* by = nullptr;
    if (kind == 0 || kind == 4 || kind == 5)
        by = second;
    else if (kind == 2 || kind == 3)
        by = first;
    return by != nullptr ? BattleUtility::GetPanOfObject(*by) : 0.0f;
}

void BattleEffectLauncher::PlaySound(BattleSpriteRenderer* first, BattleSpriteRenderer* second,
                                     std::int32_t kind, bool firstHit) {
    if (const std::int32_t id = GetSoundId(firstHit); id != 0)
        playSe(id, GetPan(first, second, kind));
}

void BattleEffectLauncher::PlaySoundFromBattle(BattleSpriteRenderer* first, BattleSpriteRenderer* second,
                                               std::int32_t kind, bool firstHit) {
    PlaySound(first, second, kind, firstHit);
}

// Here kind is the result's kind, not the pan kind GetPan takes. The pan arrives as a finished
// number, so the sprites are no longer needed when the delay ends.
void BattleEffectLauncher::PlaySoundDelayed(std::int32_t kind, float pan, bool firstHit) {
    // This also applies to a result of kind 1: its own sound plays only if the effect has a
    // regular sound for this hit.
    if (GetSoundId(firstHit) == 0)
        return;
    const std::int32_t effectId = effectData_.record != nullptr ? effectData_.record->GetInt(0) : -1;
    auto timing = soundTimings.find(effectId);
    // With a timing of 0.25 and 0, the first hit sounds after 250 ms and the other hits at once.
    // An effect without an entry has no delay.
    const float delay = timing == soundTimings.end() ? 0.0f
                        : firstHit                   ? timing->second.first
                                                     : timing->second.second;
    // The effect record is read when the step runs, not when it is scheduled, so the sound is that
    // of the effect set up by then. Kind 2 stays silent.
    auto step = [this, kind, pan, firstHit] {
        std::int32_t id = GetSoundId(firstHit);
        if (kind == 2)
            return;
        if (kind == 1 && effectData_.record != nullptr &&
            effectData_.record->GetInt(kStatusOneSoundColumn) != 0)
            id = effectData_.record->GetInt(kStatusOneSoundColumn);
        if (id != 0)
            playSe(id, pan);
    };
    // Without a delay the sound plays within this call, and no coroutine is started.
    if (delay <= 0.0f) {
        step();
        return;
    }
    stage_->StartCoroutine(AfterDelay(delay, std::move(step)));
}

void BattleEffectLauncher::PlayResultSoundDelayed(BattleSpriteRenderer* first, BattleSpriteRenderer* target,
                                                  std::int32_t kind, bool firstHit) {
    std::int32_t status = 0;
    // The first result whose unit shows the target sprite decides. With no match, or no target,
    // the status stays 0 and the regular sound is used.
    for (const auto& [unit, result] : results) {
        if (result != nullptr && BodyOf(BattleEffectLauncherViewOf(unit)) == target && target != nullptr) {
            status = result->GetKind();
            break;
        }
    }
    // From here on the result's kind replaces the callback's kind, which serves only to choose the
    // pan.
    PlaySoundDelayed(status, GetPan(first, target, kind), firstHit);
}

eng::Vector3 BattleEffectLauncher::GetMonsterOffset(const std::vector<BattleUnit*>& units) const {
    eng::Vector3 offset = eng::Vector3::zero();
    // Only a single target can have an offset; a group or an empty list gets zero.
    if (units.size() != 1)
        return offset;
    const auto* foe = dynamic_cast<const EnemyBattleUnit*>(units.front());
    const MasterRecord* monster = foe != nullptr ? foe->GetUnitRecord() : nullptr;
    // A monster id of 0 counts as no monster, so an entry with id 0 is never matched.
    if (monster == nullptr || monster->GetInt(0) == 0)
        return offset;
    // The loop runs to the end on purpose: when a monster is listed twice, the later entry wins.
    for (const MonsterOffset& entry : monsterOffsets)
        if (entry.monsterId == monster->GetInt(0))
            offset = eng::Vector3(entry.x, entry.y, 0.0f);
    return offset;
}

}  // namespace game
