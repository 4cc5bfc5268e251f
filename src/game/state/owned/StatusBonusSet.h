#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/ParameterKind.h"

namespace game {

class ConditionRecord;

// One bonus set of a party member status: a term per parameter kind, a charge maximum increase per charge
// kind, the condition records granted through the set and the parts it adds to the combined lists and
// tables. Its lists and tables are held by shared references: Clone copies the terms and shares the lists
// and tables with the original, so an in-place change through either set is seen by both, while a setter
// gives one set a list of its own.
class StatusBonusSet {
public:
    using ChargeTable = std::map<ChargeKind, std::int32_t>;
    using ConditionList = std::vector<const ConditionRecord*>;
    using IdList = std::vector<std::int32_t>;
    using IdTable = std::map<std::int32_t, std::int32_t>;

    // Every term 0, every list and table empty, every charge kind's increase 0.
    StatusBonusSet();

    // The terms copied; the lists and tables shared.
    std::shared_ptr<StatusBonusSet> Clone() const;

    // A value kept with the set that the status itself neither reads nor writes.
    std::int32_t GetFirstValue() const { return firstValue_; }
    void SetFirstValue(std::int32_t value) { firstValue_ = value; }

    // Whether the set has a term of the kind: kinds 2 to 19, 21, 203 and 204.
    static bool HasTerm(ParameterKind kind);
    // 0 for a kind without a term; setting one is ignored.
    std::int32_t GetTerm(ParameterKind kind) const;
    void SetTerm(ParameterKind kind, std::int32_t value);

    ChargeTable& ChargeMaximumIncrease() { return *chargeMaximumIncrease_; }
    const ChargeTable& ChargeMaximumIncrease() const { return *chargeMaximumIncrease_; }
    // 0 for a kind the table does not hold.
    std::int32_t GetChargeMaximumIncrease(ChargeKind kind) const;

    ConditionList& GrantedRecords() { return *grantedRecords_; }
    const ConditionList& GrantedRecords() const { return *grantedRecords_; }
    void SetGrantedRecords(ConditionList list) {
        grantedRecords_ = std::make_shared<ConditionList>(std::move(list));
    }

    IdList& ListAPart() { return *listAPart_; }
    const IdList& ListAPart() const { return *listAPart_; }
    void SetListAPart(IdList list) { listAPart_ = std::make_shared<IdList>(std::move(list)); }
    IdList& ListBPart() { return *listBPart_; }
    const IdList& ListBPart() const { return *listBPart_; }
    void SetListBPart(IdList list) { listBPart_ = std::make_shared<IdList>(std::move(list)); }
    IdList& ListCPart() { return *listCPart_; }
    const IdList& ListCPart() const { return *listCPart_; }
    void SetListCPart(IdList list) { listCPart_ = std::make_shared<IdList>(std::move(list)); }
    IdTable& TableAPart() { return *tableAPart_; }
    const IdTable& TableAPart() const { return *tableAPart_; }
    void SetTableAPart(IdTable table) { tableAPart_ = std::make_shared<IdTable>(std::move(table)); }
    IdTable& TableBPart() { return *tableBPart_; }
    const IdTable& TableBPart() const { return *tableBPart_; }
    void SetTableBPart(IdTable table) { tableBPart_ = std::make_shared<IdTable>(std::move(table)); }

private:
    std::int32_t firstValue_ = 0;
    std::array<std::int32_t, kParameterSlotCount> terms_{};
    std::shared_ptr<ChargeTable> chargeMaximumIncrease_;
    std::shared_ptr<ConditionList> grantedRecords_;
    std::shared_ptr<IdList> listAPart_;
    std::shared_ptr<IdList> listBPart_;
    std::shared_ptr<IdList> listCPart_;
    std::shared_ptr<IdTable> tableAPart_;
    std::shared_ptr<IdTable> tableBPart_;
};

}  // namespace game
