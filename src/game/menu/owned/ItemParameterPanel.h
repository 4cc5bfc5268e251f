#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
}

namespace game {
class MasterRecord;
class OwnedItem;
}  // namespace game

namespace game::items {
class EquipFlagRow;
class EquipIconRow;
class EquipParameterRows;
}  // namespace game::items

namespace game::owned {

// The key-item detail's first page: the numbers and marks of one owned piece of equipment (kind 2) or
// attachment (kind 3) on the rows its prefab places (the equipment pages' row lists, `items::
// EquipParameterRows`): a value per parameter row, the element icons lit from the piece's records, the
// linked record's rows and the three property rows, each from the equipment pane's rules of the hub
// (`EquipPaneRule`; nothing linked and no property without a provider). It slides with the five page
// slides. Main thread only.
class ItemParameterPanel : public eng::MonoBehaviour {
public:
    // The parameter kind whose row a special link record may override.
    static constexpr std::int32_t kSpecialKind = 13;
    // The effect kind of a special link record.
    static constexpr std::int32_t kSpecialLinkKind = 62;

    // Prefab settings.
    eng::Ref<items::EquipParameterRows> rows;
    eng::Ref<eng::Animator> animator;

    // Hides every row, then shows and resets each list in turn (the property rows lit); nothing without rows.
    void ResetRows();
    // Fills the rows for the item; a null item (no piece of kind 2 or 3) leaves every value 0, every icon
    // dark, the linked rows hidden and every property off.
    void SetItem(const OwnedItem* item);
    void ShowValueRows(const OwnedItem* item);
    void ShowIconRows(const OwnedItem* item);
    void ShowLinkedRows(const OwnedItem* item);
    void SetFlagRow1(const OwnedItem* item);
    void SetFlagRow2(const OwnedItem* item);
    void SetFlagRow3(const OwnedItem* item);

    // The value row's value of a parameter kind: the piece's own, or for kind 13 on a piece of equipment
    // whose effect set is a special link (kind 62) the rules' value for the link's code.
    static std::int32_t ValueOf(const OwnedItem& item, std::int32_t kind);
    // The icon row (by row kind) an attachment's element record picks by its column 3: 1 to 2, 2 to 5, 3 to
    // 4, 4 to 3; 0 for none.
    static std::int32_t IconRowOfElement(std::int32_t value);
    // The tests of the icon lookup: a row of the row kind, and an element record (table 39) of the
    // attachment's element set (its column 1 equals the attachment's column 17).
    static bool IsEntryKind(const items::EquipIconRow& row, std::int32_t kind);
    static bool MatchesLinkedRecord(const MasterRecord& element, const MasterRecord& attachment);

    eng::Routine LeaveBackward();
    eng::Routine LeaveForward();
    eng::Routine EnterForward();
    eng::Routine EnterBackward();
    eng::Routine Settle();

    std::string TypeName() const override { return "owned::ItemParameterPanel"; }

private:
    items::EquipIconRow* FindIconRow(std::int32_t kind) const;
    items::EquipFlagRow* FindFlagRow(std::int32_t kind) const;
};

}  // namespace game::owned
