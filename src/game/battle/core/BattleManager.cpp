#include "game/battle/core/BattleManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "game/battle/core/ActionTaskFactory.h"
#include "game/battle/core/BattleChoicePanel.h"
#include "game/battle/core/BattleDamageTracker.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleDropTable.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleHandRules.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleMarkerSet.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleSceneObject.h"
#include "game/battle/core/BattleSceneObjectSet.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/battle/core/BattleUnitTables.h"
#include "game/battle/core/BattleWideEffect.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/core/EffectHoldPart.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {
constexpr std::int32_t kUnitManagerKind = 1;
constexpr int kFormationColumn11 = 11;
constexpr int kFormationFlagsColumn = 12;
}  // namespace

BattleManager& BattleManager::Instance() {
    static std::unique_ptr<BattleManager> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<BattleManager>();
    return *instance;
}

BattleAction* BattleManager::FindCurrentAction() const {
    return actionQueue_ != nullptr ? actionQueue_->GetCurrentAction() : nullptr;
}

BattleManager::BattleManager() {
    // The time system comes with the first set-up: the rules object that makes it is the running engine's.
    CreateSubManagers(false, nullptr);
}

BattleManager::~BattleManager() = default;

void BattleManager::CreateSubManagers(bool withTimeSystem, eng::Object* scene) {
    stageInfo_ = BattleStageInfo{};
    formationKind_.Reset();
    unitManager_ = std::make_unique<BattleUnitManager>(kUnitManagerKind, roster_);
    if (withTimeSystem)
        battleSystem_ = BattleRules::Current().CreateTimeSystem();
    conditionManager_ = std::make_unique<BattleConditionManager>();
    effects_ = std::make_unique<BattleEffectRegistry>();
    battleData_ = std::make_unique<BattleDataHolder>();
    actionQueue_ = std::make_unique<BattleActionQueue>();
    if (scene != nullptr)
        BattleSceneObject::PrepareOn(*scene);
    sceneObjects_ = std::make_unique<BattleSceneObjectSet>(eng::Ref<eng::Object>(scene));
    counterTable_ = std::make_unique<BattleCounterTable>();
    enemyItemCounters_ = std::make_unique<EnemyItemCounters>();
    dropTable_ = std::make_unique<BattleDropTable>();
    rewardTally_ = std::make_unique<BattleRewardTally>();
    unitTables_ = std::make_unique<BattleUnitTables>();
    outcomeJudge_ = std::make_unique<BattleOutcomeJudge>();
    markers_ = std::make_unique<BattleMarkerSet>();
    // The context made at first use has no stage yet: its marker set loads nothing.
    if (scene != nullptr)
        markers_->Setup(enemyRoot);
    // The old bridge lets go of the default actor it named (that battle's units) before it goes.
    if (scriptBridge_ != nullptr)
        scriptBridge_->ResetFlags();
    scriptBridge_ = std::make_unique<BattleScriptBridge>();
}

void BattleManager::Setup(eng::Ref<eng::Object> scene, eng::Ref<eng::Object> enemies) {
    if (!scene)
        throw eng::NullReferenceException("BattleManager::Setup: the battle has no scene object");
    enemyRoot = std::move(enemies);
    sceneObject = std::move(scene);
    CreateSubManagers(true, sceneObject.get());
    SetEffectLauncher(nullptr);
    if (const auto& create = BattleStageSeams::Current().createEffectLauncher)
        create(*sceneObject, *this);
    // A new battle starts with an empty history: the previous battle's victory summary is done with it.
    ActionHistory::Clear();
    // So are the party's HP and MP losses.
    BattleDamageTracker::Instance().Reset();
    costRecordId_ = 0;
    moneySpent_ = 0;
    settingsValue_ = 0;
    specialBattle_ = false;
    InstallBattleSeams();
    // The asset path table is read afresh for every battle.
    if (MasterData::HasInstance())
        AssetPathTable::Build(*MasterData::Instance());
    if (const auto& hand = BattleStageSeams::Current().handToLogPanel)
        hand(*this);
    // The battle's task factory is chosen for the build variant anew for every battle.
    ActionTaskFactoryRegistry::Instance().Init();
}

bool BattleManager::AllUnitsIdle() {
    // The battle utility's own pass first (a null unit in the lists is its error).
    if (!BattleUtility::AllUnitsIdle())
        return false;
    // Then every condition behaviour of every unit, in order, until one still holds the battle (each asked
    // behaviour's removal hold and message panel timers move on).
    for (BattleUnit* unit : Instance().GetAllUnits()) {
        if (unit == nullptr)
            continue;
        for (const auto& behaviour : unit->GetConditionBehaviours())
            if (behaviour != nullptr &&
                (!behaviour->CanFinishRemoval() || !behaviour->TickMessagePanelIfShown()))
                return false;
    }
    return true;
}

void BattleManager::InstallBattleSeams() {
    // A test that put a stand-in in first keeps it.
    BattleLoopSeams& loop = BattleLoopSeams::Current();
    // A foe's slot script context, as the event manager holds it (runnable while there is none).
    if (!loop.slotContextRunnable)
        loop.slotContextRunnable = [](std::int32_t slot) {
            return !EventManager::HasInstance() || EventManager::Instance()->IsSlotRunnable(slot);
        };
    // The loop's idle test waits on the condition behaviours too (their removal holds and message panels).
    if (!loop.allUnitsIdle)
        loop.allUnitsIdle = [] { return AllUnitsIdle(); };
    // The reaction marks' flash colours, as the battle's data record lists them.
    if (!loop.flashColours)
        loop.flashColours = [] { return Instance().GetBattleData().GetFlashColours(); };
    // The asset group names of the characters' graphics (the asset path table, built at each set-up).
    if (!loop.assetPathName)
        loop.assetPathName = [](std::int32_t groupId, std::int32_t id) {
            return AssetPathTable::IsBuilt() ? AssetPathTable::GetName(groupId, id, 0) : std::string();
        };
    // The member whose fall loses the battle, as the battle's data record names it.
    if (!loop.designatedCharacterId)
        loop.designatedCharacterId = [] { return Instance().GetBattleData().GetDesignatedCharacterId(); };
    // The end's choice panel has its shared owner unless another is installed.
    BattleChoicePanel::InstallIfUnset();
    BattleHandRules::InstallIfUnset();
    BattleSeams& seams = BattleSeams::Current();
    seams.isEffectActive = [](std::int32_t id) { return Instance().GetEffectRegistry().HasId(id); };
    seams.isUnitInEffect = [](std::int32_t id, const CharacterParameter& unit) {
        const BattleWideEffect* effect = Instance().GetEffectRegistry().Find(id);
        return effect != nullptr && effect->bound == &unit;
    };
    seams.absorbDamage = [](std::int32_t damage) { Instance().GetEffectRegistry().NotifyDamage(damage); };
    seams.canStartAction = [](BattleUnit& unit) {
        BattleSystemBase* system = Instance().GetBattleSystem();
        return system != nullptr && system->CanStartAction(unit);
    };
    seams.scheduleAction = [](std::shared_ptr<BattleAction> action) {
        Instance().RequireBattleSystem("BattleSeams::scheduleAction").SubmitAction(std::move(action));
    };
    seams.partyUnitBusy = [](BattleUnit& unit) {
        Instance().RequireBattleSystem("BattleUnit::ChangeBusyCount").OnUnitBusy(unit);
    };
    seams.isUnitActingOrWaiting = [](const BattleUnit& unit) {
        const BattleSystemBase* system = Instance().GetBattleSystem();
        return (system != nullptr && system->IsUnitWaiting(unit)) ||
               Instance().GetActionQueue().IsUnitActing(&unit);
    };
    seams.currentAction = []() { return Instance().GetActionQueue().GetCurrentAction(); };
    seams.textHost = []() -> BattleTextHost* {
        return MenuWindowHost::HasInstance() ? MenuWindowHost::Instance().get() : nullptr;
    };
    seams.speedFactor = []() { return Instance().GetSpeedFactor(); };
    seams.enemyMemberIndex = [](std::int32_t slot) {
        return BattleRules::Current().GetEnemyMemberIndex(slot);
    };
    seams.battleMode = []() { return BattleRules::Current().GetBattleMode(); };
    seams.allowsCommand = [](const BattleUnit* actor, const MasterRecord* command) {
        return BattleRules::Current().AllowsCommand(actor, command);
    };
    seams.cancelUnitActions = [](BattleUnit& unit, std::int32_t mode) {
        BattleManager& battle = Instance();
        if (unit.IsPartyUnit() && battle.GetActionQueue().IsUnitInPriorityQueue(&unit))
            BattleRules::Current().OnCommandInterrupted();
        BattleSystemBase* system = battle.GetBattleSystem();
        if (system != nullptr)
            system->CancelWaitingAction(unit);
        battle.GetActionQueue().CancelActionsOf(&unit, mode != 0);
        if (system != nullptr)
            system->SetGauge(unit, 0.0f);
    };
    seams.retargetUnitActions = [](BattleUnit& unit) {
        Instance().GetActionQueue().RetargetActionsOf(&unit);
    };
    seams.formationKind = []() { return Instance().GetFormationKind(); };
    seams.registerEffect = [](eng::Object* key, eng::Component* display) {
        BattleRules::Current().RegisterEffect(key, display);
    };
    seams.releaseHold = []() { Instance().ReleaseHoldObject(); };
    seams.layerSize = [](std::int32_t layer) {
        const eng::Vector2 size = ScreenManager::Instance().GetLayerSize(layer);
        return std::pair<std::int32_t, std::int32_t>(static_cast<std::int32_t>(size.x),
                                                     static_cast<std::int32_t>(size.y));
    };
    // An empty camera entry is a NullReferenceException of its reference.
    seams.cameraOrthographicSize = [](std::int32_t entry) {
        return CameraManager::Instance()->GetCamera(entry)->orthographicSize;
    };
}

void BattleManager::ReleaseHoldObject() {
    auto* hold = dynamic_cast<eng::GameObject*>(holdObject.get());
    if (hold == nullptr)
        return;
    bool released = false;
    for (const EffectHoldPart* part : hold->GetComponentsInChildren<EffectHoldPart>(true)) {
        if (released || part->locked)
            continue;
        eng::Object::Destroy(hold);
        released = true;
    }
}

std::int32_t BattleManager::GetFormationId() const {
    const MasterRecord* formation = spawner_ == nullptr ? nullptr : spawner_->GetFormationRecord();
    return formation == nullptr ? 0 : formation->GetId();
}

void BattleManager::StartEncounter(BattleObjectSpawner* spawner, bool special) {
    spawner_ = spawner;
    const MasterRecord* formation = spawner == nullptr ? nullptr : spawner->GetFormationRecord();
    battleFlags_ = formation == nullptr
                       ? std::vector<std::int32_t>()
                       : GameRules::GetBattleFlagList(formation->GetInt(kFormationFlagsColumn));
    formationColumn11_ = formation == nullptr ? 0 : formation->GetInt(kFormationColumn11);
    SetActive(true);
    specialBattle_ = special;
    commandMarks_.clear();
    holdSkipAllowed_ = true;
}

void BattleManager::Reset() {
    if (spawner_ != nullptr)
        spawner_->Reset();
    formationKind_.Reset();
    BattleSystemBase& system = RequireBattleSystem("BattleManager::Reset");
    system.Reset();
    roster_.Clear();
    actionQueue_->Reset();
    dropTable_->Clear();
    outcomeJudge_->Reset();
    counterTable_->ClearUsedItems();
    enemyItemCounters_->Clear();
    unitTables_->Reset();
    scriptBridge_->ResetFlags();
    rewardTally_->Clear();
    promptRecords_.clear();
    sceneObjects_->Reset();
    SetActive(false);
    system.SetRunning(true);
    actionQueue_->SetNormalQueueEnabled(true);
}

BattleSystemBase& BattleManager::RequireBattleSystem(const char* caller) const {
    if (battleSystem_ == nullptr)
        throw eng::NullReferenceException(std::string(caller) + ": the battle has no time system");
    return *battleSystem_;
}

BattleEffectLauncher& BattleManager::RequireEffectLauncher(const char* caller) const {
    if (effectLauncher_ == nullptr)
        throw eng::NullReferenceException(std::string(caller) + ": the battle has no effect launcher");
    return *effectLauncher_;
}

bool BattleManager::HasBattleFlag(std::int32_t id) const {
    return std::find(battleFlags_.begin(), battleFlags_.end(), id) != battleFlags_.end();
}

namespace {

// The party's fixed behaviour-class test: the unit's controller holds exactly the party's input behaviour
// (PartyInputBehaviour; the class is final, so no subclass can pass); a unit without a controller fails.
bool TakesThePlayersCommands(const BattleUnit* unit) {
    const BattleUnit::Controller* controller = unit == nullptr ? nullptr : unit->GetController();
    return controller != nullptr && controller->HoldsPartyInputBehaviour();
}

}  // namespace

bool BattleManager::AllPartyUnitsMatch() {
    const std::vector<BattleUnit*> party = GetPartyUnits();
    return std::all_of(party.begin(), party.end(), TakesThePlayersCommands);
}

std::int32_t BattleManager::CountPartyMatching() const {
    const std::vector<BattleUnit*> party = GetPartyUnits();
    return static_cast<std::int32_t>(std::count_if(party.begin(), party.end(), TakesThePlayersCommands));
}

bool BattleManager::IsVariant6Flagged() const {
    constexpr std::int32_t kFlaggedVariant = 6;
    return ConfigManager::GetVariantId() == kFlaggedVariant && costRecordId_ != 0;
}

void BattleManager::AddBattleTime(float seconds, bool add) {
    if (clockFrozen_)
        return;
    battleClock_ = add ? battleClock_ + seconds : seconds;
}

void BattleManager::SetCommandMark(std::int32_t characterId) {
    commandMarks_.try_emplace(characterId, true);
}

bool BattleManager::GetCommandMark(std::int32_t characterId) const {
    const auto found = commandMarks_.find(characterId);
    return found != commandMarks_.end() && found->second;
}

void BattleManager::AddLogLine(std::string_view line) {
    if (logView_)
        logView_(line);
}

}  // namespace game
