#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/menu/controllers/CursorPositionMemory.h"
#include "game/menu/controllers/EquipEntryRules.h"
#include "game/menu/controllers/MenuController.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace game {

class MasterRecord;
class MenuCursor;
class OwnedCharacter;
class VerticalListScroller;

// The base of the screens that give one party member a record of the party's kind list (the known jobs),
// shown as a grid of cells: the member's position in the formation, a menu cursor, the cursor positions it
// remembers and four states (0 to 3) whose hooks the screens fill. It orders the grid's records by the
// character rules, enables the cells the records need (whole rows of the staggered grid), gives a record to
// the member, and offers the entry icons, scrolling and sprites. Main thread only.
class MemberGridController : public MenuController {
public:
    using Images = EquipEntryRules::Images;
    using RecordList = std::vector<const MasterRecord*>;

    std::function<void(std::int32_t)> onMemberChanged;
    // Run by Option2.
    Callback onOption2;
    std::int32_t memberIndex = 0;

    // Builds the states and enters state 0.
    void Initialize();

    std::shared_ptr<OwnedCharacter> GetSelectedCharacter() const;
    void NextMember();
    void PreviousMember();

    // The kind list ordered (stably) by each record's place in the rules' order list, records it does not
    // list (-1) first; without rules the stored order.
    static RecordList GetGridRecords();
    // Enables the first cells of `count` that whole rows need for the records (5, 11, 16 or all 22) and
    // hands the row-count index (0 to 3) to the screen.
    void SetupGridCells(std::int32_t count);
    // The record becomes the member's job: its commands move to it and it is made current.
    static void AssignRecord(const OwnedCharacter& character, std::int32_t recordId);
    static std::int32_t ResolveEntryValue(const OwnedCharacter* character, std::int32_t id) {
        return EquipEntryRules::ResolveEntryValue(character, id);
    }
    // False for no member or id -1; else whether the rule answers 0 for the id against the member's progress
    // entry of that id.
    static bool IsBlockedByRule(const OwnedCharacter* character, std::int32_t id);
    // Side 0 is worked out from the list; 1 brings the row to the top, 2 to the bottom; no row: nothing.
    static void KeepRowVisible(VerticalListScroller* listView, eng::GameObject* rowObject, std::int32_t side);
    // The sprite the asset-name table names for the group and id, from the common UI group.
    static void SetSprite(eng::Image* image, std::int32_t group, std::int32_t id);

    // A new menu cursor under the parent; nothing without a parent.
    void CreateCursor(eng::GameObject* parent);
    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t GetRememberedIndex(std::int32_t key, bool force) const { return memory_.Get(key, force); }
    void RememberIndex(std::int32_t key, std::int32_t position) { memory_.Remember(key, position); }

    static void SetEntryIcons(std::int32_t itemId, const Images& images) {
        EquipEntryRules::SetEntryIcons(itemId, images);
    }
    static void SetEntryIconsAndMarks(std::int32_t itemId, const Images& images, eng::GameObject* markA,
                                      eng::GameObject* markB);
    static eng::Routine RunNextFrame(std::function<void()> action) {
        return EquipEntryRules::RunNextFrame(std::move(action));
    }

    std::string TypeName() const override { return "MemberGridController"; }

protected:
    // What the screens draw: one cell's value and record id, whether a cell is enabled, the number of rows.
    virtual void SetCell(std::int32_t /*value*/, std::int32_t /*position*/, std::int32_t /*recordId*/) {}
    virtual void EnableCell(std::int32_t /*position*/, bool /*enabled*/) {}
    virtual void SetGridRowCount(std::int32_t /*rowCountIndex*/) {}
    // Hands the screen every cell below `count` with the value and the id of the grid record there (0 past
    // the records); answers the records.
    RecordList FillCells(std::int32_t value, std::int32_t count);

    virtual void OnEnterState0() {}
    virtual void OnEnterState1() {}
    virtual void OnEnterState2() {}
    virtual void OnEnterState3() {}
    virtual void OnUpdateState1() {}
    virtual void OnUpdateState2() {}
    virtual void OnUpdateState3() {}

private:
    void SetupStates();

    eng::Ref<MenuCursor> cursor_;
    CursorPositionMemory memory_;
};

}  // namespace game
