#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/event/commands/EventCommands.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class BattleSpriteActor;
class EventManager;
class BattleScriptBridge;
class BattleUnit;
class BattleUnitStatus;
class BattleUnitView;
class ScriptContext;

// The event commands a story battle's scripts poll, and the routines they share: forced actions queued on
// the battle's action queue, the foes' script values, the two script timers that measure scaled battle
// time, the foes' learning table and the battle log. The commands read no operands (their names carry the
// foe and command ids); they are added to the event command table by Register, which start-up calls.
// Main thread only.
class BattleScriptCommands {
public:
    BattleScriptCommands() = delete;

    // The action kind and target type the commands force their actions with.
    static constexpr std::int32_t kOrdinaryAction = 1;
    static constexpr std::int32_t kPriorityAction = 6;
    static constexpr std::int32_t kDerivedTargetType = 0;

    // Adds the family to the event command table (once per run).
    static void Register();
    static void RegisterCommands(EventCommands::CommandTable& table);

    // --- shared routines ------------------------------------------------------------------------------
    // Builds one action of the command (actor, the one target, which may be null) and hands it to the action
    // queue, which routes it by kind. A command id without a record is a ScriptException naming it, and
    // nothing is queued.
    static void QueueScriptedAction(std::int32_t commandId, BattleUnit* actor, BattleUnit* target,
                                    std::int32_t kind, std::int32_t targetType);
    // The unit's script value (written only when it differs); a unit without a status is a
    // NullReferenceException, an index outside 0 to 14 an IndexOutOfRangeException.
    static void SetEnemyScriptValue(BattleUnit& unit, std::int32_t index, std::int32_t value);
    static const std::array<std::int32_t, 15>& SetStatusScriptValue(BattleUnitStatus& status,
                                                                    std::int32_t index, std::int32_t value);
    static void SetAllEnemyScriptValues(std::int32_t index, std::int32_t value);
    // The script value of the unit's status (NullReferenceException without one).
    static std::int32_t GetEnemyScriptValue(const BattleUnit& unit, std::int32_t index);
    // The unit view's body and shadow show no fade: fade colour (1, 1, 1, 0), and the body's fade level 0.
    static void ClearUnitFade(BattleUnitView& view);
    // A battle log line with the scripts' prefix.
    static void AddBattleLogLine(std::string_view text);
    static constexpr std::string_view kLogPrefix = "[script] ";

    // --- the two script timers (EventCommands::State().TimerSlots) -------------------------------------
    static bool IsTimerSlot(std::int32_t index) { return index >= 0 && index < 2; }
    static void ResetTimerSlot(std::int32_t index);
    // Adds the frame time scaled by the battle's speed factor and answers whether the timer reached the
    // seconds; false, changing nothing, for an invalid index, and while a command menu is busy in the wait
    // mode (battle time mode 0).
    static bool AdvanceTimerSlot(float seconds, std::int32_t index);

    // --- the foes' learning table ----------------------------------------------------------------------
    // The monster ids (int 0) of the foes still in battle, in roster order.
    static std::vector<std::int32_t> GetEnemyRecordIds();
    // The character with the instance id masters the ability EventCommands::EnemyIdTable gives each foe's
    // monster id (the override list of ids when one is stored, which is then dropped).
    static void ApplyEnemyTableToMember(std::int32_t instanceId);
    // The override list (EventCommands::State().EnemyIdListOverride); empty when none is stored.
    static void SetEnemyIdListOverride(std::vector<std::int32_t> ids);
    static std::vector<std::int32_t> GetEnemyIdListOverride();

    // --- commands (each answers 0: the script goes on in the same frame) --------------------------------
    // Every foe 296 whose script value 9 is 1 queues 1056, 733 and 1155 on itself and clears the value.
    static std::int32_t RunFollowUpTrigger(ScriptContext& context);
    // The final foe 281 whose script value 7 is 0 queues 1163 on itself and 140 on every party unit that is
    // not disabled.
    static std::int32_t RunSweepAttack(ScriptContext& context);
    // The final foe 267 with script value 7 set counters with 330 when its behaviour 678 is triggered and
    // recorded an id its status table marks with 1; the recorded ids and value 7 are cleared.
    static std::int32_t RunCounterOnRecordedIds(ScriptContext& context);

    // --- what the story fights' commands share ----------------------------------------------------------
    // The monster id of a foe (its record's int 0; 0 without a record).
    static std::int32_t EnemyIdOf(const BattleUnit& unit);
    // The first and the final foe with the monster id in roster order; null when none.
    static BattleUnit* FindFirstEnemy(std::int32_t enemyId);
    static BattleUnit* FindLastEnemy(std::int32_t enemyId);
    // The same, but a foe the command needs: none is a NullReferenceException naming the id and the command.
    static BattleUnit& RequireFirstEnemy(std::int32_t enemyId, const char* operation);
    static BattleUnit& RequireLastEnemy(std::int32_t enemyId, const char* operation);
    // The unit's status; none is a NullReferenceException naming the unit's slot and the command.
    static BattleUnitStatus& RequireEnemyStatus(const BattleUnit& unit, const char* operation);
    // Whether one of the unit's condition behaviours is in use for the condition id (base ones count).
    static bool HasBehaviour(const BattleUnit& unit, std::int32_t conditionId);
    static bool AnyPartyUnitHasBehaviour(std::int32_t conditionId);
    // Whether the unit's own condition list holds a record of the condition id.
    static bool HoldsCondition(const BattleUnit& unit, std::int32_t conditionId);
    // HP 0 or less, or MP 0 or less for a foe that falls at zero MP; never while it holds condition 602.
    static bool IsDownForScript(const BattleUnit& unit);
    // The actor state of the unit's actor (NullReferenceException without a motion controller).
    static std::int32_t ActorStateOf(const BattleUnit& unit);
    // The running script's local (script variable kind 11).
    static std::int32_t GetLocal(std::int32_t index);
    static void SetLocal(std::int32_t index, std::int32_t value);
    // The engine time in whole seconds (truncated).
    static std::int32_t WholeSecondsNow();

    // --- the twin bodies, the timed revivals, the linked flags and the pattern clock ------------------
    // The bodies 287 and 329: 329's fall holds the battle and plays its forced actions once; a body whose
    // value 9 is 1 hands over to the other (the later in roster order wins); the free body is drawn in front.
    static std::int32_t RunTwinBodyStep(ScriptContext& context);
    // Foes 320 and 321 (boss 268) come back 20 s and 40 s of scaled time after they fell; 322 and 323 (boss
    // 269) after 40 s and 60 s. Locals 1 and 2: 0 up, 1 down (timer reset), 2 revived. Nothing while the
    // boss is down or a party unit has behaviour 506.
    static std::int32_t RunRevivalPairA(ScriptContext& context);
    static std::int32_t RunRevivalPairB(ScriptContext& context);
    // Every foe 210: value 14 = 1 when no foe 116 is up, else 0; in formation kind 5 its value at each foe
    // 116's slot is that foe's row value.
    static std::int32_t UpdateGuardedFlags(ScriptContext& context);
    // Foe 276's value 8 sets value 9 of the final foe 327; a fallen foe 326 sets 276's value 9.
    static std::int32_t LinkTriadFlags(ScriptContext& context);
    // More than 80 whole seconds after the foes 295, 353, 354 and 355 have all fallen, foe 292's value 9 = 1.
    static std::int32_t RunSurvivalTimer(ScriptContext& context);
    // Local 0 = 0: local 5 = the highest slot of the foes able to act. Otherwise a local 5 of 5, 6 or 8 goes
    // to local 3, and locals 0 and 5 become 0.
    static std::int32_t TrackHighestActiveSlot(ScriptContext& context);
    // Local 1 = the whole seconds now, unless set.
    static std::int32_t StartLocalClock(ScriptContext& context);
    // After 70 s of scaled time since local 1, local 3 = 10 and local 4 = 1 (then local 3 = 0); before,
    // local 3 = the next pattern (while local 0 is set).
    static std::int32_t RunPatternClock(ScriptContext& context);
    // One of 1, 2, 4, 7, 8 other than the previous pick (local 5; 1 when it is 0), drawn uniformly; stored in
    // local 5.
    static std::int32_t PickNextPattern();

    // --- the hand-off of condition 625 and the party-wide commands ------------------------------------
    // Every foe without behaviour 625 gets value 14 = 1 and condition 625 (unless its list holds it); the
    // action queue stops taking normal actions.
    static std::int32_t ApplyCondition625ToEnemies(ScriptContext& context);
    // The foes on slot local 2 lose their first record of condition 625; locals 1 and 2 = 0.
    static std::int32_t RemoveCondition625AtLocalSlot(ScriptContext& context);
    // Local 2 = the slot of a foe with behaviour 625; every other foe whose value 9 is 1 takes condition 625
    // (value 9 cleared, local 1 = 1).
    static std::int32_t PassCondition625OnSignal(ScriptContext& context);
    // A foe without behaviour 625 whose value 9 names a slot: locals 1 to 3 = its slot, value 9 and value 8;
    // its values 8 and 9 = 0, then values 0 to 10 go to the final foe on that slot (which must exist).
    static std::int32_t CopyScriptValuesToSlot(ScriptContext& context);
    // The final foe without behaviour 625 queues the commands of pattern local 3 on itself; the queue takes
    // normal actions again and the foe's value 8 = 0.
    static std::int32_t QueuePatternActions(ScriptContext& context);
    // The first fallen foe without behaviour 625 acts on its value 11: 0 stops the queue and queues 1123 and
    // 1124 (every foe's value 11 = 1); 1 in actor state 23 queues 735 (every foe's value 11 = 2).
    static std::int32_t HandleDownedEnemyPhase(ScriptContext& context);
    // Every party unit whose motion is not locked takes the alternate standing motion.
    static std::int32_t SetPartyAltIdleFlag(ScriptContext& context);
    // Every party unit's list gets condition 670 appended.
    static std::int32_t AddCondition670ToParty(ScriptContext& context);

    // --- the two-stage boss and the guard group -----------------------------------------------------------
    // One step of the boss 282's stages (its value 7; value 10 a one-time flag): it takes 669 at the start;
    // brought down in stage 1 it loses 17 and 602 and, without 662, takes 625 and goes on to stage 2 once no
    // member is in pose 2 or 4 (local 2 = 1 meanwhile); stage 2 queues 1188 and 1206 whenever the queue is
    // idle; stage 3 plays the party's state 80; stage 4 queues 1189, 1210 and 1206 once the party stands;
    // stage 5, once no member plays motion 16 or 17, plays state 81 on the party and the partner 128, mirrors
    // the battlefield, takes formation kind 2, turns every unit's sprite round and ends with 669 removed.
    static std::int32_t RunTwoStageBossSequence(ScriptContext& context);
    // The foes share values 3 and 5 (the group rules; none with no foe); foe 289 is stunned when its
    // value 2 reaches 4 (no member in pose 2) and recovers at full HP after 30 s of scaled time, once.
    static std::int32_t RunGuardAndStunSequence(ScriptContext& context);
    // The group rules alone: a value 3 above 3 sets every value 5 to 1 (all 0), or clears every 5 and 3 (some
    // 0); otherwise, while no value 5 is 1, every value 3 takes the largest.
    static void ApplyGuardGroupRules(const std::vector<BattleUnitStatus*>& statuses);
    // The message of the alias in the battle's message window, closed 1.5 s later by an event timer.
    static void ShowTimedAliasMessage(const std::string& aliasKey);
    // --- the holds and releases ---------------------------------------------------------------------------
    // The foes' acting flags (value 7: every foe acts while every member has behaviour 627, else the free
    // ones stand), at most one seizure a call (a free foe drawn at random uses 337 on the first member whose
    // condition 16 has lasted over 2 s of scaled time; value 3 = its instance id), then the releases: 356
    // once when the holder is down (value 2 = 1), and 356 every 30 s of scaled time (timer in value 4).
    static std::int32_t RunHoldAndReleaseSequence(ScriptContext& context);
    // Whether the unit's first condition-16 behaviour has counted more than 2 s times the speed factor.
    static bool IsHoldReady(const BattleUnit& unit);
    // --- the enemy pairs -------------------------------------------------------------------------------
    // Each foe 360's view position, truncated: locals 4 and 5 (slot 1) or 6 and 7 (another slot).
    static std::int32_t SaveEnemyPairPositions(ScriptContext& context);
    // Once both foes 360 are down (behaviour 5 or 659; local 2 = 1, local 3 the second, slots 1 and 3
    // signalled 5), at least a whole second later both show again at their saved places, lose 68 and 5, and
    // local 2 = 0.
    static std::int32_t RunEnemyPairRecovery(ScriptContext& context);
    // A foe in actor state 23: the slot scripts are told (StopSlotScriptsIfRunning), local 1 = 1.
    static std::int32_t NotifyOnEnemyState23(ScriptContext& context);
    // Foe 310: local 2 = 2 with behaviour 625, then 1 when its value 1 is 2 or more.
    static std::int32_t ReadGuardianState(ScriptContext& context);
    // A 20 s guard timer on timer slot 0 (local 3 = 1 while it runs; halted while a member has behaviour
    // 506); once up and foe 258 is able, standing and not collapsing, foe 310's value 1 = 0 and local 2 = 3.
    static std::int32_t RunTimedGuardRelease(ScriptContext& context);
    // Condition 602 between foes 258 and 310: the one that holds an excluded condition without 602 takes
    // the other's 602 away (and 310 under 625 is signalled 5).
    static std::int32_t SyncGuardCondition602(ScriptContext& context);
    // Whether the unit's list holds one of the conditions that do not disable beside 602.
    static bool HoldsExceptionCondition(const BattleUnit& unit);

    // --- the battle state probes and switches ---------------------------------------------------------
    // Local 0 = -1 when every party unit is out of action (disabled or under condition 3; no party counts).
    static std::int32_t CheckPartyAllOut(ScriptContext& context);
    // Local 1 = 1 when a party unit has behaviour 3.
    static std::int32_t CheckPartyCondition3(ScriptContext& context);
    // Local 2 = 1 (behaviour 665), 2 (666) or 0, for each party unit in turn: the final one's stays.
    static std::int32_t CheckPartyCondition665Or666(ScriptContext& context);
    // From history entry local 2 on: a party actor's action whose item record has int 7 = 1 sets local 1 = 1
    // (local 2 kept, so the next call scans from there again); none: local 2 = the history's size.
    static std::int32_t ScanActionHistoryForItemFlag(ScriptContext& context);
    // Shared integer 3 = each foe's HP in turn (the final foe's stays); RestoreEnemyHp gives every foe that
    // HP (clamped) unless it is 0.
    static std::int32_t StoreEnemyHp(ScriptContext& context);
    static std::int32_t RestoreEnemyHp(ScriptContext& context);
    // The gauge time system sets every foe's gauge to 0; nothing under another time system.
    static std::int32_t ResetEnemyGauges(ScriptContext& context);
    // Every queued action of either side leaves both lines; the current action and the pending table go.
    static std::int32_t ClearBattleActions(ScriptContext& context);
    // The battle's two-input hold flag (BattleManager::SetHoldSkipAllowed).
    static std::int32_t ClearHoldInputFlag(ScriptContext& context);
    static std::int32_t SetHoldInputFlag(ScriptContext& context);
    // --- the party departures and the learning --------------------------------------------------------
    // Every party unit with behaviour 614 (walked over a copy taken first, in roster order) learns from the
    // foes (ApplyEnemyTableToMember), has its hands re-equipped, keeps its battle row as its remembered row,
    // leaves the party, and leaves the battle (its actions and gauge go, its battle formation place is
    // freed; local 0 = -1); character 12's equipment is taken from the item list once per departing member.
    // A member without a battle formation entry is a NullReferenceException, one no longer in the roster a
    // ScriptException naming its number; the members gone before stay gone. Then kDepartureEvent is pending.
    static std::int32_t DepartLearningMembers(ScriptContext& context);
    // The first party unit with behaviour 3 whose number is not local 2 frees its place in the active
    // formation; local 1 += 1, local 2 = its number.
    static std::int32_t RemoveNextCondition3Member(ScriptContext& context);
    // The stored foe list is dropped; then, for an owned character 12 and a yes from the hub's
    // MemberRollRuleProvider: local 2 = 1 when 12 stands in the active formation; otherwise (not in formation
    // kind 2, 4 or 5, 12 not joined, a free place in the party) a 70 % roll switches the script flag off,
    // stores the foes' ids for a later ApplyEnemyTableToMember and sets local 2 = 2.
    static std::int32_t RollMemberTwelveAppearance(ScriptContext& context);
    // Party units of number 17 or 18 holding behaviour 5 or 608 leave with their equipment and are marked
    // not joined; a unit whose member is marked not joined already is passed over (the unit stays in the
    // battle, and a battle event asks once a frame).
    static std::int32_t DismissMembers17And18(ScriptContext& context);
    // Party units of number 4 leave (their equipment re-applied first) and are marked not joined; then
    // kDismissalEvent is pending.
    static std::int32_t DismissMember04(ScriptContext& context);
    // The events the two commands make pending (the previous pending event is cleared first).
    static constexpr const char* kDepartureEvent = "battle_member_departed";
    static constexpr const char* kDismissalEvent = "battle_member_04_dismissed";
    // The chance in 100 of RollMemberTwelveAppearance.
    static constexpr std::int32_t kMemberTwelveChance = 70;

    // --- members entering and leaving, HP and conditions, and the line-up (BattleMemberCommands.cpp) ---
    // The spawn routine (first frame: the first free battle formation entry takes the owned character with
    // the number, result 1; later frames: 1 until the spawner is ready, then the unit spawns on that entry,
    // shows its conditions, is hidden at once, takes motion 3 and its sprite stands 1000 aside, result 0).
    // No owned character with the number, or no free entry, is a ScriptException naming the number, and
    // nothing is spawned.
    static std::int32_t SpawnPartyMemberInBattle(ScriptContext& context, std::int32_t number);
    static std::int32_t SpawnBattleMember01(ScriptContext& context);
    static std::int32_t SpawnBattleMember09(ScriptContext& context);
    // First frame: the third party formation place's member takes the first free battle entry, and battle
    // entry 2 is freed (fewer than three places: IndexOutOfRangeException).
    static std::int32_t SpawnBattleMember06(ScriptContext& context);
    // Character 34 is made if missing; once it stands, every party unit's sprite faces as drawn.
    static std::int32_t SpawnBattleMember34(ScriptContext& context);
    // Character 33 is made if missing and joined; its whole view stands 1000 aside, facing as drawn (no
    // condition refresh, no fade).
    static std::int32_t SpawnBattleMember33(ScriptContext& context);
    // Character 12 joins the party; the first free battle entry takes its remembered row; it learns from the
    // foes. No unit is spawned.
    static std::int32_t AddMember12ToBattleFormation(ScriptContext& context);
    // Every party unit whose number is listed (kListedLeavingMembers) leaves the battle.
    static std::int32_t RemoveListedMembersFromBattle(ScriptContext& context);
    // Takes the party unit off the field: its view stops, is hidden and destroyed; the roster, the action
    // lines and the gauges drop it; its battle entry is freed and it is flagged removed. No view, or a unit
    // the roster no longer holds, is a ScriptException naming the number (nothing of this unit changes).
    static void TakeMemberOutOfBattle(BattleUnit& unit, const char* operation);
    static constexpr std::array<std::int32_t, 3> kListedLeavingMembers{13, 14, 15};

    static std::int32_t RecoverAllEnemiesHp(ScriptContext& context);
    // The curable conditions (EventCommands::CurableConditionIds) leave every party unit; the numbers of
    // those that had condition 5 are remembered anew (EventCommands::State().ConditionListOverride); one
    // under 34 keeps max HP / 8.
    static std::int32_t CurePartyConditionList(ScriptContext& context);
    static std::int32_t ReapplyRememberedCondition5(ScriptContext& context);
    // The paired removals set local 3 = 1 when they removed something; the applications act only then.
    static std::int32_t RemoveCondition5FromMember01(ScriptContext& context);
    static std::int32_t ApplyCondition5ToMember01(ScriptContext& context);
    static std::int32_t RemoveCondition56FromMember01(ScriptContext& context);
    static std::int32_t ApplyCondition56ToMember01(ScriptContext& context);
    // The party's HP, MP and enduring conditions (int 7 = 3), kept in EventCommands::State()
    // .SavedPartyBattleState; the restore writes them into the owned characters (ScriptException without a
    // save, or naming a character or condition id that is gone; nothing changes then).
    struct PartyBattleSnapshot {
        std::int32_t instanceId = 0;
        std::int32_t hp = 0;
        std::int32_t mp = 0;
        std::vector<std::int32_t> conditionIds;
    };
    static std::int32_t SavePartyBattleState(ScriptContext& context);
    static std::int32_t RestorePartyBattleState(ScriptContext& context);
    // The animation the members play as they go down (content data).
    static constexpr const char* kDownAnimation = "down";

    // Out-of-action members (5, 11, 34, 628) leave, and reserve ids (EventCommands::State().RememberedIdList)
    // come in through int registers 0 to 2, one spawn at a time while the host is idle; round 3 (local 2)
    // drops the rest of the reserve. A reserve id with no free register stays in the reserve.
    static std::int32_t ReplaceDisabledMembers(ScriptContext& context);
    // Every party unit fades in (the entered ones walk to their places) or out over kPartyFadeSeconds.
    static void FadeParty(bool fadeIn);
    static std::int32_t FadePartyIn(ScriptContext& context);
    static std::int32_t FadePartyOut(ScriptContext& context);
    // The foes are replaced by the formation's (1 until they stand); their slot scripts start when the new
    // formation loaded any.
    static std::int32_t ChangeEnemyFormation(ScriptContext& context, std::int32_t formationId, bool hide);
    static std::int32_t ChangeEnemyFormation513(ScriptContext& context);
    static std::int32_t ChangeEnemyFormation514(ScriptContext& context);
    static std::int32_t ChangeEnemyFormation515Hidden(ScriptContext& context);
    // Each party unit ends its first behaviour of 404, then its first of 664.
    static std::int32_t CurePartyConditions404And664(ScriptContext& context);
    // Once every foe is down and the current action is done: the outcome judge is switched off, local 4 = 1.
    static std::int32_t NotifyHostWhenEnemiesDown(ScriptContext& context);
    static constexpr float kPartyFadeSeconds = 2.1f;

    static constexpr const char* kStunAlias = "BattleStunStart";
    static constexpr const char* kRecoveryAlias = "BattleStunEnd";

    // A unit's character number (its save block's) and its owned character's instance id; 0 for a unit
    // without a character (or none).
    static std::int32_t CharacterNumberOf(const BattleUnit* unit);
    static std::int32_t InstanceIdOf(const BattleUnit* unit);

    // --- the battle sprites, unit animations and stage moves (BattleSprite/PresentationCommands.cpp) ------
    // A character number and the offset its sprite is drawn with above the base render queue.
    using RenderOffsets = std::vector<std::pair<std::int32_t, std::int32_t>>;
    static constexpr std::int32_t kBaseRenderQueue = 3000;
    // Each party unit's body material takes render queue 3000 + its number's offset (3000 when the table
    // lacks the number). A member without a unit view (with its body and shadow sprites) is a
    // NullReferenceException naming its number, and no queue changes.
    static void SetPartyRenderQueues(const RenderOffsets& offsets);
    // Every party view (only those of the character number when it is not 0) fades out or in over the
    // seconds; a fade in of 0 seconds also turns the body's fade switch off.
    static void FadePartyViews(bool fadeIn, float duration, std::int32_t number);
    // The view of the owned character with the number, through the running battle's host
    // (EventCommands::ResolveIdOrThrow, then the host's party view by instance id). Not owned is a
    // ScriptException, no unit view a NullReferenceException, each naming the number.
    static BattleUnitView& RequirePartyView(std::int32_t number, const char* operation);
    static BattleUnitView& RequirePartyViewById(std::int32_t instanceId, std::int32_t number,
                                                const char* operation);
    // The event manager whose timers the timed commands use; none is a NullReferenceException.
    static EventManager& RequireEventManager(const char* operation);
    // An event timer plays the name on the view after the seconds; a view null or gone by then is an error
    // as the timer fires (the event manager logs it), naming whose view it was.
    static void PlayAnimationLater(double seconds, BattleUnitView* view, const char* name, std::string whose,
                                   const char* operation);
    // The sprite of the character's view keeps x and y and stands at the depth; 1 until the host has
    // settled, then 0.
    static std::int32_t HoldSpriteForward(std::int32_t number, float z, const char* operation);
    // The first foe in roster order and its view by its slot (through the host): no foe left is an
    // IndexOutOfRangeException, a foe without a unit view a NullReferenceException naming its slot.
    static BattleUnit& RequireFirstEnemyUnit(const char* operation);
    static BattleUnitView& RequireFirstEnemyView(const char* operation);
    // The view plays the animation by name: a character unit on its body animator (once), any other unit as
    // the clip of its sprite animation.
    static void PlayUnitAnimation(BattleUnitView& view, const std::string& name);
    // The battle stage's sprite actor, the first one under the battle's stage root; none is a
    // NullReferenceException naming the command.
    static BattleSpriteActor& RequireStageSprite(const char* operation);
    // The game object the stage moves slide (the stage sprite's offset object); none is a
    // NullReferenceException naming the command.
    static eng::GameObject& RequireStageObject(const char* operation);

    // Sprite orientation (the body renderer's display mode): every party sprite takes the first value, every
    // foe sprite whose mode setting is on the second.
    static std::int32_t SetSpriteOrientationsParty0Enemy0(ScriptContext& context);
    static std::int32_t SetSpriteOrientationsParty1Enemy1(ScriptContext& context);
    static std::int32_t SetSpriteOrientationsParty0Enemy1(ScriptContext& context);
    // The stage sprite's material: a red tint (fade switch 0.7, tint colour red, blend switch 1), or none
    // (0, white, 0, fade keyword off).
    static std::int32_t TintStageSpriteRed(ScriptContext& context);
    static std::int32_t ClearStageSpriteTint(ScriptContext& context);
    // SetPartyRenderQueues with the numbers and offsets of their names.
    static std::int32_t SetRenderOrder05_02_01(ScriptContext& context);
    static std::int32_t SetRenderOrder15_01_05_06(ScriptContext& context);
    static std::int32_t SetRenderOrder01(ScriptContext& context);
    static std::int32_t SetRenderOrder09_01_02(ScriptContext& context);
    static std::int32_t SetRenderOrder09(ScriptContext& context);
    static std::int32_t SetRenderOrder33_16(ScriptContext& context);
    // Render queue 3000 + the party position (from 0), or 3000 for every party sprite.
    static std::int32_t OrderPartyRenderByPosition(ScriptContext& context);
    static std::int32_t ResetPartyRenderOrder(ScriptContext& context);
    // An event timer of 0.01 s shows every party view at once (FadePartyViews(true, 0, 0)).
    static std::int32_t ShowPartyViewsSoon(ScriptContext& context);
    static constexpr double kShowPartyDelay = 0.01;
    // Every frame the sprite of character 2 (33) stands at z -10 (-20), x and y kept; 1 until the host has
    // settled.
    static std::int32_t MoveMember02SpriteForward(ScriptContext& context);
    static std::int32_t MoveMember33SpriteForward(ScriptContext& context);
    // The first party unit's view: y = 0, shown.
    static std::int32_t ShowFirstMemberView(ScriptContext& context);
    // Character 6 plays kMember06Animation; character 33 plays kMember33Animation, then the party's queued
    // actions go (BattleActionQueue::RemoveAllPartyActions).
    static std::int32_t PlayMember06Animation(ScriptContext& context);
    static std::int32_t PlayMember33AnimationAndResetQueue(ScriptContext& context);
    // The 14 frame names of the content (EventCommands::Data().FrameNames) on character 33, one a step of
    // more than 0.15 s (a long frame is one step): 1 until the final name has started (int registers 0 and 1,
    // float register 0).
    static std::int32_t PlayMember33AnimationSequence(ScriptContext& context);
    static constexpr double kSequenceStep = 0.15;
    // Event timers play kMember02Timed on character 2's view at 0.2, 0.4, 0.6 and 0.8 s (a view missing is
    // an error as each fires); 0 at once.
    static std::int32_t PlayMember02TimedAnimations(ScriptContext& context);
    // The first foe plays kEnemyTimed[0] at once and the others at 0.15, 0.30 and 0.45 s; 1 until the 0.6 s
    // timer sets int register 0.
    static std::int32_t PlayFirstEnemyTimedAnimations(ScriptContext& context);
    // The first foe's view sinks 20 units from its whole y over 0.35 s, then is hidden; 1 until then.
    static std::int32_t SinkFirstEnemyAndHide(ScriptContext& context);
    static constexpr double kSinkSeconds = 0.35;
    static constexpr std::int32_t kSinkDepth = 20;

    // One battle effect on the party, character 1 left out: with holdThird the third member's waits (int
    // register 0) until the host has settled (1 until then); otherwise all at once (0).
    static std::int32_t PlayPartyEffectSequence(std::int32_t effectId, ScriptContext& context,
                                                bool holdThird);
    static std::int32_t PlayPartyEffect2900(ScriptContext& context);
    static std::int32_t PlayPartyEffect2902(ScriptContext& context);
    static std::int32_t PlayPartyEffect2907(ScriptContext& context);
    static std::int32_t PlayPartyEffect2908(ScriptContext& context);
    static std::int32_t PlayPartyEffect2910(ScriptContext& context);
    // Int register 7 = 0 first (the start of a chain of PlayNextListedMemberEffect2912).
    static std::int32_t PlayPartyEffect2911(ScriptContext& context);
    static std::int32_t PlayPartyEffect2913(ScriptContext& context);
    // Effect 2909 as PlayPartyEffect2908; the first two members play kPresentationAnimF once the host has
    // settled, and the held third member after.
    static std::int32_t PlayPartyEffect2909WithAnimation(ScriptContext& context);
    // First frame: effect 2912 on the party member listed at IdTableI[int register 7] (at 3 also the next
    // entry's); the register moves past them.
    static std::int32_t PlayNextListedMemberEffect2912(ScriptContext& context);
    // The first foe plays A, then B and A by turns every 0.15 s, and C after the eighth B; 1 until C.
    static std::int32_t AlternateFirstEnemyAnimation(ScriptContext& context);
    // The toggle (kToggleTimerName, every 0.15 s while the timer manager runs mode 13): the first foe plays
    // D or E by turns (shared integer 3 the state); it stops with a logged error once the foe or its view
    // is gone.
    static void ToggleFirstEnemyAnimation();
    static std::int32_t StartFirstEnemyToggleWithAnimation(ScriptContext& context);
    static std::int32_t StartFirstEnemyToggle(ScriptContext& context);
    static std::int32_t StopFirstEnemyToggle(ScriptContext& context);
    static constexpr const char* kToggleTimerName = "battle_first_enemy_toggle";
    static constexpr float kToggleSeconds = 0.15f;
    static constexpr std::int32_t kToggleTimerMode = 13;
    static constexpr std::int32_t kToggleStateIndex = 3;
    // The first foe plays H now and I 0.5 s later (event timer).
    static std::int32_t PlayFirstEnemyAnimationTwice(ScriptContext& context);
    // Local 1 = 1 when the first foe's script value 7 is not 0.
    static std::int32_t TestFirstEnemyScriptValue7(ScriptContext& context);
    // The first foe is shown and rises from its y to 130 over 9 s; 1 until then.
    static std::int32_t RaiseFirstEnemy(ScriptContext& context);
    // The stage object slides from its y to the target over the seconds (float registers 0 and 1); 1 until
    // it stands there. SetStageY puts it there at once.
    static std::int32_t MoveStageY(ScriptContext& context, float targetY, float seconds);
    static void SetStageY(float y);
    static std::int32_t MoveStageTo150Over15s(ScriptContext& context);
    static std::int32_t MoveStageTo0Over21s(ScriptContext& context);
    static std::int32_t MoveStageToMinus250Over21s(ScriptContext& context);

    // The animation names these commands play (texts of the units' animation data).
    static constexpr const char* kMember06Animation = "EventPoseN";
    static constexpr const char* kMember33Animation = "EventPoseM";
    static constexpr std::array<const char*, 4> kMember02Timed{"EventTimedA", "EventTimedB", "EventTimedC",
                                                               "EventTimedD"};
    static constexpr std::array<const char*, 4> kEnemyTimed{"EventTimedC", "EventTimedD", "EventTimedA",
                                                            "EventTimedE"};
    static constexpr const char* kPresentationAnimA = "EventAlternateA";
    static constexpr const char* kPresentationAnimB = "EventAlternateB";
    static constexpr const char* kPresentationAnimC = "EventAlternateEnd";
    static constexpr const char* kPresentationAnimD = "EventToggleOn";
    static constexpr const char* kPresentationAnimE = "EventToggleOff";
    static constexpr const char* kPresentationAnimF = "EventEffectPose";
    static constexpr const char* kPresentationAnimG = "EventToggleStart";
    static constexpr const char* kPresentationAnimH = "EventTwiceFirst";
    static constexpr const char* kPresentationAnimI = "EventTwiceSecond";
    // --- the battle hooks, the battle flow and story checks, the camera shake and the music cue ---------
    // The battle's script bridge (the battle host); a NullReferenceException naming the command before a
    // battle's set-up has made it.
    static BattleScriptBridge& RequireBattleHost(const char* operation);
    // The battle menu host's window restarts (its notice shown, input byte 0; or hidden, input byte 1).
    static std::int32_t ShowBattleMenuNotice(ScriptContext& context);
    static std::int32_t HideBattleMenuNotice(ScriptContext& context);
    // The battle menu host's two sub-panels are hidden (MenuWindowHost::SetSubPanelsActive (false)).
    static std::int32_t HideBattleMenuSubPanels(ScriptContext& context);
    // 1 (run again next frame) while the battle host has a deferred step waiting, then 0.
    static std::int32_t WaitBattleHostReady(ScriptContext& context);
    // Every frame: every party view is shown at once (FadePartyViews(true, 0, 0)); 1 until the host has
    // settled (every effect task of the bridge done), then 0.
    static std::int32_t FadeInPartyAndWait(ScriptContext& context);
    // Every frame: ClearPartyActionsForFormationChange, then the enemy formation change to
    // PartyClearFormationId; its result (1 until the new foes stand).
    static std::int32_t ClearPartyActionsAndChangeFormation(ScriptContext& context);
    // The object bound to script slot 8 (BattleScriptBridge::GetSlotObject) takes the value 355 through its
    // command entry (flag false). Nothing bound is a NullReferenceException naming the slot.
    static std::int32_t SendValue355ToSlot8(ScriptContext& context);
    static constexpr std::int32_t kSlotObjectSlot = 8;
    static constexpr std::int32_t kSlotObjectValue = 355;
    // Local 2 = 1 when the timer manager holds a main countdown whose value's low byte is not 0.
    static std::int32_t CheckCountdownFlag(ScriptContext& context);
    // Once the main countdown has run out: its pending event replaces the one waiting (a name picked at
    // random from the countdown's texts) and local 1 = 1. Nothing without a countdown.
    static std::int32_t StartCountdownEvent(ScriptContext& context);
    // Start the named event now (EventManager::CallEvent, the caller not kept, the contexts kept); one the
    // event manager cannot start is a ScriptException naming it.
    static std::int32_t StartFixedBattleEvent(ScriptContext& context);
    // By the battle's formation kind: 4 or 5 nothing; 2 kFormationEventB; another kFormationEventC.
    static std::int32_t StartFormationEvent(ScriptContext& context);
    static void StartBattleEventNow(const std::string& eventName);
    static constexpr const char* kFixedBattleEvent = "battle_story_event";
    static constexpr const char* kFormationEventB = "battle_formation_event_b";
    static constexpr const char* kFormationEventC = "battle_formation_event_c";
    static constexpr const char* kEventStartRefused = "The battle event could not be started: ";
    // The special member 33: a yellow screen tint, the battle menu's view element hidden, the member made
    // when missing, condition 607 added and marked not joined; and back: no tint, the element shown,
    // condition 607 removed and the stage sprite's tint values cleared. An unowned 33 is a ScriptException
    // naming it; a battle without its stage sprite actor a NullReferenceException.
    static std::int32_t AddMemberThirtyThree(ScriptContext& context);
    static std::int32_t RemoveMemberThirtyThree(ScriptContext& context);
    static constexpr std::int32_t kSpecialMember = 33;
    static constexpr std::int32_t kSpecialMemberCondition = 607;
    // The stage sprite's tint values the special member's leaving clears (the stage shader's names).
    static constexpr const char* kStageTintLevelProperty = "_StageTintLevel";
    static constexpr const char* kStageTintColorProperty = "_StageTintColor";
    static constexpr const char* kStageTintBlendProperty = "_StageTintBlend";
    static constexpr const char* kStageTintKeyword = "STAGE_TINT_ON";
    // The previous pending event is cleared first (the event manager refuses a second); nothing without
    // an event manager.
    static void ReplacePendingEvent(const std::string& eventName);

    // What ClearPartyActionsAndChangeFormation does on every frame before the enemy formation change: each
    // party unit's waiting action (gauge time system) and queued actions are cancelled, and a unit holding
    // condition 420 plays effect 1189; the formation it changes to is 523 with shared integer 8 set, else
    // 522.
    static void ClearPartyActionsForFormationChange();
    static std::int32_t PartyClearFormationId();
    // Shared integer 8 = 1, then kQueuedFlowEvent is pending.
    static std::int32_t SetVariable8AndQueueEvent(ScriptContext& context);
    static constexpr const char* kQueuedFlowEvent = "battle_flow_follow_up";
    // Local 3 = 0; then, unless the hub's MemberRollRuleProvider skips the chance, with a flag pair open,
    // member 4 owned, placed in an active formation of two or more, outside formation kinds 2, 4 and 5:
    // the first history entry of member 4 (by its battle formation entry) whose used item is item 1 draws
    // one chance in a hundred (the seeded generator) of local 3 = 1.
    static std::int32_t RollMember04ChanceFlag(ScriptContext& context);
    // Whether, for one index of the two member tables, flag (bank 0, first) is 1 and (bank 0, second) 0.
    static bool AnyFlagPairOpen();
    static constexpr std::int32_t kMember04Chance = 1;
    // Effect 2084 on member 4, once for every party unit of that number.
    static std::int32_t PlayEffect2084OnMember04(ScriptContext& context);
    // Unless shared integer 2 is -1001: shared integer 9 counts every party unit carrying item 213 (its
    // first such place); the carrier that reads 255 turns it into item 214 (the counter goes to 0, local 1
    // to -1). An item table without record 214 is a ScriptException naming it, the item unchanged.
    static std::int32_t CountItem213Battles(ScriptContext& context);
    // Unless local 3 is 1: with exactly two foes under behaviour 5, condition 76 leaves the foe on slot 9
    // and local 3 = 1.
    static std::int32_t RemoveEnemyCondition76WhenTwoDown(ScriptContext& context);
    // The message of key local 2 of the content's three (TextKeysB) in the battle's window; local 2 + 1.
    // A local 2 outside 0 to 2 is an IndexOutOfRangeException naming it, and nothing shows.
    static std::int32_t ShowMessageByLocal2(ScriptContext& context);
    // Locals 4 and 5 = the gauges of members 2 and 5 (truncated), and back.
    static std::int32_t SaveGaugesOfMembers02And05(ScriptContext& context);
    static std::int32_t RestoreGaugesOfMembers02And05(ScriptContext& context);
    // Under the gauge time system the first foe's gauge is 0 (nothing with no foe).
    static std::int32_t ResetFirstEnemyGauge(ScriptContext& context);
    // With every unit of the battle disabled, outside the content's listed formations (IdTableH), the main
    // countdown is removed.
    static std::int32_t RemoveCountdownWhenUnitsDown(ScriptContext& context);

    // Camera 4's local position becomes (x, y, z), its z kept (the shake's receiver).
    static void SetCamera04Offset(float x, float y);
    // Camera 4 shakes sideways (pattern 0, a new offset every frame) or stops at (0, 0, z).
    static std::int32_t StartCameraShake(ScriptContext& context);
    static std::int32_t StopCameraShake(ScriptContext& context);
    // Sound entry 68 is loaded; 0.7 s later music channel 1 fades out over 2.1 s; 5.8 s later music 68 starts
    // on channel 1 (event manager timers).
    static std::int32_t PlayMusicCue68(ScriptContext& context);
    static constexpr std::int32_t kCueMusic = 68;
    static constexpr std::int32_t kCueChannel = 1;
    static constexpr double kCueFadeDelay = 0.7;
    static constexpr float kCueFadeSeconds = 2.1f;
    static constexpr double kCueMusicDelay = 5.8;
};

}  // namespace game
