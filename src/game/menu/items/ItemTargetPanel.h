#pragma once

#include <cstdint>
#include <functional>
#include <map>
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
class GameObject;
class LayoutGroup;
class Text;
}  // namespace eng

namespace game {
class EffectSetRecord;
class MenuCursor;
class OwnedCharacter;
class OwnedItem;
}  // namespace game

namespace game::items {

class ItemListRow;
class PartyMemberRow;

// The use panel's header: the item's row, its description and a caption, and the parent of the party rows.
class ItemUseHeader : public eng::MonoBehaviour {
public:
    eng::Ref<ItemListRow> itemRow;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::GameObject> rowParent;

    // Everything hidden, the texts emptied in the normal colour; Show then shows the parts.
    void Reset();
    void Show();
    void SetItem(const ItemRowRecord& record);
    void SetDescription(const ItemRowRecord& record);
    void SetCaption(const std::string& text);

    std::string TypeName() const override { return "ItemUseHeader"; }
};

// The item page's use-on-members mode: one PartyMemberRow per party slot; the player picks one member (state
// 1) or, for an item that addresses everybody, all of them (state 2); the party rules say whether the item
// can be used on them and apply it; the item's sound plays, the changed rows play their change effect, the
// header's count follows, and when the item is used up the close action runs once every row's feedback has
// ended. Main thread only.
class ItemTargetPanel : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kReferencePartySize = 4;
    static constexpr float kWideSpacing = 16.0f;
    static constexpr float kNarrowSpacing = 10.0f;
    static constexpr const char* kRowKey = "PartyMemberRow";
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kSingleTarget = 1;
    static constexpr std::int32_t kAllTargets = 2;
    static constexpr std::int32_t kRefusedSe = 4;
    // Rows whose member lost a condition of this kind animate in the lifting colour.
    static constexpr std::int32_t kLiftedConditionKind = 5;
    static constexpr std::int32_t kChangedColour = 6;
    static constexpr std::int32_t kLiftedColour = 7;
    // Items whose effect set starts with this kind are used through the party rules' action use, which
    // reports its outcome later.
    static constexpr std::int32_t kActionUseKind = 76;
    static constexpr std::int32_t kActionDoneSe = 2;

    // Prefab settings.
    eng::Ref<ItemUseHeader> header;
    eng::Ref<eng::LayoutGroup> rowLayout;

    std::function<void()> onClose;
    // Makes a cursor under a parent; by default the menu's cursor prefab (none, with a warning, when it is
    // not loaded: the cursors are part of the look only).
    std::function<MenuCursor*(eng::GameObject*)> cursorFactory;

    void Initialize();
    void Open(const ItemRowRecord& item, std::vector<std::shared_ptr<OwnedCharacter>> party);
    void Close();
    void Update() override;
    void Refresh();
    void OnRowClicked(const std::shared_ptr<OwnedCharacter>& character);
    // The single-target cursor follows the status block of the row at the index.
    void MoveCursorTo(std::size_t index);
    void Use(const std::vector<std::shared_ptr<OwnedCharacter>>& targets);
    void RequestState(std::int32_t state) { requestedState_ = state; }
    // The end of an action use: on success sound 2, the menu overlay told the effect's first parameter and
    // the first target's character id, and the panel back to idle at once; on failure sound 4.
    void OnUseWithActionDone(bool done, std::int32_t value, std::int32_t characterId);

    // The row holds a character with the character's id (an empty row or no character never matches).
    static bool IsSameCharacterAsRow(const PartyMemberRow* row, const OwnedCharacter* character);
    // The owned item is the panel's item (by catalogue id).
    bool IsPanelItem(const OwnedItem& item) const;
    // The index of the first row that holds a character; 0 when none does.
    std::size_t FirstCharacterRowIndex() const;

    // The effect set of an owned item's item record; null when it has none.
    static const EffectSetRecord* EffectSetOf(const OwnedItem* item);

    const std::vector<eng::Ref<PartyMemberRow>>& rows() const { return rows_; }
    MenuCursor* cursor() const { return cursor_.get(); }
    // One cursor per row, shown together in the all-targets state.
    const std::vector<eng::Ref<MenuCursor>>& allMarkers() const { return allMarkers_; }
    std::int32_t state() const { return states_.CurrentKey(); }
    const std::vector<std::shared_ptr<OwnedCharacter>>& targets() const { return targets_; }

    std::string TypeName() const override { return "ItemTargetPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // One row's feedback after a use: the row shows its member's conditions and values as the use left them,
    // starts its condition animation and plays its change effect in the colour; once that has ended it shows
    // the member again and calls `done`.
    virtual eng::Routine RowFeedback(PartyMemberRow* row, std::uint32_t colour, std::function<void()> done);
    // Hands a value to the menu overlay (nothing when there is none).
    virtual void NotifyOverlay(std::int32_t value, std::int32_t extra);

private:
    std::shared_ptr<OwnedItem> FindItem() const;
    void EnterIdle();
    void EnterSingle();
    void EnterAll();
    void OnFeedbackDone();
    void UseWithAction(const std::vector<std::shared_ptr<OwnedCharacter>>& targets);
    void ShowSelected(std::size_t index);
    MenuCursor* MakeCursor(eng::GameObject* parent);
    void ShowAllMarkers(bool shown);

    StateMachine<int> states_;
    std::int32_t requestedState_ = 0;
    std::optional<ItemRowRecord> item_;
    std::vector<std::shared_ptr<OwnedCharacter>> party_;
    std::vector<std::shared_ptr<OwnedCharacter>> targets_;
    std::vector<eng::Ref<PartyMemberRow>> rows_;
    eng::Ref<MenuCursor> cursor_;
    std::vector<eng::Ref<MenuCursor>> allMarkers_;
    std::function<void(const std::shared_ptr<OwnedCharacter>&)> rowAction_;
    std::map<std::int32_t, eng::Coroutine> feedback_;
    int started_ = 0;
    int finished_ = 0;
};

}  // namespace game::items
