#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class ContentRecord;
class MasterRecord;

// One entry of a list of offers the player can buy: the content on offer (an item record), its name and
// description texts, the unit price, a second value and a third value. Built once per list refresh and only
// read afterwards; the shop rules build the entries and run the purchase, screens read them.
class RecordHolder {
public:
    RecordHolder() = default;

    // The entry of an offer record for the content: the unit price is the priced column of the content's
    // detail record (by the content's kind, its int 3 the detail id: kind 1 ItemRecord int 23, 2
    // EquipmentRecord int 37, 3 Table11Record int 31, 4 AbilityRecord int 30; 0 for another kind or a
    // missing detail) plus the offer's int 3; the second value is the detail's next column (24, 38, 32, 31),
    // the third the offer's int 4. None when the offer or the content is missing. The texts are the caller's
    // (the messages of the content's texts 0 and 2).
    static std::optional<RecordHolder> FromOffer(const MasterRecord* offer, const ContentRecord* content,
                                                 std::string name, std::string description);

    void Init(const ContentRecord* content, std::int32_t offerId, std::string name, std::string description,
              std::int32_t unitPrice, std::int32_t secondValue, std::int32_t thirdValue);

    // The content's id (int 0), kind (int 2) and detail id (int 3); 0 without content.
    std::int32_t GetRecordId() const;
    std::int32_t GetRecordKind() const;
    std::int32_t GetTargetId() const;
    // The price of `count` pieces: ValueScaleHook's answer, the unit price times the count without a
    // provider.
    std::int32_t TotalPrice(std::int32_t count) const;

    std::int32_t GetOfferId() const { return offerId_; }
    const std::string& GetName() const { return name_; }
    const std::string& GetDescription() const { return description_; }
    std::int32_t GetUnitPrice() const { return unitPrice_; }
    std::int32_t GetSecondValue() const { return secondValue_; }
    std::int32_t GetThirdValue() const { return thirdValue_; }
    const ContentRecord* GetContent() const { return content_; }

private:
    std::int32_t offerId_ = 0;
    std::string name_;
    std::string description_;
    std::int32_t unitPrice_ = 0;
    std::int32_t secondValue_ = 0;
    std::int32_t thirdValue_ = 0;
    const ContentRecord* content_ = nullptr;
};

}  // namespace game
