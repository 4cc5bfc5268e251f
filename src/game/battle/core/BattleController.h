#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "game/core/StateMachine.h"
#include "game/system/platform/BattleResultRecord.h"

namespace game {

class BattleCommandFlow;
class BattleUnit;
class BattleObjectSpawner;
struct BattleRewardResult;

// The battle scene's component that drives a battle from its first frame to its hand-back. It runs a keyed
// state machine (keys 0 to 22 without 6: 0 idle, 1 to 4 the start, 5 running, 7 to 22 the end routes, 20
// finished) once per frame from UpdateBattle, which the battle scene's mode controller calls; it does not
// take the engine's update itself. UpdateBattle sets the engine time scale (the stage's, x 1.5 while the
// battle menu's speed-up toggle is on, 0 while it is paused or locked) and runs the per-frame ticks.
//
// The start (BattleControllerStart.cpp): the start routine readies the battle's variant selectors one per
// frame, sets the battle context up and builds the machine; Begin takes the prepared spawner and enters
// state 1; state 2 sets the battle up (the battle's item copies, the units, the conditions' start) and waits
// for the scene's MarkSetupDone; state 3 shows the battlefield and plays the formation's music and waits for
// RequestEncounterMessage. The end (BattleControllerEnd.cpp): OnOutcome picks the route of the judge's code;
// victory (7, 8) rolls the drops, writes the defeat record, settles the party, its items and money and shows
// the result window; defeat (9, 10), escape (11, 15), the forced ends (12, 13) and the re-fight (21, 22) end
// in a fade whose callback finishes the battle (20). Main thread only.
class BattleController : public eng::MonoBehaviour {
public:
    // State keys.
    static constexpr int kIdle = 0;
    static constexpr int kShowBattlefield = 3;
    static constexpr int kEncounterMessage = 4;
    static constexpr int kRunning = 5;
    static constexpr int kFinished = 20;
    static constexpr int kVictoryWait = 7;
    static constexpr int kVictory = 8;
    static constexpr int kDefeat = 9;
    static constexpr int kEscape = 11;
    static constexpr int kForcedEndWithFixes = 12;
    static constexpr int kFadeOut = 13;
    static constexpr int kDefeatFade = 14;
    static constexpr int kEscapeFade = 15;
    static constexpr int kChoicePanel = 16;
    static constexpr int kChoiceFade = 17;
    static constexpr int kChoiceWait = 18;
    static constexpr int kRefightWait = 21;
    static constexpr int kRestart = 22;
    // How long an opening kind's encounter message stays, and the speed-up factor.
    static constexpr float kEncounterMessageSeconds = 2.0f;
    static constexpr float kSpeedUpFactor = 1.5f;
    // The variant selectors the start routine readies, one per frame.
    static constexpr int kSelectorSteps = 8;
    // The game constants of the victory fanfares: the normal one and the one of battle flag 16.
    static constexpr const char* kVictoryFanfareKey = "VictoryFanfare";
    static constexpr const char* kSpecialFanfareKey = "SpecialVictoryFanfare";
    // The timer manager's key of the battle timer a victory ends.
    static constexpr const char* kBattleTimerKey = "battle";
    // The named child of each side anchor the opening kinds 4 and 5 stand units under.
    static constexpr const char* kAnchorChildName = "units";
    // The game constant naming the id set (`table79`) of the conditions a special battle clears at its start.
    static constexpr const char* kRestoredConditionSetKey = "SpecialBattleClearedConditionSet";

    BattleController();
    ~BattleController() override;

    // --- the start ----------------------------------------------------------------------------------------
    // The start routine, one step a frame: the eight variant selectors (BattleStageSeams::initSelector with
    // steps 0 to 7); after the eighth the battle context is set up on the scene object (this object when none
    // is given) and the enemy root, the machine is built and onDone is called. It leaves the machine without
    // a current state.
    eng::Routine CreateStartRoutine(std::function<void()> onDone);
    // Starts the battle with a prepared spawner: the speed factor of the battle speed setting, the encounter,
    // the cost record, a new seed, state 1 and the battle clock at 0. The start routine must have ended.
    void Begin(BattleObjectSpawner* spawner, bool special, std::int32_t costRecordId);
    // The scene's intro: its set-up has finished (state 2 goes on to 3), and the encounter message may
    // show (state 4).
    void MarkSetupDone() { setupDone = true; }
    void RequestEncounterMessage() { ChangeState(kEncounterMessage); }
    // The same formation again from a clean-up (the re-fight): started as a routine of this component.
    void Restart();
    // The retry routine: clean-up (the set-up wait flag cleared), the spawner of the same formation once it
    // is ready, Begin; then each frame the set-up wait flag is set while the machine is in state 2, and the
    // encounter message (state 4) follows as soon as the machine has passed it, unless it was asked for
    // already (the battle scene asks as the battlefield shows).
    eng::Routine RetryRoutine();
    // The speed factor of a battle speed setting: 0 gives 0.5, 1 0.75, 3 1.5, 4 2.0, any other 1.0.
    static float SpeedFactorOf(std::int32_t setting);
    // The build variant's rule that its battles have no music of their own (the field's music goes on, no
    // fanfare of its own, no formation reward points).
    static bool KeepsFieldMusic();
    // The spawner's background loaded again (its own id; nothing before it has one) and kept as the battle's
    // background id.
    void ReloadBackground();
    // The battle's event script started through the script side's seam, which also keeps this controller and
    // its two unit roots; nothing while no script side is installed.
    void StartBattleEvent();
    // The game object of a unit's view (the view is a component or the object itself); null without one.
    static eng::GameObject* ViewObjectOf(const BattleUnit& unit);
    // The battle camera (the camera manager's camera 4) moved to (x, y) at its own z; the screen shaker's
    // receiver during a battle. Nothing without the camera.
    void SetCameraOffset(float x, float y);

    // Builds the 23-key state table and the command flow, and wires the flow in: the roster's action
    // requests go to its SubmitAction, the queue's after-action callback is its TickUnitManager. The start
    // routine calls it once per battle scene; the machine rests without a state (key 0) until Begin.
    void BuildStateMachine();

    // Blocks the menu's pause toggle in the states of noPauseStates, then changes state. A key that is not
    // registered is the state machine's KeyNotFoundException naming it.
    void ChangeState(int key);
    // One frame.
    void UpdateBattle();
    void TickFrame();

    bool IsActive() const { return CurrentKey() != kIdle; }
    bool IsFinished() const { return CurrentKey() == kFinished; }
    bool IsRunning() const { return CurrentKey() == kRunning; }
    int CurrentKey() const;
    std::int32_t GetOutcome() const;
    // Every unit of the battle reports ready.
    bool AllUnitsReady() const;
    // A unit is ready when its view's ready test passes (ActorView::IsReady); a unit without a view is.
    static bool IsUnitReady(const BattleUnit& unit);
    // The unit windows refreshed while the flow is ready for input (or absent).
    void RefreshIfReady();
    void RefreshUnitWindows();
    // When a foe's monster record marks it special (its int 3 is 6), the battle menu host starts its panel
    // routine with the argument; the encounter message state asks once all units are ready, once per entry.
    void ShowSpecialEnemyPanel(std::int32_t argument);
    // The judge decided and the queue is idle: the end route of the outcome code begins (1 victory 7,
    // 2 defeat 9, or 13 with battle flag 24, 3 escape 11, 4 forced end 13, 5 re-fight 21, 6 forced end with
    // fix-ups 12; other codes change nothing).
    void OnOutcome();

    // --- the end ------------------------------------------------------------------------------------------
    // Battle flag 3, 10 or 11: the victory brings no results.
    bool HasNoResultsFlag() const;
    // The status fixes: (outside a special battle, variant 6) fallen holders of condition 628 get condition
    // 5; unless battle flag 3, the back row's save rows, then the party refreshed, the formation's slot
    // values (not for kind 4), the items and the characters written back.
    void ApplyEndStatus();
    // The party's money changes by the victory's money (withRewards) less the money lost in the battle.
    void SettleMoney(bool withRewards);
    // The conditions' end step, the end-of-battle effects removed and the party's conditions pruned.
    void EndBattleTicks();
    // The battle torn down: time scale 1, the battle's events ended, the menu closed, the music channels
    // stopped, the battle context reset.
    void CleanUp();
    // How many clean-ups have run: a routine a battle started (a music change) ends once this moves on.
    static std::uint32_t GetCleanUpCount() { return cleanUpCount_; }
    // The mode controller leaves the battle: state 0 and the clean-up; with destroyObjects the spawner lets
    // go of what it made.
    void EndBattle(bool destroyObjects);
    // The back-row formation (kind 2): each party member's save row takes its unit's row.
    void RestoreSaveRows();
    // The surrounded opening stands every member in the front row for the battle; the rows they had are
    // kept here (character id, row) and written back at the end, so the battle does not lose them.
    void RestoreSurroundedRows();
    // The choice panel's answers.
    void ChooseFirst();
    void ChooseSecond();
    // The choice route's fade has uncovered the screen: the route waits for an answer (state 18).
    void EnterChoiceWait();
    // The player's confirms of the held states.
    void ConfirmToFadeOut();
    void ConfirmToDefeatFade();

    BattleCommandFlow* GetCommandFlow() const { return commandFlow_.get(); }
    // The state keys in which the menu's pause toggle is blocked (game data).
    void SetNoPauseStates(std::vector<int> keys) { noPauseStates_ = std::move(keys); }
    // The sound the pause and the resume play (game data; 0 plays none).
    void SetPauseSoundId(std::int32_t id) { pauseSoundId_ = id; }
    float GetTimer() const { return timer_; }
    // What the last won battle gave (the result window's result); null until a victory reached its rewards.
    const std::shared_ptr<const BattleRewardResult>& GetVictoryResult() const { return victoryResult_; }
    // The victory's statistics record, built as the rewards are given and handed to the achievement
    // tracker (AchievementTracker::RecordBattleResult): an entry per unit each shown result reached (a foe's
    // with its monster record id), the result entries shown, the foes' summed points
    // (BattleUtility::SumMonsterValues) and the formation record's ints 14 and 13 (0 without a record).
    using VictoryStatistics = BattleResultRecord;
    const VictoryStatistics& GetVictoryStatistics() const { return victoryStatistics_; }

    // One foe's placement by its formation slot (the first foe of the slot; nothing without one): under the
    // first side anchor's child at the slot's position, facing the party (mirrored: facing 1 and the view's
    // scale negated; else facing 0), marked as standing on its own side.
    void PlaceEnemyAtSlot(std::int32_t slot, bool mirrored);
    // The split placement of one foe: an odd slot stands under the second side anchor's child (first anchor
    // mark), an even one under the third's, keeping where it stands (second anchor mark); the second side's
    // child is mirrored about the battle camera's width for the placement and stands at the group offset.
    void PlaceEnemySplit(std::int32_t slot);

    float messageHold = 2.0f;
    bool setupDone = false;
    bool specialBattle = false;
    std::int32_t choiceResult = 0;
    // The battle speed setting Begin reads (2 is normal speed).
    std::int32_t battleSpeedSetting = 2;
    // The scene's objects: the battle context is set up on sceneObject (this object when none is given);
    // the units stand under partyRoot and enemyRoot; the anchors are copied into the context.
    eng::Ref<eng::Object> sceneObject;
    eng::Ref<eng::Object> stageRoot;
    eng::Ref<eng::Object> partyRoot;
    eng::Ref<eng::Object> enemyRoot;
    eng::Ref<eng::Object> anchorA;
    eng::Ref<eng::Object> anchorB;
    eng::Ref<eng::Object> anchorC;

protected:
    // The sound side of the pause: every channel paused or resumed (SoundManager::PauseAll/ResumeAll) and
    // the pause sound played; nothing without a sound manager.
    virtual void PauseSound();
    virtual void ResumeSound();
    virtual void PlayPauseSound(std::int32_t id);

private:
    void RegisterStates(StateMachine<int>& machine);
    // The start's states.
    void SetUpBattle();
    // State 1's entry: the battle menu's sub-panels are hidden unless the configuration's battle panel
    // flag is set and neither battle flag 17 nor 19 is.
    static void HideSubPanelsAtStart();
    void CreateUnits();
    void WireServices();
    void ArrangeFormation();
    // The placements of the opening kinds (BattleControllerLayout.cpp): the back row (2), the surrounded
    // party (4) and the two sides (5).
    void ArrangeBackRow();
    void ArrangeSurrounded();
    void ArrangeSides();
    // The set-up's own variant selector, readied and started.
    void StartSetupSelector();
    void RestoreParty();
    void ShowBattlefield();
    // The end's states.
    void UpdateVictoryWait();
    void ShowVictory();
    // The rewards: the party's points and growth through the build's reward rules, kept as the result.
    // The reward points are the tally's, none when the battle keeps the field's music.
    void GiveRewards(bool keepsFieldMusic);
    void UpdateResultsWait();
    void ShowDefeat();
    void UpdateDefeatWait();
    void UpdateDefeatHold();
    void EnterEscape();
    void UpdateEscape();
    void UpdateRefightWait();
    // The choice route: the panel opened with the two answers (16), the fade that uncovers it (17).
    void OpenChoicePanel();
    void FadeInChoice();
    // Every party unit's motion controller takes its victory stance.
    void TakeVictoryStance();
    void FadeOut(float seconds, bool white, std::function<void()> onCovered);
    void FinishBattle();
    void FinishSpecial();
    void FinishChoice();
    void FinishCommon();
    bool AllEnemiesSettled() const;
    bool AnyEnemyInDefeatState() const;
    void UpdateFallenPartyBehaviours();
    // After 3 s of the held state, the player's confirm leads to the state.
    void HoldForConfirm(int nextState);

    void StartEncounterMessage();
    void WaitEncounterMessage();
    void UpdateRunning();
    StateMachine<int>& Machine() const;

    std::unique_ptr<StateMachine<int>> stateMachine_;
    std::unique_ptr<BattleCommandFlow> commandFlow_;
    std::vector<int> noPauseStates_;
    std::int32_t pauseSoundId_ = 0;
    float timer_ = 0.0f;
    std::shared_ptr<const BattleRewardResult> victoryResult_;
    VictoryStatistics victoryStatistics_;
    std::vector<std::pair<std::int32_t, std::int32_t>> rowsBeforeSurrounded_;
    bool specialPanelAsked_ = false;
    bool escapeMessageShown_ = false;

    static inline std::uint32_t cleanUpCount_ = 0;
};

}  // namespace game
