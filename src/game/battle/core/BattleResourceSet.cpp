/*
 * Picks, loads and plays the effects that go with one battle action. Prepare derives the effect
 * ids from the command, the type rows and the presentation rules and starts a load for each;
 * AllLoaded is then called repeatedly until it returns true, and the Play methods hand the effects
 * to the player callback. StartLoad and StartLoadAtAction fill a separate extra slot with its own
 * Play methods. The action is kept as a plain pointer, so it must outlive the Play calls.
 * Mirroring is worked out again at each Play from the formation kind and the units' placements.
 */
#include "game/battle/core/BattleResourceSet.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleFormationKind.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattlePresentationRules.h"
#include "game/battle/core/BattleSceneObjectSet.h"
#include "game/battle/core/EffectPlayback.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"

namespace game {

eng::GameObject* BattleResourceSet::Effect::Object() const {
    // Null until the load has finished. The lookup uses the same group and decimal id that Load
    // requested; if the two differed, the object would not be found.
    if (!named || request == nullptr || !request->IsFinished() || !AssetLoader::HasInstance())
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::GameObject>(kEffectGroup, std::to_string(id));
}

bool BattleResourceSet::Effect::Poll() {
    // An effect without a request counts as done, so it cannot hold up AllLoaded.
    return request == nullptr || request->IsFinished() || request->Poll();
}

namespace {

constexpr int kEffectsCommandKindColumn = 4;
// The command type row's kind and effect columns, and the first row's tail effect column.
constexpr int kEffectsTypeKindColumn = 1;
constexpr int kEffectsTypeEffectColumn = 3;
constexpr int kEffectsTailColumn = 23;
constexpr std::int32_t kEffectsHandSwapKind = 601;
constexpr std::int32_t kEffectsSecondHand = 2;
constexpr std::int32_t kEffectsVariant6 = 6;
constexpr std::int32_t kEffectsSpecialCommandA = 8;
constexpr std::int32_t kEffectsSpecialCommandB = 693;
constexpr std::int32_t kEffectsSpecialEffect = 348;
constexpr std::int32_t kEffectsMirrorKind = 2;
constexpr std::int32_t kEffectsPlacementKindA = 4;
constexpr std::int32_t kEffectsPlacementKindB = 5;
constexpr std::int32_t kEffectsSlotsPerRow = 3;

template <std::size_t N>
bool EffectListHolds(const std::array<std::int32_t, N>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::int32_t EffectRowOf(std::int32_t slot) {
    // Slots 1 to 3 give row 0 and slots 4 to 6 row 1. Slot 0, meaning no foe target, also gives
    // row 0, because -1 / 3 truncates to 0.
    return (slot - 1) / kEffectsSlotsPerRow;
}

// The slot of the action's first target when it is a foe, else 0.
std::int32_t EffectTargetSlot(const BattleAction* action) {
    if (action == nullptr || action->targets.empty() || action->targets.front() == nullptr)
        return 0;
    const BattleUnit* target = action->targets.front();
    return target->IsPartyUnit() ? 0 : target->GetSlotIndex();
}

// The placement test of a unit under the formation kind: a party member faces the other way under kind 4
// with placement A 0 or kind 5 with placement B 1, any other unit under kind 5 with placement A 1 or kind 4
// with placement B 0.
bool EffectPlacementMirrors(const BattleUnit& unit, std::int32_t kind) {
    if (unit.IsPartyUnit())
        return (kind == kEffectsPlacementKindA && unit.placementA == 0) ||
               (kind == kEffectsPlacementKindB && unit.placementB == 1);
    return (kind == kEffectsPlacementKindB && unit.placementA == 1) ||
           (kind == kEffectsPlacementKindA && unit.placementB == 0);
}

}  // namespace

// The pairs map a main effect id to the one Prepare uses in its place when the current action is
// mirrored.
BattleResourceSet::BattleResourceSet() : idRemap_(kMirroredIds.begin(), kMirroredIds.end()) {}
BattleResourceSet::~BattleResourceSet() = default;

// Id 0 and ids without a record give null, which the other methods treat as an empty slot. When
// the loader or its asset group is absent, the effect still comes back with its record but no
// request, so it can be played although Object() returns null.
std::unique_ptr<BattleResourceSet::Effect> BattleResourceSet::Load(std::int32_t id) {
    if (id == 0)
        return nullptr;
    const MasterRecord* record = RecordLookup::Find<Table44Record>(id);
    if (record == nullptr)
        return nullptr;
    auto effect = std::make_unique<Effect>();
    effect->id = id;
    effect->record = record;
    if (AssetLoader::HasInstance() && ObjectRegistry::Instance().HasGroup(kEffectGroup)) {
        effect->request = std::make_shared<AssetLoadRequest>();
        effect->named = effect->request->Start<eng::GameObject>(kEffectGroup, std::to_string(id), true);
    }
    return effect;
}

// Returns the effect of the first type row whose kind matches the command's. Kind 0 is turned away
// before the search, so a command without a kind cannot match a row that holds 0.
std::int32_t BattleResourceSet::KindEffectId(const BattleAction& action) {
    const std::int32_t kind = MasterRecord::IntOrZero(action.GetFirstCommand(), kEffectsCommandKindColumn);
    const auto* types = RecordLookup::All<Table87Record>();
    if (kind == 0 || types == nullptr)
        return 0;
    for (const Table87Record& type : *types)
        if (type.GetInt(kEffectsTypeKindColumn) == kind)
            return type.GetInt(kEffectsTypeEffectColumn);
    return 0;
}

std::int32_t BattleResourceSet::TailEffectId() {
    const auto* types = RecordLookup::All<Table87Record>();
    if (types == nullptr || types->begin() == types->end())
        return 0;
    return types->begin()->GetInt(kEffectsTailColumn);
}

// Replaces what the previous action left in every slot except the extra one, which belongs to the
// StartLoad methods.
void BattleResourceSet::Prepare(const BattleAction& action) {
    action_ = &action;
    actor_.reset();
    const bool partyActor = action.actor != nullptr && action.actor->IsPartyUnit();
    // A foe's action empties this slot instead of keeping the effect of an earlier party action.
    kind_ = partyActor ? Load(KindEffectId(action)) : nullptr;
    // The effect the rules answer, their fallbacks included: the id they name from the records alone is 0 for
    // an attack whose weapon names none, which would leave the default weapon effect unloaded.
    mainId_ = BattlePresentationRules::GetActionEffectId(action, mainId_, true);
    // Asks about the battle's current action, not the one passed in. The remap has to come before
    // ResolveEffectId, which picks the directional form from the remapped id.
    if (IsMirrored()) {
        if (const auto found = idRemap_.find(mainId_); found != idRemap_.end())
            mainId_ = found->second;
    }
    mainId_ = ResolveEffectId(action, mainId_);
    main_ = Load(mainId_);
    // The second effect is loaded under the id the rules give, with neither the mirror remap nor
    // the directional forms.
    secondId_ = BattlePresentationRules::GetActionEffectId(action, secondId_, false);
    second_ = Load(secondId_);
    tail_ = Load(TailEffectId());
}

void BattleResourceSet::StartLoad(eng::Object* owner, std::int32_t effectId) {
    // Both PlayExtraEffect overloads play only while an owner is set. The stored action is left as
    // it was.
    owner_ = eng::Ref<eng::Object>(owner);
    extra_ = Load(effectId);
}

void BattleResourceSet::StartLoadAtAction(const BattleAction& action, std::int32_t effectId) {
    action_ = &action;
    // Clearing the owner turns off both PlayExtraEffect overloads, leaving PlayExtraEffectAtAction
    // to play this effect.
    owner_ = eng::Ref<eng::Object>();
    extra_ = Load(effectId);
}

bool BattleResourceSet::AllLoaded() {
    bool done = true;
    // Does not stop at the first unfinished effect: each one is polled on every call, so the loads
    // advance side by side.
    for (const auto* effect : {&actor_, &kind_, &main_, &second_, &tail_, &extra_})
        if (*effect != nullptr && !(*effect)->Poll())
            done = false;
    return done;
}

void BattleResourceSet::Play(const std::unique_ptr<Effect>& effect, const BattleAction* action,
                             bool mirrored) const {
    // An empty slot or an unset callback makes the call do nothing, so callers need not check
    // whether an effect was loaded.
    if (effect != nullptr && player)
        player(action, *effect, mirrored);
}

void BattleResourceSet::PlayMainEffect() {
    // An entry in the effect registry can suppress the main and second effects; the other Play
    // methods do not ask it.
    if (!BattleManager::Instance().GetEffectRegistry().AnyHidesActionEffects())
        Play(main_, action_, action_ != nullptr && IsMirrored(*action_));
}

void BattleResourceSet::PlaySecondEffect() {
    if (!BattleManager::Instance().GetEffectRegistry().AnyHidesActionEffects())
        Play(second_, action_, action_ != nullptr && IsMirrored(*action_));
}

void BattleResourceSet::PlayActorEffect() {
    Play(actor_, action_, action_ != nullptr && IsMirrored(*action_));
}

void BattleResourceSet::PlayKindEffect() {
    if (action_ != nullptr && action_->actor != nullptr && action_->actor->IsPartyUnit())
        Play(kind_, action_, IsMirrored(*action_));
}

void BattleResourceSet::PlayTailEffect() {
    // Prepare loads the tail effect for any action, but it plays only if the action has targets.
    if (action_ != nullptr && !action_->targets.empty())
        Play(tail_, action_, IsMirrored(*action_));
}

void BattleResourceSet::PlayExtraEffect() {
    if (owner_)
        Play(extra_, action_, action_ != nullptr && IsMirrored(*action_));
}

void BattleResourceSet::PlayExtraEffectAtAction() {
    // Needs the action but no owner, to match StartLoadAtAction.
    if (action_ != nullptr)
        Play(extra_, action_, IsMirrored(*action_));
}

void BattleResourceSet::PlayExtraEffect(bool targetSide) {
    // The action may be null here; IsActorMirrored then answers false.
    if (owner_)
        Play(extra_, action_, IsActorMirrored(action_, targetSide));
}

bool BattleResourceSet::IsMirrored() {
    const BattleAction* current = BattleManager::Instance().FindCurrentAction();
    return current != nullptr && IsMirrored(*current);
}

// Only party actors can be mirrored by this test; a foe's action is always plain.
bool BattleResourceSet::IsMirrored(const BattleAction& action) {
    const BattleUnit* actor = action.actor;
    if (actor == nullptr || !actor->IsPartyUnit())
        return false;
    const std::int32_t kind = BattleManager::Instance().GetFormationKind();
    // Formation kind 2 mirrors every party actor, whatever its placement.
    bool mirrored = EffectPlacementMirrors(*actor, kind) || kind == kEffectsMirrorKind;
    // A second-hand attack with a command of kind 601 reverses the outcome: under formation kind 2
    // it ends up plain, and where the placement gives plain it becomes mirrored.
    if (MasterRecord::IntOrZero(action.GetFirstCommand(), kEffectsCommandKindColumn) ==
            kEffectsHandSwapKind &&
        action.GetAttackHand() == kEffectsSecondHand)
        mirrored = !mirrored;
    return mirrored;
}

// Unlike IsMirrored, this tests foes as well, and neither formation kind 2 nor the hand swap plays
// a part.
bool BattleResourceSet::IsActorMirrored(const BattleAction* action, bool targetSide) {
    const BattleUnit* actor = action != nullptr ? action->actor : nullptr;
    if (actor == nullptr)
        return false;
    const std::int32_t kind = BattleManager::Instance().GetFormationKind();
    // A party actor under kind 4 takes the answer from its first foe target, which is mirrored
    // when its placementB is 0. With no such target the actor's own placement decides.
    if (actor->IsPartyUnit() && kind == kEffectsPlacementKindA && targetSide) {
        // Aimed at its targets, the first one standing on the other side decides.
        for (const BattleUnit* target : action->targets)
            if (target != nullptr && target->IsPartyUnit() != actor->IsPartyUnit())
                return EffectPlacementMirrors(*target, kind);
    }
    return EffectPlacementMirrors(*actor, kind);
}

std::int32_t BattleResourceSet::ResolveEffectId(const BattleAction& action, std::int32_t id) const {
    // Only ids from the two directional lists have other forms; the rest pass through unchanged.
    if (!EffectListHolds(kDirectionalA, id) && !EffectListHolds(kDirectionalB, id))
        return id;
    // The mirroring comes from the current action but the hand from the one passed in; a
    // second-hand attack uses the plain forms.
    const bool mirrored = IsMirrored() && action.GetAttackHand() != kEffectsSecondHand;
    // The first id of each list has just a plain and a mirrored form, so the rows need not be
    // compared.
    if (id == kDirectionalA[0])
        return mirrored ? 1198 : id;
    if (id == kDirectionalB[0])
        return mirrored ? 1202 : id;
    BattleManager& battle = BattleManager::Instance();
    // If the current action aims at slot 5 and this one at slot 2, the rows are 1 and 0, and 0 < 1
    // makes the target far.
    const std::int32_t runningRow = EffectRowOf(EffectTargetSlot(battle.FindCurrentAction()));
    const std::int32_t targetRow = EffectRowOf(EffectTargetSlot(&action));
    const std::int32_t kind = battle.GetFormationKind();
    bool far = targetRow < runningRow;
    // Under kind 4 nothing is far. Kind 5 turns the comparison round when mirrored, and every
    // other case compares the rows as without a formation.
    if (kind != BattleFormationKind::kNone)
        far = kind != kEffectsPlacementKindA &&
              (kind == kEffectsPlacementKindB && mirrored ? runningRow < targetRow : targetRow < runningRow);
    struct Forms {
        std::int32_t plain, far, mirroredBase;
    };
    static constexpr std::array<Forms, 6> kForms{{{1183, 1194, 1206},
                                                  {1184, 1195, 1207},
                                                  {1185, 1196, 1208},
                                                  {1186, 1199, 1212},
                                                  {1187, 1200, 1213},
                                                  {1188, 1201, 1214}}};
    // Matches plain ids only, so a listed id that is not in the plain column is returned as it is.
    const auto forms =
        std::find_if(kForms.begin(), kForms.end(), [id](const Forms& entry) { return entry.plain == id; });
    if (forms == kForms.end())
        return id;
    // The far mirrored id lies 3 below the near one. Id 1184 thus becomes 1184 plain, 1195 far,
    // 1207 mirrored, or 1204 mirrored and far.
    if (mirrored)
        return far ? forms->mirroredBase - 3 : forms->mirroredBase;
    return far ? forms->far : forms->plain;
}

bool BattleResourceSet::IsVariant6SpecialAction(const BattleAction& action) {
    if (ConfigManager::GetVariantId() != kEffectsVariant6)
        return false;
    const MasterRecord* command = action.GetFirstCommand();
    const std::int32_t id = command == nullptr ? 0 : command->GetId();
    // Under variant 6 either command id is enough, and so is the action's effect id, even when the
    // action has no command.
    return id == kEffectsSpecialCommandA || id == kEffectsSpecialCommandB ||
           action.effectId == kEffectsSpecialEffect;
}

eng::GameObject* BattleResourceSet::GetMainEffectAsset() const {
    return main_ == nullptr ? nullptr : main_->Object();
}

bool BattleResourceSet::HasSceneObjects() {
    return BattleManager::Instance().GetSceneObjects().IsReady();
}

bool BattleResourceSet::IsPlaybackIdle() {
    const EffectPlayback* playback = BattleManager::Instance().GetEffectPlayback();
    // With no playback object there is nothing to wait for, so the answer is idle.
    return playback == nullptr || playback->IsIdle();
}

eng::Object* BattleResourceSet::GetSceneRoot() {
    return BattleManager::Instance().GetSceneObjects().GetSceneObject().get();
}

}  // namespace game
