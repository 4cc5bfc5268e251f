#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/battle/windows/TargetNameSlot.h"
#include "game/core/MessageKeys.h"
#include "game/core/StateMachine.h"
#include "game/core/UiColorTable.h"

namespace eng {
class Button;
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class BattleUnit;
class CharacterCursorMemory;
class ConditionRecord;
class MasterRecord;
class MenuCursor;
class OffscreenToggleView;
class OwnedItem;
class TargetNameSlotView;
class UnitButton;
class UnitMarker;

// The modes of the target window: state keys of its machine.
enum class TargetMode : std::int32_t {
    Idle = 0,
    OnePartyMember = 1,
    AllPartyMembers = 2,
    OneEnemy = 3,
    AllEnemies = 4,
    AllUnits = 5,
    RouletteRunning = 6,
    RouletteStopping = 7,
};

// The scope code handed to the owner with the chosen units.
struct TargetScope {
    static constexpr std::int32_t Roulette = 0;
    static constexpr std::int32_t OnePartyMember = 1;
    static constexpr std::int32_t PartyMembers = 2;
    static constexpr std::int32_t OneEnemy = 3;
    static constexpr std::int32_t AllEnemies = 4;
    static constexpr std::int32_t AllUnits = 5;
    static constexpr std::int32_t EnemyRow = 8;
};

// A cursor over a unit or beside a name slot: whether it shows, the unit it stands over (none when hidden)
// and, for the single cursor, the chosen position; its menu cursor (made by the set-up) shows that state once
// the window applies it.
struct TargetPointer {
    bool shown = false;
    BattleUnit* unit = nullptr;
    std::int32_t index = 0;
    eng::Ref<MenuCursor> widget;

    // Hidden, over no unit, at position 0; the cursor kept.
    void Reset() {
        shown = false;
        unit = nullptr;
        index = 0;
    }
};

// The button-driven battle's target window. The command window opens it for a command (the record whose int
// 18 is the target kind and int 7 the side code: 1, 2 and 4 the party side) in the default mode of the kind
// or in the mode the acting member remembers for the entry, keeps its candidates in step with the field every
// frame, answers which units are targeted, and turns the player's clicks on units, on the group entry, on the
// side buttons and the confirm input into mode changes or a submission of the chosen units with their scope.
// Modes: 1 one party member, 2 all of them, 3 one enemy, 4 all enemies, 5 every unit, 6 and 7 the roulette. A
// chosen single unit with a condition whose int 6 is 3 is refused with sound 4, a group only when every unit
// of it is. Cursor memory (per entry id): the target mode, the party target (member id) and the enemy target
// (slot index). Requests take effect at the end of the next Tick. Main thread only.
class BattleTargetWindow : public eng::MonoBehaviour {
public:
    using UnitList = std::vector<BattleUnit*>;
    using SubmitCallback = std::function<void(const UnitList& units, std::int32_t scope)>;
    using IndexCallback = std::function<void(std::int32_t index)>;
    using Callback = std::function<void()>;

    static constexpr std::int32_t kPartySlots = 5;
    static constexpr std::int32_t kEnemySlots = 9;
    static constexpr std::int32_t kNameSlots = 15;
    // The message places of the group entry's texts.
    static constexpr std::int32_t kPartyGroupPlace = MessageKeys::TargetPartyGroup;
    static constexpr std::int32_t kEnemyGroupPlace = MessageKeys::TargetEnemyGroup;
    static constexpr std::int32_t kAllUnitsPlace = MessageKeys::TargetAllUnits;
    static constexpr std::int32_t kRoulettePlace = MessageKeys::TargetRoulette;
    // The sprite keys of the two scope icons in the battle window group.
    static constexpr const char* kIconGroup = "ui_battle";
    static constexpr const char* kSingleScopeIcon = "TargetScopeSingle";
    static constexpr const char* kGroupScopeIcon = "TargetScopeGroup";

    // The widgets' prefabs in the battle window group (used when the owner gives no factory).
    static constexpr const char* kWidgetGroup = "ui_battle";
    static constexpr const char* kUnitButtonKey = "TargetUnitButton";
    static constexpr const char* kUnitMarkerKey = "TargetUnitMarker";
    static constexpr const char* kNameSlotKey = "TargetNameSlot";
    // The lit markers' colours: for a command aimed at the party side, and at the foes.
    static constexpr std::uint32_t kPartySideMarkerColor = UiColorTable::Pack(21, 254, 81, 255);
    static constexpr std::uint32_t kEnemySideMarkerColor = UiColorTable::Pack(255, 0, 120, 255);

    // Set by the owner.
    Callback onModeEntered;
    SubmitCallback onSubmit;
    Callback onCommandUnavailable;
    // The panel shown and hidden (moved aside); without one the window's own object is.
    eng::Ref<OffscreenToggleView> view;
    // Sounds go through here (the sound manager by default).
    std::function<void(std::int32_t)> playSe;
    // Where the unit buttons are made: the menu host's button layer, else the window's own object; the
    // markers go on the host's unit layer, else the window's own object.
    eng::Ref<eng::GameObject> buttonParent;
    eng::Ref<eng::GameObject> markerParent;
    // Where the name slots are made: this object, else the window's own object.
    eng::Ref<eng::GameObject> nameSlotParent;
    // The widget factories; unset, the widgets are copies of the group's prefabs.
    std::function<UnitButton*(eng::GameObject* parent)> unitButtonFactory;
    std::function<UnitMarker*(eng::GameObject* parent)> unitMarkerFactory;
    std::function<TargetNameSlotView*(eng::GameObject* parent)> nameSlotFactory;
    // Unset, the cursors are the asset-name table's menu cursors.
    std::function<MenuCursor*(eng::GameObject* parent)> cursorFactory;

    // Finds the record an entry links (its int 8): the master data's ability by default.
    std::function<const MasterRecord*(std::int32_t id)> recordLookup;

    float rouletteStepSeconds = 0.05f;
    float rouletteStopStepSeconds = 0.5f;

    BattleTargetWindow();

    // Builds the mode machine and the widgets, one set a frame: nine foe sets (group cursor, unit button,
    // marker), five party sets, fifteen name slots with their cursors; then the group cursor, and mode 0.
    // Twenty-nine yields; the routine ends on its thirtieth advance. A widget whose prefab is missing ends it
    // with an error naming the group and the key (the window is then not set up); a second start is not
    // supported (NotSupportedException).
    eng::Routine SetupRoutine();
    bool IsSetUp() const { return setUp_; }
    UnitButton* CreateUnitButton(eng::GameObject* parent);
    UnitMarker* CreateUnitMarker(eng::GameObject* parent);
    TargetNameSlotView* CreateNameSlot(eng::GameObject* parent);
    // A hidden cursor under the parent; none (with an error naming the cursor prefab) when it cannot be made.
    MenuCursor* CreateCursor(eng::GameObject* parent);

    void Open(const MasterRecord* entry, const MasterRecord* command);
    void OpenForEntry(const MasterRecord* entry, const OwnedItem* listEntry);
    // Target kinds 0 to 21; a record with another is refused with sound 4 and a log line naming it, and the
    // window does not open.
    static bool IsKnownKind(std::int32_t targetKind);
    static TargetMode GetDefaultMode(std::int32_t targetKind, std::int32_t sideCode);
    void ChooseStartMode(std::int32_t targetKind, std::int32_t sideCode);
    void UpdateUnits(BattleUnit* actingUnit, const UnitList& partyUnits, const UnitList& enemyUnits,
                     std::int32_t layout);
    void Tick();
    void Reset();

    UnitList GetPartyTargets() const;
    UnitList GetEnemyTargets() const;
    bool CanToggleEnemyScope() const;
    bool CanTogglePartyScope() const;
    // The sprite key of the scope icon: single in modes 1 and 3, group otherwise.
    std::string GetScopeIcon() const;

    // Inputs the owner and the widgets route here.
    void PressEnemyToggle();
    void PressPartyToggle();
    void ForwardPartyIndexClick(std::int32_t index);
    void ForwardEnemyIndexClick(std::int32_t index);
    void ForwardConfirm();
    void ClickGroupEntry();
    void OnNameSlotClicked(const TargetNameSlot& slot);
    void SwitchSide();

    void SetShown(bool shown);
    // The group entry's view (the owner's part of the panel); the set-up binds its button to the group entry
    // click.
    void SetGroupEntryView(TargetNameSlotView* entryView) { groupEntry_.SetView(entryView); }
    // Shows every name slot's state (and the group entry's) in its view; the end of each Tick and each
    // filling of the list do it.
    void ApplyNameSlotViews();
    // Shows every cursor's state in its menu cursor: shown or hidden, the single cursor's position, and a
    // cursor over a unit placed over it (over the party member in the window's layout, following the foe); a
    // unit without a sprite leaves its cursor where it is. The end of each Tick does it.
    void ApplyCursorViews();

    // The name list: one side's units in columns of three with the all-targets entry (where the kind takes
    // both sides) opening the next column; both sides without it. More units than slots get none (logged
    // once per opening).
    void FillEnemyNames(const UnitList& enemies);
    void FillPartyNames(const UnitList& partyMembers);
    void FillAllNames(const UnitList& units);
    // The name slot of the unit at the position: the position for a one-sided kind, else one further from
    // the all-targets entry on.
    std::int32_t NameSlotOf(std::int32_t index, std::int32_t count, bool partySide) const;
    // The lit looks in the side's colour: side codes 1, 2 and 4 the party side's, any other the foes'.
    void ApplyMarkerColours(std::int32_t sideCode);

    // Buttons and markers over the units (hidden past the lists; a unit beyond the widgets gets none).
    void PlaceUnitButtons(const UnitList& party, const UnitList& enemies);
    void PlaceUnitMarkers(const UnitList& party, const UnitList& enemies);
    // Over the unit's sprite top (nothing for a unit without a sprite), kept inside the canvas; a button
    // takes five times the sprite's size. A marker over a unit without a sprite is hidden.
    // Placing a button answers whether it stood over its unit.
    bool PlaceUnitButton(UnitButton* button, const BattleUnit* unit);
    void PlaceUnitMarker(UnitMarker* marker, const BattleUnit* unit);

    // The cursors over one unit, a side or a row.
    void SelectPartyMember(std::int32_t index);
    // Without units, the enemy candidates.
    void SelectEnemy(std::int32_t index, const UnitList* units = nullptr);
    void ShowAllEnemies(const UnitList& units, bool marked, bool refresh);
    void ShowAllPartyMembers(const UnitList& units, bool marked, bool refresh);
    void ShowEnemyRow(const UnitList& rowUnits, bool marked, bool refresh);
    void ShowPartyRow(const UnitList& rowUnits, bool marked, bool refresh);
    void PlaceRouletteOnPartyMember(std::int32_t index);
    void PlaceRouletteOnEnemy(std::int32_t index, const UnitList* units = nullptr);

    // The markers of one side.
    using MarkerList = std::vector<eng::Ref<UnitMarker>>;
    // Marker i shown below the count, lit at the index and dimmed elsewhere.
    static void MarkSelectedMarker(const MarkerList& markers, std::int32_t index, std::int32_t count);
    static void DimMarkers(const MarkerList& markers);
    // Every marker lit; shown below the count.
    static void LightMarkers(const MarkerList& markers, std::int32_t count);
    static void RefreshMarkers(const MarkerList& markers);
    template <class T>
    static void HideAll(const std::vector<eng::Ref<T>>& widgets);
    static void HideAll(std::vector<TargetPointer>& cursors);

    // The unit filters of the marker walks: the same character (both without one counts as the same) and
    // the same foe slot (never with nobody captured).
    static bool IsSamePartyCharacter(const BattleUnit* captured, const BattleUnit* unit);
    static bool IsSameEnemySlot(const BattleUnit* captured, const BattleUnit* unit);
    void SetSingleCursorShown(bool shown);
    void SetSlotCursorsShown(bool shown);
    void SetNameSlotsMarked(bool marked);
    void MarkNameSlot(std::int32_t index, bool marked);
    static std::int32_t NameSlotsBeforeAllEntry(std::int32_t count);

    // The offered lists: the candidates that pass the unit filters (the roulette's party list is the form
    // used for kind 15).
    UnitList OfferedParty() const;
    UnitList RouletteParty() const;
    UnitList OfferedEnemies() const;
    static bool IsUntargetable(const BattleUnit* unit);

    // What the window holds, for its owner and tests.
    TargetMode CurrentMode() const { return states_.CurrentKey(); }
    TargetMode RequestedMode() const { return requestedMode_; }
    void RequestMode(TargetMode mode) { requestedMode_ = mode; }
    std::int32_t targetKind() const { return targetKind_; }
    std::int32_t sideCode() const { return sideCode_; }
    std::int32_t partyCursorIndex() const { return partyCursorIndex_; }
    std::int32_t enemyCursorIndex() const { return enemyCursorIndex_; }
    std::int32_t rouletteIndex() const { return rouletteIndex_; }
    std::int32_t rouletteStopIndex() const { return rouletteStopIndex_; }
    const TargetPointer& singleCursor() const { return singleCursor_; }
    const TargetNameSlot& groupEntry() const { return groupEntry_; }
    const std::vector<TargetNameSlot>& nameSlots() const { return nameSlots_; }
    const MarkerList& partyMarkers() const { return partyMarkers_; }
    const MarkerList& enemyMarkers() const { return enemyMarkers_; }
    const std::vector<eng::Ref<UnitButton>>& partyButtons() const { return partyButtons_; }
    const std::vector<eng::Ref<UnitButton>>& enemyButtons() const { return enemyButtons_; }
    const TargetPointer& groupCursor() const { return groupCursor_; }
    const std::vector<TargetPointer>& nameSlotCursors() const { return nameSlotCursors_; }
    const std::vector<TargetPointer>& partyGroupCursors() const { return partyGroupCursors_; }
    const std::vector<TargetPointer>& enemyGroupCursors() const { return enemyGroupCursors_; }
    const UnitList& partyCandidates() const { return partyCandidates_; }
    const UnitList& enemyCandidates() const { return enemyCandidates_; }
    const MasterRecord* commandRecord() const { return commandRecord_; }
    bool allTargetsMarkShown() const { return allTargetsMark_; }
    bool HasInputCallbacks() const { return static_cast<bool>(onConfirmInput_); }

    std::string TypeName() const override { return "BattleTargetWindow"; }

private:
    void BuildModes();
    void RefuseKind(std::int32_t recordId, std::int32_t targetKind);
    const MasterRecord* LinkedRecord(std::int32_t id) const;
    template <class T>
    T* CreateWidget(const std::function<T*(eng::GameObject*)>& factory, const char* key,
                    eng::GameObject* parent);
    eng::GameObject* ButtonLayer();
    eng::GameObject* MarkerLayer();
    eng::GameObject* CursorLayer();
    // Places the group cursors of a side over the units (hidden past them).
    void ShowGroupCursors(std::vector<TargetPointer>& cursors, const UnitList& units);
    // The side's markers walked by the side's candidates: lit for a unit of the row, dimmed otherwise,
    // hidden without a unit.
    void ShowRowMarkers(const MarkerList& markers, const UnitList& candidates, const UnitList& rowUnits,
                        bool partySide);
    void ShowSlotCursor(std::int32_t slot);
    // One side's names, with the all-targets entry where the kind takes both sides.
    void FillSideNames(const UnitList& units, bool partySide);
    // One log line per opening for more units than widgets.
    void NoteExtraUnits(const char* what, std::size_t count, std::size_t widgets);
    void Play(std::int32_t id) const;
    CharacterCursorMemory* Memory() const;
    std::int32_t EntryKey() const;
    void StoreMode(TargetMode mode) const;
    void SetGroupText(std::int32_t place);
    void ClearInputCallbacks();
    void InstallCallbacks(TargetMode mode);
    void HideMarkers(bool party, bool enemies);
    void SetUnitButtonsEnabled(bool enabled);
    void PlaceRoulette(std::int32_t index);
    UnitList RowOf(const UnitList& units, std::int32_t cursorIndex) const;
    bool EnemyRowTargeting() const;
    bool PartyRowTargeting() const;

    // Submissions.
    void SubmitOnePartyMember(std::int32_t index);
    void SubmitOneEnemy(std::int32_t index);
    void SubmitPartyMembers();
    void SubmitAllEnemies();
    void SubmitAllUnits();
    void SubmitGroup(const UnitList& units, std::int32_t scope);
    void Submit(const UnitList& units, std::int32_t scope) const;
    void EnemyClickInAllEnemies(std::int32_t index);

    // Mode handlers.
    void EnterOnePartyMember();
    void UpdateOnePartyMember();
    void EnterAllPartyMembers();
    void UpdateAllPartyMembers();
    void ExitAllPartyMembers();
    void EnterOneEnemy();
    void UpdateOneEnemy();
    void EnterAllEnemies();
    void UpdateAllEnemies();
    void ExitAllEnemies();
    // The two whole-side modes share their steps: one side's names listed and its group shown (the cursor's
    // row of it where rows are targeted).
    void EnterSideGroup(TargetMode mode, std::int32_t groupPlace, const UnitList& offered, bool rowTargeting,
                        bool namesEnabled);
    void ShowSideGroup(TargetMode mode, const UnitList& offered, bool rowTargeting);
    void ExitSideGroup(std::vector<TargetPointer>& cursors);
    void EnterAllUnits();
    void UpdateAllUnits();
    void ExitAllUnits();
    void EnterRouletteRunning();
    void UpdateRouletteRunning();
    void EnterRouletteStopping();
    void UpdateRouletteStopping();
    void StepRoulette(float stepSeconds);

    StateMachine<TargetMode> states_;
    TargetMode requestedMode_ = TargetMode::Idle;
    const MasterRecord* entryRecord_ = nullptr;
    const MasterRecord* commandRecord_ = nullptr;
    std::int32_t targetKind_ = 0;
    std::int32_t sideCode_ = 0;
    std::int32_t layoutKind_ = -1;
    BattleUnit* actor_ = nullptr;
    UnitList partyCandidates_;
    UnitList enemyCandidates_;
    UnitList previousPartyUnits_;
    UnitList previousEnemyUnits_;
    std::int32_t partyCursorIndex_ = 0;
    std::int32_t enemyCursorIndex_ = 0;
    float rouletteTimer_ = 0.0f;
    std::int32_t rouletteIndex_ = 0;
    std::int32_t rouletteStopIndex_ = 0;
    bool rouletteSubmitted_ = false;
    bool allTargetsMark_ = false;
    bool setUp_ = false;
    bool setupStarted_ = false;
    bool extraUnitsLogged_ = false;

    TargetPointer singleCursor_;
    TargetPointer groupCursor_;
    TargetNameSlot groupEntry_;
    std::vector<TargetNameSlot> nameSlots_;
    std::vector<TargetPointer> nameSlotCursors_;
    std::vector<TargetPointer> partyGroupCursors_;
    std::vector<TargetPointer> enemyGroupCursors_;
    MarkerList partyMarkers_;
    MarkerList enemyMarkers_;
    std::vector<eng::Ref<UnitButton>> partyButtons_;
    std::vector<eng::Ref<UnitButton>> enemyButtons_;

    IndexCallback onPartyIndexClicked_;
    IndexCallback onEnemyIndexClicked_;
    Callback onGroupEntryClicked_;
    Callback onConfirmInput_;
    Callback onEnemyToggleButton_;
    Callback onPartyToggleButton_;
};

template <class T>
void BattleTargetWindow::HideAll(const std::vector<eng::Ref<T>>& widgets) {
    for (const eng::Ref<T>& widget : widgets)
        if (widget)
            widget->gameObject()->SetActive(false);
}

}  // namespace game
