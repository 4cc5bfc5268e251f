#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class Animator;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class BattleUnit;
class CharacterCursorMemory;
class CharacterParameter;
class ListRowSlot;
class MasterRecord;
class MenuCursor;
class OwnedItem;
class RecyclingListView;

// The parts of the battle list window.
class BattleListWindowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> descriptionBox;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::Text> descriptionLabel;
    eng::Ref<eng::GameObject> header;
    eng::Ref<RecyclingListView> scrollList;
    eng::Ref<eng::GameObject> rowParent;
    eng::Ref<eng::GameObject> listOnlyPart;
    eng::Ref<eng::Animator> animatedPart;
    eng::Ref<eng::GameObject> secondPart;
    eng::Ref<eng::GameObject> emptyListObject;
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<eng::CanvasGroup> canvasGroup;

    // The window's parts under the root (the window prefab), without a scroll list.
    static void Build(eng::GameObject* root);

    // Clear, then the root and the description shown again and the caption set to key place 321.
    void Reset();
    // Hides the root, the description and the two parts and resets the caption.
    void Clear();
    void SetPartsVisible(bool visible);
    void SetAnimatedPartVisible(bool visible);

    std::string TypeName() const override { return "BattleListWindowView"; }
};

// The list of a party member's abilities or items for a command: a scrolling main pane and, for commands
// whose int 8 is 0, a slot pane with the member's slotted entries in rows of three. Entries the member
// cannot use now are greyed and refused; the cursor's pane, the chosen entry and the slot index are kept in
// the member's cursor memory and restored on open while the cursor-memory option is on; the entry under the
// cursor shows its description. The chosen entry goes to the decide callback. Its command window creates it
// once per battle, forwards the decide input, steps it and closes it.
//
// States: 0 hidden (off-screen at x 10000), 1 open with the slot pane, 2 the list only, 3 holding a second
// record. In the cursor memory the window keeps, per command id, the chosen entry's id (memory F) and the
// pane (memory H: 0 main, 1 slots), and one slot index for all commands (value C).
class BattleListWindow : public eng::MonoBehaviour {
public:
    using Entry = std::shared_ptr<OwnedItem>;
    using EntryList = std::vector<Entry>;
    using DecideCallback = std::function<void(const Entry&)>;
    using Callback = std::function<void()>;
    using RowFactory = std::function<ListRowSlot*(eng::GameObject*)>;

    static constexpr const char* kPrefabGroup = "ui_battle";
    static constexpr const char* kWindowKey = "BattleListWindow";
    static constexpr const char* kRowKey = "ListRow";
    static constexpr const char* kSlotRowKey = "ListSlotRow";
    static constexpr std::int32_t kMainRows = 50;
    static constexpr std::int32_t kSlotRows = 6;
    static constexpr float kPageInterval = 2.0f;

    EntryList selection;
    eng::Ref<BattleListWindowView> view;
    eng::Ref<MenuCursor> cursorRef;
    BattleUnit* actor = nullptr;
    const MasterRecord* command = nullptr;
    const MasterRecord* secondRecord = nullptr;
    DecideCallback decideCallback;
    Callback closeCallback;
    EntryList entries;
    EntryList slotEntries;
    std::vector<eng::Ref<ListRowSlot>> rows;
    std::vector<eng::Ref<ListRowSlot>> slotRows;
    eng::Ref<MenuCursor> cursor;
    Callback decideMain;
    Callback decideSlot;
    Callback decideActive = [] {};
    std::int32_t startIndex = 0;
    bool slotPaneActive = false;
    bool filled = false;
    bool checkThirdRecord = false;
    bool slotPaneAllowed = false;
    std::vector<std::string> descriptionPages;
    std::int32_t pageIndex = 0;
    eng::Coroutine pageRoutine;
    std::vector<ItemRowRecord> rowData;
    // Make the rows under a parent; by default the row prefabs of the asset-name table.
    RowFactory mainRowFactory;
    RowFactory slotRowFactory;

    // The window prefab from the asset-name table and the registry; null (with an error line) when missing.
    static eng::GameObject* LoadPrefab();

    void Start() override;
    bool IsSetUp() const { return setUp_; }
    std::int32_t CurrentState() const { return states_.CurrentKey(); }

    void SetEntries(EntryList list, bool checkThird);
    void Open(BattleUnit* unit, const MasterRecord* commandRecord, DecideCallback onDecide, Callback onClose);
    void OpenListOnly(BattleUnit* unit, const MasterRecord* commandRecord, DecideCallback onDecide,
                      Callback onClose);
    void OpenWithRecord(BattleUnit* unit, const MasterRecord* commandRecord, const MasterRecord* second);
    void Close();
    void UpdateFrame();
    void Decide();
    void SetDescriptionBoxVisible(bool visible);

    // --- set-up, filling and states ----------------------------------------------------------------------
    eng::Routine SetupRoutine();
    ListRowSlot* CreateMainRow(eng::GameObject* parent);
    ListRowSlot* CreateSlotRow(eng::GameObject* parent);
    void FillMainRows();
    void FillSlotRows();
    void ShowSlotRows(bool show);
    void ShowSlotPane();
    // False when the member's conditions include one the entry's second record's int 18 group names.
    bool IsAvailable(const CharacterParameter* conditions, const OwnedItem* entry) const;

    // --- cursor, choice and descriptions -----------------------------------------------------------------
    void SelectMainRow(MenuCursor* target, std::int32_t index, std::int32_t scrollMode);
    void SelectSlotRow(MenuCursor* target, std::int32_t index, std::int32_t scrollMode);
    void OnRowClicked(const ItemRowRecord& record);
    void OnSlotClicked(std::int32_t index);
    void DecideMainChecked();
    void DecideSlot();
    void DecideActive();
    void DecideMainUnchecked();
    void DecideIfAny();
    void ResetCursor();
    void ShowMainDescription(std::int32_t index);
    void ShowSlotDescription(std::int32_t index);
    void ShowEntryDescription(const OwnedItem* entry);
    void ShowEntryDescriptionPaged(const OwnedItem* entry);
    eng::Routine PageRoutine();

    // The entry a main row shows (the first entry of its record's master id), or null.
    Entry EntryOfMainRow(std::int32_t index) const;

    std::string TypeName() const override { return "BattleListWindow"; }

private:
    void BuildStates();
    void EnterHidden();
    void ExitHidden();
    void EnterSlotMode();
    void EnterListMode();
    void CheckExecutable();
    void ClearCallbacks();
    void ClearContext();
    void PlaceOnRow(const std::vector<eng::Ref<ListRowSlot>>& paneRows, MenuCursor* target, bool scroll,
                    std::int32_t scrollMode, bool needsEntries);
    void PlaceOnMainRow(MenuCursor* target, bool scroll, std::int32_t scrollMode);
    void PlaceOnSlotRow(MenuCursor* target, bool scroll, std::int32_t scrollMode);
    void FinishLater(Callback finish);
    void SetAlpha(float alpha);
    void ShowDescription(const std::string& text);
    bool IsBlocked(std::int32_t masterId) const;
    bool IsUsable(const OwnedItem& entry) const;
    CharacterCursorMemory* Memory() const;
    CharacterParameter* Conditions() const;
    static void Play(std::int32_t soundId);

    StateMachine<std::int32_t> states_;
    bool setUp_ = false;
};

}  // namespace game
