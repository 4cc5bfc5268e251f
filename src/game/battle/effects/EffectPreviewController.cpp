/*
 * Runs a preview stage that plays battle effects one at a time on spawned units. SetupRoutine
 * loads the formation, spawns the units and enters the wait state; Tick does nothing before that.
 * From then on Tick drives a loop of three states: wait until effectSource hands over an effect,
 * play it under effectParent until that has no children, then show the popups and wait again.
 * spawnedUnits, partyObjects and targets are the shared lists from which a launched effect gets
 * its sprites, and it calls back into the controller for its sounds.
 */
#include "game/battle/effects/EffectPreviewController.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/effects/EffectPreviewPanels.h"
#include "game/battle/effects/EffectRoot.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/EnemyUnitView.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/core/log/Log.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterData.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

EffectPreviewController::EffectPreviewController() = default;
EffectPreviewController::~EffectPreviewController() = default;

void EffectPreviewController::RegisterStates() {
    stateMachine_ = std::make_unique<StateMachine<std::int32_t>>();
    stateMachine_->AddState(kWaitState, nullptr, [this] { WaitForEffect(); });
    stateMachine_->AddState(
        kPlayState, [this] { StartEffect(); }, [this] { WatchEffect(); });
    stateMachine_->AddState(
        kResultState, [this] { ShowResults(); }, [this] { WaitForResults(); });
}

// Gives -1 before the states are registered and until the first ChangeState, so callers can ask at
// any time.
std::int32_t EffectPreviewController::CurrentState() const {
    return stateMachine_ != nullptr && stateMachine_->HasCurrentState() ? stateMachine_->CurrentKey() : -1;
}

eng::Routine EffectPreviewController::SetupRoutine(eng::MonoBehaviour* /*boot*/) {
    Log::Instance().SetEnabled(LogLevel::Battle, true);
    RegisterStates();
    VariantSelectorD::InitD();
    spawner = std::make_shared<BattleObjectSpawner>();
    spawner->Setup(formationIds[0], formationIds[1]);
    spawner->Load();
    co_yield nullptr;
    // The spawner's phases: a request the registry cannot serve finishes at once and is kept as an error,
    // so this wait ends.
    while (!spawner->IsReady())
        co_yield nullptr;
    for (const std::string& error : spawner->GetErrors())
        Log::Instance().WriteWarning(LogLevel::Battle, "Effect preview: " + error);
    // The stage is the object of unitParent, or the controller's own object when no parent is set.
    eng::Ref<eng::Object> stage(unitParent ? static_cast<eng::Object*>(unitParent->gameObject())
                                           : static_cast<eng::Object*>(gameObject()));
    BattleManager::Instance().Setup(eng::Ref<eng::Object>(gameObject()), stage);
    // The party must be spawned before the foes: LaunchEffect takes the front of spawnedUnits as
    // the actor, so with a party present that is its first member.
    SpawnParty();
    SpawnFormationEnemies();
    if (stopwatch)
        stopwatch->Reset();
    if (CameraManager::HasInstance())
        if (const eng::Ref<eng::Camera>& camera = CameraManager::Instance()->GetCamera02())
            camera->clearFlags = eng::CameraClearFlags::SolidColor;
    // Set only once the units and states exist, because Tick uses stateMachine_ without a null
    // check as soon as this is true.
    started = true;
    stateMachine_->ChangeState(kWaitState);
    Log::Instance().Write(LogLevel::Battle,
                          fmt::format("Effect preview: the stage is up: {} party, {} foes",
                                      partyObjects.size(), spawnedUnits.size() - partyObjects.size()));
    co_yield nullptr;
}

void EffectPreviewController::SpawnFormationEnemies() {
    for (const FormationSlot& slot : spawner->GetFormation().GetSlots()) {
        // The cast also gives null for a slot without a monster, so empty slots and records of
        // another type are both skipped.
        const auto* monster = dynamic_cast<const EnemyRecord*>(slot.monster);
        if (monster == nullptr)
            continue;
        BattleUnitView* view = spawner->Spawn(*monster, unitParent.get());
        // Without a view from the spawner, a bare object with an EnemyUnitView takes the place, so
        // the slot still has a unit that can be positioned and targeted.
        if (view == nullptr) {
            eng::GameObject* object = eng::GameObject::Create(fmt::format("foe {}", slot.slotNumber));
            object->transform()->SetParent(unitParent.get(), false);
            view = object->AddComponent<EnemyUnitView>();
        }
        view->transform()->set_localPosition({slot.x, slot.y, 0.0f});
        view->gameObject()->set_name(fmt::format("foe {} (monster {})", slot.slotNumber, monster->GetId()));
        spawnedUnits.emplace_back(view->gameObject());
    }
}

void EffectPreviewController::SpawnParty() {
    const PartySlotList& party = spawner->GetPartySlots();
    for (std::size_t index = 0; index < party.characters.size(); ++index) {
        const OwnedCharacter& character = *party.characters[index];
        const FormationEntry* entry = party.FindSlotOf(character);
        const auto slot = static_cast<std::int32_t>(index);
        BattleUnitView* view = spawner->SpawnAt(character.GetCharacterId(), character.GetProgressId(), slot,
                                                unitParent.get(), false);
        if (view == nullptr) {
            eng::GameObject* object = eng::GameObject::Create(fmt::format("member {}", index));
            object->transform()->SetParent(unitParent.get(), false);
            view = object->AddComponent<PartyUnitView>();
        }
        // A character without a formation entry keeps the position it was spawned with.
        if (entry != nullptr)
            view->transform()->set_localPosition(BattleUtility::GetLayoutValue(*entry, slot));
        // Party members go into both lists. With 4 members and 3 foes spawnedUnits holds 7, and
        // the setup log gets its 3 foes as 7 - 4.
        spawnedUnits.emplace_back(view->gameObject());
        partyObjects.emplace_back(view->gameObject());
    }
}

void EffectPreviewController::WaitForEffect() {
    if (!effectSource)
        return;
    const bool modeOne = resultDisplay && resultDisplay->IsModeOne();
    std::optional<PreviewEffect> next = effectSource(modeOne);
    // With no effect on offer the state does not change, so the source is asked again on the next
    // update.
    if (!next || !next->effect)
        return;
    effectPrefab = next->effect;
    soundIdA = next->soundIdA;
    soundIdB = next->soundIdB;
    effectId = next->effectId;
    // Worked out once per effect, after effectId is set since the lookup depends on it;
    // WatchEffect then reads the stored flag instead of scanning the table on each update.
    effectHasConditionRows = ComputeConditionRows();
    stateMachine_->ChangeState(kPlayState);
}

bool EffectPreviewController::ComputeConditionRows() const {
    // A supplied hook decides alone; the condition table is scanned only without one, and a
    // missing table counts as no rows.
    if (hasConditionRows)
        return hasConditionRows(effectId);
    if (!MasterData::HasInstance() || MasterData::Instance()->GetTable<ConditionRecord>() == nullptr)
        return false;
    for (const ConditionRecord& record : *MasterData::Instance()->GetAll<ConditionRecord>())
        if (RecordMatchesEffect(record))
            return true;
    return false;
}

bool EffectPreviewController::RecordMatchesEffect(const MasterRecord& record) const {
    return IsCurrentEffect(record.GetInt(kConditionEffectColumn));
}

bool EffectPreviewController::IsExcluded() const {
    return isExcludedEffect && isExcludedEffect(effectId);
}

void EffectPreviewController::StartEffect() {
    if (stopwatch) {
        stopwatch->Reset();
        stopwatch->running = true;
    }
    targets.clear();
    for (const eng::Ref<eng::GameObject>& unit : spawnedUnits) {
        if (!unit)
            continue;
        // targetAll picks both the filter and the number of targets; an unset filter accepts every
        // unit. If units 2 and 3 of three pass, targetAll yields both, while otherwise the loop
        // stops after unit 2.
        const UnitFilter& filter = targetAll ? targetFilter : secondFilter;
        if (filter && !filter(*unit))
            continue;
        targets.push_back(unit);
        if (!targetAll)
            break;
    }
    // A prefab is ready at once; an effect object not yet usable is launched once it is.
    if (effectPrefab)
        LaunchEffect();
    else
        StartCoroutine(CreateLaunchRoutine());
}

eng::Routine EffectPreviewController::CreateLaunchRoutine() {
    while (!effectPrefab)
        co_yield nullptr;
    LaunchEffect();
}

// Null for an empty reference, a unit without a BattleUnitView or a view without a body; callers
// have to check.
BattleSpriteRenderer* EffectPreviewController::SpriteOf(const eng::Ref<eng::GameObject>& unit) {
    if (!unit)
        return nullptr;
    auto* view = unit->GetComponent<BattleUnitView>();
    return view != nullptr ? view->body.get() : nullptr;
}

void EffectPreviewController::LaunchEffect() {
    eng::GameObject* effect = eng::Instantiate(effectPrefab.get(), effectParent.get());
    ++launchedCount;
    auto* root = effect != nullptr ? effect->GetComponent<EffectRoot>() : nullptr;
    if (root == nullptr)
        return;
    // Units without a sprite are left out, so this list can be shorter than targets and its
    // indices need not match.
    std::vector<BattleSpriteRenderer*> targetSprites;
    for (const eng::Ref<eng::GameObject>& target : targets)
        if (BattleSpriteRenderer* sprite = SpriteOf(target))
            targetSprites.push_back(sprite);
    std::vector<BattleSpriteRenderer*> partySprites;
    for (const eng::Ref<eng::GameObject>& member : partyObjects)
        if (BattleSpriteRenderer* sprite = SpriteOf(member))
            partySprites.push_back(sprite);
    BattleSpriteRenderer* actor = spawnedUnits.empty() ? nullptr : SpriteOf(spawnedUnits.front());
    // The callback holds a plain pointer to this controller, so the controller has to outlive the
    // effects it launches.
    root->Setup(actor, std::move(targetSprites), std::move(partySprites), 1,
                [this](BattleSpriteRenderer* a, BattleSpriteRenderer* t, std::int32_t kind, bool first) {
                    PlaySoundAt(a, t, kind, first);
                });
}

void EffectPreviewController::WatchEffect() {
    // A played effect whose tracks have all ended leaves the stage, as the battle's effect stage lets it go.
    if (effectParent != nullptr)
        for (int i = effectParent->childCount() - 1; i >= 0; --i) {
            eng::GameObject* child = effectParent->GetChild(i)->gameObject();
            // IsSetUp is tested before IsDone, so an effect that has not been through Setup is not
            // removed here. The loop runs from the last child down because a removal shifts only
            // later indices: dropping child 1 of 0, 1, 2 moves child 2, which was already visited.
            const auto* root = child->GetComponent<EffectRoot>();
            if (root != nullptr && root->IsSetUp() && root->IsDone())
                eng::Object::DestroyImmediate(child);
        }
    // A missing effectParent counts as an empty one, so the state goes straight on to the results.
    if (effectParent == nullptr || effectParent->childCount() == 0) {
        if (stopwatch)
            stopwatch->running = false;
        stateMachine_->ChangeState(kResultState);
        return;
    }
    // Effects with condition rows are cut off once the stopwatch passes the limit; without a
    // stopwatch they run to their end. The state is not changed here: a later update finds the
    // parent empty and moves on.
    if (effectHasConditionRows && stopwatch && stopwatch->elapsed > kConditionCutSeconds)
        for (int i = effectParent->childCount() - 1; i >= 0; --i)
            eng::Object::Destroy(effectParent->GetChild(i)->gameObject());
}

void EffectPreviewController::ShowResults() {
    // An excluded effect skips the popups, returns to waiting and is not counted in
    // resultPassCount.
    if (IsExcluded()) {
        stateMachine_->ChangeState(kWaitState);
        return;
    }
    if (!resultDisplay)
        return;
    resultDisplay->targets = targets;
    resultDisplay->ShowPopups();
    ++resultPassCount;
}

// Without a display there is nothing to wait for, so the next effect can be requested at once.
void EffectPreviewController::WaitForResults() {
    if (!resultDisplay || resultDisplay->AllPopupsDone())
        stateMachine_->ChangeState(kWaitState);
}

void EffectPreviewController::Tick(float deltaTime) {
    if (!started)
        return;
    // The states run before the stopwatch advances, so WatchEffect compares the time without the
    // current deltaTime.
    stateMachine_->Update();
    if (stopwatch)
        stopwatch->Tick(deltaTime);
}

void EffectPreviewController::Update() {
    Tick(eng::Time::deltaTime());
}

void EffectPreviewController::PlaySound(bool first, float level) const {
    BattleUtility::PlaySe(GetSoundId(first), level);
}

void EffectPreviewController::PlaySoundAt(BattleSpriteRenderer* actor, BattleSpriteRenderer* target,
                                          std::int32_t kind, bool first) const {
    // The level stays 0 for other kinds and when the unit the kind refers to is null. Kind 2 with
    // a null actor gives 0 even if there is a target, since kinds 2 and 3 look only at the actor
    // and 0, 4 and 5 only at the target.
    float level = 0.0f;
    if ((kind == 2 || kind == 3) && actor != nullptr)
        level = BattleUtility::GetPan(actor->transform()->position());
    else if ((kind == 0 || kind == 4 || kind == 5) && target != nullptr)
        level = BattleUtility::GetPan(target->transform()->position());
    PlaySound(first, level);
}

}  // namespace game
