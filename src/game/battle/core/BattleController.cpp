/*
 * Builds the battle's state machine and drives it frame by frame, from the opening to the running
 * fight and on to the end routes. UpdateBattle is the main path: it settles the time scale,
 * updates the current state, refreshes the unit windows and then ticks the battle's helpers, and a
 * paused or locked menu stops it after the time scale. State handlers move on through ChangeState,
 * which keeps the menu's pause block in step with the state. BuildStateMachine must have run
 * before a state change or an unhalted frame, since both need the machine.
 */
#include "game/battle/core/BattleController.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleMarkerSet.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleSceneObject.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// The loop in RegisterStates includes this key, so a state numbered higher needs this value raised
// or it is not registered.
constexpr int kLastKey = 22;
// RegisterStates leaves this key out, so changing to it throws KeyNotFoundException.
constexpr int kUnregisteredKey = 6;
constexpr int kSetupKey = 2;
constexpr std::int32_t kNoEncounterMessageFlag = 23;
// Either of the battle flags 17 and 19 hides the menu's sub-panels at the start, whatever the options say.
constexpr std::int32_t kPanelFlagA = 17;
constexpr std::int32_t kPanelFlagB = 19;
constexpr std::int32_t kWhiteFadeFlag = 5;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kDefeatFadeOutSeconds = 1.0f;
constexpr std::int32_t kMarkerConditionA = 621;
constexpr std::int32_t kMarkerConditionB = 684;
// A foe whose monster record has this in its int 3 has the menu host's special panel shown.
constexpr int kMonsterKindColumn = 3;
constexpr std::int32_t kSpecialPanelKind = 6;

// The key table's places of the encounter messages of the opening kinds 1 to 5.
constexpr std::int32_t kEncounterMessages[] = {MessageKeys::EncounterKind1, MessageKeys::EncounterKind2,
                                               MessageKeys::EncounterKind3, MessageKeys::EncounterKind4,
                                               MessageKeys::EncounterKind5};

// The frame's clean-up of the host's per-unit markers while no party unit is marked: nothing says which
// markers the host keeps, so there is nothing to clear.
void ClearHostUnitMarkers() {}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// BattleCommandFlow, and the unique_ptr member needs the complete type to destroy it.
BattleController::BattleController() = default;
BattleController::~BattleController() = default;

// A const method can hand out a mutable machine because constness stops at the unique_ptr. State
// changes and updates go through here, so a missing build ends in a named exception and not a null
// dereference.
StateMachine<int>& BattleController::Machine() const {
    if (stateMachine_ == nullptr)
        throw eng::NullReferenceException(
            "BattleController: the state machine is not built (BuildStateMachine)");
    return *stateMachine_;
}

void BattleController::BuildStateMachine() {
    // The flow is made first because WireServices, at the end, connects it to the roster and the
    // queue.
    commandFlow_ = std::make_unique<BattleCommandFlow>();
    stateMachine_ = std::make_unique<StateMachine<int>>();
    // No state is entered: the machine rests without one (key 0) until Begin.
    RegisterStates(*stateMachine_);
    WireServices();
}

// The handlers given to AddState are, in order, entry, update and leaving; nullptr or an omitted
// one means nothing happens at that point. The lambdas capture this, so the machine must not
// outlive the controller, which owning it as a member ensures.
void BattleController::RegisterStates(StateMachine<int>& machine) {
    for (int key = 0; key <= kLastKey; ++key) {
        switch (key) {
            case kUnregisteredKey:
                break;
            case 1:
                machine.AddState(
                    key, [] { HideSubPanelsAtStart(); }, [this] { ChangeState(kSetupKey); });
                break;
            case kSetupKey:
                machine.AddState(
                    key, [this] { SetUpBattle(); },
                    [this] {
                        // MarkSetupDone only sets the flag and changes no state, so the flag is
                        // polled here on each update.
                        if (setupDone)
                            ChangeState(kShowBattlefield);
                    });
                break;
            case kShowBattlefield:
                machine.AddState(key, [this] { ShowBattlefield(); });
                break;
            case kEncounterMessage:
                machine.AddState(
                    key, [this] { StartEncounterMessage(); }, [this] { WaitEncounterMessage(); });
                break;
            case kRunning:
                machine.AddState(key, nullptr, [this] { UpdateRunning(); });
                break;
            case kVictoryWait:
                machine.AddState(key, nullptr, [this] { UpdateVictoryWait(); });
                break;
            case kVictory:
                machine.AddState(
                    key, [this] { ShowVictory(); }, [this] { UpdateResultsWait(); });
                break;
            case kDefeat:
                machine.AddState(
                    key, [this] { ShowDefeat(); }, [this] { UpdateDefeatWait(); });
                break;
            case kDefeat + 1:
                machine.AddState(key, nullptr, [this] { UpdateDefeatHold(); });
                break;
            case kEscape:
                machine.AddState(
                    key, [this] { EnterEscape(); }, [this] { UpdateEscape(); });
                break;
            case kForcedEndWithFixes:
                // The fix-ups run on entry and the handler moves straight on to the fade. A forced
                // end that enters kFadeOut directly skips them. Passing false leaves the victory's
                // money out of the settlement.
                machine.AddState(key, [this] {
                    ApplyEndStatus();
                    EndBattleTicks();
                    SettleMoney(false);
                    ChangeState(kFadeOut);
                });
                break;
            case kFadeOut:
                machine.AddState(key, [this] {
                    // The fade's colour is decided on entry, but specialBattle is read only when
                    // the callback runs, so its value at that later moment picks the finish.
                    FadeOut(kFadeOutSeconds, BattleManager::Instance().HasBattleFlag(kWhiteFadeFlag),
                            [this] { specialBattle ? FinishSpecial() : FinishBattle(); });
                });
                break;
            case kDefeatFade:
                machine.AddState(key, [this] {
                    // This fade takes 1.0 s where the ordinary one takes 0.5 s, and it ignores
                    // battle flag 5, so it is never white.
                    FadeOut(kDefeatFadeOutSeconds, false,
                            [this] { specialBattle ? FinishSpecial() : FinishBattle(); });
                });
                break;
            case kEscapeFade:
                // The escape's fix-ups run when the fade's state is left.
                machine.AddState(
                    key,
                    [this] {
                        FadeOut(kFadeOutSeconds, BattleManager::Instance().HasBattleFlag(kWhiteFadeFlag),
                                [this] { specialBattle ? FinishSpecial() : FinishBattle(); });
                    },
                    nullptr,
                    [this] {
                        // These are the same three steps, in the same order, as key 12 runs before
                        // its fade. They depend on the state being left, so a route that stays in
                        // this state does not get them.
                        ApplyEndStatus();
                        EndBattleTicks();
                        SettleMoney(false);
                    });
                break;
            case kChoicePanel:
                machine.AddState(key, [this] { OpenChoicePanel(); });
                break;
            case kChoiceFade:
                machine.AddState(key, [this] { FadeInChoice(); });
                break;
            case 19:
                // Finishes through FinishChoice whatever specialBattle says, unlike the other
                // fades.
                machine.AddState(
                    key, [this] { FadeOut(kDefeatFadeOutSeconds, false, [this] { FinishChoice(); }); });
                break;
            case kRefightWait:
                machine.AddState(key, nullptr, [this] { UpdateRefightWait(); });
                break;
            case kRestart:
                machine.AddState(key, [this] { Restart(); });
                break;
            default:
                // 0 idle, 18 the choice route's wait, 20 finished.
                machine.AddState(key);
                break;
        }
    }
}

void BattleController::HideSubPanelsAtStart() {
    const BattleManager& battle = BattleManager::Instance();
    // All three conditions must hold to keep the panels: with the configuration flag at 1 and
    // battle flag 19 set, the result is false and they are hidden. When it is true nothing is
    // called, so the panels stay as they were.
    const bool keepShown = ConfigManager::Instance().GetBattlePanelFlag() != 0 &&
                           !battle.HasBattleFlag(kPanelFlagA) && !battle.HasBattleFlag(kPanelFlagB);
    if (!keepShown)
        BattleLoopSeams::MenuSetSubPanelsActive(false);
}

int BattleController::CurrentKey() const {
    // Answers idle before the machine is built, so IsActive, IsRunning and IsFinished can be asked
    // at that point without an exception.
    return stateMachine_ == nullptr ? kIdle : stateMachine_->CurrentKey();
}

std::int32_t BattleController::GetOutcome() const {
    return BattleManager::Instance().GetOutcomeJudge().GetOutcome();
}

void BattleController::ChangeState(int key) {
    // The block is set before the machine moves, so a change made inside the new state's entry
    // handler, as from 12 to 13, writes its own block last and the menu ends up matching 13. With
    // an empty list no state blocks the pause.
    const bool blocked = std::find(noPauseStates_.begin(), noPauseStates_.end(), key) != noPauseStates_.end();
    BattleLoopSeams::MenuSetPauseBlocked(blocked);
    Machine().ChangeState(key);
}

void BattleController::UpdateBattle() {
    BattleManager& battle = BattleManager::Instance();
    const bool halted = BattleLoopSeams::MenuIsPaused() || BattleLoopSeams::MenuIsLocked();
    float scale = 0.0f;
    if (!halted) {
        scale = battle.GetStageInfo().timeScale;
        // The engine's time scale still holds the previous frame's value here, and 0 stands for
        // halted. Comparing it before it is overwritten makes the sound play and the channels
        // resume on the change and not on each frame.
        if (eng::Time::timeScale() == 0.0f) {
            PlayPauseSound(pauseSoundId_);
            ResumeSound();
        }
        // The factor multiplies the stage's own scale: a stage at 2.0 runs at 3.0 with the
        // speed-up on.
        if (BattleLoopSeams::MenuIsSpeedUpOn())
            scale *= kSpeedUpFactor;
    } else if (eng::Time::timeScale() != 0.0f) {
        // The channels are paused before the pause sound is asked for, so this pause does not
        // catch that sound too.
        PauseSound();
        PlayPauseSound(pauseSoundId_);
    }
    eng::Time::set_timeScale(scale);
    // The scale of 0 has been written by now. Nothing below runs on a halted frame, so state
    // timers, the conditions' preparation and the turn steps all stand still.
    if (halted)
        return;

    // The key is read before the machine updates, so a change to or from running made in this
    // frame's update reaches this call on the next frame.
    battle.GetScriptBridge().SetScriptFlag(CurrentKey() == kRunning);
    Machine().Update();
    RefreshIfReady();
    TickFrame();

    const std::vector<BattleUnit*> party = battle.GetPartyUnits();
    const bool marked = std::any_of(party.begin(), party.end(), [](const BattleUnit* unit) {
        const BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
        return parameters != nullptr && (ConditionRules::HasConditionId(*parameters, kMarkerConditionA) ||
                                         ConditionRules::HasConditionId(*parameters, kMarkerConditionB));
    });
    if (!marked)
        ClearHostUnitMarkers();
}

void BattleController::PauseSound() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PauseAll();
}

void BattleController::ResumeSound() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->ResumeAll();
}

void BattleController::PlayPauseSound(std::int32_t id) {
    if (id != 0 && SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void BattleController::TickFrame() {
    BattleManager& battle = BattleManager::Instance();
    // Each unit's view ticks in its own engine frame update (BattleUnitView::Update), once a frame: the
    // views have no other per-frame tick to be given here.
    // The conditions' battle-start preparation, one unit a frame.
    battle.GetConditionManager().StepBattleStart();
    // Read after the machine's update, so a state entered this frame already decides which ticks
    // run. In keys 0 to 2 only the preparation step above runs; from key 3 on, the finished state
    // 20 included, the whole list does.
    const int key = CurrentKey();
    if (key == 0 || key == 1 || key == kSetupKey)
        return;
    if (commandFlow_ == nullptr)
        throw eng::NullReferenceException("BattleController::TickFrame: the command flow is not built");
    commandFlow_->TurnStepTick();
    battle.GetUnitManager().TickMenuState();
    if (battle.sceneObject)
        BattleSceneObject::TickOn(*battle.sceneObject);
    battle.GetMarkers().Tick();
    battle.GetConditionManager().RefreshAllBehaviours();
    battle.GetConditionManager().StepStackClocks();
    battle.GetEffectRegistry().TickFrame();
    // Polled for its loads; the answer is not needed here.
    if (BattleObjectSpawner* spawner = battle.GetSpawner())
        static_cast<void>(spawner->IsReady());
    battle.GetScriptBridge().Update();
}

bool BattleController::IsUnitReady(const BattleUnit& unit) {
    const ActorView* view = FindActorView(unit.GetView().get());
    // A view in which no ActorView is found counts as ready, so it cannot hold up the opening.
    return view == nullptr || view->IsReady();
}

// A null entry counts as not ready, unlike a unit without a view. An empty battle is ready at
// once, because all_of is true for an empty list.
bool BattleController::AllUnitsReady() const {
    const std::vector<BattleUnit*> units = BattleManager::Instance().GetAllUnits();
    return std::all_of(units.begin(), units.end(),
                       [](BattleUnit* unit) { return unit != nullptr && IsUnitReady(*unit); });
}

void BattleController::RefreshIfReady() {
    // A missing flow lets the refresh go ahead, where TickFrame and UpdateRunning throw without
    // one.
    if (commandFlow_ != nullptr && !commandFlow_->IsReadyForInput())
        return;
    RefreshUnitWindows();
    BattleLoopSeams::MenuRequestRefresh();
}

// The menu gets three lists: the party, the foes still in, and all foes. With three foes of whom
// one is out, the second list holds two and the third holds three.
void BattleController::RefreshUnitWindows() {
    BattleManager& battle = BattleManager::Instance();
    std::vector<BattleUnit*> enemiesIn;
    for (BattleUnit* unit : battle.GetEnemyUnits())
        if (!BattleUtility::IsUnitOut(unit))
            enemiesIn.push_back(unit);
    BattleLoopSeams::MenuSetLists(battle.GetPartyUnits(), enemiesIn, battle.GetEnemyUnits());
}

void BattleController::StartEncounterMessage() {
    // Both members outlive the state, so they are reset on each entry; a re-fight would otherwise
    // start with the old time and without its panel request.
    timer_ = 0.0f;
    specialPanelAsked_ = false;
    BattleManager& battle = BattleManager::Instance();
    // Going straight to running also skips the wait for ready units and the special panel, since
    // both belong to this state's update.
    if (battle.HasBattleFlag(kNoEncounterMessageFlag)) {
        ChangeState(kRunning);
        return;
    }
    // Kinds 1 to 5 map to places 0 to 4, so kind 3 reads kEncounterMessages[2]. Kind 0 has no
    // message and is moved on by WaitEncounterMessage.
    const std::int32_t kind = battle.GetFormationKind();
    if (kind < 1 || kind > 5)
        return;
    BattleUtility::ShowBattleMessage(kEncounterMessages[kind - 1]);
    BattleLoopSeams::MenuSetPanelActive(true);
}

void BattleController::ShowSpecialEnemyPanel(std::int32_t argument) {
    const std::vector<BattleUnit*> enemies = BattleManager::Instance().GetEnemyUnits();
    // One matching foe is enough; null units and units without a record do not match.
    const bool special = std::any_of(enemies.begin(), enemies.end(), [](const BattleUnit* unit) {
        const MasterRecord* monster = unit == nullptr ? nullptr : unit->GetUnitRecord();
        return monster != nullptr && monster->GetInt(kMonsterKindColumn) == kSpecialPanelKind;
    });
    if (!special)
        return;
    if (const auto& start = BattleStageSeams::Current().menuStartPanelRoutine)
        start(argument);
}

void BattleController::WaitEncounterMessage() {
    // This test comes before the timer, so time spent waiting for units does not shorten the
    // message.
    if (!AllUnitsReady())
        return;
    // Once per entry: the state's update runs every frame of the message, the panel routine starts once.
    if (!specialPanelAsked_) {
        specialPanelAsked_ = true;
        // Asked before the kind is looked at, so an opening of kind 0, which leaves this state at
        // once, still gets the panel.
        ShowSpecialEnemyPanel(1);
    }
    const std::int32_t kind = BattleManager::Instance().GetFormationKind();
    if (kind == 0) {
        ChangeState(kRunning);
        return;
    }
    if (kind < 1 || kind > 5)
        return;
    timer_ += eng::Time::deltaTime();
    // The comparison is strict: with frames of 0.5 s the fourth reaches exactly 2.0 and stays, and
    // the fifth, at 2.5, closes the panel and starts the fight.
    if (timer_ > kEncounterMessageSeconds) {
        timer_ = 0.0f;
        BattleLoopSeams::MenuSetPanelActive(false);
        ChangeState(kRunning);
    }
}

void BattleController::UpdateRunning() {
    if (commandFlow_ == nullptr)
        throw eng::NullReferenceException("BattleController::UpdateRunning: the command flow is not built");
    // A decided outcome waits for the queue to go idle, and turn steps go on until then. On the
    // frame the end route is chosen no turn step runs.
    if (commandFlow_->HasOutcome() && !BattleManager::Instance().GetActionQueue().IsBusy()) {
        OnOutcome();
        return;
    }
    commandFlow_->RunTurnStep();
}

}  // namespace game
