#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/curves/ValueRange.h"
#include "game/event/interpreter/EventScriptCommands.h"

namespace game {

class FormationEntry;
class IEventScriptProvider;
class PlayableCurve;
class ScriptContext;

// One step of a speed ramp: both speeds are kept multiplied by 16, the duration as it is.
struct SpeedSegment {
    SpeedSegment(std::int32_t from, std::int32_t to, float seconds)
        : From(from << 4), To(to << 4), Duration(seconds) {}
    std::int32_t From;
    std::int32_t To;
    float Duration;
};

// The values of the command tables that belong to the game's content rather than to the code: read from
// the data folder's `events/command_tables` file when first needed (EventCommands::Data). Every list has
// the length the commands expect; a value the file leaves out stays 0 (or the empty text).
struct EventCommandData {
    std::array<std::int32_t, 32> LevelBonusTable{};
    std::array<std::int32_t, 7> IdTableA{};
    // Two texts, mapped to 67 and 33 by the file.
    std::map<std::string, std::int32_t> TextValueTable;
    std::array<std::array<std::int32_t, 2>, 7> TriggerTiles{};
    std::vector<std::int32_t> ToggleGroupA1, ToggleGroupA2, ToggleGroupA3, ToggleGroupA4, ToggleGroupA5;
    std::vector<std::int32_t> ToggleGroupB1, ToggleGroupB2, ToggleGroupB3, ToggleGroupB4, ToggleGroupB5;
    std::array<std::int32_t, 3> PairTableA{}, PairTableB{};
    std::array<std::int32_t, 3> IdTableB{};
    std::array<std::int32_t, 9> IdTableC{};
    std::array<std::int32_t, 18> IdTableD{};
    std::array<std::string, 4> TextKeysA{};
    std::array<std::int32_t, 4> IdTableE{};
    std::array<std::int32_t, 12> QuizScores{};
    // Key: the sum of the three quiz scores at a triple of positions; value: the text of that result.
    std::map<std::int32_t, std::string> QuizResultTexts;
    std::array<std::int32_t, 5> IdTableF{};
    std::array<std::int32_t, 3> IdTableG{}, IdTableH{};
    std::array<std::int32_t, 3> MemberTableA{}, MemberTableB{};
    std::array<std::string, 3> TextKeysB{};
    // Four frame names A, B, C, D standing as A, B, C, B, A, B, C, B, A, B, C, B, A, D.
    std::array<std::string, 14> FrameNames{};
    std::array<std::int32_t, 7> IdTableI{};
    // The maps the boot-map preload loads in the background, in load order (location ids).
    std::array<std::int32_t, 32> BootMapIds{};
    // The message key of the first character's default name.
    std::string DefaultNameKey;
    // The field event the countdown's warning starts on a trigger tile.
    std::string CountdownWarningEvent;
    // The message keys the layer ramp with messages shows, in order.
    std::array<std::string, 3> LayerRampMessages{};
    // The event a party switch to another map leaves waiting for the arrival, the prefix of a group map's
    // own event name, and the motion the second group's proxy takes in the two-group split.
    std::string PartyArrivalEvent;
    std::string PartyMapEventPrefix;
    std::string SplitMotionName;
    // The page text-asset names of the seven scroll panel fills (1, 1, 2, 1, 2, 7 and 1 names).
    std::array<std::vector<std::string>, 7> ScrollPanelPages{};
    // The quiz result whose showing sets shared integer 2 to 1.
    std::string QuizSpecialResult;
    // The map view's two named states of each group toggle: the first when the toggle goes back to 0, the
    // second when it goes to 1.
    std::array<std::string, 2> ToggleStatesA{}, ToggleStatesB{};
    // The text key of the timed banner.
    std::string TimedBannerKey;
    // The solo battle's two events: the first, or the second for entry record 1021.
    std::array<std::string, 2> SoloBattleEvents{};
    // The text key of the notice that switches the scene group while it shows.
    std::string NoticeKey;
    // The motion map object 1001 plays before it sinks, and the one the party leader plays.
    std::string SinkMotionName;
    std::string LeaderMotionName;
    // The player tint's four material names: its keyword, base colour, colour and amount.
    std::array<std::string, 4> TintProperties{};
    // The named part of the map view the blinking sweep switches on.
    std::string BlinkViewName;
};

// What the commands write and keep for the rest of the run: the timer slots, the overrides, the remembered
// lists, the saved view values and the flight slots. Dropped with the engine, so every test starts empty.
struct EventCommandState {
    std::array<float, 2> TimerSlots{};
    std::vector<std::int32_t> RememberedIdList;
    std::vector<std::int32_t> PendingIdList;
    std::any EnemyIdListOverride;
    std::any ConditionListOverride;
    std::any SavedPartyBattleState;
    std::any RememberedUnitList;
    eng::Vector3 SavedViewPosition{};
    float SavedViewValueA = 0.0f;
    float SavedViewValueB = 0.0f;
    // The flight path movers; empty until the flights are built.
    std::any ActiveFlightPath, ActiveFlightPathB;
    std::any FlightPathSlot1, FlightPathSlot2, FlightPathSlot3, FlightPathSlot4, FlightPathSlot5;
    // The open cut-scene host (an eng::Ref<CutsceneHost>); empty while no sequence view is open.
    std::any SequencePlayer;
};

// The large table of the event script commands, by name, and the commands themselves: one class whose
// handlers are static members, written in one source file per command family, each family adding its
// registrations to the table when it is first built (a name registered twice is an ArgumentException
// naming it). The commands read no operands: what varies comes in the script variables, and each command's
// name carries its constants. Start-up hands the table to the main context's call instruction
// (EventScriptCommands::RunSharedCommand, through EventManager::SetCommandTable).
class EventCommands {
public:
    using CommandTable = EventScriptCommands::CommandTable;

    // --- the table ------------------------------------------------------------------------------------
    static const CommandTable& Table();
    // Adds a handler while the table is built; a name already present is an ArgumentException naming it.
    static void Register(CommandTable& table, const std::string& name, EventCommandFunc handler);
    // The families' registrations, in the order the table takes them.
    static void RegisterPartyMembershipCommands(CommandTable& table);
    static void RegisterPartyGroupingCommands(CommandTable& table);
    static void RegisterCharacterCareCommands(CommandTable& table);
    static void RegisterCountdownCommands(CommandTable& table);
    static void RegisterBindListCommands(CommandTable& table);
    static void RegisterLayerShiftCommands(CommandTable& table);
    static void RegisterLayerCueCommands(CommandTable& table);
    static void RegisterSplitPartyCommands(CommandTable& table);
    static void RegisterPartyStashCommands(CommandTable& table);
    static void RegisterSceneCommands(CommandTable& table);
    static void RegisterScrollPanelCommands(CommandTable& table);
    static void RegisterPerformanceCommands(CommandTable& table);
    static void RegisterSequenceCommands(CommandTable& table);
    static void RegisterFlightCommands(CommandTable& table);
    static void RegisterSceneDataCommands(CommandTable& table);
    static void RegisterGuideViewCommands(CommandTable& table);
    static void RegisterObjectTintCommands(CommandTable& table);
    static void RegisterFieldViewColourCommands(CommandTable& table);
    // A family of a higher area (the battle's script commands) adds its registrations to the table; a family
    // added before is not added again. A name already present is an ArgumentException naming it.
    using FamilyRegistrar = void (*)(CommandTable& table);
    static void AddFamily(FamilyRegistrar registrar);

    // --- the constants --------------------------------------------------------------------------------
    static constexpr std::array<std::int32_t, 11> GridMemberNumbers{19, 20, 21, 11, 22, 23,
                                                                    24, 25, 26, 27, 28};
    static constexpr std::array<std::int32_t, 1> ToggleGroupB6{85};
    static constexpr std::array<std::int32_t, 19> CurableConditionIds{
        5, 6, 7, 9, 10, 11, 12, 601, 404, 34, 409, 410, 14, 15, 412, 19, 413, 16, 17};
    // Character number k (1 to 15) -> 2^(k-1): the character's bit in the remembered-row variable.
    static const std::map<std::int32_t, std::int32_t>& CharacterBitByNumber();
    // k (1 to 14) -> k + 8.
    static const std::map<std::int32_t, std::int32_t>& SlotByNumberA();
    // 1 -> 26, 3 -> 27, 4 -> 28, 5 -> 29, 6 -> 30, 12 -> 31.
    static const std::map<std::int32_t, std::int32_t>& SlotByNumberB();
    // k (1 to 255 but 56, 65 and 188) -> k + 799, and 551 -> 960: 253 entries.
    static const std::map<std::int32_t, std::int32_t>& EnemyIdTable();
    static const std::vector<SpeedSegment>& SpeedRamp();
    // The banner's fade in, hold and fade out: keys (0, 0), (1.4, 1), (8.6, 1), (9.999999, 0), the times
    // 32-bit values widened.
    static const std::vector<ValueRange>& EnvelopeKeys();
    static const PlayableCurve& EnvelopeCurve();
    // The flights' key tables by their number and channel ("01X", "01Y", "01Z" ... "29Z"): 79 tables, each
    // starting at time 0 with times that never decrease.
    static const std::map<std::string, std::vector<ValueRange>, std::less<>>& FlightKeys();
    // The content's values (see EventCommandData), read once per run of the engine.
    static const EventCommandData& Data();
    // Reads the content's values from a JSON text; ArgumentException naming the key of a list of the wrong
    // length, or a quiz result whose position is outside the twelve scores.
    static EventCommandData ReadData(std::string_view text);
    // Replaces the content's values (tests).
    static void SetData(EventCommandData data);
    static constexpr const char* kDataAddress = "events/command_tables";

    static EventCommandState& State();

private:
    static CommandTable& BuiltTable();

public:
    // --- party membership: the shared routines ----------------------------------------------------------
    // The script variable (kind 8, index 14) holding the remembered rows.
    static constexpr std::int32_t kRememberedRowIndex = 14;
    // The instance id of the owned character with the number; ScriptException naming it when none.
    static std::int32_t ResolveIdOrThrow(std::int32_t number);
    static std::int32_t ResolveSnapshotIdOrThrow(std::int32_t number);
    // Full HP and MP for the character with the number (ScriptException when not owned).
    static void RecoverMember(std::int32_t number);
    // Sets the HP of the character with the instance id to min(amount, maximum) (0: the maximum), then
    // brings its low-HP condition in line.
    static void SetMemberHp(std::int32_t instanceId, std::int32_t amount);
    static std::int32_t GetRememberedRow(std::int32_t number);
    static void SetRememberedRow(std::int32_t number, std::int32_t row);
    static void RememberMemberRow(std::int32_t number);
    static void RaiseToPartyAverageLevel(std::int32_t number, bool addBonus);
    static void JoinMember(std::int32_t number, std::int32_t slot, std::int32_t row, bool notify,
                           bool recover, bool reequipVeteran);
    static void LeaveMember(std::int32_t number, bool withEquipment);
    static std::int32_t RemoveFromParty(std::int32_t number);
    static void EnsureCharacterOwned(std::int32_t number);
    // The field shows the party again (FieldMapController's party refresh, through the script provider).
    static void NotifyPartyChanged();
    // The level of the owned character's parameters; 0 without them.
    static std::int32_t LevelOf(std::int32_t instanceId);

    // --- party membership: the commands -----------------------------------------------------------------
    template <std::int32_t N>
    static std::int32_t JoinMemberCommand(ScriptContext& context);
    template <std::int32_t N>
    static std::int32_t JoinVeteranCommand(ScriptContext& context);
    static std::int32_t JoinMember12(ScriptContext& context);
    template <std::int32_t N>
    static std::int32_t JoinResetMemberCommand(ScriptContext& context);
    template <std::int32_t N>
    static std::int32_t LeaveMemberCommand(ScriptContext& context);
    static std::int32_t LeaveMember12(ScriptContext& context);
    template <std::int32_t N>
    static std::int32_t LeaveWithEquipmentCommand(ScriptContext& context);
    template <std::int32_t N>
    static std::int32_t MoveToReserveCommand(ScriptContext& context);
    static std::int32_t SetMember15BackRow(ScriptContext& context);

    // --- party grouping: the shared routines ------------------------------------------------------------
    // Copies of a formation's places.
    using FormationPlaces = std::vector<std::shared_ptr<FormationEntry>>;
    // The picker's fixed members: group index -> the instance ids kept in that group.
    using FixedMembers = std::map<std::int32_t, std::vector<std::int32_t>>;
    using GridCallback = std::function<void(std::int32_t group, std::int32_t place, std::size_t index)>;
    // Copies of the places of the numbered formation; KeyNotFoundException naming a formation the party
    // lacks.
    static FormationPlaces PlacesOfFormation(std::int32_t formation);
    // Calls back once per entry of GridMemberNumbers with the group and place it takes: formation 0 from
    // place 1, then formations 1 and 2 from place 0 (the last group never starts over).
    static void BuildSlotGrid(const GridCallback& callback);
    // The remembered-row bits of the formation's characters: row 1 clears a character's bit, any other row
    // sets it, the other table bits stay and bits outside the table go. A formation with fewer places than
    // the party slot count is an IndexOutOfRangeException naming it.
    static void RememberRowsOfFormation(const FormationPlaces& places, std::int32_t formation);
    // Every character of the places whose remembered bit is set goes back to row 2: in formation
    // formationNumber - 1, or in the active formation for 0. Never sets row 1.
    static void RestoreRowsOfFormation(const FormationPlaces& places, std::int32_t formationNumber);
    // First frame: remembers the active members' rows and opens the character picker (1). Later frames: 1
    // while the picker is open; then the field shows the party again, the rows of the groups' remembered
    // characters are restored, and 0.
    static std::int32_t OpenPartySelect(std::int32_t count, bool firstFrame,
                                        std::optional<FixedMembers> fixed, bool flag);
    // The formation's first member moves into the active formation (its own place when free, else the first
    // free one, else nowhere); its place in the formation is cleared in every case.
    static void ReturnFirstMemberFromFormation(std::int32_t formation);

    // --- party grouping: the commands -------------------------------------------------------------------
    static std::int32_t FormGridParties(ScriptContext& context);
    static std::int32_t DisbandGridParties(ScriptContext& context);
    static std::int32_t ChoosePartyMembers(ScriptContext& context);
    static std::int32_t SplitIntoTwoParties(ScriptContext& context);
    static std::int32_t SplitIntoThreeParties(ScriptContext& context);
    static std::int32_t ChoosePartyWithMembers07And02(ScriptContext& context);
    static std::int32_t SplitIntoThreePartiesAndList(ScriptContext& context);
    static std::int32_t MoveFirstTwoToFormations1And2(ScriptContext& context);
    static std::int32_t ReturnMemberFromFormation1(ScriptContext& context);
    static std::int32_t ReturnMemberFromFormation2(ScriptContext& context);

    // --- naming, learning, equipment and revival: the shared routines ------------------------------------
    // First frame: makes the character owned (not joined, its equipment outside the item list) when no one
    // has the number, starts the rename on it (1). Later frames: 1 while the rename is busy, then 0. With no
    // rename flow nothing starts, and the command ends on its next frame.
    static std::int32_t OpenNameEntry(std::int32_t number, bool firstFrame);
    // Every place of the chosen joined characters takes again the item the item query puts first for it:
    // all of them, or those in (or out of) the active formation; character 14 never.
    static void RefillEquipmentOfMembers(bool all, bool inActiveFormation);
    // The full equipment optimisation; ScriptException naming a number no owned character has.
    static void OptimizeEquipmentOf(std::int32_t number);

    // --- naming, learning, equipment and revival: the commands -------------------------------------------
    template <std::int32_t N>
    static std::int32_t NameMemberCommand(ScriptContext& context);
    static std::int32_t NameMember01(ScriptContext& context);
    static std::int32_t NameMember12(ScriptContext& context);
    // The rename of the character the field's map load names (FieldLoaderHost), nothing made first: 1 while
    // the rename is busy, then 0.
    static std::int32_t NameFieldCharacter(ScriptContext& context);
    static std::int32_t AddRecord8ToMember01(ScriptContext& context);
    static std::int32_t MasterEntry139ForMember06(ScriptContext& context);
    static std::int32_t MasterIdTableAForMember03(ScriptContext& context);
    static std::int32_t RefillEquipmentAll(ScriptContext& context);
    static std::int32_t RefillEquipmentActive(ScriptContext& context);
    static std::int32_t RefillEquipmentReserve(ScriptContext& context);
    static std::int32_t OptimizeEquipmentMember01(ScriptContext& context);
    static std::int32_t OptimizeEquipmentMember05(ScriptContext& context);
    static std::int32_t ReviveCondition5PartyIfAll(ScriptContext& context);
    static std::int32_t ReviveCondition5Members(ScriptContext& context);

    // --- the field countdown ----------------------------------------------------------------------------
    // Shared integer 2 = the whole seconds the running countdown has left (0 with none or an expired one);
    // true when a countdown was running.
    static bool SaveCountdown();
    static std::int32_t SaveCountdownSeconds(ScriptContext& context);
    static std::int32_t SaveAndClearCountdown(ScriptContext& context);
    static std::int32_t RestoreCountdown(ScriptContext& context);
    static std::int32_t StartCountdownFromVariable(ScriptContext& context);
    static std::int32_t PauseCountdown(ScriptContext& context);
    static std::int32_t ResumeCountdown(ScriptContext& context);
    // With more than 5 s left on the countdown: a one-shot warning timer that runs out 5 s before it (in the
    // field and the menus over it). The warning, when flag 1:40 is 1, starts the content's
    // CountdownWarningEvent on the field for every trigger tile the player stands on.
    static std::int32_t StartCountdownWarning(ScriptContext& context);
    // The warning timer goes at the next timer update.
    static std::int32_t StopCountdownWarning(ScriptContext& context);
    static void CountdownWarning();
    // With an expired countdown: one of its texts, at random, is the event that replaces the script (a
    // ScriptException names one the map lacks); otherwise nothing.
    static std::int32_t StartCountdownEndEvent(ScriptContext& context);

    // --- the named timers that move field objects ---------------------------------------------------------
    // The starts check first that the map view holds every field object the timer moves (a ScriptException
    // names one it lacks); a timer whose object went later stops with a warning. Stops take effect at the
    // next timer update. Toggles every 3 s (kind-10 integer 2 for A, 3 for B), the cycle every second
    // (kind-10 integer 3: 0, 1, 2, 0), and four walkers that first walk after 1 to 1.75 s, then every 1.5 s.
    static std::int32_t StartGroupToggleTimerA(ScriptContext& context);
    static std::int32_t StopGroupToggleTimerA(ScriptContext& context);
    static std::int32_t StartGroupToggleTimerB(ScriptContext& context);
    static std::int32_t StopGroupToggleTimerB(ScriptContext& context);
    static std::int32_t StartGroupCycleTimer(ScriptContext& context);
    static std::int32_t StopGroupCycleTimer(ScriptContext& context);
    static std::int32_t StartWalkerTimers(ScriptContext& context);
    static std::int32_t StopWalkerTimers(ScriptContext& context);
    // Shows or hides each listed field object at once, in list order; a ScriptException names one the map
    // view lacks.
    static void SetGroupVisible(const std::vector<std::int32_t>& ids, bool visible);
    // Each listed field object takes the value (its actor parameter, with the flag).
    static void SetGroupValue(const std::vector<std::int32_t>& ids, float value, bool flag);
    static float ToggleGroups(std::int32_t stateIndex, const std::array<std::string, 2>& states,
                              const std::vector<std::int32_t>& one, const std::vector<std::int32_t>& two,
                              const std::vector<std::int32_t>& three, const std::vector<std::int32_t>& four);
    static void ToggleGroupsA();
    static void ToggleGroupsB();
    static void CycleGroups();
    // Once the player stands still: the event placed at the player's tile fires (a ScriptException names an
    // event id without a record).
    static void FirePlayerTileEventWhenStill();
    // The object shows at the tile and walks three tiles to the right.
    static void WalkActorFromTile(std::int32_t objectId, std::int32_t x, std::int32_t y);
    static void StartWalkerTimer(const std::string& key, const std::string& repeatKey, std::int32_t objectId,
                                 float seconds, std::int32_t x, std::int32_t y);
    static void StartRepeatingWalkerTimer(const std::string& key, std::int32_t objectId, std::int32_t x,
                                          std::int32_t y);

    // --- the object-context binding lists -----------------------------------------------------------------
    // Places the loaded object contexts by PendingIdList: entry i takes object context i + 1 (0 makes it
    // idle). The deferred action every list command installs (EventHookHolder::PendingAction).
    static void ApplyBindList();
    // PendingIdList = the actor ids of the formation's places (0 for a free place, -number for a member),
    // the excluded id written as 0; the deferred action is installed. A formation the party lacks, or a
    // member who is not joined, is a KeyNotFoundException naming it.
    static std::int32_t BuildFormationBindList(std::int32_t formation, std::int32_t excluded);
    // -number of the formation's first member; 0 for an empty formation.
    static std::int32_t GetFormationFirstActorId(std::int32_t formation);
    static std::int32_t BindFormation1Members(ScriptContext& context);
    static std::int32_t BindFormation2Members(ScriptContext& context);
    static std::int32_t BindFormation1Others(ScriptContext& context);
    static std::int32_t BindFormation2Others(ScriptContext& context);
    static std::int32_t BindFormation1First(ScriptContext& context);
    static std::int32_t BindFormation2First(ScriptContext& context);
    static std::int32_t BindBothFormationFirsts(ScriptContext& context);
    static std::int32_t BindFormation1FirstSlot(ScriptContext& context);
    static std::int32_t BindFormation2FirstSlot(ScriptContext& context);
    static std::int32_t BindOtherMemberSlots(ScriptContext& context);
    static std::int32_t BindActiveFormationProxy(ScriptContext& context);
    // [-1030 - g] for the group g whose leader (the location's leader slot of the group in formation g) is
    // the character the field has selected; local 0 = that number. No match leaves the list as it was.
    static std::int32_t BindSelectedCharacterParty(ScriptContext& context);
    static std::int32_t ClearBindList(ScriptContext& context);

    // --- split-party switching and the party map transfer ------------------------------------------------
    // Shared integer 4 is the controlled group, 5 the number of groups, map integer 0 the previewed group
    // (-1 none); group p stands on the map in shared integer IdTableB[p] and waits as proxy -1030 - p.
    static float EaseInOutQuad(float t);
    // The group's map (group -1: every group's); an IndexOutOfRangeException for a group outside IdTableB.
    static void SetPartyMapVariable(std::int32_t mapId, std::int32_t group);
    static std::int32_t GetPartyMapVariable(std::int32_t group);
    // Formation p becomes the active party with its leader slot; the new leader takes the proxy's pose and
    // the anchor its place, the proxy hides, the view snaps there; shared integer 4 = p. A ScriptException
    // names an actor the field lacks.
    static void ActivateParty(std::int32_t group);
    // 0 when the next group stands on this map (it takes over at once); 2 when its map differs: the arrival
    // event waits, the field loads that map and the event ends with end kind 1 (shared integer 4 unchanged).
    static std::int32_t SwitchToNextParty(ScriptContext& context);
    static std::int32_t SwitchToNextPartyOnMap(ScriptContext& context);
    // The previewed group's formation is active while the anchor pans to its proxy over 1.4 s (1 until it
    // is there, then 0); 0 at once with no group selected.
    static std::int32_t PreviewSelectedParty(ScriptContext& context);
    static std::int32_t ReturnToCurrentParty(ScriptContext& context);
    static std::int32_t SplitPartiesA(ScriptContext& context);
    static std::int32_t SplitPartiesB(ScriptContext& context);
    static std::int32_t SplitPartiesC(ScriptContext& context);
    static std::int32_t SplitPartiesD(ScriptContext& context);
    // Calls the event named PartyMapEventPrefix + the controlled group's map name in ASCII lower case; a map
    // without it changes nothing.
    static std::int32_t RunPartyMapEvent(ScriptContext& context);

    // --- the map layer shifts and scrolls
    // ------------------------------------------------------------------- The kind-8 integer holding the
    // layer mask: bit n stands for layer n, written by the commands that move layers and read by
    // ResetShiftedLayers.
    static constexpr std::int32_t kLayerMaskIndex = 0;
    // The field's map view (the event manager's script provider); a ScriptException when there is none.
    static IEventScriptProvider& LayerView();
    static void SetLayerMask(std::int32_t mask);
    static std::int32_t ShiftLayer0Down32(ScriptContext& context);
    static std::int32_t ShiftLayer0Down60(ScriptContext& context);
    static std::int32_t ShiftLayer0Up32(ScriptContext& context);
    static std::int32_t ShiftLayer0Right48(ScriptContext& context);
    static std::int32_t ShiftLayer0Home(ScriptContext& context);
    static std::int32_t ShiftLayers012Up48(ScriptContext& context);
    static std::int32_t ShiftLayers12Down25(ScriptContext& context);
    static std::int32_t ShiftLayers12Down60(ScriptContext& context);
    static std::int32_t ShiftLayers12Home(ScriptContext& context);
    static std::int32_t ScrollLayers03Left300(ScriptContext& context);
    static std::int32_t ScrollLayers01Left400(ScriptContext& context);
    static std::int32_t ScrollLayers01Right224(ScriptContext& context);
    static std::int32_t RushLayers01(ScriptContext& context);
    // Every layer whose mask bit is set goes back to offset (0, 0) and speed (0, 0); the mask stays.
    static std::int32_t ResetShiftedLayers(ScriptContext& context);
    // The ramps (1 until done, then 0) on the engine clock: layers 0 and 3 ease in to -170 px/s over 6 s and
    // then run at -320; layers 0 and 1 ease out from -450 to 224 over 12.8 s; layers 0 and 1 follow the
    // SpeedRamp segments, three timed messages on the event manager's timers, and end shifted by 96.
    static std::int32_t AccelerateLayers03(ScriptContext& context);
    static std::int32_t SwingLayers01(ScriptContext& context);
    static std::int32_t RampLayers01WithMessages(ScriptContext& context);

    // --- the map layer visibility, motion and effect cues -----------------------------------------------
    // Each forwards its fixed calls to the map view and answers 0, but the two layer 2 speed ramps (1 until
    // done); the timed follow-ups run on the event manager's timers, also after the script ended.
    static std::int32_t SlowLayer2Scroll(ScriptContext& context);
    static std::int32_t SpeedUpLayer2Scroll(ScriptContext& context);
    static std::int32_t ScrollLayer2Up128(ScriptContext& context);
    static std::int32_t BounceLayer1(ScriptContext& context);
    static std::int32_t JoltLayer0A(ScriptContext& context);
    static std::int32_t JoltLayer0B(ScriptContext& context);
    static std::int32_t SinkLayer0(ScriptContext& context);
    static std::int32_t NudgeLayer2Left(ScriptContext& context);
    static std::int32_t ShowLayer1Kind3(ScriptContext& context);
    static std::int32_t SelectLayer1(ScriptContext& context);
    static std::int32_t SelectLayer2(ScriptContext& context);
    static std::int32_t SelectLayer3(ScriptContext& context);
    static std::int32_t FadeOutLayer1Short(ScriptContext& context);
    static std::int32_t SetLayer1Kind3Opaque(ScriptContext& context);
    static std::int32_t SetLayer1Kind3Clear(ScriptContext& context);
    static std::int32_t FadeInLayer1Kind3(ScriptContext& context);
    static std::int32_t FadeOutLayer1Kind3(ScriptContext& context);
    static std::int32_t HideLayers1To4(ScriptContext& context);
    static std::int32_t ShowLayer1(ScriptContext& context);
    static std::int32_t FadeOutLayer1(ScriptContext& context);
    static std::int32_t FadeInLayer2(ScriptContext& context);
    static std::int32_t SwapLayer2For3(ScriptContext& context);
    static std::int32_t ShowLayer4(ScriptContext& context);
    static std::int32_t FadeOutLayer4AndLayer1Kind3(ScriptContext& context);
    static std::int32_t FadeInLayer4AndLayer1Kind3(ScriptContext& context);
    static std::int32_t HideLayer1Kind3(ScriptContext& context);
    static std::int32_t SwapLayer2For1(ScriptContext& context);
    static std::int32_t SwapLayer1For2(ScriptContext& context);
    static std::int32_t SelectLayer4(ScriptContext& context);
    static std::int32_t DriftLayer4Texture(ScriptContext& context);
    static std::int32_t DriftLayer1Kind3Texture(ScriptContext& context);
    static std::int32_t ApplyFieldEffectPresetA(ScriptContext& context);
    static std::int32_t ApplyFieldEffectPresetB(ScriptContext& context);
    static std::int32_t ApplyFieldEffectPresetC(ScriptContext& context);
    static std::int32_t ClearTriggerValue(ScriptContext& context);
    static std::int32_t ZeroTriggerValue(ScriptContext& context);

    // --- the party stash --------------------------------------------------------------------------------
    // Kind-10 integers 0 to n - 1 = the character numbers of the active places (0 for a free one), n = the
    // row of place 2, n + 1 = the field location's leader slot (n: the party slot count); the places are
    // freed.
    static void StashParty();
    // The solo battle's entry. First frame: shared integers 4 to 6 (the entry, its record, the member) = 0
    // and the entry selection opens (StateFacadeA; a UI scene without the selection launcher is a
    // ScriptException, as the wait could never end). 1 while it runs; then, with a member chosen, the entry
    // plays (EncounterEntry::Play over the record, the solo start as its callback); 2 either way.
    static std::int32_t OpenSoloBattleEntry(ScriptContext& context);
    // The item storage screen. First frame: a visit opens with the screen's open flag (integer 0 not 0; no
    // integer: off) through the storage host's seam (a UI scene without the host is a ScriptException, as the
    // wait could never end); 1 while the visit is open, then 0.
    static std::int32_t OpenItemStorage(ScriptContext& context);
    // The key shop. First frame: a visit of the shop of integer 0 opens through the shop host's seam (a UI
    // scene without the host is a ScriptException, as the wait could never end); 1 while the visit is open,
    // then 0.
    static std::int32_t OpenShop(ScriptContext& context);
    // A save point's party panel. First frame: a visit opens through the save point host's seam (a UI scene
    // without the host is a ScriptException, as the wait could never end); 1 while the visit is open, then 0.
    static std::int32_t OpenSavePoint(ScriptContext& context);
    // The map screen of the map text 1 names. First frame: opened through the map presenter's seam (a UI
    // scene without the presenter, or a map it has no data for, is a ScriptException, as the wait could
    // never end); 1 while the map is shown, then 0.
    static std::int32_t OpenMapScreen(ScriptContext& context);
    // The solo start for the encounter: the chosen member (shared integer 6) fights alone. Checked first,
    // so that a failure changes nothing: the field's event host, the encounter's formation record, the
    // member in the active formation and no event pending yet (each a ScriptException naming it). Then
    // SoloMember, PrepareChosenMember, shared integer 2 = -1001, the content's solo event (the second for
    // entry record 1021) pending for the field's return, and the encounter started on the field (map
    // default transition, shared integer 4 as its start value).
    static void StartSoloBattle(std::int32_t encounterId);
    // The party stashed (StashParty) and the member of the instance id back at place 2, row 1, alone.
    static void SoloMember(std::int32_t instanceId);
    // The member of shared integer 6, at whichever active place holds it: its conditions cleared and its HP
    // and MP at their maximum.
    static void PrepareChosenMember();
    // The solo battle's entry record that picks the content's second solo event.
    static constexpr std::int32_t kFinalSoloEntryRecord = 1021;
    // Every place is freed and takes its stashed character back (place 2 with the stashed row, the others
    // with the row they have); a stashed number no owned character has leaves its place free, with a
    // warning. Then the leader slot, the field's party refresh, and shared integer 2 = 0.
    static std::int32_t RestoreStashedParty(ScriptContext& context);
    // 1 until the kind-10 integer 7's milliseconds have passed since the first frame, then 0.
    static std::int32_t WaitVariableMilliseconds(ScriptContext& context);
    // First frame: one of the content's weighted message keys (TextValueTable), picked by weight, in the
    // message window, the message category mask on the object groups (1). Then 1 while the window is open;
    // once it closed, the window's close and the closing mask, 0.
    static std::int32_t ShowWeightedRandomMessage(ScriptContext& context);
    // First frame: the content's TimedBannerKey on the popup text (unless one shows already) and the screen
    // blend at 0 (1). Later frames: the blend follows EnvelopeCurve over the time since the first frame
    // until its last key; 1 while the banner shows; then the banner closes, the blend is 1, and 0.
    static std::int32_t ShowTimedBanner(ScriptContext& context);
    // The field's scene set shows its four scenes (FieldSceneSetController::SwitchSceneSet); a current scene
    // set of another class (or none) is a ScriptException naming it.
    static std::int32_t SwitchFieldSceneSet(ScriptContext& context);
    // The sound manager's looping playbacks stop (SoundManager::StopLoopingPlaybacks).
    static std::int32_t StopLoopingSounds(ScriptContext& context);

    // --- scene state, UI panels and the scored choice ------------------------------------------------------
    // Main scene states 12 and 11 (the latter then the map view's action B); a ScriptException with no main
    // scene. The map view's actions A and C.
    static std::int32_t EnterSceneState12(ScriptContext& context);
    static std::int32_t EnterSceneState11(ScriptContext& context);
    static std::int32_t RunViewActionA(ScriptContext& context);
    static std::int32_t RunViewActionC(ScriptContext& context);
    // The panel overlay (the member rename screen) opened; 1 while it is open, then 0. Without a view to
    // open, a warning and 0 at once.
    static std::int32_t OpenPanelOverlay(ScriptContext& context);
    // 1 until the scene UI signals (int register 0 becomes 1; cleared on the first frame); the second form
    // also ends once no music plays on channel 0.
    static std::int32_t WaitSceneUiSignal(ScriptContext& context);
    static std::int32_t WaitSceneUiSignalOrMusic(ScriptContext& context);

    // --- the sequence view (the cut-scene host) -----------------------------------------------------------
    // The story variable (kind 10, index 7) names the sequence and takes its outcome.
    static constexpr std::int32_t kStoryVariableIndex = 7;
    // Opens the cut-scene host (one at a time: a second open keeps the first); closes it and drops it.
    static std::int32_t OpenSequenceView(ScriptContext& context);
    static std::int32_t CloseSequenceView(ScriptContext& context);
    // Starts the story variable's sequence; ScriptException while no view is open.
    static std::int32_t StartSequenceFromVariable(ScriptContext& context);
    // Starts the story variable's sequence on the first frame, 1 while it runs, then the story variable is
    // 0 when it reached its normal end, else 1; ScriptException while no view is open.
    static std::int32_t PlayFixedSequenceAndWait(ScriptContext& context);
    // The slot screen (the continue screen) opens and the event ends with end kind 5.
    static std::int32_t OpenSlotScreenAndEnd(ScriptContext& context);
    // The record panel (RecordTextWindow): shown, then 1 until ready; record 277 once ready; closed.
    static std::int32_t OpenRecordPanel(ScriptContext& context);
    static std::int32_t ShowRecordPanelEntry(ScriptContext& context);
    static std::int32_t CloseRecordPanel(ScriptContext& context);
    // The measurement runs for 3 s, then its result goes to map integer 0.
    static std::int32_t RunTimedPicker(ScriptContext& context);
    // The quiz: four options (TextKeysA, masks IdTableE) picked four times in the choice list window; the
    // first pick only takes its option, the others score (QuizScores by stage and option); the result text
    // (QuizResultTexts by score, a KeyNotFoundException when it has none) shows in the message window.
    static void ShowRemainingChoices(ScriptContext& context);
    static void ApplyChoice(ScriptContext& context);
    static std::int32_t RunThreeRoundChoice(ScriptContext& context);

    // --- the scroll panel
    // ----------------------------------------------------------------------------------- First frame: the
    // panel's fill with the pages (int register 0 counts its callback), or, when the panel cannot take it
    // (busy, not loaded), 0 at once. Later frames: 1 until the callback came.
    static std::int32_t FillScrollPanelAndWait(ScriptContext& context, const std::vector<std::string>& names);
    // Start: the roll over the seconds and the screen band on (1). Wait: 1 while the roll runs; once
    // finished the panel hides and the band goes off (0); 0 at once when no roll was started.
    static std::int32_t ScrollPanelStep(float seconds, bool start);
    static std::int32_t LoadScrollPanel(ScriptContext& context);
    static std::int32_t WaitScrollPanelLoaded(ScriptContext& context);
    static std::int32_t WaitScrollPanelEnd(ScriptContext& context);

    // --- performances and spotlights
    // ------------------------------------------------------------------------ On the first frame a
    // performance service that is not ready stops the script; then 1 while the channel is busy; then the
    // performance of the snapshot's character (a ScriptException names a number it lacks) and the screen band
    // on, 0.
    static std::int32_t StartPerformanceWhenFree(bool firstFrame, std::int32_t number, std::int32_t kind,
                                                 std::int32_t channel);
    // A spotlight service that is not ready stops the script; a busy one drops the start; 0.
    static std::int32_t StartSpotlightForNumber(std::int32_t number);
    // The service takes its provider from the hub (first frame), then 1 until ready; a ScriptException naming
    // the service when it has no provider (it could never be ready).
    static std::int32_t PrepareCharacterPerformance(ScriptContext& context);
    static std::int32_t PrepareCharacterSpotlight(ScriptContext& context);
    static std::int32_t EndCharacterSpotlight(ScriptContext& context);
    // Both channels stop and the screen band goes off.
    static std::int32_t StopCharacterPerformances(ScriptContext& context);
    static std::int32_t DisableScreenEffect(ScriptContext& context);
    static std::int32_t EnsureCharacters13And14(ScriptContext& context);
    static std::int32_t ClearCharacterSnapshot(ScriptContext& context);
    static std::int32_t StartPerformance4(ScriptContext& context);

    // --- the scripted flights ---------------------------------------------------------------------------
    // A mount (the player's actor or map object 0) flies a route of FlightKeys() (a FlightPathMover with lead
    // 0.016 s and heading dead zone 0.1, kept in its slot of State()). A key table the curves refuse is a
    // ScriptException naming it; a mount missing from the map is a ScriptException naming it. One-route
    // flights: the mover is built and started on the first frame and updated every frame, the first included;
    // 1 while it flies, then the slot is emptied and 0. FlyPath23 logs a ScriptException of the update as an
    // error and goes on; FlyPath26WithFade covers the screen in opaque black over 0.4 s every frame from 11.2
    // s after its following curves started.
    static std::int32_t FlyPath01(ScriptContext& context);
    static std::int32_t FlyPath02(ScriptContext& context);
    static std::int32_t FlyPath05(ScriptContext& context);
    static std::int32_t FlyPath06(ScriptContext& context);
    static std::int32_t FlyPath11(ScriptContext& context);
    static std::int32_t FlyPath12(ScriptContext& context);
    static std::int32_t FlyPath13(ScriptContext& context);
    static std::int32_t FlyPath14(ScriptContext& context);
    static std::int32_t FlyPath22(ScriptContext& context);
    static std::int32_t FlyPath23(ScriptContext& context);
    static std::int32_t FlyPath24(ScriptContext& context);
    static std::int32_t FlyPath25(ScriptContext& context);
    static std::int32_t FlyPath26WithFade(ScriptContext& context);
    static std::int32_t FlyPath27(ScriptContext& context);
    static std::int32_t FlyPath28(ScriptContext& context);
    static std::int32_t FlyPath29(ScriptContext& context);
    // Two routes at once: A drives, B flies alongside. T seconds after A's following curves started the
    // measurement runs for 3 s (int register 0: 0 waiting, 1 measuring, 2 decided; float register 0 its
    // start); its result goes to map integer 0, and a result of 0 hands the mount to B. The driving route's
    // end ends the command (both slots emptied).
    static std::int32_t FlyPathWithChoice03(ScriptContext& context);
    static std::int32_t FlyPathWithChoice07(ScriptContext& context);
    static std::int32_t FlyPathWithChoice09(ScriptContext& context);
    // Descents: map object 0 flies the route's x and y (smoothing 1, no bank) in ActiveFlightPath; the
    // view's flight state is (0, 6), its altitude 1, and its two values and position are exchanged for 115,
    // 60000 and (0, 141, -116), the old ones kept; float register 0 = the fade time. 0 at once.
    static std::int32_t StartDescentFlight15(ScriptContext& context);
    static std::int32_t StartDescentFlight16(ScriptContext& context);
    static std::int32_t StartDescentFlight17(ScriptContext& context);
    static std::int32_t StartDescentFlight18(ScriptContext& context);
    static std::int32_t StartDescentFlight19(ScriptContext& context);
    static std::int32_t StartDescentFlight20(ScriptContext& context);
    static std::int32_t StartDescentFlight21(ScriptContext& context);
    // Updates the descent; from the fade time after its following curves started the screen covers in
    // opaque black over 0.5 s every frame, and once covered the saved view values go back. 1 while it flies;
    // then 0, the view values put back at once when no fade had started. 0 at once without a flight.
    static std::int32_t WaitDescentFlightAndFade(ScriptContext& context);
    static std::int32_t StartDescentFlight(ScriptContext& context, const char* command, const char* route,
                                           double fadeTime);
    static void RestoreDescentView();
    // --- the guide windows and the field view -----------------------------------------------------------
    // First frame: the field's event host shows the guide (1). Later frames: 1 while the guide window
    // manager is busy, else 0 (a missing manager is never busy).
    static std::int32_t ShowGuideAndWait(std::int32_t guideId, bool firstFrame);
    // The guide commands, each showing the guide of its name's number (ShowGuide09B shows guide 9 too).
    static std::int32_t ShowGuide01(ScriptContext& context);
    static std::int32_t ShowGuide02(ScriptContext& context);
    static std::int32_t ShowGuide08(ScriptContext& context);
    static std::int32_t ShowGuide09(ScriptContext& context);
    static std::int32_t ShowGuide09B(ScriptContext& context);
    static std::int32_t ShowGuide10(ScriptContext& context);
    static std::int32_t ShowGuide11(ScriptContext& context);
    static std::int32_t ShowGuide12(ScriptContext& context);
    static std::int32_t ShowGuide13(ScriptContext& context);
    static std::int32_t ShowGuide22(ScriptContext& context);
    static std::int32_t ShowGuide23(ScriptContext& context);
    static std::int32_t ShowGuide64(ScriptContext& context);
    static std::int32_t ShowGuide65(ScriptContext& context);
    static std::int32_t ShowGuide66(ScriptContext& context);
    static std::int32_t ShowGuide67(ScriptContext& context);
    static std::int32_t ShowGuide68(ScriptContext& context);
    static std::int32_t ShowGuide69(ScriptContext& context);
    static std::int32_t ShowGuide83(ScriptContext& context);
    static std::int32_t ShowGuide84(ScriptContext& context);
    static std::int32_t ShowGuide85(ScriptContext& context);
    static std::int32_t ShowGuide86(ScriptContext& context);
    static std::int32_t ShowGuide87(ScriptContext& context);
    static std::int32_t ShowGuide88(ScriptContext& context);
    static std::int32_t ShowGuide89(ScriptContext& context);
    static std::int32_t ShowGuide90(ScriptContext& context);
    static std::int32_t ShowGuide91(ScriptContext& context);
    static std::int32_t ShowGuide92(ScriptContext& context);
    // The map view's numbered features, switched at once with their extra value (feature 3 takes 1).
    static std::int32_t SetFieldFeature1On(ScriptContext& context);
    static std::int32_t SetFieldFeature1Off(ScriptContext& context);
    static std::int32_t SetFieldFeature2Off(ScriptContext& context);
    static std::int32_t SetFieldFeature3On(ScriptContext& context);
    static std::int32_t SetFieldFeature3Off(ScriptContext& context);
    static std::int32_t SetFieldFeature4On(ScriptContext& context);
    static std::int32_t SetFieldFeature4Off(ScriptContext& context);
    static std::int32_t SetFieldFeature5On(ScriptContext& context);
    static std::int32_t SetFieldFeature5Off(ScriptContext& context);
    static std::int32_t SetFieldFeature6Off(ScriptContext& context);
    static std::int32_t SetFieldFeature7On(ScriptContext& context);
    static std::int32_t SetFieldFeature8On(ScriptContext& context);
    // First frame: the view sequence starts (1, no busy test). Then 1 while the view reports it busy, else 0.
    static std::int32_t RunFieldViewSequence(ScriptContext& context);
    // Script integers 8:0 and 8:1 take the flight view's altitude and heading times 100, truncated; the
    // restore sets them back divided by 100.
    static std::int32_t SaveFlightView(ScriptContext& context);
    static std::int32_t RestoreFlightView(ScriptContext& context);
    // Map object 1001 (a field character) plays SinkMotionName once over 0.25 s on the first frame, then its
    // base y is offset by 0, -1, -2 ... one pixel a frame; 1 until one second has passed since the first
    // frame (float register 0), then 0. The reset puts the object and its visual back on their bases. An
    // object 1001 that is missing is a NullReferenceException, one that is no field character an
    // InvalidCastException, both naming it.
    static std::int32_t SinkMapObject1001(ScriptContext& context);
    static std::int32_t ResetMapObject1001Offset(ScriptContext& context);
    // The leader's actor (-1010 while the event's third option is set): first frame its view mode 3 (1),
    // next frame it plays LeaderMotionName (0). A leader that is missing or no field actor is an error
    // naming its id.
    static std::int32_t PlayLeaderMotion(ScriptContext& context);
    // The scene hook of the service hub hears the value (4, 5 or 1); nothing without a provider.
    static std::int32_t ApplyHubSetting4(ScriptContext& context);
    static std::int32_t ApplyHubSetting5(ScriptContext& context);
    static std::int32_t ApplyHubSetting1(ScriptContext& context);
    // --- object placement, the carried object, the player tint ------------------------------------------
    // The nine objects of IdTableC go to the player's tile plus a random spot away from it plus their offsets
    // of IdTableD (x the first nine, y the last nine), each axis wrapped once into the 256-tile map, and
    // show. An object of the table missing from the map is a NullReferenceException naming it.
    static std::int32_t ScatterObjectsAroundPlayer(ScriptContext& context);
    // Rolls dx and dy in [-n, n) again while both lie within two tiles of 0.
    static void RollOffsetAwayFromCentre(std::int32_t n, std::int32_t& dx, std::int32_t& dy);
    // Map object 254's visual goes under the player's actor, and back under its own.
    static std::int32_t AttachCarriedObject(ScriptContext& context);
    static std::int32_t DetachCarriedObject(ScriptContext& context);
    static std::int32_t SetObjectParameter32(ScriptContext& context);
    static std::int32_t SetObjectParameter64(ScriptContext& context);
    static std::int32_t ResetFieldObjectQuery(ScriptContext& context);
    // The six tint colours, by the palette index of map integer 0.
    static std::array<eng::Color, 6> TintPalette();
    // Index 6 or more resets the player's tint (0). Index 0 to 5 tints towards that colour: the amount goes
    // from 0 to 1 over 2.1 s (1 until then; the frame at 2.1 s sets nothing and answers 0). A negative index
    // is an IndexOutOfRangeException naming it, the tint unchanged; a player that is missing, or not the
    // player actor, stops the script.
    static std::int32_t FlashPlayerTint(ScriptContext& context);
    // Local 0 = the battle host's state; with state 4 or 6 and every formation member carrying the mark (a
    // condition that disables), 2 instead. A ScriptException without a battle host.
    static std::int32_t CountMembersWithoutMark(ScriptContext& context);
    // --- the field view sweeps, layer and object colours, the facing test, the screen colours ------------
    // The map view's option 33 on (through the field's objects).
    static std::int32_t EnableFieldViewOption(ScriptContext& context);
    // Local 0 = 1 when map object 16 stands on the tile the player faces: 16 pixels ahead on the facing axis
    // exactly (up or down when the facing's x is 0, else left or right) and at most 8 pixels aside, both in
    // local positions; otherwise local 0 is left as it was.
    static std::int32_t TestPlayerFacesEntity16(ScriptContext& context);
    // View value 54 from 0 to -100 over 115 s of game time (the start in float register 0), the first frame
    // switching the content's BlinkViewName on and starting the field camera's background blink (920 keys
    // 0.125 s apart, 0 then 0.75 and 0 in turn); 1 until the frame the time is up, which writes -100 and
    // answers 0.
    static std::int32_t SweepViewValueWithBlink(ScriptContext& context);
    // View value 54 from -4 to -134 over 37 s the same way, without the blink.
    static std::int32_t SweepViewValue(ScriptContext& context);
    // The blink's keys: (0.125 k, value) for k = 0 to 919.
    static std::vector<ValueRange> BlinkKeys();
    // The map layers' colour: white at once, and white over 1 s.
    static std::int32_t ResetMapLayerColor(ScriptContext& context);
    static std::int32_t FadeMapLayerColorToWhite(ScriptContext& context);
    // Map object 35's colour: white over 1 s, and white at once. A missing object, or one that is no field
    // actor, stops the script.
    static std::int32_t FadeEntity35ToWhite(ScriptContext& context);
    static std::int32_t ResetEntity35Color(ScriptContext& context);
    // The screen effect's two colours (A the overlay colour, B the second): white and white at 40/255; both
    // white and clear; A deep blue at 70/255, B kept.
    static std::int32_t SetScreenColorsWhite(ScriptContext& context);
    static std::int32_t ClearScreenColors(ScriptContext& context);
    static std::int32_t SetScreenColorDeepBlue(ScriptContext& context);
    // --- the system counters, scene switches and register values -------------------------------------
    // Adds the amount to the system counter of the key (created when absent, held at 9999), writes the
    // system-data file at once and reports the gain to the kind-3 achievements.
    static void AddSystemCounter(std::int32_t key, std::int32_t amount);
    static std::int32_t AddSystemCounter301(ScriptContext& context);
    static std::int32_t AddSystemCounter303(ScriptContext& context);
    static std::int32_t AddSystemCounters265And266(ScriptContext& context);
    static std::int32_t AddSystemCounters304And361(ScriptContext& context);
    static std::int32_t AddSystemCounters260And334(ScriptContext& context);
    // The story variable becomes 1 when the timed gate's slot holds a sequence end fade; otherwise it stays.
    // A gate whose slot is gone is a NullReferenceException naming the slot.
    static std::int32_t TestMarkerChildPresent(ScriptContext& context);
    // The screen covers in opaque black over 2 s, the main scene goes to state 14 and the scene UI's target
    // is cleared; 2 ends the script. A ScriptException with no main scene.
    static std::int32_t FadeOutToMainState14(ScriptContext& context);
    // The message window closes 2 s later (an event manager timer).
    static std::int32_t CloseMessageAfterDelay(ScriptContext& context);
    // The scene's object groups take preset 8 (the one a showing message takes).
    static std::int32_t ActivateSceneGroup8(ScriptContext& context);
    static std::int32_t ShowEmptyMessage(ScriptContext& context);
    // First frame: the content's NoticeKey shows and the groups take preset 8 (1). Then 1 while the window
    // is open; once closed the groups take preset 12, and 0.
    static std::int32_t ShowNoticeWithGroupSwitch(ScriptContext& context);
    // Data values, called by name from the commands that need them (RunSharedCommand refuses them): 0 when
    // int register 0 holds a value of the content's IdTableG, else 1.
    static std::int32_t IsRegisterInIdTableG(ScriptContext& context);
    // The value of the current map record's (value, key) pair with the smallest non-zero key, of the pairs
    // whose key and value are both non-zero (the first on equal keys): int columns 2i + 1 (value) and
    // 2i + 2 (key), i = 0 to 15; a column the record lacks counts as 0. A ScriptException when no field
    // answers a map record, an IndexOutOfRangeException when no pair qualifies.
    static std::int32_t GetMapPairedValue(ScriptContext& context);
    // Local 0 = 1 when the variant's map rule passes the map's optional value (0 when it has none), else 0
    // (also without a rule provider). A ScriptException with no field.
    static std::int32_t TestMapRule(ScriptContext& context);
    // The field event objects of the content's IdTableF, in order, each get the field's kind-5 reset: an id
    // with no object is a NullReferenceException, an object that is no field event object an
    // InvalidCastException, both naming the id (the objects before it are reset already).
    static std::int32_t ResetListedFieldEvents(ScriptContext& context);
    // Int register 0: the character number in, its remembered row (GetRememberedRow) out.
    static std::int32_t GetRememberedRowToRegister(ScriptContext& context);
    // Int register 0: a formation id. Each member of that formation with a remembered row (the characters of
    // CharacterBitByNumber) takes it there and in the party's own entries; others keep theirs. A formation id
    // without entries is a KeyNotFoundException naming it.
    static std::int32_t ApplyRowsToFormation(ScriptContext& context);
    // Queues the boot maps (BootMapIds) on the field scene's background preload, which it keeps; nothing
    // where no field scene runs.
    static std::int32_t PreloadBootMaps(ScriptContext& context);
    // 1 while a boot map is still loading, 0 once all are built (or no preload is kept). A boot map whose
    // load ended without its map is a ScriptException naming it; a boot map without a map record a
    // DataNotFoundException; no installed preload a NullReferenceException.
    static std::int32_t WaitBootMapsLoaded(ScriptContext& context);

    // The route's key table by name ("15X"); a ScriptException naming a route the tables lack.
    static const std::vector<ValueRange>& FlightRoute(const std::string& name);
};

}  // namespace game
