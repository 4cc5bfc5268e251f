/*
 * Holds the outcome of one computation and applies the damage cap at two moments: when a capped
 * amount is stored, and when an uncapped one is read by a caller that does not allow more. The
 * record list is held by shared pointer, so after a copy, records appended through one result show
 * up in the other as well.
 */
#include "game/data/rules/BasicActionResult.h"

#include <algorithm>

#include "game/data/master/GameConstantRecord.h"
#include "game/data/master/GameConstants.h"

namespace game {

BasicActionResult::BasicActionResult() : list_(std::make_shared<ActionResult::Records>()) {}

std::int32_t BasicActionResult::GetResultCap() {
    const GameConstantRecord* constant = GameConstants::Find(kResultCapKey);
    return constant == nullptr ? 0 : constant->GetInt(1);
}

void BasicActionResult::Set(std::int32_t value, std::int32_t kind, std::int32_t subValue,
                            const ActionResult::Records* records, bool uncapped) {
    // Only the upper side is bounded: with a cap of 9999, 12000 is stored as 9999 and -50 stays
    // -50.
    value_ = uncapped ? value : std::min(value, GetResultCap());
    subValue_ = subValue;
    kind_ = kind;
    if (records != nullptr)
        for (const MasterRecord* record : *records)
            if (record != nullptr)
                list_->push_back(record);
    uncapped_ = uncapped;
}

void BasicActionResult::SetSecond(std::int32_t value, std::int32_t kind, bool uncapped) {
    secondValue_ = uncapped ? value : std::min(value, GetResultCap());
    secondKind_ = kind;
}

void BasicActionResult::CopyFrom(const ActionResult& other) {
    value_ = other.GetValue(false);
    kind_ = other.GetKind();
    subValue_ = other.GetSubValue();
    list_ = other.ShareList();
    uncapped_ = other.IsUncapped();
    // ActionResult does not derive from the flags interface, so only a run-time test of the actual
    // object can find it.
    if (const auto* flags = dynamic_cast<const ActionResultFlags*>(&other)) {
        flagA_ = flags->GetFlagA();
        flagB_ = flags->GetFlagB();
    } else {
        flagA_ = 0;
        flagB_ = 0;
    }
    if (const auto* extra = dynamic_cast<const ActionResultExtra*>(&other))
        extra_ = extra->GetExtra();
}

std::int32_t BasicActionResult::CappedRead(std::int32_t stored, bool allowOverCap) const {
    // Past the first test uncapped_ is true, so the second one simply asks whether over-cap values
    // are allowed. An uncapped 12000 under a cap of 9999 reads 12000 with true and 9999 with
    // false.
    if (!uncapped_ || allowOverCap == uncapped_)
        return stored;
    return std::min(stored, GetResultCap());
}

std::int32_t BasicActionResult::GetValue(bool allowOverCap) const {
    return CappedRead(value_, allowOverCap);
}

std::int32_t BasicActionResult::GetSecondValue(bool allowOverCap) const {
    return CappedRead(secondValue_, allowOverCap);
}

void BasicActionResult::AddListOf(const ActionResult& other) {
    // A copy taken before appending: the other may share this very list.
    const ActionResult::Records entries = other.GetList();
    list_->insert(list_->end(), entries.begin(), entries.end());
}

}  // namespace game
