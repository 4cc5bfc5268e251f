#include "game/battle/tasks/ItemThrowTask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/effects/PresentationRoutines.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/ActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/debug/SharedContext.h"

namespace game {
namespace {

constexpr int kThrowValueColumn = 25;
constexpr int kThrownWeaponKindColumn = 3;
constexpr std::int32_t kHalfFormationKind = 2;
constexpr std::int32_t kRuleThreeOwnEffect = 1149;
// The plain attack command, whose throw strikes with the weapon and may trigger its follow-up.
constexpr std::int32_t kThrowWeaponCommand = 1;
constexpr std::int32_t kRuleThreeEffect = 1054;
constexpr std::int32_t kStrikingResult = 1;
constexpr float kStartStep = 8.0f;
constexpr float kStartRise = 16.0f;

// Used record id -> effect id.
const std::map<std::int32_t, std::int32_t>& ItemEffects() {
    static const std::map<std::int32_t, std::int32_t> effects{
        {75, 30}, {77, 30}, {71, 31}, {74, 31}, {73, 32}, {78, 32}, {67, 33}, {68, 34}, {69, 35}, {26, 27}};
    return effects;
}

}  // namespace

const std::map<std::int32_t, std::int32_t>& ItemThrowTask::EffectRemap() {
    static const std::map<std::int32_t, std::int32_t> remap{
        {1048, 202}, {1049, 204}, {1050, 198}, {1051, 199}, {1052, 203}, {1053, 201},
        {1054, 197}, {1055, 200}, {1056, 207}, {1057, 206}, {1058, 205}, {1059, 208}};
    return remap;
}

namespace {

const std::map<std::int32_t, std::int32_t>& ThirdThrowParty() {
    static const std::map<std::int32_t, std::int32_t> ids{{1057, 134}, {1058, 135}, {1059, 136}};
    return ids;
}

const std::map<std::int32_t, std::int32_t>& ThirdThrowEnemy() {
    static const std::map<std::int32_t, std::int32_t> ids{{1170, 134}, {1171, 135}};
    return ids;
}

std::int32_t WeaponKindEffect(std::int32_t weaponKind) {
    switch (weaponKind) {
        case 1:
            return 1049;
        case 3:
            return 1051;
        case 4:
            return 1050;
        case 5:
            return 1048;
        case 6:
            return 1052;
        case 11:
            return 1053;
        default:
            return 0;
    }
}

const MasterRecord* UsedRecordOf(const BattleAction& action) {
    if (action.usedItems == nullptr || action.usedItems->empty() || action.usedItems->front() == nullptr)
        return nullptr;
    return action.usedItems->front()->GetItemRecord();
}

std::int32_t Find(const std::map<std::int32_t, std::int32_t>& table, std::int32_t key,
                  std::int32_t otherwise) {
    const auto found = table.find(key);
    return found == table.end() ? otherwise : found->second;
}

// Whether the variant's battle rules claim the action's actor or count two weapons for it.
bool RulesClaimOrDoubleWield(const BattleAction& action) {
    const BattleRules& rules = BattleRules::Current();
    return rules.ClaimsAction(action) || (action.actor != nullptr && rules.HasTwoWeapons(*action.actor));
}

}  // namespace

void ItemThrowTask::SetupPhaseStates() {
    WeaponTaskBase::SetupPhaseStates();
    const BattleAction& action = RequireAction("ItemThrowTask::SetupPhaseStates");
    const MasterRecord* command = action.GetFirstCommand();
    if (command != nullptr && command->GetId() == kThrowWeaponCommand &&
        !BattleRules::Current().ClaimsAction(action))
        TriggerWeaponProc();
}

bool ItemThrowTask::HasMoreStrikes() {
    const BattleAction& action = RequireAction("ItemThrowTask::HasMoreStrikes");
    const std::int32_t mode = action.modeValue;
    if (mode == 1 || mode == 2 || mode == 3 || mode == 12)
        return false;
    return !(action.kind == 0 && RulesClaimOrDoubleWield(action));
}

const std::set<std::int32_t>& ItemThrowTask::ThrownObjectValues() {
    // The thrown-object commands are content data; the sample has none.
    static const std::set<std::int32_t> values;
    return values;
}

ItemThrowTask::Choice ItemThrowTask::ChooseEffect(const BattleAction& action, bool mirrored) {
    const std::map<std::int32_t, std::int32_t>& remap = EffectRemap();
    Choice choice;
    const bool party = action.actor != nullptr && action.actor->IsPartyUnit();
    if (action.weaponRule == 3) {
        const std::int32_t mode = action.modeValue;
        if (mode == 1 || mode == 2 || mode == 3 || mode == 12)
            choice.effectId = kRuleThreeOwnEffect;
        else if (action.kind != 0 || !RulesClaimOrDoubleWield(action))
            choice.effectId = kRuleThreeEffect;
        else
            choice.effectId = kRuleThreeOwnEffect;
    } else if (party) {
        const MasterRecord* used = UsedRecordOf(action);
        if (used != nullptr) {
            choice.effectId = Find(ItemEffects(), used->GetId(), 0);
            if (const RunContext* context = SharedContext::GetCurrent())
                for (const auto& [recordId, overrideId] : context->throwEffectOverrides)
                    if (recordId == used->GetInt(0))
                        choice.effectId = overrideId;
            if (choice.effectId == 0)
                choice.effectId = WeaponKindEffect(used->GetInt(kThrownWeaponKindColumn));
        }
    } else {
        const MasterRecord* command = action.GetFirstCommand();
        choice.effectId = command == nullptr ? 0 : command->GetInt(kThrowValueColumn);
    }
    if (choice.effectId == 0)
        return choice;
    const std::int32_t chosen = choice.effectId;
    if (party && (mirrored || BattleManager::Instance().GetFormationKind() == kHalfFormationKind))
        choice.effectId = Find(remap, choice.effectId, choice.effectId);
    choice.secondId = choice.effectId;
    const auto& thirds = party ? ThirdThrowParty() : ThirdThrowEnemy();
    if (thirds.contains(chosen)) {
        choice.throwCount = 3;
        // A mirrored party throw's id has no third-throw entry: its other throws show the first one's effect.
        choice.secondId = Find(thirds, choice.effectId, choice.effectId);
    }
    return choice;
}

void ItemThrowTask::OnLoadEnter() {
    BattleAction& action = RequireAction("ItemThrowTask::OnLoadEnter");
    actor = action.actor;
    weaponRuleThree = action.weaponRule == 3;
    const bool mirrored = actor != nullptr && actor->IsPartyUnit() && BattleResourceSet::IsMirrored(action);
    const Choice choice = ChooseEffect(action, mirrored);
    effectId = choice.effectId;
    throwCount = choice.throwCount;
    throwSets.clear();
    throwIds.clear();
    if (effectId == 0)
        return;
    for (std::int32_t i = 0; i < throwCount; ++i) {
        auto set = std::make_unique<BattleResourceSet>();
        set->player = effectTable->player;
        throwIds.push_back(i == 0 ? effectId : choice.secondId);
        set->StartLoadAtAction(action, throwIds.back());
        throwSets.push_back(std::move(set));
    }
}

void ItemThrowTask::OnLoadUpdate() {
    if (effectId == 0 ||
        std::all_of(throwSets.begin(), throwSets.end(), [](const auto& set) { return set->AllLoaded(); }))
        ChangePhase1State(1);
}

void ItemThrowTask::OnEffectEnter() {
    throwStates.AddState(0, nullptr, [this] {
        const UnitMotionController* motion = MotionOf(actor);
        if (motion == nullptr || motion->GetMotionOverride() == 0)
            throwStates.ChangeState(1);
    });
    throwStates.AddState(
        1, [this] { StartSetUp(); },
        [this] {
            if (settingUp_)
                StepSetUp();
            else if (effectId != 0 && objectsReady && !finished)
                MoveObjects(1.0f);
            if (effectId == 0 || finished) {
                if (actor != nullptr && actor->GetMotionControl() != nullptr)
                    actor->PlayMotionDirect(0);
                throwStates.ChangeState(2);
            }
        });
    throwStates.AddState(2, [this] { ChangePhase2State(6); });
    throwStates.ChangeState(0);
}

eng::GameObject* ItemThrowTask::ThrownObjectOf(std::size_t throwIndex) const {
    if (throwIndex >= throwSets.size())
        return nullptr;
    const BattleResourceSet::Effect* effect = throwSets[throwIndex]->GetExtraEffect();
    return effect == nullptr ? nullptr : effect->Object();
}

void ItemThrowTask::StartSetUp() {
    timer = 0.0f;
    objectsReady = false;
    gaveUpWaiting = false;
    if (effectId == 0)
        return;
    const std::size_t count = static_cast<std::size_t>(throwCount);
    startPositions.assign(count, eng::Vector3());
    endPositions.assign(count, eng::Vector3());
    currentPositions.assign(count, eng::Vector3());
    delays.assign(count, 0.0f);
    objects.clear();
    const BattleAction& action = *GetAction();
    const BattleUnitView* throwerView = ViewOf(actor);
    BattleUnit* target = action.targets.empty() ? nullptr : action.targets.front();
    const BattleUnitView* targetView = ViewOf(target);
    const float width = targetView != nullptr && targetView->body != nullptr
                            ? static_cast<float>(targetView->body->GetQuadWidth())
                            : 0.0f;
    const float height = targetView != nullptr && targetView->body != nullptr
                             ? static_cast<float>(targetView->body->GetQuadHeight())
                             : 0.0f;
    // A foe throws to the right, a party member to the left; the split formations turn a throw at a unit
    // of the second group round.
    float direction = actor != nullptr && actor->IsPartyUnit() ? -1.0f : 1.0f;
    const std::int32_t kind = BattleManager::Instance().GetFormationKind();
    if ((kind == 4 || kind == 5) && target != nullptr && target->GetExtraValue() != 0)
        direction = -direction;
    for (std::size_t i = 0; i < count; ++i) {
        delays[i] = kStagger * static_cast<float>(i);
        eng::Vector3 start = throwerView == nullptr ? eng::Vector3() : throwerView->transform()->position();
        start.x += kStartStep * direction;
        start.y += kStartRise;
        eng::Vector3 end = targetView == nullptr ? eng::Vector3() : targetView->transform()->position();
        end.y += height / 2.0f;
        if (count > 1) {
            const int dx = static_cast<int>(width / 4.0f) + 1;
            const int dy = static_cast<int>(height / 4.0f) + 1;
            end.x += static_cast<float>(RandomUtil::Range(dx)) * (RandomUtil::Range(2) == 0 ? 1.0f : -1.0f);
            end.y += static_cast<float>(RandomUtil::Range(dy)) * (RandomUtil::Range(2) == 0 ? 1.0f : -1.0f);
        }
        startPositions[i] = start;
        endPositions[i] = end;
        currentPositions[i] = start;
    }
    setUpIndex_ = 0;
    settingUp_ = true;
    PlayThrow(0);
}

void ItemThrowTask::PlayThrow(std::size_t index) {
    setUpWait_ = 0.0f;
    throwSets[index]->PlayExtraEffectAtAction();
}

void ItemThrowTask::StepSetUp() {
    eng::GameObject* object = ThrownObjectOf(setUpIndex_);
    if (object == nullptr) {
        setUpWait_ += eng::Time::deltaTime();
        if (setUpWait_ < kThrowWaitSeconds)
            return;
        // The throw's object never came: the throw goes on without the objects still missing.
        gaveUpWaiting = true;
        objects.clear();
    } else {
        const float z = object->transform()->localPosition().z;
        startPositions[setUpIndex_].z = z;
        endPositions[setUpIndex_].z = z;
        currentPositions[setUpIndex_] = startPositions[setUpIndex_];
        object->transform()->set_localPosition(startPositions[setUpIndex_]);
        objects.push_back(object);
        if (++setUpIndex_ < throwSets.size()) {
            PlayThrow(setUpIndex_);
            return;
        }
    }
    settingUp_ = false;
    duration = kFlightSeconds;
    objectsReady = true;
}

void ItemThrowTask::MoveObjects(float speed) {
    timer += eng::Time::deltaTime() * speed;
    bool allHandled = true;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (timer < delays[i]) {
            allHandled = false;
            continue;
        }
        float c = (timer - delays[i]) / duration;
        if (std::isnan(c))
            c = 0.0f;
        currentPositions[i] =
            c >= 1.0f ? endPositions[i] : eng::Vector3::Lerp(startPositions[i], endPositions[i], c);
        if (eng::Alive(objects[i]))
            objects[i]->transform()->set_localPosition(currentPositions[i]);
    }
    const float last = objects.size() < 2 ? 0.0f : kStagger * static_cast<float>(objects.size() - 1);
    if (!allHandled || timer < duration + last)
        return;
    objects.clear();
    Hit();
    finished = true;
}

void ItemThrowTask::Hit() {
    const BattleAction& action = *GetAction();
    ResultMap* results = GetEffectResults();
    if (results != nullptr && !action.targets.empty()) {
        const auto found = results->find(action.targets.front());
        if (found != results->end() && found->second != nullptr &&
            found->second->GetKind() == kStrikingResult) {
            PopupPulseRoutine::Start();
            ScreenFlashRoutine::Start();
        }
    }
    ApplyResults();
}

}  // namespace game
