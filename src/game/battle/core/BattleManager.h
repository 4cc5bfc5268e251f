#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <map>

#include "engine/core/Object.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleDiceHolder.h"
#include "game/battle/core/BattleFormationKind.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/core/EnemyItemCounters.h"
#include "game/state/owned/BattleActivity.h"

namespace game {

class BattleDataHolder;
class BattleDropTable;
class BattleEffectLauncher;
class BattleEffectRegistry;
class EffectPlayback;
class BattleMarkerSet;
class BattleObjectSpawner;
class BattleOutcomeJudge;
class BattleRewardTally;
class BattleSceneObjectSet;
class BattleScriptBridge;
class BattleSystemBase;
class BattleUnit;
class BattleUnitManager;
class BattleUnitTables;
class MasterRecord;

// The battle context: the one object every battle component reaches for the battle's sub-managers, its
// units, its flags and its clock. It lives for the whole run; Setup fills it with a new set of sub-managers
// for each battle, StartEncounter starts the encounter, Reset empties it at the end (the sub-managers stay
// until the next Setup replaces them). Until the first Setup it holds a set made at creation, so the parts
// that read it outside a battle find empty sub-managers. Main thread only.
class BattleManager {
public:
    // The time-scale base of the engine time scale while the battle runs, and the background chosen.
    struct BattleStageInfo {
        float timeScale = 1.0f;
        std::int32_t backgroundId = 0;
    };

    // The two switches that take the choice away from a side: while set, that side's units get a behaviour
    // that never acts.
    struct AutoControlState {
        bool partyIdle = false;
        bool enemyIdle = false;
    };

    // A record the battle registered, and whether it is enabled.
    struct RegisteredEntry {
        std::int32_t recordId = 0;
        bool enabled = false;
    };

    // Created on first use; lives for the rest of the run.
    static BattleManager& Instance();

    BattleManager();
    ~BattleManager();
    BattleManager(const BattleManager&) = delete;
    BattleManager& operator=(const BattleManager&) = delete;

    // Creates the battle's sub-managers, in order (later ones may read earlier ones): the stage info, the
    // formation kind (-1), the unit manager (kind 1, over the roster), the time system the battle rules
    // object makes, the condition manager, the battle-wide effect registry, the battle data holder (no record
    // yet), the action queue; the scene object told to prepare and the scene-object set built on it (a
    // missing scene object is a NullReferenceException); the item table, the drop table, the reward tally,
    // the unit tables, the outcome judge, the marker set (set up under the enemy root), the script bridge;
    // the cost record id and the special flag back to none; last the debug log panel is handed the context
    // to register its log view. Installs the battle seams its members answer (BattleSeams: the battle-wide
    // effects and the time system).
    void Setup(eng::Ref<eng::Object> sceneObject, eng::Ref<eng::Object> enemyRoot);
    // The encounter starts: the spawner kept, the battle flags and int 11 of its formation record read (a
    // spawner without one gives no flags and 0), the battle running, the special flag, the command marks
    // emptied and the hold-to-fast-forward allowed.
    void StartEncounter(BattleObjectSpawner* spawner, bool special);
    // The battle's end, in order: the spawner, the formation kind, the time system, the roster, the action
    // queue, the drop table, the outcome judge, the item table's used items, the unit tables, the script
    // bridge's flags, the reward tally, the scene-object set, the battle no longer running; then the time
    // system's running flag and the queue's ready flag set again. Flags, int 11 and command marks stay.
    void Reset();

    // Party units then foes, in order; kept as the roster's merged list.
    std::vector<BattleUnit*> GetAllUnits() { return roster_.BuildAllUnits(); }
    std::vector<BattleUnit*> GetRemovedEnemies() const { return roster_.GetRemovedList(); }

    // A battle is running: set when an encounter starts, cleared when the battle is reset.
    // The flag itself lives with the party's rules, which ask it from below the battle code.
    bool IsActive() const { return BattleActivity::Instance().IsActive(); }
    void SetActive(bool active) { BattleActivity::Instance().SetActive(active); }

    // Copies of the party's and the foes' units still in battle: a caller may keep or change its copy, the
    // roster is not affected (the roster's own lists are GetRoster().PartyUnits() and EnemyUnits()).
    const std::vector<BattleUnit*> GetPartyUnits() const { return roster_.GetPartyList(); }
    const std::vector<BattleUnit*> GetEnemyUnits() const { return roster_.GetEnemyList(); }
    // Whether every party unit's current action-choosing behaviour is exactly the party's input behaviour
    // (BattleUnit::Controller::HoldsPartyInputBehaviour; a unit without a controller does not match): no
    // member's will is taken and none fights on its own. True for an empty party.
    bool AllPartyUnitsMatch();
    // How many party units pass that same test: the members who take the player's commands by the party's
    // input behaviour (PartyInputBehaviour) itself.
    std::int32_t CountPartyMatching() const;

    // The units' list keeper; its party and foe lists are the two above.
    BattleUnitRoster& GetRoster() { return roster_; }
    BattleActionQueue& GetActionQueue() { return *actionQueue_; }
    // The action the queue is running; null before the set-up made a queue and while none runs.
    BattleAction* FindCurrentAction() const;
    BattleConditionManager& GetConditionManager() { return *conditionManager_; }
    BattleCounterTable& GetCounterTable() { return *counterTable_; }
    // What the battle counted per foe (EnemyItemCounters); emptied by Reset.
    EnemyItemCounters& GetEnemyItemCounters() { return *enemyItemCounters_; }
    BattleOutcomeJudge& GetOutcomeJudge() { return *outcomeJudge_; }
    // Whether a battle's set-up has made the judge.
    bool HasOutcomeJudge() const { return outcomeJudge_ != nullptr; }
    BattleEffectRegistry& GetEffectRegistry() { return *effects_; }
    BattleScriptBridge& GetScriptBridge() { return *scriptBridge_; }
    // Whether a battle's set-up has made the script bridge.
    bool HasScriptBridge() const { return scriptBridge_ != nullptr; }
    BattleMarkerSet& GetMarkers() { return *markers_; }
    BattleDataHolder& GetBattleData() { return *battleData_; }
    // The same; null before the battle's sub-managers are made.
    const BattleDataHolder* FindBattleData() const { return battleData_.get(); }
    BattleDropTable& GetDropTable() { return *dropTable_; }
    BattleRewardTally& GetRewardTally() { return *rewardTally_; }
    BattleUnitTables& GetUnitTables() { return *unitTables_; }
    BattleSceneObjectSet& GetSceneObjects() { return *sceneObjects_; }
    BattleUnitManager& GetUnitManager() { return *unitManager_; }
    BattleStageInfo& GetStageInfo() { return stageInfo_; }
    BattleObjectSpawner* GetSpawner() const { return spawner_; }
    // The spawner's owner frees it: the manager lets go of it when it is the one it holds, so nothing reads a
    // freed spawner after the battle (the developer menu's battle page asks for its formation).
    void ForgetSpawner(const BattleObjectSpawner* spawner) {
        if (spawner_ == spawner)
            spawner_ = nullptr;
    }
    // The id of the spawner's formation record; 0 without a spawner or record.
    std::int32_t GetFormationId() const;
    // The time system, checked: a battle without one is a NullReferenceException naming the caller.
    BattleSystemBase& RequireBattleSystem(const char* caller) const;
    // The battle system that decides when units act; null while the battle has none. The creator hands it
    // over shared, so the context needs no battle-system header.
    BattleSystemBase* GetBattleSystem() const { return battleSystem_.get(); }
    void SetBattleSystem(std::shared_ptr<BattleSystemBase> system) { battleSystem_ = std::move(system); }
    // The battle's one effect launcher, made anew at each set-up on the scene's effect stage; the creator
    // hands it over shared, so the context needs no effects header. Require is a NullReferenceException
    // naming the caller when the set-up made none.
    BattleEffectLauncher* GetEffectLauncher() const { return effectLauncher_.get(); }
    BattleEffectLauncher& RequireEffectLauncher(const char* caller) const;
    // The launcher is also the battle's effect playback object (EffectPlayback): the caller's complete type
    // gives the conversion.
    template <class Launcher>
    void SetEffectLauncher(std::shared_ptr<Launcher> launcher) {
        effectPlayback_ = launcher.get();
        effectLauncher_ = std::move(launcher);
    }
    void SetEffectLauncher(std::nullptr_t) {
        effectPlayback_ = nullptr;
        effectLauncher_ = nullptr;
    }
    // The battle's effect playback object; null while the battle has no launcher.
    const EffectPlayback* GetEffectPlayback() const { return effectPlayback_; }
    EffectPlayback* GetEffectPlayback() { return effectPlayback_; }
    AutoControlState& GetAutoControl() { return autoControl_; }

    // The battle's flags (ids); flag 2 keeps party members from choosing by themselves.
    std::vector<std::int32_t>& BattleFlags() { return battleFlags_; }
    bool HasBattleFlag(std::int32_t id) const;
    // Build variant 6 with a cost record (the party fights by itself).
    bool IsVariant6Flagged() const;
    // The fast-forward switch: the battle menu lets the player hold the fast-forward keys only while it is
    // on (off until the battle turns it on).
    bool IsFastForwardOn() const { return fastForwardOn_; }
    void SetFastForwardOn(bool on) { fastForwardOn_ = on; }
    // The record whose thing the battle costs when it ends with outcome 1 or 2; 0 for none.
    std::int32_t GetCostRecordId() const { return costRecordId_; }
    void SetCostRecordId(std::int32_t id) { costRecordId_ = id; }
    // The party's money spent in this battle (0 at each set-up): the money command may use only the rest.
    std::int32_t GetMoneySpent() const { return moneySpent_; }
    void AddMoneySpent(std::int32_t amount) { moneySpent_ += amount; }
    bool IsSpecialBattle() const { return specialBattle_; }
    std::int32_t GetFormationColumn11() const { return formationColumn11_; }

    // The battle clock: seconds of battle time, advanced by the time system. AddBattleTime changes nothing
    // while the clock is frozen (it adds, or sets when add is false); ResetBattleTime zeroes it always.
    void AddBattleTime(float seconds, bool add);
    void ResetBattleTime() { battleClock_ = 0.0f; }
    float GetBattleClock() const { return battleClock_; }
    bool IsClockFrozen() const { return clockFrozen_; }
    void SetClockFrozen(bool frozen) { clockFrozen_ = frozen; }
    float GetSpeedFactor() const { return speedFactor_; }
    void SetSpeedFactor(float factor) { speedFactor_ = factor; }
    // The battle settings' integer value (the page the battle menu's pause guide shows): 0 at each set-up;
    // a battle with settings of its own sets it after.
    std::int32_t GetSettingsValue() const { return settingsValue_; }
    void SetSettingsValue(std::int32_t value) { settingsValue_ = value; }

    // The marks by character id: the first mark of an id stays; an id without one is false.
    void SetCommandMark(std::int32_t characterId);
    bool GetCommandMark(std::int32_t characterId) const;
    bool IsHoldSkipAllowed() const { return holdSkipAllowed_; }
    void SetHoldSkipAllowed(bool allowed) { holdSkipAllowed_ = allowed; }

    // The battle's hold object: an effect object left standing to hold something in place; none at first.
    eng::Ref<eng::Object> holdObject;
    // Destroys the hold object as soon as one of the hold parts under it (EffectHoldPart) is unlocked; the
    // walk still visits the remaining parts. Nothing without a hold object.
    void ReleaseHoldObject();

    // The stage's transforms the controller hands over.
    eng::Ref<eng::Object> enemyRoot;
    eng::Ref<eng::Object> stageRoot;
    eng::Ref<eng::Object> partySideAnchor;
    eng::Ref<eng::Object> enemySideAnchor;
    eng::Ref<eng::Object> thirdAnchor;
    eng::Ref<eng::Object> sceneObject;
    // The formation (opening) kind (0 to 5; 4 and 5 split the foes in groups); -1 while none is chosen.
    std::int32_t GetFormationKind() const { return formationKind_.GetKind(); }
    void SetFormationKind(std::int32_t kind) { formationKind_.SetKind(kind); }
    // The kind's holder, which chooses it once per battle.
    BattleFormationKind& GetFormationKindHolder() { return formationKind_; }
    BattleDiceHolder& GetDiceHolder() { return diceHolder_; }
    // Empty until the battle's set-up registers its entries.
    std::vector<RegisteredEntry>& GetRegisteredEntries() { return registeredEntries_; }
    // The records whose int 1 names a monster group (a foe's int 38) that the menu prompt opens for; empty
    // in this game, which records none.
    std::vector<const MasterRecord*>& GetPromptRecords() { return promptRecords_; }

    // Appends the line to the log view when one is registered (the view keeps its own latest lines);
    // without one the line goes nowhere.
    void AddLogLine(std::string_view line);
    // The log view the debug log panel registers (its list's append); empty for none.
    void SetLogView(std::function<void(std::string_view)> view) { logView_ = std::move(view); }
    bool HasLogView() const { return static_cast<bool>(logView_); }

    // Whether no unit holds the battle: the battle utility's test, then every condition behaviour of every
    // unit lets its removal finish and has no message panel showing (asking moves their hold and panel
    // timers on; the first that holds stops the pass). Set-up installs it as the battle loop's idle test
    // (BattleLoopSeams::allUnitsIdle) unless a stand-in is there.
    static bool AllUnitsIdle();

private:
    // The battle seams the context's members answer: the battle-wide effects (active, bound to a unit, the
    // damage they absorb), the time system (the start test, the schedule) and a foe's slot script test.
    static void InstallBattleSeams();
    // The sub-managers of a battle, all made anew in the set-up's order (the time system only when asked;
    // the scene object, when given, told to prepare before its set is built).
    void CreateSubManagers(bool withTimeSystem, eng::Object* scene);

    BattleUnitRoster roster_;
    BattleStageInfo stageInfo_;
    std::unique_ptr<BattleUnitManager> unitManager_;
    std::unique_ptr<BattleActionQueue> actionQueue_;
    std::unique_ptr<BattleConditionManager> conditionManager_;
    std::unique_ptr<BattleCounterTable> counterTable_;
    std::unique_ptr<EnemyItemCounters> enemyItemCounters_;
    std::unique_ptr<BattleEffectRegistry> effects_;
    std::unique_ptr<BattleDataHolder> battleData_;
    std::unique_ptr<BattleSceneObjectSet> sceneObjects_;
    std::unique_ptr<BattleDropTable> dropTable_;
    std::unique_ptr<BattleRewardTally> rewardTally_;
    std::unique_ptr<BattleUnitTables> unitTables_;
    std::unique_ptr<BattleOutcomeJudge> outcomeJudge_;
    std::unique_ptr<BattleMarkerSet> markers_;
    std::unique_ptr<BattleScriptBridge> scriptBridge_;
    std::shared_ptr<BattleSystemBase> battleSystem_;
    std::shared_ptr<BattleEffectLauncher> effectLauncher_;
    EffectPlayback* effectPlayback_ = nullptr;
    BattleObjectSpawner* spawner_ = nullptr;
    AutoControlState autoControl_;
    std::vector<std::int32_t> battleFlags_;
    bool fastForwardOn_ = false;
    std::int32_t costRecordId_ = 0;
    std::int32_t moneySpent_ = 0;
    bool specialBattle_ = false;
    std::int32_t formationColumn11_ = 0;
    float speedFactor_ = 1.0f;
    std::int32_t settingsValue_ = 0;
    float battleClock_ = 0.0f;
    bool clockFrozen_ = false;
    std::map<std::int32_t, bool> commandMarks_;
    bool holdSkipAllowed_ = true;
    BattleFormationKind formationKind_;
    BattleDiceHolder diceHolder_;
    std::vector<RegisteredEntry> registeredEntries_;
    std::vector<const MasterRecord*> promptRecords_;
    std::function<void(std::string_view)> logView_;
};

}  // namespace game
