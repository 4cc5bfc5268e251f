#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/ui/panels/SlotAssignController.h"

namespace eng {
class CanvasGroup;
class GameObject;
}  // namespace eng

namespace game {

class BattleUnit;
class CostEntryRow;
class MenuCursor;
class OwnedCharacter;
class RecyclingListView;

// The battle command window's technique list: a party member's entries of a command in rows of costs,
// pointed at with a cursor whose index is the assigned position; the entry the cursor rests on is remembered
// per command (cursor memory F) and restored while the cursor-memory option is on. Command 31 lists command
// 7's entries. For command 7 a second mode adds the linked row: the entry tied to the item the character
// holds as its option, whose first click only focuses it; the second decides it when the battle's command
// mark for the character is clear, the character's MP covers its cost and its conditions allow it, else
// sound 4. Its owner sets the data, steps the states and forwards the decide input. States 0 hidden, 1
// browsing, 4 the linked row.
class BattleCommandEntryList : public SlotAssignController {
public:
    using DecidedCallback = std::function<void(const std::vector<const MasterRecord*>&)>;
    using RowFactory = std::function<CostEntryRow*(eng::GameObject*)>;
    static constexpr std::int32_t kRowCount = 50;
    static constexpr std::int32_t kLinkedCommand = 7;
    static constexpr std::int32_t kSharedListCommand = 31;
    static constexpr float kLineInterval = 2.0f;
    static constexpr const char* kPrefabGroup = "ui_battle";
    static constexpr const char* kRowKey = "CostEntryRow";

    BattleUnit* battleUnit = nullptr;
    // The window's parts, set by its owner.
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::GameObject> content;
    eng::Ref<RecyclingListView> scrollList;
    eng::Ref<eng::CanvasGroup> canvasGroup;
    eng::Ref<MenuCursor> cursorRef;
    eng::Ref<MenuCursor> secondCursorRef;
    eng::Ref<CostEntryRow> linkedRow;
    std::vector<eng::Ref<CostEntryRow>> spareRows;
    bool linkedMode = false;
    eng::Ref<MenuCursor> secondCursor;
    bool linkedFocus = false;
    std::vector<std::string> descriptionLines;
    std::int32_t lineIndex = 0;
    eng::Coroutine lineRoutine;
    RowFactory rowFactory;

    BattleCommandEntryList();

    // Builds the entries of the command for the unit's character and changes to state 1.
    void SetData(BattleUnit* unit, const MasterRecord* commandRecord, DecidedCallback onDecided);
    eng::Routine CreateRowsRoutine();
    // Rows for max(rows, entries) positions: entries shown with their colour, the rest hidden.
    void RefreshRows();
    void FollowRow(MenuCursor* target, bool scroll, std::int32_t side);
    void EnterLinkedMode();
    void OnLinkedRowClicked();
    void DecideLinked();
    // The decide input.
    void DecideCurrent();
    void SetDescription(const std::string& text);
    void Show();
    void Hide();
    void SetLinkedRowsVisible(bool visible);
    CostEntryRow* CreateRow(eng::GameObject* parent);
    CostEntryRow* CreateLinkedRow(eng::GameObject* parent);
    // The entry of the option item linked to the character (none without one).
    std::shared_ptr<IdPairRecord> LinkedEntry() const;
    MenuCursor* CurrentCursor() const;
    const std::vector<Candidate>& Entries() const { return candidates; }

    std::string TypeName() const override { return "BattleCommandEntryList"; }

protected:
    eng::Routine GetOpenWait() override;
    void AfterOpen() override;
    bool CanSelect(CostEntryRow* candidateView) const override;
    void Assign(MenuCursor* row, std::int32_t position, bool flag) override;

private:
    OwnedCharacter* Character() const;
    bool CanUse(const IdPairRecord* entry) const;
    std::int32_t CostOf(const IdPairRecord* entry) const;
    void EnterBrowse();
    void RefreshLinkedRow();
    void FocusLinkedRow();
    void CheckLinked();
    eng::Routine LineRoutine();
    static void Play(std::int32_t soundId);

    DecidedCallback decided_;
    bool linkedUsable_ = false;
};

}  // namespace game
