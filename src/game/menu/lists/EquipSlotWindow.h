#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/PagedDescription.h"
#include "game/core/StateMachine.h"
#include "game/menu/lists/CommandRows.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class BattleUnit;
class IconLabelView;
class KeyGuideEntry;
class MenuCursor;
class OwnedCharacter;
class OwnedItem;
}  // namespace game

namespace game::lists {

// The parts of one equipment slot row: the entry's name, a marker, the slot's caption and an extra note.
class EquipSlotRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<IconLabelView> nameLabel;
    eng::Ref<eng::GameObject> marker;
    eng::Ref<eng::Text> slotCaption;
    eng::Ref<eng::Text> extraLabel;

    // Clear, then the root, the name and the caption shown.
    void Reset();
    // Everything hidden and emptied; the caption and the note in the caption colour.
    void Clear();
    void SetNameStripped(const std::string& text);
    void SetNameColour(std::uint32_t packed);
    void SetCaption(const std::string& text);
    void SetExtra(const std::string& text);
    void SetMarkerVisible(bool visible);
    void ShowRoot();
    void ShowName();
    void ShowCaption();
    void ShowExtra();

    std::string TypeName() const override { return "EquipSlotRowView"; }
};

// One row of the equipment slot window: one slot kind (0: the row is not used) and the entry in it.
class EquipSlotRow : public eng::MonoBehaviour {
public:
    RowClickTarget clickTarget;
    eng::Ref<EquipSlotRowView> rowView;
    std::int32_t slotKind = 0;
    std::function<void(const std::shared_ptr<OwnedItem>&)> onEntryClicked;
    std::int32_t selectedFlag = 0;

    // The caption of the slot kind, the entry's name and the marker (on for no entry, or an entry whose
    // count is not 0); a slot the character lacks shows an empty row with its marker on.
    void SetData(const OwnedCharacter& character, std::shared_ptr<OwnedItem> item);
    // Stores the click callback and resets the row's view.
    void SetCallback(std::function<void(const std::shared_ptr<OwnedItem>&)> callback);
    void SetHighlighted(bool on);
    void SetCaption(const std::string& text);
    void SetMarkerVisible(bool visible);
    eng::GameObject* GetRoot() const;

    const std::shared_ptr<OwnedItem>& entry() const { return entry_; }

    std::string TypeName() const override { return "EquipSlotRow"; }

private:
    std::shared_ptr<OwnedItem> entry_;
};

// The battle menu's window of a unit's equipment slots: a grid of two columns, a cursor moved with key
// repeat (up and down by two, left and right by one, no wrap), the entry's description below, decide,
// cancel and the third button reported to the callbacks it was opened with. State 0 closed, 1 active.
// With the cursor-memory option on it reopens on the character's most recent row. Main thread only.
class EquipSlotWindow : public eng::MonoBehaviour {
public:
    using EntryCallback = std::function<void(const std::shared_ptr<OwnedItem>&)>;

    static constexpr float kLineSeconds = 2.0f;
    static constexpr std::int32_t kColumns = 2;
    // Where the slot row prefab is named.
    static constexpr const char* kRowGroup = "P8";
    static constexpr const char* kRowKey = "EquipSlotRow";

    // The slot row prefab as the asset loader holds it; null when it is not loaded.
    static eng::GameObject* GetRowPrefab();

    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> descriptionFrame;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::Text> descriptionText;
    eng::Ref<eng::GameObject> placeholder;
    std::vector<eng::Ref<EquipSlotRow>> rows;
    eng::Ref<KeyGuideEntry> guideEntry;

    // The states, the view restarted, state 0, the cursor, the guide item.
    void Setup();
    void Open(EntryCallback select, std::function<void()> cancel, std::function<void()> switchView,
              BattleUnit* unit);
    void Close();
    void Tick();
    void Show();
    void Hide();
    void MoveCursor(std::int32_t index);
    void Decide();
    void SelectEntry(const std::shared_ptr<OwnedItem>& entry);
    void ShowDescriptionFor(std::int32_t index);
    void SetDescription(const std::string& text);
    // A description of several lines: the first shown, then the next every kLineSeconds, round and round
    // (empty lines are counted but not shown).
    void SetDescriptionLines(const std::string& text);
    const PagedDescription& descriptionLines() const { return lines_; }

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t CursorIndex() const;
    MenuCursor* cursor() const { return cursor_.get(); }
    const std::shared_ptr<OwnedItem>& selectedEntry() const { return selectedEntry_; }
    std::int32_t selectedSlotKind() const { return selectedSlotKind_; }

    std::string TypeName() const override { return "EquipSlotWindow"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void EnterClosed();
    void ExitClosed();
    void EnterActive();
    void UpdateActive();
    void ExitActive();
    void MoveByHeldInput();
    void RefreshRowColours();
    void AttachClickActions();
    std::int32_t ShownRowCount() const;
    EquipSlotRow* RowAt(std::int32_t index) const;
    OwnedCharacter* Character() const;

    StateMachine<std::int32_t> states_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeatTimer_;
    BattleUnit* unit_ = nullptr;
    EntryCallback onSelect_;
    std::function<void()> onCancel_;
    std::function<void()> onSwitch_;
    std::shared_ptr<OwnedItem> selectedEntry_;
    std::int32_t selectedSlotKind_ = 0;
    PagedDescription lines_;
};

}  // namespace game::lists
