#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
}

namespace game {
class BattleUnit;
class KeyGuideEntry;
class MasterRecord;
class MenuCursor;
class OwnedItem;
}  // namespace game

namespace game::lists {

class PartyStatusPanel;
class TargetGroupPanel;

// A click area over one unit on the battlefield: its number among the shown markers of its side and what a
// click does (nothing while empty).
class TargetMarker : public eng::MonoBehaviour {
public:
    std::int32_t index = 0;
    std::function<void()> onClick;

    void Click() const {
        if (onClick)
            onClick();
    }

    std::string TypeName() const override { return "TargetMarker"; }
};

// The target picker of the key-driven battle menu. The command's linked ability gives the target kind (int
// 18) and scope (int 7); they and the character's remembered choice pick the first state: one ally (1), all
// allies (2), one enemy (3), all enemies (4), every unit (5) or the random pick (6 spinning, 7 stopping).
// The player moves a cursor over the candidates (with key repeat), switches side or between one target and
// a whole side, confirms or cancels; the selector reports the chosen units with a target-type code (0 the
// random pick, 1 one ally, 2 all allies, 3 one enemy, 4 all enemies, 5 every unit) through onDecided,
// once per decision. In the mirrored layout (open mode 2) left and right and the two further buttons swap.
// In the two-sided layouts (open mode 5: the party on both sides, states 8 to 11; open mode 4: the enemies on
// both sides, states 12 to 15) each unit's side flag decides which of left and right leads where, and all
// enemies in open mode 4 report code 8. What it remembers per command lives in the actor's
// CharacterCursorMemory (target state, ally and enemy). Main thread only.
class BattleTargetSelector : public eng::MonoBehaviour {
public:
    using UnitList = std::vector<BattleUnit*>;
    using DecidedCallback = std::function<void(const UnitList& units, std::int32_t code)>;
    using MarkerMaker = std::function<TargetMarker*(eng::GameObject* parent)>;

    static constexpr std::int32_t kEnemySlots = 9;
    static constexpr std::int32_t kPartySlots = 5;
    static constexpr float kHoldDelay = 0.23f;
    static constexpr const char* kMarkerGroup = "P8";
    static constexpr const char* kMarkerKey = "TargetMarker";

    // Prefab settings. Unset cursor and marker parents are the running window host's cursor and unit layers
    // (the selector's own object without a host).
    eng::Ref<PartyStatusPanel> partyPanel;
    eng::Ref<TargetGroupPanel> groupPanel;
    eng::Ref<KeyGuideEntry> guideEntryA;
    eng::Ref<KeyGuideEntry> guideEntryB;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::GameObject> markerParent;
    MarkerMaker markerMaker;
    float rouletteStep = 0.05f;
    float rouletteSlowStep = 0.5f;

    const MasterRecord* command = nullptr;
    const MasterRecord* linkedAbility = nullptr;
    std::int32_t intProperty = 0;
    UnitList partyUnits;
    UnitList enemyUnits;
    DecidedCallback onDecided;
    std::function<void()> onCancel;
    std::function<void()> onCommandUnavailable;
    // Step between neighbouring columns of the foes' grid, and a second per-battle value kept only.
    std::int32_t gridStride = 3;
    std::int32_t gridValue2 = 0;

    // Builds the states and cursors, the markers (a cursor and a marker a frame), the party panel's and the
    // group panel's rows, hides the guides and rests in state 0.
    eng::Routine Initialize(std::int32_t partyRows, std::int32_t enemyRows);
    void SetUnits(BattleUnit* actor, UnitList party, UnitList enemies, std::int32_t openMode);
    // No linked ability (none given, none in the command's int 8): the command is kept and nothing starts.
    void Begin(const MasterRecord* commandRecord, const MasterRecord* linked);
    // For an item command: the kind and scope of the item (its detail record's ints 18 and 7) without a
    // linked ability, or when the ability is of kind 609 or 623 and the item is of kind 1; else the
    // ability's. Kind 15 is no random pick here.
    void BeginWithItem(const MasterRecord* commandRecord, const OwnedItem* item);
    void ChooseMode(std::int32_t kind, std::int32_t scope);
    // The per-frame step the owner calls: the unavailable test, the state's update, the requested change.
    void Tick();
    UnitList GetPartyTargets() const;
    UnitList GetEnemyTargets() const;
    void PlaceOnPartyMember(const UnitList& candidates, std::int32_t index);
    void PlaceOnEnemy(const UnitList& candidates, std::int32_t index);
    void RequestState(std::int32_t key) { requestedState_ = key; }
    void Cancel();
    void Reset();
    void RestartState();
    void SetVisible(bool visible);
    void ShowPanelPartA(bool visible);
    void ShowPanelPartB(bool visible);
    void ShowActiveUnit(BattleUnit* unit, bool flag);
    void RefreshUnits(const UnitList& party, const UnitList& enemies, const UnitList& allUnits);
    void ShowMarkers(std::int32_t partyCount, std::int32_t enemyCount);
    void ReindexMarkers();
    void LayoutMarkers(const UnitList& party, const UnitList& enemies);
    // A marker over the centre of the unit's sprite as the cameras show it, sized to the sprite (a party
    // marker at 0.6 of its width, an enemy marker kept inside the screen), raised by the host's offset; while
    // the battle has no cameras, at the unit object's position; a marker that is no rectangle stays put.
    static void PlaceMarker(TargetMarker* marker, const BattleUnit* unit, bool partySide);
    void HideMarkers();
    void SetCursorsVisible(bool visible);
    void BindEnemyMarkerClicks();
    void BindPartyMarkerClicks();

    // The candidates: units still in the fight, in input order.
    UnitList PartyCandidates() const;
    UnitList EnemyCandidates() const;

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t requestedState() const { return requestedState_; }
    std::int32_t targetKind() const { return targetKind_; }
    std::int32_t targetScope() const { return targetScope_; }
    std::int32_t allyIndex() const { return allyIndex_; }
    std::int32_t enemyIndex() const { return enemyIndex_; }
    std::int32_t stopIndex() const { return stopIndex_; }
    MenuCursor* cursor() const { return cursor_.get(); }
    const std::vector<eng::Ref<MenuCursor>>& partyCursors() const { return partyCursors_; }
    const std::vector<eng::Ref<MenuCursor>>& enemyCursors() const { return enemyCursors_; }
    const std::vector<eng::Ref<TargetMarker>>& partyMarkers() const { return partyMarkers_; }
    const std::vector<eng::Ref<TargetMarker>>& enemyMarkers() const { return enemyMarkers_; }

    std::string TypeName() const override { return "BattleTargetSelector"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void BuildStateMachine();
    TargetMarker* CreateMarker();
    eng::GameObject* CursorParent();
    void Prologue();
    void TickTimer();
    bool Decide() const;
    bool DecidePlus() const;
    void RunRepeat(const std::function<void()>& handler);
    bool SharedCancel();
    bool Mirrored() const { return isMode2_; }
    std::int32_t TowardEnemy() const { return isMode2_ ? 7 : 6; }
    std::int32_t TowardParty() const { return isMode2_ ? 6 : 7; }
    std::int32_t NearButton() const { return isMode2_ ? 11 : 10; }
    std::int32_t FarButton() const { return isMode2_ ? 10 : 11; }
    void ShowGuide(KeyGuideEntry* entry, bool shown, std::int32_t place, std::int32_t action,
                   std::int32_t secondAction = -1);
    void ConfirmSingle(const UnitList& candidates, std::int32_t code);
    void ConfirmWholeSide(const UnitList& candidates, std::int32_t code);
    void Report(const UnitList& units, std::int32_t code);
    void RememberState();
    void PlaceCursorOver(MenuCursor* cursor, BattleUnit* unit, bool show);
    void FollowWithCursor(MenuCursor* cursor, BattleUnit* unit);
    std::int32_t NextColumn(const UnitList& candidates);
    std::int32_t PreviousColumn(const UnitList& candidates);
    std::int32_t PositionOfGrid(const UnitList& candidates, std::int32_t grid) const;
    UnitList RandomSequence() const;
    void PlaceRandom(std::int32_t index);
    void OnPartyMarkerClicked(const TargetMarker& marker);
    void OnEnemyMarkerClicked(const TargetMarker& marker);
    void PulseCursors(const std::vector<eng::Ref<MenuCursor>>& cursors);

    void EnterOneAlly();
    void UpdateOneAlly();
    void MoveOneAlly();
    void EnterAllAllies();
    void UpdateAllAllies();
    void EnterOneEnemy();
    void UpdateOneEnemy();
    void MoveOneEnemy();
    void EnterAllEnemies();
    void UpdateAllEnemies();
    void EnterEveryUnit();
    void UpdateEveryUnit();
    void EnterSpinning();
    void UpdateSpinning();
    void EnterStopping();
    void UpdateStopping();
    void HideSideCursors(bool party, bool enemies);

    BattleUnit* Reference(const UnitList& candidates) const;
    UnitList CoveredParty() const;
    UnitList CoveredEnemies() const;
    void EnterTwoSidedOneAlly();
    void EnterTwoSidedOneEnemy();
    void MoveTwoSided(bool party);
    bool TwoSidedAllyFrame(bool stopWithoutCandidates);
    bool SwitchToSide(const UnitList& candidates, std::int32_t side, std::int32_t state, bool party);
    void RefreshPartyCursors(const UnitList& covered);
    bool DecideOrCancelWholeSide(const UnitList& covered, std::int32_t code);
    // The whole-side step shared by all enemies (party on both sides) and all allies (enemies on both sides).
    void WholeSideFrame(const UnitList& covered, std::int32_t code, bool acrossToParty,
                        std::int32_t acrossState, std::int32_t oneButton, bool oneKind, std::int32_t oneState,
                        std::int32_t pairState);
    void UpdatePartySidesOneAlly();
    void UpdatePartySidesAllAllies();
    void UpdatePartySidesOneEnemy();
    void UpdatePartySidesAllEnemies();
    void UpdateEnemySidesOneAlly();
    void UpdateEnemySidesAllAllies();
    void UpdateEnemySidesOneEnemy();
    void UpdateEnemySidesAllEnemies();

    StateMachine<std::int32_t> states_;
    std::vector<eng::Ref<TargetMarker>> enemyMarkers_;
    std::vector<eng::Ref<TargetMarker>> partyMarkers_;
    std::vector<eng::Ref<MenuCursor>> partyCursors_;
    std::vector<eng::Ref<MenuCursor>> enemyCursors_;
    eng::Ref<MenuCursor> cursor_;
    UnitList prevPartyCandidates_;
    UnitList prevEnemyCandidates_;
    std::function<void()> confirmAction_;
    RepeatTimer repeatTimer_;
    std::int32_t requestedState_ = 0;
    std::int32_t targetKind_ = 0;
    std::int32_t targetScope_ = 0;
    std::int32_t allyIndex_ = 0;
    std::int32_t enemyIndex_ = 0;
    float stateTimer_ = 0.0f;
    BattleUnit* actor_ = nullptr;
    bool isMode2_ = false;
    float stepTimer_ = 0.0f;
    std::int32_t stopIndex_ = 0;
    bool reported_ = false;
    std::int32_t openMode_ = -1;
    std::int32_t placedEnemyGridIndex_ = 0;
};

}  // namespace game::lists
