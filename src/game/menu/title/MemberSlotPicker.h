#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {
class MenuCursor;
class OwnedCharacter;
class RecordHolder;
}  // namespace game

namespace game::title {

class MemberSlotGroup;
class PickTargetPanel;
class SlotEntryView;

// Where an ability item bought in the shop goes: up to four party members as blocks in a two-by-two layout
// (0 top left, 1 top right, 2 bottom left, 3 bottom right), each listing its slots of the ability's kind. The
// player moves a cursor over the slots of the members who may take the ability and chooses one; the choice
// is read from memberId, recordId (what the slot holds, 0 when empty) and quantity (the slot's number).
// Cursor moves send the description of the slot's item to the describe callback. The corner jumps are laid
// out for four blocks of three slots. Main thread only.
class MemberSlotPicker : public eng::MonoBehaviour {
public:
    // Only holders of ability items fill the picker.
    static constexpr std::int32_t kAbilityKind = 4;
    // The slot item's column holding its description's message key.
    static constexpr int kDescriptionColumn = 2;

    // Prefab settings.
    eng::Ref<PickTargetPanel> targetPanel;
    std::vector<eng::Ref<MemberSlotGroup>> groups;

    // The result of the last choice.
    std::int32_t memberId = 0;
    std::int32_t recordId = 0;
    std::int32_t quantity = 1;

    // The set-up routine the host runs once after making the picker (the shop screen's InitRoutine): the
    // target panel cleared, each block reset with a frame after each, then the cursor made under the picker
    // and hidden.
    eng::Routine Initialize();
    // The picker for the holder's ability and the members in block order. A holder of another kind or one
    // whose ability is missing changes nothing, not even the callbacks. The cursor starts on the first empty
    // slot of an available member, else that member's first slot, else entry 0; it is hidden when there are
    // no entries or no available member. A missing holder is a NullReferenceException.
    void Setup(const RecordHolder* holder, const std::vector<std::shared_ptr<OwnedCharacter>>& members,
               std::function<void()> onDecide, std::function<void(const std::string&)> onDescribe,
               std::function<void()> onCancel);
    // The input of a frame while the picker has the focus (the shop screen's Update): the four directions
    // with key repeat, decide on a slot of an available member, cancel. The picker plays no sound for a
    // decide or cancel by key.
    void Tick();
    // The cursor onto the selected entry's second anchor and dimmed (true: another panel has the input), or
    // onto its first anchor with the steady look (the shop screen's SetLocked). Nothing without an entry
    // there.
    void ShowCursor(bool held);
    // Every entry's click callback removed (the shop screen's Close).
    void ClearEntryClicks();
    // The cursor onto the list's element at the cursor's index, its local position reset; nothing without a
    // cursor or for an index past the list.
    static void AttachCursor(MenuCursor* cursor, const std::vector<eng::GameObject*>& anchors);

    MenuCursor* cursor() const { return cursor_.get(); }
    bool active() const { return active_; }
    const std::vector<eng::Ref<SlotEntryView>>& entries() const { return entries_; }

    std::string TypeName() const override { return "title::MemberSlotPicker"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    SlotEntryView* EntryAt(std::int32_t index) const;
    static bool IsAvailable(const SlotEntryView* entry);
    static bool IsCorner(std::int32_t index, const SlotEntryView* corner);
    bool IsDiagonalLayout() const;
    void ShowCursorObject(bool shown);
    MenuCursor& RequireCursor() const;
    void UpdateDetail();
    void RegisterEntryClicks();
    void OnEntryClicked(SlotEntryView* entry);
    void StepCursor();
    void JumpTo(const SlotEntryView* corner);
    void TakeResult(const SlotEntryView* entry);

    // The flat list: the left column (blocks 0 and 2), then the right one.
    std::vector<eng::Ref<SlotEntryView>> entries_;
    std::vector<eng::Ref<SlotEntryView>> leftColumn_;
    std::vector<eng::Ref<SlotEntryView>> rightColumn_;
    // The first and final entries of available members in each column.
    eng::Ref<SlotEntryView> topLeft_;
    eng::Ref<SlotEntryView> topRight_;
    eng::Ref<SlotEntryView> bottomLeft_;
    eng::Ref<SlotEntryView> bottomRight_;
    bool active_ = false;
    RepeatTimer repeatTimer_;
    eng::Ref<MenuCursor> cursor_;
    std::function<void()> onDecide_;
    std::function<void()> onCancel_;
    std::function<void(const std::string&)> onDescribe_;
};

}  // namespace game::title
