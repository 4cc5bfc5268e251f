#pragma once

#include <cstdint>
#include <string>

namespace game {

class ItemTextRecord;
class MasterRecord;

// The texts of an item's detail record. Detail records keep no texts of their own: the item text table
// (item_text) holds a row per detail record, by text group (the item kind whose details it names: 1, 2 or
// 4) and the detail record's id. The key getters answer the row's message keys, the text getters the
// current language's texts behind them; a missing table, row, record or key gives the empty text.
// Arguments named record are detail records, those named id detail-record ids.
class ItemTexts {
public:
    static constexpr std::int32_t kGroup1 = 1;
    static constexpr std::int32_t kGroup2 = 2;
    static constexpr std::int32_t kGroup4 = 4;

    ItemTexts() = delete;

    // The first row of the group naming the id; null when none does or master data is not there.
    static const ItemTextRecord* FindTextRecord(std::int32_t group, std::int32_t id);
    static const ItemTextRecord* GetKind4TextRecord(const MasterRecord* record);
    static const ItemTextRecord* GetKind1TextRecord(const MasterRecord* record);

    static std::string GetKind4NameKey(const MasterRecord* record);
    static std::string GetKind4SecondKey(const MasterRecord* record);
    static std::string GetKind4DescriptionKey(const MasterRecord* record);
    static std::string GetKind1NameKey(const MasterRecord* record);
    static std::string GetKind1SecondKey(const MasterRecord* record);
    static std::string GetKind1DescriptionKey(const MasterRecord* record);
    static std::string GetKind2NameKey(const MasterRecord* record);
    // By the id of a kind-4 (ability) or kind-1 (item) detail record.
    static std::string GetKind4NameKeyById(std::int32_t id);
    static std::string GetKind4SecondKeyById(std::int32_t id);
    static std::string GetKind1NameKeyById(std::int32_t id);
    static std::string GetKind1DescriptionKeyById(std::int32_t id);

    // The texts of the group-4 keys, with the message variables filled in. A record without its key gives
    // the empty text and a warning naming the record.
    static std::string GetKind4Name(const MasterRecord* record);
    static std::string GetKind4Description(const MasterRecord* record);
    static std::string GetKind4NameById(std::int32_t id);
    static std::string GetKind4DescriptionById(std::int32_t id);
    // The same as GetKind4DescriptionById, under the second name its callers use.
    static std::string GetKind4DetailTextById(std::int32_t id) { return GetKind4DescriptionById(id); }

    // Whether the item (a content record's id) is of kind 7 and its command record (the kind-7 detail, the
    // item's int 3) has int 7 set; false for another kind or a missing item or command record.
    static bool IsKind7Flagged(std::int32_t itemId);
};

}  // namespace game
