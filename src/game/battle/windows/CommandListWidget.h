#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace game {

class BattleUnit;
class MasterRecord;
class OwnedCharacter;
class OwnedItem;

// The command list of the button-driven battle command window, in its first form: the acting member's
// commands as rows (the command records the member links, pages 1 and 2 of its list category), a cursor, a
// selected mark per row, and five member tabs. A row click moves the cursor there (sound 2, or 4 for a row
// the member cannot use); the decide input hands the highlighted command to onDecide. Its drawing comes with
// its row prefabs. Main thread only.
class CommandListWidget : public eng::MonoBehaviour {
public:
    using RecordList = std::vector<const MasterRecord*>;
    using UnitList = std::vector<BattleUnit*>;
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;

    static constexpr std::int32_t kTabs = 5;

    RecordList rows;
    std::vector<bool> rowEnabled;
    std::vector<bool> rowMarked;
    std::int32_t cursor = 0;
    const MasterRecord* highlightedRecord = nullptr;
    std::function<void()> onDecide;
    std::function<void(std::int32_t)> onTabChosen;
    // The units the member tabs show, and whether they show.
    UnitList tabs;
    bool tabsShown = false;
    std::int32_t rowCapacity = 0;
    std::function<void(std::int32_t)> playSe;

    void CreateCursorAndTabs();
    void CreateRows(std::int32_t count);
    // The member's commands: its linked command records of list categories 1 and 2, in their order.
    void Setup(OwnedCharacter* member, const UnitList& argument, const ItemList& inventory);
    void Restart();
    void HideMemberTabs();
    void ShowMemberTabs(const UnitList& members);
    void UpdateFrame() {}
    void ClearRowMarks();
    void ResetCursor();
    void MarkRecord(const MasterRecord* record, bool marked);
    void SelectRow(std::int32_t row);
    void InvokeDecideInput();
    void ChooseTab(std::int32_t index);

    std::string TypeName() const override { return "CommandListWidget"; }
};

}  // namespace game
