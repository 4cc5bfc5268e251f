/*
 * Keeps a record of which replaceable members of the seam structs have been given something other
 * than their default. Entries holds one fixed table of rows, each pairing a printable name with a
 * test made from a template for that one member. A SeamLedger keeps one flag for each row, matched
 * by index. Sample runs the tests and sets flags, and OpenMembers names the rows whose flag is
 * still clear. A ledger that has not been sampled therefore reports every row as open, and
 * repeated samples add up what was filled at different moments of a run.
 */
#include "game/app/SeamLedger.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "game/battle/ai/BehaviourSeams.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/units/UnitViewEffectSeams.h"
#include "game/core/mapfile/MapObjectMasterSeams.h"
#include "game/core/sprites/ScriptClipSeams.h"
#include "game/event/commands/BootMapPreloadSeams.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptRunSeams.h"
#include "game/field/actors/EncounterObjectLoader.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/map/FieldMapSeams.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/field/view/FieldSceneSeams.h"
#include "game/menu/grids/TitleLoadSeams.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/party/ItemUseSeams.h"
#include "game/state/save/SaveGameHooks.h"
#include "game/state/userdata/UserDataHooks.h"
#include "game/system/input/InputServiceHooks.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/BattleScreenSeams.h"
#include "game/system/scenes/SceneSetBSeams.h"
#include "game/ui/facades/ItemStorageSeams.h"
#include "game/ui/facades/MapScreenSeams.h"
#include "game/ui/facades/SavePointSeams.h"
#include "game/ui/facades/ShopSeams.h"
#include "game/ui/managers/MenuGuide.h"
#include "game/ui/managers/ScreenViewSeams.h"

namespace game {

namespace {

// Tells std::function members from plain ones at compile time. HoldsDefault needs the split
// because two std::function objects cannot be compared with each other by ==, while the other
// members are compared by value.
template <class T>
struct IsFunctionMember : std::false_type {};
// The match is on the exact std::function type, for any result and argument list.
template <class R, class... A>
struct IsFunctionMember<std::function<R(A...)>> : std::true_type {};

// Whether a member still holds its struct's default: a function member holds the same callable (an owner's
// replacement is always another lambda or function, so another type), any other member the same value.
template <class T>
bool HoldsDefault(const T& now, const T& fresh) {
    // The test must be `if constexpr`, so that the branch that does not fit T is never compiled.
    // For functions, both sides must be empty or both set, and their targets must have one type.
    // Two empty functions agree, as each reports the type void; an empty default against an
    // installed lambda differs at the first check already. Only the type of the target counts:
    // values captured by a lambda play no part.
    if constexpr (IsFunctionMember<T>::value)
        return static_cast<bool>(now) == static_cast<bool>(fresh) && now.target_type() == fresh.target_type();
    else
        return now == fresh;
}

// One row of the table. Members of many structs and types share it because the test is a plain
// function pointer without arguments: the struct and the member are already fixed in the function
// it points to.
struct LedgerEntry {
    // A string literal joined by the macro, such as "ShopSeams::open", so it needs no owner and
    // lasts as long as the program.
    const char* name;
    // Answers true while the member is still at its default, which is the case Sample leaves
    // unmarked.
    bool (*holdsDefault)();
};

// The member pointer is a template argument, not a call argument, so each row gets a function of
// its own whose address fits LedgerEntry.
template <class Struct, auto Member>
bool HoldsDefaultOf() {
    // Made once for each member's test and never changed, as the measure to compare with. The
    // struct must be default-constructible, and its defaults must not depend on when this first
    // call happens.
    static const Struct fresh{};
    // Current() is asked again on every call, so the test sees what is installed at that moment.
    return HoldsDefault(Struct::Current().*Member, fresh.*Member);
}

// A member of a seam struct: its name and the test against a default-made struct of its kind.
#define KESTREL_SEAM_MEMBER(Struct, member)                              \
    LedgerEntry {                                                        \
#Struct "::" #member, &HoldsDefaultOf < Struct, &Struct::member> \
    }

// A member whose default, or whose unset path in its caller, already is the built owner's own answer (the
// master lookups, the battle's variant selector, the command check, the field effect director): it is filled
// from the start, and stays replaceable only so that a test can give its own answer.
template <class Struct, auto Member>
bool NeverOpenOf() {
    // False means "not at its default", so the first Sample marks the row as filled without
    // looking at the member. Before that first Sample the row is listed as open like the others.
    return false;
}

// Makes the same kind of row as KESTREL_SEAM_MEMBER, with the constant test in place of the
// comparison. The member is still named in code, so renaming or removing it in its struct stops
// the build here and the row cannot go stale.
#define KESTREL_SEAM_OWNER_DEFAULT(Struct, member)                    \
    LedgerEntry {                                                     \
#Struct "::" #member, &NeverOpenOf < Struct, &Struct::member> \
    }

// The table is a static inside the function, built at the first call, so a SeamLedger made during
// static initialisation still finds it complete. It does not change afterwards, which the ledgers
// rely on: a flag belongs to a row by its index alone.
const std::vector<LedgerEntry>& Entries() {
    // Rows are written by hand. A member added to a seam struct is not tracked until it has a row
    // here, and a row entered twice would be counted and listed twice. The order of rows carries
    // no meaning, since OpenMembers sorts its answer.
    static const std::vector<LedgerEntry> entries = {
        KESTREL_SEAM_MEMBER(BattleLoopSeams, allUnitsIdle),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, assetPathName),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, createTask),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, createTimeSystem),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, designatedCharacterId),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, flashColours),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, linkedCommandBehaviour),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, mainContextRunnable),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, menuCloseMenu),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, menuCurrentView),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, menuHostExists),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, menuIsBusy),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, menuIsLocked),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, menuIsPaused),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, menuIsSpeedUpOn),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, menuRequestRefresh),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, menuSetLists),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, menuSetPanelActive),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, menuSetPauseBlocked),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, menuSetSubPanelsActive),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, menuSetUnitGauge),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, scope16Targets),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, showMessageText),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, slotContextRunnable),
        KESTREL_SEAM_MEMBER(BattleLoopSeams, tickPartyLook),
        KESTREL_SEAM_MEMBER(BattleScreenSeams, clearLayer),
        KESTREL_SEAM_MEMBER(BattleScreenSeams, overlayObject),
        KESTREL_SEAM_MEMBER(BattleScreenSeams, setDisplayMode),
        KESTREL_SEAM_MEMBER(BattleScreenSeams, setDisplayModeDefault),
        KESTREL_SEAM_MEMBER(BattleScreenSeams, setOverlayVisible),
        KESTREL_SEAM_MEMBER(BattleScreenSeams, stashView),
        KESTREL_SEAM_MEMBER(BattleSeams, absorbDamage),
        KESTREL_SEAM_MEMBER(BattleSeams, allowsCommand),
        KESTREL_SEAM_MEMBER(BattleSeams, battleMode),
        KESTREL_SEAM_OWNER_DEFAULT(BattleSeams, battleObject),
        KESTREL_SEAM_MEMBER(BattleSeams, cameraOrthographicSize),
        KESTREL_SEAM_MEMBER(BattleSeams, canStartAction),
        KESTREL_SEAM_MEMBER(BattleSeams, cancelUnitActions),
        KESTREL_SEAM_MEMBER(BattleSeams, completeCalcInfo),
        KESTREL_SEAM_MEMBER(BattleSeams, currentAction),
        KESTREL_SEAM_MEMBER(BattleSeams, enemyMemberIndex),
        KESTREL_SEAM_MEMBER(BattleSeams, formationKind),
        KESTREL_SEAM_MEMBER(BattleSeams, formulaRules),
        KESTREL_SEAM_MEMBER(BattleSeams, formulaTargetCount),
        KESTREL_SEAM_MEMBER(BattleSeams, handTestCommand),
        KESTREL_SEAM_MEMBER(BattleSeams, handTestDefault),
        KESTREL_SEAM_MEMBER(BattleSeams, handTestWithPrevious),
        KESTREL_SEAM_MEMBER(BattleSeams, isEffectActive),
        KESTREL_SEAM_MEMBER(BattleSeams, isUnitActingOrWaiting),
        KESTREL_SEAM_MEMBER(BattleSeams, isUnitInEffect),
        KESTREL_SEAM_MEMBER(BattleSeams, layerSize),
        KESTREL_SEAM_MEMBER(BattleSeams, partyUnitBusy),
        KESTREL_SEAM_MEMBER(BattleSeams, registerEffect),
        KESTREL_SEAM_MEMBER(BattleSeams, releaseHold),
        KESTREL_SEAM_MEMBER(BattleSeams, retargetUnitActions),
        KESTREL_SEAM_MEMBER(BattleSeams, rollBlockChance),
        KESTREL_SEAM_MEMBER(BattleSeams, scheduleAction),
        KESTREL_SEAM_MEMBER(BattleSeams, showValuePopup),
        KESTREL_SEAM_MEMBER(BattleSeams, showNumberPopup),
        KESTREL_SEAM_MEMBER(BattleSeams, popupCanvasPoint),
        KESTREL_SEAM_MEMBER(BattleSeams, speedFactor),
        KESTREL_SEAM_MEMBER(BattleSeams, textHost),
        KESTREL_SEAM_MEMBER(BattleStageSeams, closeChoicePanel),
        KESTREL_SEAM_MEMBER(BattleStageSeams, createEffectLauncher),
        KESTREL_SEAM_MEMBER(BattleStageSeams, createEnemyUnits),
        KESTREL_SEAM_MEMBER(BattleStageSeams, createPartyUnits),
        // Without the debug overlay (the developer switch off) no log view is handed: the default's answer.
        KESTREL_SEAM_OWNER_DEFAULT(BattleStageSeams, handToLogPanel),
        KESTREL_SEAM_MEMBER(BattleStageSeams, initSelector),
        KESTREL_SEAM_MEMBER(BattleStageSeams, menuStartPanelRoutine),
        KESTREL_SEAM_MEMBER(BattleStageSeams, openChoicePanel),
        KESTREL_SEAM_MEMBER(BattleStageSeams, spawnEnemy),
        KESTREL_SEAM_MEMBER(BattleStageSeams, spawnPartyMember),
        KESTREL_SEAM_MEMBER(BehaviourSeams, closeMenu),
        KESTREL_SEAM_MEMBER(BehaviourSeams, menuCurrentView),
        KESTREL_SEAM_MEMBER(BehaviourSeams, menuHostExists),
        KESTREL_SEAM_MEMBER(BehaviourSeams, menuIsOpen),
        KESTREL_SEAM_MEMBER(BehaviourSeams, requestCommand),
        KESTREL_SEAM_MEMBER(BootMapPreloadSeams, preload),
        KESTREL_SEAM_MEMBER(ConditionEffectSeams, attach),
        KESTREL_SEAM_MEMBER(ConditionEffectSeams, bindTable),
        KESTREL_SEAM_MEMBER(ConditionEffectSeams, count),
        KESTREL_SEAM_MEMBER(ConditionEffectSeams, countOfCondition),
        KESTREL_SEAM_MEMBER(ConditionEffectSeams, isConditionEffectPlaying),
        KESTREL_SEAM_MEMBER(ConditionEffectSeams, isFinished),
        // Filled where the battle sets up (ConditionEffectViews::Register): the battle asset loader's load.
        KESTREL_SEAM_MEMBER(ConditionEffectSeams, load),
        KESTREL_SEAM_MEMBER(ConditionEffectSeams, remove),
        KESTREL_SEAM_MEMBER(EncounterObjectSeams, createLoader),
        KESTREL_SEAM_MEMBER(EventCommandSeams, addTimer),
        KESTREL_SEAM_MEMBER(EventCommandSeams, battleHost),
        KESTREL_SEAM_MEMBER(EventCommandSeams, callEvent),
        KESTREL_SEAM_MEMBER(EventCommandSeams, fieldHost),
        KESTREL_SEAM_MEMBER(EventCommandSeams, isMapReady),
        KESTREL_SEAM_MEMBER(EventCommandSeams, isMessageReady),
        KESTREL_SEAM_MEMBER(EventCommandSeams, isPartyManaged),
        KESTREL_SEAM_MEMBER(EventCommandSeams, leaderObjectId),
        KESTREL_SEAM_MEMBER(EventCommandSeams, loaderHost),
        KESTREL_SEAM_MEMBER(EventCommandSeams, mapTransferHandler),
        KESTREL_SEAM_MEMBER(EventCommandSeams, objectProvider),
        KESTREL_SEAM_MEMBER(EventCommandSeams, placeObjectScripts),
        KESTREL_SEAM_MEMBER(EventCommandSeams, screenRoot),
        KESTREL_SEAM_MEMBER(EventCommandSeams, scriptProvider),
        KESTREL_SEAM_MEMBER(EventCommandSeams, setEndKind),
        KESTREL_SEAM_MEMBER(FieldEventSeams, manager),
        KESTREL_SEAM_MEMBER(FieldMapSeams, animationViewKey),
        KESTREL_SEAM_MEMBER(FieldMapSeams, commonObjectRows),
        KESTREL_SEAM_MEMBER(FieldMapSeams, encounterPalettes),
        KESTREL_SEAM_MEMBER(FieldObjectSeams, appearanceName),
        KESTREL_SEAM_OWNER_DEFAULT(FieldObjectSeams, mapTexts),
        KESTREL_SEAM_OWNER_DEFAULT(FieldObjectSeams, objectName),
        KESTREL_SEAM_OWNER_DEFAULT(FieldObjectSeams, transportValues),
        KESTREL_SEAM_MEMBER(FieldSceneSeams, clearPendingEvent),
        KESTREL_SEAM_MEMBER(FieldSceneSeams, closeFocusGuide),
        KESTREL_SEAM_MEMBER(FieldSceneSeams, focusWait),
        KESTREL_SEAM_MEMBER(FieldSceneSeams, focusWaitWithData),
        KESTREL_SEAM_MEMBER(FieldSceneSeams, notifyFieldOverlay),
        KESTREL_SEAM_MEMBER(InputServiceHooks, controllerFamily),
        KESTREL_SEAM_MEMBER(InputServiceHooks, messageText),
        KESTREL_SEAM_MEMBER(InputServiceHooks, saveOptions),
        KESTREL_SEAM_MEMBER(InputServiceHooks, savedPadLayout),
        KESTREL_SEAM_MEMBER(ItemUseSeams, createHandler),
        KESTREL_SEAM_MEMBER(MapObjectMasterSeams, findMasterText),
        KESTREL_SEAM_MEMBER(ItemStorageSeams, isOpen),
        KESTREL_SEAM_MEMBER(ItemStorageSeams, open),
        KESTREL_SEAM_MEMBER(ShopSeams, isOpen),
        KESTREL_SEAM_MEMBER(ShopSeams, open),
        KESTREL_SEAM_MEMBER(MapScreenSeams, isOpen),
        KESTREL_SEAM_MEMBER(MapScreenSeams, open),
        KESTREL_SEAM_MEMBER(SavePointSeams, isOpen),
        KESTREL_SEAM_MEMBER(SavePointSeams, open),
        KESTREL_SEAM_MEMBER(MenuOverlaySeams, applyPendingView),
        KESTREL_SEAM_MEMBER(MenuOverlaySeams, captureBackdrop),
        KESTREL_SEAM_MEMBER(MenuOverlaySeams, isSceneBusy),
        KESTREL_SEAM_MEMBER(ScreenViewSeams, setScreenMaterial),
        KESTREL_SEAM_MEMBER(SaveGameHooks, beforeApply),
        KESTREL_SEAM_MEMBER(SaveGameHooks, captureThumbnail),
        KESTREL_SEAM_MEMBER(SaveGameHooks, fieldLocationToJson),
        KESTREL_SEAM_MEMBER(SaveGameHooks, hideMenuPanels),
        KESTREL_SEAM_MEMBER(SaveGameHooks, loadSavedMap),
        KESTREL_SEAM_MEMBER(SaveGameHooks, readFieldLocation),
        KESTREL_SEAM_MEMBER(SaveGameHooks, readUserData),
        KESTREL_SEAM_MEMBER(SceneRootHooks, camera),
        KESTREL_SEAM_MEMBER(SceneRootHooks, setMessageReady),
        KESTREL_SEAM_MEMBER(SceneSetBSeams, buildChart),
        KESTREL_SEAM_MEMBER(SceneSetBSeams, releaseChart),
        KESTREL_SEAM_MEMBER(ScriptClipSeams, findClip),
        KESTREL_SEAM_MEMBER(ScriptRunSeams, areSlotScriptsBusy),
        KESTREL_SEAM_MEMBER(ScriptRunSeams, hasSlotScriptAssets),
        KESTREL_SEAM_MEMBER(ScriptRunSeams, isAnyObjectScriptRunnable),
        KESTREL_SEAM_MEMBER(ScriptRunSeams, isPrefixedEventActive),
        KESTREL_SEAM_MEMBER(ScriptRunSeams, loadObjectScript),
        KESTREL_SEAM_MEMBER(ScriptRunSeams, loadSlotScripts),
        KESTREL_SEAM_MEMBER(ScriptRunSeams, startLoadedObjectScripts),
        KESTREL_SEAM_MEMBER(ScriptRunSeams, startLoadedSlotScripts),
        KESTREL_SEAM_MEMBER(TitleLoadSeams, setTitlePartsVisible),
        KESTREL_SEAM_MEMBER(TitleLoadSeams, titleStartRoutine),
        KESTREL_SEAM_MEMBER(UnitViewEffectSeams, refresh),
        KESTREL_SEAM_MEMBER(UnitViewEffectSeams, refreshUnitLook),
        KESTREL_SEAM_MEMBER(UnitViewEffectSeams, setShown),
        KESTREL_SEAM_MEMBER(UnitViewEffectSeams, setUp),
        KESTREL_SEAM_MEMBER(UserDataHooks, resetCharacter),
    };
    return entries;
}

#undef KESTREL_SEAM_MEMBER

}  // namespace

// One clear flag for each row. The size is taken from the table itself, so Sample and OpenMembers
// can index both with the same number.
SeamLedger::SeamLedger() : filled_(Entries().size(), false) {}

// Flags are only ever set, never cleared. If a member is filled during a battle, sampled, and then
// put back to its default, it stays filled in this ledger. A member that is filled and put back
// between two samples leaves no trace, so the calls have to fall while the owners are installed.
void SeamLedger::Sample() {
    const std::vector<LedgerEntry>& entries = Entries();
    // The flag is looked at first, so the test no longer runs for a row already filled, and later
    // samples cost less as the ledger fills up.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!filled_[i] && !entries[i].holdsDefault())
            filled_[i] = true;
}

// Reads only the flags and not the seams, so the answer is as of the last Sample. The names are
// copied into strings that the caller owns. An empty list means that every row has been seen
// filled.
std::vector<std::string> SeamLedger::OpenMembers() const {
    std::vector<std::string> open;
    const std::vector<LedgerEntry>& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!filled_[i])
            open.emplace_back(entries[i].name);
    // The table is not strictly alphabetical: `showValuePopup` stands before `showNumberPopup`,
    // for example. Sorting gives a list that stays the same when rows are moved, so two reports
    // can be compared line by line.
    std::sort(open.begin(), open.end());
    return open;
}

// Counts all rows of the table, those with the constant test included, and is the same for every
// ledger. Taking the size of OpenMembers from it gives the number of rows filled so far.
std::size_t SeamLedger::MemberCount() {
    return Entries().size();
}

}  // namespace game
