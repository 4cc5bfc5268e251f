#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

class BattleUnit;
class MasterRecord;
class MenuCursor;
class OwnedCharacter;
class OwnedItem;
class RecordListButton;
class UnitMarker;

// The battle command window's command list: the acting character's command records on four pages in two
// pairs (1 and 2 its own records, 3 and 4 a linked set), a pool of record list buttons, a cursor, a page
// button whose arrow turns between the pages of a pair, and five markers over the battle units. A usable
// record chosen (by a click or the decide input) goes to onDecide. Pages 1 and 3 rebuild every button's
// name and usability each frame, so a record that becomes usable or not shows it at once. Main thread only.
class TabbedRecordListWindow : public eng::MonoBehaviour {
public:
    using RecordList = std::vector<const MasterRecord*>;
    using UnitList = std::vector<BattleUnit*>;
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;

    static constexpr std::int32_t kMarkerCount = 5;
    // A record's page: its int 3.
    static constexpr int kPageColumn = 3;
    // A command record whose int 1 is this enables pages 3 and 4.
    static constexpr int kLinkedKindColumn = 1;
    static constexpr std::int32_t kLinkedKind = 501;
    // The game constant naming the special record (the command that clears the remembered actions).
    static constexpr const char* kSpecialRecordConstant = "BattleSpecialCommand";

    // The linked set of pages 3 and 4: the owner record of an id, the rows of the set table whose int 1 is
    // the owner's int 64, and the record each row's int 2 names. Each answers nothing until the data has
    // those tables.
    struct LinkedTables {
        std::function<const MasterRecord*(std::int32_t)> owner;
        std::function<RecordList()> rows;
        std::function<const MasterRecord*(std::int32_t)> entry;
    };

    const MasterRecord* chosenRecord = nullptr;
    eng::Ref<eng::GameObject> buttonParent;
    eng::Ref<eng::Button> pageButton;
    eng::Ref<eng::GameObject> pageArrow;
    eng::Ref<eng::GameObject> markerParent;
    std::vector<eng::Ref<RecordListButton>> buttons;
    std::vector<eng::Ref<UnitMarker>> markers;
    eng::Ref<MenuCursor> cursor;
    std::int32_t cursorIndex = 0;
    RecordList page1;
    RecordList page2;
    RecordList page3;
    RecordList page4;
    bool excludeSpecial = false;
    std::function<void()> onDecide;
    std::function<void(std::int32_t)> onMarkerClicked;
    // Makes one list button or one marker under the parent (the window's prefabs).
    std::function<RecordListButton*(eng::GameObject*)> buttonFactory;
    std::function<UnitMarker*(eng::GameObject*)> markerFactory;
    LinkedTables linkedTables;
    std::function<void(std::int32_t)> playSe;

    void Initialize();
    void CreateButtons(std::int32_t count);
    // Ignored for a character without a record list. The items are the candidates the usability rule reads.
    void Open(OwnedCharacter* character, const UnitList& units, const ItemList& data);
    void Tick();
    void RestartPage();
    void Decide();

    void ResetCursor();
    void SelectIndex(std::int32_t index);
    void FocusButton(RecordListButton* button);
    void FollowButton(RecordListButton* button);
    void ClearHighlights();
    void SetCurrentHighlight(bool on);
    void SetHighlightAt(std::int32_t index, bool on);
    void SetHighlightByRecord(const MasterRecord* record, bool on);
    void SelectButton(RecordListButton* button);

    void OnMarkerClicked(std::int32_t index);
    void ShowMarkers(const UnitList& units);
    void ShowMarkerCount(std::int32_t count);
    void HideMarkers();
    // The units in order, each the next shown marker's (none past the last shown one); a null unit, or one
    // whose view shows no sprite, keeps its marker where it was but still takes its position.
    void PlaceMarkers(const UnitList& units);
    // The marker sized to the unit's sprite and placed at the sprite's top edge on the host's screen
    // rectangle, raised by the host's window offset; a marker that is not a rect transform is left as it is.
    // Answers whether the marker was placed.
    static bool PlaceMarker(UnitMarker* marker, const BattleUnit* unit);

    RecordList BuildLinkedList(std::int32_t id) const;
    std::int32_t CurrentPage() const { return states_.HasCurrentState() ? states_.CurrentKey() : 0; }

    std::string TypeName() const override { return "TabbedRecordListWindow"; }

private:
    void SetupStates();
    RecordList& PageList(std::int32_t page);
    void EnterPage(std::int32_t page);
    void RefreshPage(std::int32_t page);
    // Puts the page's records on the buttons in order, shown and marked usable; answers the buttons filled.
    std::vector<RecordListButton*> FillButtons(std::int32_t page);
    void HideAll();
    void TurnPage(std::int32_t page);
    void OnButtonClicked(RecordListButton* button);
    void DecidePage();
    bool IsUsable(const MasterRecord* record, bool specialTest) const;
    bool HasLinkedKind() const;
    std::int32_t PositionOf(const RecordListButton* button) const;
    void MoveCursorTo(RecordListButton* button);
    void Play(std::int32_t sound) const;
    // One log line for the page an Open shows: the character, the page, the cursor and the shown names.
    void LogOpenedPage() const;

    StateMachine<std::int32_t> states_;
    OwnedCharacter* character_ = nullptr;
    std::vector<const OwnedCharacter*> unitCharacters_;
    ItemList data_;
};

}  // namespace game
