/*
 * Answers two questions about condition and command records from the state of the units involved,
 * changing nothing. IsSpecialCase picks one test by the record's condition id, while IsAllowed
 * runs a chain of refusals over the parameters, the record and the user and allows what none of
 * them stops. Both rest on small helpers that take missing parameters or units as not matching.
 */
#include "game/battle/time/Variant6ConditionChecks.h"

#include <algorithm>

#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

constexpr int kCheckConditionColumn = 1;
constexpr int kCheckKindColumn = 4;
constexpr std::int32_t kCheckUnusableKind = 3;
constexpr std::int32_t kCheckKnockOut = 5;
constexpr std::int32_t kCheckLinked = 501;
constexpr std::int32_t kHandLinkExempt = 34;
constexpr std::array<std::int32_t, 2> kCheckHandKeys{5, 6};

bool CheckHolds(CharacterParameter* parameters, std::int32_t conditionId) {
    return parameters != nullptr && BattleUtility::HasCondition(parameters->GetConditions(), conditionId);
}

bool CheckRecordIdOf(const BattleUnit* unit, std::int32_t id) {
    const MasterRecord* record = unit != nullptr ? unit->GetUnitRecord() : nullptr;
    return record != nullptr && record->GetId() == id;
}

// Whether the member wears the special record in one of its hands.
bool WearsSpecialRecord(const PartyMemberStatus& member) {
    // Parameters without an owner have no equipment to look at and count as not wearing the
    // record.
    const OwnedCharacter* owner = member.GetOwner();
    if (owner == nullptr)
        return false;
    for (std::int32_t key : kCheckHandKeys) {
        const auto found = owner->Equipment().find(key);
        if (found != owner->Equipment().end() && found->second != nullptr &&
            found->second->GetId() == Variant6ConditionChecks::kSpecialRecordId)
            return true;
    }
    return false;
}

}  // namespace

bool Variant6ConditionChecks::IsSpecialCase(CharacterParameter* first, CharacterParameter* second,
                                            const MasterRecord* record) const {
    switch (MasterRecord::IntOrZero(record, kCheckConditionColumn)) {
        case 601:
            return CheckHolds(second, kCheckKnockOut);
        case 515:
            // This case is negated, so null first parameters, which CheckHolds answers with false,
            // make it a special case.
            return !CheckHolds(first, kCheckLinked);
        case 605:
            return CheckRecordIdOf(BattleUtility::FindUnitOfParameter(second), kSpecialRecordId);
        default:
            return false;
    }
}

bool Variant6ConditionChecks::IsAllowed(CharacterParameter* parameters, const MasterRecord* record,
                                        const BattleUnit* user) const {
    if (parameters == nullptr || parameters->IsInactive())
        return false;
    // Without a record these tests are skipped, but the user's record is still checked further
    // down.
    if (record != nullptr) {
        if (MasterRecord::IntOrZero(record, kCheckKindColumn) == kCheckUnusableKind)
            return false;
        if (std::ranges::find(kBlockedRecordIds, record->GetId()) != kBlockedRecordIds.end())
            return false;
        // The column count is tested first because a record may have no string 0 to read.
        if (record->StringColumnCount() > 0 && record->GetString(0) == kHandLinkedText) {
            // Parameters of any other type give null in this cast and pass. For a party member,
            // condition 34 lifts the ban before the equipment is looked at.
            const auto* member = dynamic_cast<const PartyMemberStatus*>(parameters);
            if (member != nullptr && !CheckHolds(parameters, kHandLinkExempt) && WearsSpecialRecord(*member))
                return false;
        }
    }
    // A null user, or one without a unit record, does not block the record.
    if (user != nullptr) {
        const MasterRecord* userRecord = user->GetUnitRecord();
        if (userRecord != nullptr &&
            std::ranges::find(kBlockedUserRecordIds, userRecord->GetId()) != kBlockedUserRecordIds.end())
            return false;
    }
    return true;
}

}  // namespace game
