/*
 * Writes the effects of actions that change a target's value maps, accumulated value or
 * parameters. The simple handlers use their parameters directly; the row handlers treat parameter
 * A as a group id and pass each matching table record to a small function through
 * ForEachRowOfGroup. The parameter handlers go over their group twice, first to check the named
 * parameters and then to change them.
 */
#include "game/battle/apply/RowEffectHandlers.h"

#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"

namespace game {

namespace {

// Column positions within the group tables. Position 3 has two names because it holds the value in
// one table and the mode in another.
constexpr int kGroupColumn = 1;
constexpr int kKeyColumn = 2;
constexpr int kValueColumn = 3;
constexpr int kModeColumn = 3;
constexpr int kAmountColumn = 4;
constexpr std::int32_t kSubtractMode = 2;

// Calls apply for every record of the table whose group is the handler's, in table order.
template <class Record, class Apply>
void ForEachRowOfGroup(const RowEffectHandler& handler, Apply apply) {
    // A table that is not there counts as having no rows, so the handler leaves the target
    // unchanged.
    const auto* records = RecordLookup::All<Record>();
    if (records == nullptr)
        return;
    for (const Record& record : *records)
        if (handler.MatchesGroup(record))
            apply(record);
}

// Every parameter record the group's rows name must exist before any of them is applied: a missing one is
// the DataNotFoundException of the parameter look-up, with the target unchanged.
void CheckParameterRows(const RowEffectHandler& handler, const CharacterParameter& target) {
    ForEachRowOfGroup<Table63Record>(handler, [&target](const MasterRecord& record) {
        // The value read is dropped; the call is made for the exception it raises on an unknown
        // record id.
        BattleUtility::GetParameterByRecord(target, record.GetInt(kKeyColumn));
    });
}

std::int32_t SignedAmount(const MasterRecord& record, std::int32_t amount) {
    // Mode 2 turns an amount of 15 into -15; any other mode leaves the sign as stored.
    return record.GetInt(kModeColumn) == kSubtractMode ? -amount : amount;
}

}  // namespace

bool RowEffectHandler::MatchesGroup(const MasterRecord& record) const {
    return record.GetInt(kGroupColumn) == GetParameterA();
}

void ValueMapAHandler::Apply() {
    GetTarget()->ValueMapA()[GetParameterA()] = GetParameterB();
}

void ValueMapBHandler::Apply() {
    GetTarget()->ValueMapB()[GetParameterA()] = GetParameterB();
}

void AccumulateHandler::Apply() {
    GetTarget()->AddToAccumulatedValue(GetParameterA());
}

void ValueRowsHandler::Apply() {
    CharacterParameter& target = *GetTarget();
    ForEachRowOfGroup<Table39Record>(*this, [&target](const MasterRecord& record) {
        // Rows run in table order, so when two rows of a group share a key, the later value stays.
        target.ValueMapA()[record.GetInt(kKeyColumn)] = record.GetInt(kValueColumn);
    });
}

void FlagRowsHandler::Apply() {
    CharacterParameter& target = *GetTarget();
    ForEachRowOfGroup<Table46Record>(
        *this, [&target](const MasterRecord& record) { target.ValueMapB()[record.GetInt(kKeyColumn)] = 1; });
}

void ParameterRowsHandler::Apply() {
    CharacterParameter* target = GetTarget();
    // Has to come before the loop below: a bad id found halfway through would leave the earlier
    // rows applied.
    CheckParameterRows(*this, *target);
    ForEachRowOfGroup<Table63Record>(*this, [target](const MasterRecord& record) {
        BattleUtility::AddToParameterByRecord(target, record.GetInt(kKeyColumn),
                                              SignedAmount(record, record.GetInt(kAmountColumn)));
    });
}

void PercentParameterRowsHandler::Apply() {
    CharacterParameter* target = GetTarget();
    CheckParameterRows(*this, *target);
    ForEachRowOfGroup<Table63Record>(*this, [target](const MasterRecord& record) {
        const std::int32_t parameterId = record.GetInt(kKeyColumn);
        // Read anew for each row, so a second row on the same parameter works from the value the
        // first one left, not from the starting value.
        const std::int32_t current = BattleUtility::GetParameterByRecord(*target, parameterId);
        const std::int32_t amount = current * (record.GetInt(kAmountColumn) / 100);
        BattleUtility::AddToParameterByRecord(target, parameterId, SignedAmount(record, amount));
    });
}

}  // namespace game
