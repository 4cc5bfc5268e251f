/*
 * Creates, copies and reads a set of bonus values. HasTerm decides which kinds own a place in the
 * term array, and both term accessors ask it first, so reads of other kinds give 0 and writes to
 * them vanish.
 */
#include "game/state/owned/StatusBonusSet.h"

namespace game {

StatusBonusSet::StatusBonusSet()
    : chargeMaximumIncrease_(std::make_shared<ChargeTable>()),
      grantedRecords_(std::make_shared<ConditionList>()),
      listAPart_(std::make_shared<IdList>()),
      listBPart_(std::make_shared<IdList>()),
      listCPart_(std::make_shared<IdList>()),
      tableAPart_(std::make_shared<IdTable>()),
      tableBPart_(std::make_shared<IdTable>()) {
    for (ChargeKind kind : kChargeKinds)
        (*chargeMaximumIncrease_)[kind] = 0;
}

std::shared_ptr<StatusBonusSet> StatusBonusSet::Clone() const {
    // The implicit copy constructor copies the array itself but only the pointers to the lists and
    // tables, so a member added as a plain value would become separate per copy.
    return std::make_shared<StatusBonusSet>(*this);
}

bool StatusBonusSet::HasTerm(ParameterKind kind) {
    const auto value = ToInt(kind);
    // The gaps matter: 20 and 22 have no term although their neighbour 21 does.
    return (value >= 2 && value <= 19) || value == 21 || value == 203 || value == 204;
}

std::int32_t StatusBonusSet::GetTerm(ParameterKind kind) const {
    return HasTerm(kind) ? terms_[static_cast<std::size_t>(ParameterSlot(kind))] : 0;
}

void StatusBonusSet::SetTerm(ParameterKind kind, std::int32_t value) {
    if (HasTerm(kind))
        terms_[static_cast<std::size_t>(ParameterSlot(kind))] = value;
}

std::int32_t StatusBonusSet::GetChargeMaximumIncrease(ChargeKind kind) const {
    const auto it = chargeMaximumIncrease_->find(kind);
    return it == chargeMaximumIncrease_->end() ? 0 : it->second;
}

}  // namespace game
