
#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/platform/SystemClock.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleRecordStore.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/battle/core/BattleUnitTables.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/UserSettings.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/data/rules/ShakeController.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/BattlePopupSpawner.h"

namespace game {

namespace {

constexpr std::int32_t kForceSidesFlag = 27;
constexpr std::int32_t kSidesKind = 5;
constexpr std::int32_t kBattleControllerStartBackRowKind = 2;
constexpr std::int32_t kBattleControllerStartSurroundedKind = 4;
// The camera manager's battle camera.
constexpr std::int32_t kBattleControllerStartBattleCameraIndex = 4;
// The formation record's music entry.
constexpr int kMusicColumn = 2;
// The music channel the battle plays on and the setting it is held at when the field's music goes on.
constexpr std::int32_t kMusicChannel = 0;
constexpr float kKeptFieldMusicSetting = 0.2f;
// A unit's start poses: busy party members' and everyone else's.
constexpr std::int32_t kBusyStartMotion = 7;
constexpr std::int32_t kStartMotion = 3;
constexpr std::int32_t kBattleControllerStartKnockedOut = 5;

}  // namespace

eng::GameObject* BattleController::ViewObjectOf(const BattleUnit& unit) {
    eng::Object* view = unit.GetView().get();
    if (auto* object = dynamic_cast<eng::GameObject*>(view))
        return object;
    if (auto* component = dynamic_cast<eng::Component*>(view))
        return component->gameObject();
    return nullptr;
}

float BattleController::SpeedFactorOf(std::int32_t setting) {
    return BattleUtility::GetBattleSpeedFactor(setting);
}

bool BattleController::KeepsFieldMusic() {
    return ServiceHub::Instance().GetVariantRules().BattleKeepsFieldMusic();
}

eng::Routine BattleController::CreateStartRoutine(std::function<void()> onDone) {
    for (int step = 0; step < kSelectorSteps; ++step) {
        if (const auto& init = BattleStageSeams::Current().initSelector)
            init(step);
        if (step + 1 < kSelectorSteps)
            co_yield nullptr;
    }
    if (!sceneObject)
        sceneObject = eng::Ref<eng::Object>(gameObject());
    BattleManager::Instance().Setup(sceneObject, enemyRoot);
    // The popups' assets load beside the battle's start; their requests do nothing until they are ready.
    if (BattlePopupSpawner::HasInstance()) {
        const eng::Ref<BattlePopupSpawner>& popups = BattlePopupSpawner::Instance();
        popups->StartCoroutine(popups->ReadyRoutine());
    }
    BuildStateMachine();
    if (onDone)
        onDone();
    co_yield nullptr;
}

void BattleController::Begin(BattleObjectSpawner* spawner, bool special, std::int32_t costRecordId) {
    BattleManager& battle = BattleManager::Instance();
    // The user's option record: its battle speed step (the settings' OptionC; OptionA holds the battle mode's
    // choice) gives the speed factor, its battle mode flag (OptionB, 1 for active time) the configuration's
    // active-time flag, which the mode controller reads. Without saved settings the controller's own setting
    // stands and the flag is kept. A variant whose battle-option rule is not 0 keeps both as they are.
    if (ServiceHub::Instance().GetVariantRules().GetBattleOptionRule() == 0) {
        if (const auto& settings = UserDataManager::Instance().GetSettings()) {
            battleSpeedSetting = settings->GetOptionC();
            ConfigManager::Instance().SetBattleTimeMode(settings->GetOptionB() == 1 ? 1 : 0);
        }
        battle.SetSpeedFactor(SpeedFactorOf(battleSpeedSetting));
    }
    battle.StartEncounter(spawner, special);
    battle.SetCostRecordId(costRecordId);
    // The engine's clock, so that a run that sets "now" repeats its battles.
    eng::Random::InitState(static_cast<int>(static_cast<std::uint32_t>(eng::SystemClock::NowTicks())));
    setupDone = false;
    specialBattle = special;
    ChangeState(1);
    battle.AddBattleTime(0.0f, false);
}

void BattleController::SetUpBattle() {
    BattleManager& battle = BattleManager::Instance();
    BattleObjectSpawner* spawner = battle.GetSpawner();
    if (spawner == nullptr)
        throw eng::NullReferenceException("BattleController::SetUpBattle: the battle has no spawner");
    ReloadBackground();

    // The battle works on copies of the party's items, the first list first.
    UserDataManager& userData = UserDataManager::Instance();
    BattleCounterTable::ItemList items = userData.GetItemsA();
    for (auto& item : userData.GetItemsB())
        items.push_back(std::move(item));
    battle.GetCounterTable().Items() = std::move(items);

    CreateUnits();
    WireServices();
    ArrangeFormation();
    StartSetupSelector();
    ShowSpecialEnemyPanel(0);
    // The battle's records start empty.
    BattleRecordStore::Instance().Clear();
    battle.GetUnitTables().Reset();
    battle.stageRoot = stageRoot;
    battle.partySideAnchor = anchorA;
    battle.enemySideAnchor = anchorB;
    battle.thirdAnchor = anchorC;
}

void BattleController::CreateUnits() {
    BattleManager& battle = BattleManager::Instance();
    const BattleStageSeams& seams = BattleStageSeams::Current();
    if (seams.createPartyUnits)
        seams.createPartyUnits(*this);
    if (seams.createEnemyUnits)
        seams.createEnemyUnits(*this);
    battle.GetUnitManager().SyncMenuState();
    if (specialBattle)
        RestoreParty();
    battle.RequireBattleSystem("BattleController::CreateUnits").Init();
    // Stepped one unit a frame by the frame tick; not awaited.
    battle.GetConditionManager().StartBattleAsync();
    StartBattleEvent();
    for (BattleUnit* unit : battle.GetPartyUnits())
        if (unit != nullptr)
            unit->GetModifierTables().Clear();
}

void BattleController::WireServices() {
    BattleManager& battle = BattleManager::Instance();
    BattleCommandFlow* flow = commandFlow_.get();
    if (flow == nullptr)
        throw eng::NullReferenceException("BattleController::WireServices: the command flow is not built");
    battle.GetRoster().SetActionHandler(
        [flow](std::shared_ptr<BattleAction> action) { flow->SubmitAction(std::move(action)); });
    battle.GetActionQueue().SetAfterActionCallback([flow] { flow->TickUnitManager(); });
    // The shake outlives a battle that is left without its end (a scene change): the receiver holds the
    // controller as an engine reference and does nothing once it is gone.
    if (ShakeController::HasInstance())
        ShakeController::Instance()->SetReceiver([self = eng::Ref<BattleController>(this)](float x, float y) {
            if (self)
                self->SetCameraOffset(x, y);
        });
}

void BattleController::ReloadBackground() {
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr)
        throw eng::NullReferenceException("BattleController::ReloadBackground: the battle has no spawner");
    // The spawner names its background once it has loaded; a background requested before is kept as it is.
    const std::int32_t backgroundId = spawner->GetStageId();
    if (backgroundId != 0)
        spawner->LoadBackground(backgroundId, 0);
    BattleManager::Instance().GetStageInfo().backgroundId = backgroundId;
}

void BattleController::StartBattleEvent() {
    BattleScriptBridge& bridge = BattleManager::Instance().GetScriptBridge();
    bridge.StartBattleEvent();
    bridge.SetParents(partyRoot, enemyRoot, eng::Ref<eng::Object>(this));
}

void BattleController::SetCameraOffset(float x, float y) {
    if (!CameraManager::HasInstance())
        return;
    const eng::Ref<eng::Camera>& camera =
        CameraManager::Instance()->GetCamera(kBattleControllerStartBattleCameraIndex);
    if (!camera)
        return;
    eng::Transform* transform = camera->transform();
    const eng::Vector3 position = transform->localPosition();
    transform->set_localPosition(eng::Vector3{x, y, position.z});
}

void BattleController::StartSetupSelector() {
    SetupStartRegistry& registry = SetupStartRegistry::Instance();
    registry.Init();
    if (SetupStartProvider* selected = registry.Current())
        selected->Start();
}

void BattleController::ArrangeFormation() {
    BattleManager& battle = BattleManager::Instance();
    // The opening kind, chosen once per battle from the formation record's enable flags and the two sides.
    const BattleObjectSpawner* spawner = battle.GetSpawner();
    const MasterRecord* formation = spawner == nullptr ? nullptr : spawner->GetFormationRecord();
    std::int32_t kind = 0;
    if (formation != nullptr)
        kind = battle.GetFormationKindHolder().Choose(*formation, battle.GetPartyUnits(),
                                                      battle.GetEnemyUnits());
    else
        battle.SetFormationKind(kind);
    if (battle.HasBattleFlag(kForceSidesFlag)) {
        battle.SetFormationKind(kSidesKind);
        kind = kSidesKind;
    }
    // The time system's formation step: the opening kind's starting gauges. The time system's start ran
    // before the kind was known, so without this no opening kind would give its gauges.
    if (BattleSystemBase* system = battle.GetBattleSystem())
        system->SetInitialGauges();
    auto* stage = dynamic_cast<eng::GameObject*>(stageRoot.get());
    if (stage == nullptr) {
        Log::Instance().Write(LogLevel::General,
                              "BattleController: the battle has no stage root; the formation "
                              "is not laid out");
        return;
    }
    eng::Transform* transform = stage->transform();
    eng::Vector3 scale = transform->localScale();
    scale.x = 1.0f;
    transform->set_localScale(scale);
    switch (kind) {
        case kBattleControllerStartBackRowKind:
            ArrangeBackRow();
            break;
        case kBattleControllerStartSurroundedKind:
            ArrangeSurrounded();
            break;
        case kSidesKind:
            ArrangeSides();
            break;
        default:
            break;
    }
}

void BattleController::RestoreParty() {
    BattleManager& battle = BattleManager::Instance();
    // The conditions a special battle clears are game data: an id set the game constant names.
    const std::vector<std::int32_t> cleared =
        RuleDataTables::GetIdSet(GameConstants::GetInt(kRestoredConditionSetKey));
    for (BattleUnit* unit : battle.GetPartyUnits()) {
        BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
        if (status == nullptr)
            continue;
        for (const std::int32_t conditionId : cleared)
            battle.GetConditionManager().RemoveConditionIfHeld(*unit, conditionId);
        status->SetCurrentHp(status->GetMaxHp());
        status->SetCurrentMp(status->GetMaxMp());
        battle.GetConditionManager().RemoveConditionIfHeld(*unit, kBattleControllerStartKnockedOut);
    }
}

void BattleController::ShowBattlefield() {
    BattleManager& battle = BattleManager::Instance();
    for (BattleUnit* unit : battle.GetAllUnits()) {
        if (unit == nullptr)
            continue;
        if (eng::GameObject* view = ViewObjectOf(*unit))
            view->SetActive(true);
        // A unit without a motion controller has no pose to take.
        if (unit->GetMotionControl() != nullptr)
            unit->SetMotion(unit->IsPartyUnit() && unit->IsBusy() ? kBusyStartMotion : kStartMotion);
    }
    const BattleObjectSpawner* spawner = battle.GetSpawner();
    const MasterRecord* formation = spawner == nullptr ? nullptr : spawner->GetFormationRecord();
    const std::int32_t musicId = formation == nullptr ? 0 : formation->GetInt(kMusicColumn);
    if (!SoundManager::HasInstance())
        return;
    if (musicId == 0 || KeepsFieldMusic())
        SoundManager::Instance()->UpdateMusicChannel(kMusicChannel, kKeptFieldMusicSetting);
    else
        SoundManager::Instance()->PlayMusic(musicId, kMusicChannel);
}

void BattleController::Restart() {
    StartCoroutine(RetryRoutine());
}

eng::Routine BattleController::RetryRoutine() {
    BattleManager& battle = BattleManager::Instance();
    BattleObjectSpawner* spawner = battle.GetSpawner();
    CleanUp();
    setupDone = false;
    if (spawner == nullptr)
        throw eng::NullReferenceException("BattleController::Restart: the battle has no spawner");
    while (!spawner->IsReady())
        co_yield nullptr;
    Begin(spawner, false, 0);
    while (CurrentKey() <= 2) {
        if (CurrentKey() == 2)
            setupDone = true;
        co_yield nullptr;
    }
    // The battle scene asks for the encounter message itself as soon as the battlefield shows; asked again,
    // the message would start over and its line show twice.
    if (CurrentKey() < kEncounterMessage)
        RequestEncounterMessage();
}

}  // namespace game
