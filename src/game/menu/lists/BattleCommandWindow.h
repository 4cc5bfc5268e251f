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
class KeyGuideEntry;
class MasterRecord;
class MenuCursor;
class OwnedCharacter;
class OwnedItem;
}  // namespace game

namespace game::lists {

class CommandListRow;
class PageIndicator;
class RowContainer;

// One party character's battle commands in the key-driven battle menu: page 1 (commands of list category
// 1), page 2 (category 2, then category 6 under battle rule 0 or category 5 under rule 1), or, for a
// character listing the special entry, one list built from its command set. A cursor moves over the shown
// rows with key repeat (a press moves at once, a held key every 0.23 s, wrapping); decide publishes the row's
// command in selectedCommand and calls onDecide; left and right turn the page; the two further buttons and
// the third choose the commands linked to the first abilities of kinds 40 and 8. Commands the character
// cannot use now are grey and refuse the decide. With the cursor-memory option on the window reopens on the
// character's most recently chosen command (CharacterCursorMemory::GetLastCommand). The owner creates it,
// runs Initialize and CreateRows once and calls Tick every frame while commands are picked. Main thread
// only.
class BattleCommandWindow : public eng::MonoBehaviour {
public:
    using RecordList = std::vector<const MasterRecord*>;
    using CharacterList = std::vector<OwnedCharacter*>;
    using ItemList = std::vector<const OwnedItem*>;
    // Makes one row under the container; empty means the row prefab of the asset-name table.
    using RowMaker = std::function<CommandListRow*(eng::GameObject* parent)>;

    static constexpr const char* kRowGroup = "P8";
    static constexpr const char* kRowKey = "CommandRow";
    // States: idle, page 1, page 2, the special list.
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kPage1 = 1;
    static constexpr std::int32_t kPage2 = 2;
    static constexpr std::int32_t kSpecial = 3;
    // A held decide counts once a state has run this long; also the repeat interval.
    static constexpr float kHoldDelay = 0.23f;
    // The ability kinds the shortcut buttons choose by.
    static constexpr std::int32_t kShortcutKindA = 40;
    static constexpr std::int32_t kShortcutKindB = 8;

    // Prefab settings.
    eng::Ref<RowContainer> rowContainer;
    eng::Ref<PageIndicator> pageIndicator;
    eng::Ref<KeyGuideEntry> guideEntry;
    RowMaker rowMaker;

    const MasterRecord* selectedCommand = nullptr;
    std::function<void()> onDecide;

    // Resets the container, indicator and page-key guide, builds the states and creates the cursor on the
    // window's own object; enters no state.
    void Initialize();
    // One row a frame, then numbers the rows.
    eng::Routine CreateRows(std::int32_t count);
    // Nothing for a null character. Otherwise fills the lists and enters the state the character and the
    // cursor memory give (always 1, 2 or 3).
    void SetCommands(OwnedCharacter* character, CharacterList candidates, ItemList storedItems);
    // The per-frame step the owner calls (the current state's update).
    void Tick();
    void RestartState();
    void SetRowsVisible(bool show);
    void SetRowInputValue(std::int32_t value);
    void HideCursor();
    void ResetCursor();
    void HighlightCommand(const MasterRecord* command, bool on);
    void MoveCursorTo(std::int32_t index);
    void ConfirmCurrentRow();
    void OnRowClicked(std::int32_t index);
    void ReindexRows();
    void RefreshHighlight();
    // The commands of the special list of the set owner with the id.
    RecordList BuildSpecialCommands(std::int32_t key) const;

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t CursorIndex() const;
    void SetCursorIndex(std::int32_t index);
    MenuCursor* cursor() const { return cursor_.get(); }
    const std::vector<eng::Ref<CommandListRow>>& rows() const { return rows_; }
    const RecordList& page1Commands() const { return page1_; }
    const RecordList& page2Commands() const { return page2_; }
    const RecordList& specialCommands() const { return special_; }
    float stateTime() const { return stateTime_; }
    // The rows shown (a prefix of rows()).
    std::int32_t ActiveRowCount() const;

    std::string TypeName() const override { return "BattleCommandWindow"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    CommandListRow* CreateRow();
    void BuildStateMachine();
    const RecordList& ListOf(std::int32_t state) const;
    void EnterList(std::int32_t state);
    void ExitList();
    void UpdateList(std::int32_t state);
    void OnRepeat();
    std::int32_t ActiveEnabledRowCount() const;
    void ChooseLinkedCommand(std::int32_t kind, std::int32_t sound);
    CommandListRow* RowAt(std::int32_t index) const;
    bool CanUse(const MasterRecord* command) const;

    std::vector<eng::Ref<CommandListRow>> rows_;
    StateMachine<std::int32_t> states_;
    OwnedCharacter* character_ = nullptr;
    CharacterList candidates_;
    ItemList storedItems_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeatTimer_;
    RecordList page1_;
    RecordList page2_;
    RecordList special_;
    float stateTime_ = 0.0f;
    std::function<void()> confirmAction_;
};

}  // namespace game::lists
