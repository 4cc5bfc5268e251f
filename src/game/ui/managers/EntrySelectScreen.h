#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class Behaviour;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace game {

class AnimatedSelectable;
class BattleGraphicRecord;
class EnemyRecord;
class MenuCursor;
class OwnedCharacter;
class RecyclingListView;
class Table11Record;

// What an entry shows: its caption, its picture and an optional second one, and the id of its entry record.
// All empty (null, null, null, 0) stands for no entry.
struct EntryView {
    std::string caption;
    eng::Sprite* picture = nullptr;
    eng::Sprite* secondPicture = nullptr;
    std::int32_t recordId = 0;
};

// The base of the screens on which the player picks one owned item and one party member: a nine-state
// machine whose actions are the derived screen's, the requested-state rule, the entries and their cursor,
// the party row's cursor, scrolling, descriptions, an entry's pictures (loaded on demand) and the open and
// close transitions over the menu overlay. The selection launcher hosts a derived screen and reads the
// chosen entry and member from it. Main thread only.
class EntrySelectScreen : public eng::MonoBehaviour {
public:
    // The records an entry's pictures and caption come from: the entry record the hub's entry-record hook
    // names for the entry's id, its picture-set record (int column 31) and that one's picture record (int
    // column 61). Null while any of them is missing.
    struct RecordChain {
        const Table11Record* entry = nullptr;
        const EnemyRecord* pictureSet = nullptr;
        const BattleGraphicRecord* picture = nullptr;
        std::string group;
        std::string firstName;
        std::string secondName;
    };
    static constexpr int kPictureSetColumn = 31;
    static constexpr int kPictureColumn = 61;
    static constexpr const char* kPictureSeparator = "_";
    static constexpr const char* kSecondPictureSuffix = "_back";
    static constexpr const char* kOpenBackdropName = "entry_select";
    static constexpr int kOpenBackdropMode = 3;
    // The build variant whose backdrop and language pictures come from the launcher's extras.
    static constexpr std::int32_t kPictureVariant = 6;

    EntrySelectScreen();
    ~EntrySelectScreen() override;

    // The popup view contract the selection launcher calls, in this order of slots.
    virtual void Initialize();
    virtual void Open() = 0;
    virtual void Close() = 0;

    // Requests the state and changes to it at once.
    void RequestState(std::int32_t state);
    // Each frame (the engine's update): the current state's update, then ApplyRequestedState.
    void Update() override;
    // The change to the requested state when it differs from the current one (0 while no state is current).
    void ApplyRequestedState();
    std::int32_t CurrentState() const;
    std::int32_t requestedState() const { return requestedState_; }

    // The first owned-item list without status-2 items, empty ones and those whose whole count is promised.
    static std::vector<ItemRowRecord> GetEntryItems();
    void BindList(RecyclingListView* listView, const std::vector<ItemRowRecord>& items);
    static void EnsureCursor(eng::GameObject* parent, eng::Ref<MenuCursor>& cursor);
    // Marks only the row at the index (none outside the rows) and answers it.
    static ItemRowRecord* SelectRow(std::int32_t index, std::vector<ItemRowRecord>& rows);
    static void ClearSelection(std::vector<ItemRowRecord>& rows);
    // No row marked, not pending; the entry cursor (when there is one) back on the first row unless cursor
    // memory is on, and undimmed.
    void ResetView();
    static void FollowWithCursor(eng::GameObject* primary, eng::GameObject* secondary, MenuCursor* cursor);
    // Alignment 0 is the row's visibility (nothing without a row); 1 scrolls the index to the top, 2 to the
    // bottom; anything else leaves the list.
    static void ScrollToRow(RecyclingListView* listView, std::int32_t index, eng::GameObject* row,
                            std::int32_t alignment);
    // With a row showing the item: onDone at once. Without: scrolls it to the top, onDone, a frame.
    static eng::Routine ScrollToRowLater(RecyclingListView* listView, std::int32_t index,
                                         std::function<void()> onDone);

    // The party slots' characters, empty slots kept as null.
    static std::vector<std::shared_ptr<OwnedCharacter>> GetPartyMembers();
    std::int32_t GetSelectedMemberId() const;

    std::int32_t GetEntryId() const;
    std::int32_t GetEntryRecordId() const;
    static std::optional<RecordChain> FollowChain(std::int32_t entryId);
    static EntryView BuildEntryView(const ItemRowRecord* entry);
    static std::string GetEntryCaption(const ItemRowRecord& entry);
    void SetDescription(std::int32_t index, const std::vector<ItemRowRecord>& rows,
                        eng::GameObject* container, eng::Text* label, bool wrap,
                        AnimatedSelectable* extraButton) const;
    static std::int32_t GetLanguageLayout();
    // The sprite the object registry names in the group, once loaded; none otherwise.
    static eng::Sprite* RegistrySprite(const std::string& group, const std::string& name);
    // Shows the picture at `scale` times its sprite's bounds (in units) and activates the image; nothing
    // without an image or a sprite.
    static void ShowScaledPicture(eng::Image* image, eng::Sprite* sprite, float scale);
    // Build variant 6 only: the backdrop shows the launcher's frame picture in white.
    static void ShowVariantBackdrop(eng::Image* backdrop);
    // Build variant 6 only: every language picture hidden, then the one at the language layout shows the
    // launcher's extra picture of the configured language.
    static void ShowLanguagePicture(const std::vector<eng::Ref<eng::Image>>& images);
    // Loads the entry's first picture, and its second when its group holds one, then calls onDone; at once
    // when the entry's records are missing.
    static eng::Routine LoadEntrySprites(ItemRowRecord entry, std::function<void()> onDone);

    eng::Routine OpenTransition(std::function<void()> onDone);
    eng::Routine CloseTransition(std::function<void()> onDone);

    const std::vector<ItemRowRecord>& entries() const { return entries_; }
    std::vector<ItemRowRecord>& entries() { return entries_; }
    const std::optional<ItemRowRecord>& currentEntry() const { return currentEntry_; }
    void SetCurrentEntry(std::optional<ItemRowRecord> entry) { currentEntry_ = std::move(entry); }
    bool pending() const { return pending_; }
    void SetPending(bool value) { pending_ = value; }

    // A row's click (its click index): the entry cursor moves there, sound 2, RefreshSelection; a click on
    // the selected row does the same.
    void OnRowClicked(std::int32_t rowIndex);
    // After the entry cursor moved: marks the entry at the cursor and makes it the current entry (none
    // outside the entries). A screen with detail parts shows the entry there too.
    virtual void RefreshSelection();
    // The row (a UI component) is active and enabled.
    static bool IsActiveRow(const eng::Behaviour* row);

    eng::Ref<MenuCursor> entryCursor;
    eng::Ref<MenuCursor> memberCursor;

    std::string TypeName() const override { return "EntrySelectScreen"; }

protected:
    // Only writes the requested state: the next requested-state rule changes to it (a state's own handler
    // asks for the next state so).
    void SetRequestedState(std::int32_t state) { requestedState_ = state; }
    // Fills a row of the bound list with the entry at the index.
    virtual void FillRow(eng::GameObject* row, std::int32_t index) = 0;

    virtual void OnEnterState0() = 0;
    virtual void OnEnterState1() = 0;
    virtual void OnUpdateState1() = 0;
    virtual void OnEnterState2() = 0;
    virtual void OnUpdateState2() = 0;
    virtual void OnEnterState3() = 0;
    virtual void OnEnterState4() = 0;
    virtual void OnEnterState5() = 0;
    virtual void OnUpdateState5() = 0;
    virtual void OnEnterState6() = 0;
    virtual void OnUpdateState6() = 0;
    virtual void OnEnterState7() = 0;
    virtual void OnEnterState8() = 0;
    virtual void OnUpdateState8() = 0;

private:
    void SetupStates();

    std::unique_ptr<StateMachine<std::int32_t>> stateMachine_;
    std::int32_t requestedState_ = 0;
    std::vector<ItemRowRecord> entries_;
    std::optional<ItemRowRecord> currentEntry_;
    bool pending_ = false;
};

}  // namespace game
