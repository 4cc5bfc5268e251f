/*
 * Builds a shop entry from an offer and its content and answers questions about it later.
 * FromOffer picks the detail record by the content's kind, adds up the price and hands the results
 * to Init, which stores them. The prices are fixed from then on, while the id, kind and target
 * getters read through the content pointer, which the entry does not own.
 */
#include "game/data/master/RecordHolder.h"

#include <utility>

#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/ValueScaleHook.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"

namespace game {

namespace {

// The detail record of the content and its priced column (the second value is the next one).
std::pair<const MasterRecord*, int> PricedDetail(const ContentRecord& content) {
    const std::int32_t id = content.GetInt(3);
    switch (content.GetInt(2)) {
        case 1:
            return {RecordLookup::Find<ItemRecord>(id), 23};
        case 2:
            return {RecordLookup::Find<EquipmentRecord>(id), 37};
        case 3:
            return {RecordLookup::Find<Table11Record>(id), 31};
        case 4:
            return {RecordLookup::Find<AbilityRecord>(id), 30};
        default:
            return {nullptr, 0};
    }
}

}  // namespace

std::optional<RecordHolder> RecordHolder::FromOffer(const MasterRecord* offer, const ContentRecord* content,
                                                    std::string name, std::string description) {
    if (offer == nullptr || content == nullptr)
        return std::nullopt;
    // A missing detail still gives an entry, priced by the offer alone. With 100 in the detail's
    // priced column and 20 in the offer's int 3, the unit price is 120; the second value is taken
    // from the detail unchanged.
    const auto [detail, column] = PricedDetail(*content);
    const std::int32_t price = detail != nullptr ? detail->GetInt(column) : 0;
    const std::int32_t second = detail != nullptr ? detail->GetInt(column + 1) : 0;
    RecordHolder holder;
    holder.Init(content, offer->GetId(), std::move(name), std::move(description), price + offer->GetInt(3),
                second, offer->GetInt(4));
    return holder;
}

void RecordHolder::Init(const ContentRecord* content, std::int32_t offerId, std::string name,
                        std::string description, std::int32_t unitPrice, std::int32_t secondValue,
                        std::int32_t thirdValue) {
    content_ = content;
    offerId_ = offerId;
    name_ = std::move(name);
    description_ = std::move(description);
    unitPrice_ = unitPrice;
    secondValue_ = secondValue;
    thirdValue_ = thirdValue;
}

std::int32_t RecordHolder::GetRecordId() const {
    return content_ != nullptr ? content_->GetId() : 0;
}

std::int32_t RecordHolder::GetRecordKind() const {
    return content_ != nullptr ? content_->GetInt(2) : 0;
}

std::int32_t RecordHolder::GetTargetId() const {
    return content_ != nullptr ? content_->GetInt(3) : 0;
}

std::int32_t RecordHolder::TotalPrice(std::int32_t count) const {
    // The hook is looked up on each call, so the total follows the hook present at that moment and
    // not the one present when the entry was built.
    const ValueScaleHook* hook = ServiceHub::Instance().Hook<ValueScaleHook>();
    return hook != nullptr ? hook->Scale(unitPrice_, count) : ValueScaleProvider::Product(unitPrice_, count);
}

}  // namespace game
