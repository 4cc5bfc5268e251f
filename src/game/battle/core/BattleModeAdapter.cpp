#include "game/battle/core/BattleModeAdapter.h"

#include <string>

#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleDamageTracker.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattlePreparation.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/core/log/Log.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/system/config/SharedRuleRegistry.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {
// The host when there is one; the battle loop's menu calls answer as a battle without it otherwise.
MenuWindowHost* Host() {
    return MenuWindowHost::HasInstance() ? MenuWindowHost::Instance().get() : nullptr;
}
}  // namespace

BattleModeAdapter::BattleModeAdapter(eng::Ref<BattleController> controller)
    : controller_(std::move(controller)), preparation_(std::make_shared<BattlePreparation>()) {}

BattleModeAdapter::~BattleModeAdapter() {
    preparation_->Release();
    // The director must not keep a target that goes with the adapter (it can hold it only while it is held).
    if (entryTarget_.IsHeld() && FieldEffectDirector::HasInstance())
        if (FieldEffectPlayer* player = FieldEffectDirector::Instance()->GetPlayer();
            player != nullptr && player->GetTarget() == &entryTarget_)
            player->SetTarget(nullptr);
}

void BattleModeAdapter::InitializeRegistries() {
    // Start-up selects the shared rules once; a battle scene selects them only when nothing has, since a new
    // selection would drop the developer switches the rule toggles have set on the current one.
    SharedRuleRegistry& rules = SharedRuleRegistry::Instance();
    if (rules.Current() == nullptr)
        rules.Init();
}

TaskPtr BattleModeAdapter::BuildPreparation() {
    return preparation_->BuildChain();
}

bool BattleModeAdapter::IsPrepared() const {
    return preparation_->IsFinished();
}

std::string BattleModeAdapter::GetPreparationError() const {
    return preparation_->GetError();
}

eng::Routine BattleModeAdapter::CreateStartRoutine(std::function<void()> onDone) {
    if (MenuWindowHost* host = Host()) {
        host->battle.hasBattleFlag = [](std::int32_t flag) {
            return BattleManager::Instance().HasBattleFlag(flag);
        };
        host->battle.pauseGuidePage = [] { return BattleManager::Instance().GetSettingsValue(); };
    }
    if (!controller_) {
        if (onDone)
            onDone();
        co_return;
    }
    // The controller's start routine readies the selectors, sets the battle context up and builds its
    // machine, one step a frame.
    // Stepped here, so that a runner that steps this routine by hand steps the controller's too.
    eng::Routine start = controller_->CreateStartRoutine([this, done = std::move(onDone)] {
        machineBuilt_ = true;
        if (done)
            done();
    });
    while (start.MoveNext())
        co_yield nullptr;
    // The battle's data records load on in the background, on the controller, into the context's new holder.
    if (controller_ && machineBuilt_)
        controller_->StartCoroutine(BattleManager::Instance().GetBattleData().LoadRoutine());
}

eng::Routine BattleModeAdapter::FormationRoutine() {
    // The formation loads with the spawner: the routine lasts while the current battle's spawner is loading
    // (a spawner whose requests fail is ready at once, so this always ends).
    while (spawner_ != nullptr && !spawner_->IsReady())
        co_yield nullptr;
}

int BattleModeAdapter::CurrentKey() const {
    return controller_ && machineBuilt_ ? controller_->CurrentKey() : kIdle;
}

std::int32_t BattleModeAdapter::GetOutcome() const {
    return controller_ && machineBuilt_ ? controller_->GetOutcome() : 0;
}

bool BattleModeAdapter::HasBattleFlag(std::int32_t flag) const {
    return BattleManager::Instance().HasBattleFlag(flag);
}

void BattleModeAdapter::PrepareSpawner(std::int32_t formationId, std::int32_t stageId, bool reuseHeld) {
    if (reuseHeld) {
        spawner_ = BattleObjectSpawner::GetOrCreate(formationId, stageId);
    } else {
        spawner_ = std::make_shared<BattleObjectSpawner>();
        spawner_->Setup(formationId, stageId);
        spawner_->Load();
    }
    ++spawnerCount_;
    Log::Instance().Write(LogLevel::General, "BattleModeAdapter: spawner for formation " +
                                                 std::to_string(formationId) + ", stage " +
                                                 std::to_string(stageId));
}

bool BattleModeAdapter::IsSpawnerReady() {
    return spawner_ != nullptr && spawner_->IsReady();
}

void BattleModeAdapter::ReleaseSpawner() {
    if (spawner_ != nullptr) {
        spawner_->Reset();
        spawner_->Unload();
        BattleManager::Instance().ForgetSpawner(spawner_.get());
    }
    spawner_.reset();
}

void BattleModeAdapter::ApplyStage(std::int32_t stageId) {
    if (spawner_ != nullptr)
        static_cast<void>(spawner_->LoadStage(stageId, BattleObjectSpawner::kSoundPhase));
}

void BattleModeAdapter::StartBattle(bool special, std::int32_t costRecordId) {
    if (!controller_ || !machineBuilt_)
        return;
    controller_->Begin(spawner_.get(), special, costRecordId);
    // The battle is loaded and on its way: the field's entry effect, waiting for it, can run out now.
    if (FieldEffectDirector::HasInstance()) {
        FieldEffectDirector& director = *FieldEffectDirector::Instance();
        if (director.IsWaitingForTarget()) {
            entryTarget_.Hold(controller_);
            director.SetTarget(&entryTarget_);
        }
    }
}

void BattleModeAdapter::UpdateBattle() {
    if (!controller_ || !machineBuilt_)
        return;
    controller_->UpdateBattle();
    // The battle scene has no intro of its own: its set-up is done as soon as the battle's is, and the
    // encounter message follows the battlefield at once.
    if (controller_->CurrentKey() == 2)
        controller_->MarkSetupDone();
    else if (controller_->CurrentKey() == BattleController::kShowBattlefield)
        controller_->RequestEncounterMessage();
}

void BattleModeAdapter::EndBattle(bool destroyObjects) {
    if (controller_ && machineBuilt_) {
        controller_->EndBattle(false);
    } else {
        // The controller's clean-up, which empties the damage tracker too, never ran.
        BattleManager::Instance().Reset();
        BattleDamageTracker::Instance().Clear();
    }
    if (destroyObjects)
        ReleaseSpawner();
}

bool BattleModeAdapter::IsMenuBusy() const {
    const MenuWindowHost* host = Host();
    return host != nullptr && host->IsBusy();
}

void BattleModeAdapter::InstallMenuHostLinks() {
    BattleLoopSeams& seams = BattleLoopSeams::Current();
    seams.menuHostExists = [] { return Host() != nullptr; };
    seams.menuIsPaused = [] { return Host() != nullptr && Host()->IsPaused(); };
    seams.menuIsLocked = [] { return Host() != nullptr && Host()->IsLocked(); };
    seams.menuIsSpeedUpOn = [] { return Host() != nullptr && Host()->IsSpeedUpOn(); };
    seams.menuSetPauseBlocked = [](bool blocked) {
        if (MenuWindowHost* host = Host())
            host->SetPauseDisabled(blocked);
    };
    seams.menuSetLists = [](const BattleLoopSeams::UnitList& party,
                            const BattleLoopSeams::UnitList& enemiesIn,
                            const BattleLoopSeams::UnitList& enemies) {
        if (MenuWindowHost* host = Host())
            host->SetLists(&party, &enemiesIn, &enemies);
    };
    seams.menuRequestRefresh = [] {
        if (MenuWindowHost* host = Host())
            host->refreshRequested = true;
    };
    seams.menuSetPanelActive = [](bool active) {
        if (MenuWindowHost* host = Host())
            host->SetPanelActive(active);
    };
    seams.menuSetSubPanelsActive = [](bool active) {
        if (MenuWindowHost* host = Host())
            host->SetSubPanelsActive(active);
    };
    seams.showMessageText = [](const std::string& text) {
        if (MenuWindowHost* host = Host())
            host->ShowMessageText(text);
    };
    seams.menuCloseMenu = [] {
        if (MenuWindowHost* host = Host())
            host->CloseMenu();
    };
    seams.menuCurrentView = []() -> BattleUnit* {
        return Host() != nullptr ? Host()->GetCurrentView() : nullptr;
    };
    seams.menuIsBusy = [] { return Host() != nullptr && Host()->IsBusy(); };
    seams.menuSetUnitGauge = [](BattleUnit& unit, float gauge) {
        if (MenuWindowHost* host = Host())
            host->SetGaugeValue(&unit, gauge);
    };
    BattleStageSeams::Current().menuStartPanelRoutine = [](std::int32_t argument) {
        MenuWindowHost* host = Host();
        if (host == nullptr) {
            Log::Instance().Write(LogLevel::Battle, "Battle: no menu host, its panel routine (" +
                                                        std::to_string(argument) + ") does not start");
            return;
        }
        host->StartCoroutine(host->StartPanelRoutine(argument));
    };
}

}  // namespace game
