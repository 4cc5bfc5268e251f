#pragma once

#include <cstdint>

#include "engine/core/MonoBehaviour.h"

namespace game {

class AbilityRecord;
class EquipmentRecord;
struct ItemRowRecord;
class Table11Record;

// A row of an item list screen: marked or not, filled from its display record, and showing the detail form
// of an item's kind (equipment, an attachment, an ability) or none.
class ItemListRowView : public eng::MonoBehaviour {
public:
    virtual void Mark(bool marked) = 0;
    virtual void Fill(const ItemRowRecord& record) = 0;
    virtual void ShowEquipmentDetail(std::int32_t itemId, const EquipmentRecord* detail) = 0;
    virtual void ShowAttachmentDetail(std::int32_t itemId, const Table11Record* detail) = 0;
    virtual void ShowAbilityDetail(std::int32_t itemId, const AbilityRecord* detail) = 0;
    virtual void ClearDetail() = 0;
    virtual void Hide() = 0;
};

}  // namespace game
