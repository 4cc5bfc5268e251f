/*
 * Changes the HP, MP, conditions, pools and bonus terms of characters in the user-data store. The
 * operations that take an id look the character up, then edit its PartyMemberStatus in place, and
 * those that return something hand the character back. Sums go through SaturatingMath, with caps
 * read from the status or the game constants at the time of the call. DamageHp leads on into
 * AddCondition when little HP is left, while AddToParameter leaves the low-HP condition to
 * BattleUtility. The bonus block methods share one table of terms, and their by-id forms add just
 * the lookup.
 */
#include "game/state/party/CharacterStatus.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/StatusBonusSet.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/SaturatingMath.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The natural bonus set's terms the bonus block operations work on, in their order, each with the record
// column that raises it. These are the four terms the natural values add.
struct BonusTerm {
    ParameterKind kind;
    int column;
};
// The columns do not follow the order of the terms: Magic reads int 6 and Kind6 reads int 5, so a
// pair has to be moved as a whole. Resetting and raising both walk this table, which keeps them on
// the same four terms.
constexpr std::array<BonusTerm, 4> kBonusTerms{{{ParameterKind::Strength, 3},
                                                {ParameterKind::Kind5, 4},
                                                {ParameterKind::Magic, 6},
                                                {ParameterKind::Kind6, 5}}};

std::int32_t MaxOf(const PartyMemberStatus& status, ParameterKind kind) {
    return status.GetEffectiveValue(kind);
}

// Turns missing parameters into an exception that names the character. The bonus block methods use
// it because they return nothing that could tell the caller; the HP and MP methods return early
// instead.
PartyMemberStatus& ParametersOf(const OwnedCharacter& character) {
    PartyMemberStatus* status = character.GetParameters();
    if (status == nullptr)
        throw eng::NullReferenceException(fmt::format("Character {} has no parameters", character.GetId()));
    return *status;
}

// The kind's permanent bonus is one of the adjustable run: kinds 1 to 19 and 202.
bool IsAdjustableKind(std::int32_t kind) {
    // Both ends count: 1 and 19 pass, 0 and 20 do not, and 202 is let in by itself.
    return (kind >= 1 && kind <= 19) || kind == ToInt(ParameterKind::Kind202);
}

}  // namespace

// --- HP and MP ------------------------------------------------------------------------------------------

OwnedCharacter* CharacterStatus::RestoreHp(std::int32_t characterId, std::int32_t amount) {
    OwnedCharacter* character = CharacterLookup::Find(characterId);
    // Null comes back for an unknown id, but a character without parameters is returned unchanged,
    // so a non-null answer does not prove that HP was restored.
    if (character == nullptr || character->GetParameters() == nullptr)
        return character;
    PartyMemberStatus& status = *character->GetParameters();
    // The sign of the amount is dropped: at 80 of 100 HP, both 30 and -30 give 110, lowered to
    // 100. The amount is widened to 64 bits first, since the absolute value of the smallest 32-bit
    // number does not fit in 32 bits.
    status.SetCurrentHp(SaturatingMath::CappedSum(status.GetCurrentHp(), std::llabs(std::int64_t{amount}),
                                                  MaxOf(status, ParameterKind::MaxHp)));
    return character;
}

OwnedCharacter* CharacterStatus::RestoreMp(std::int32_t characterId, std::int32_t amount) {
    OwnedCharacter* character = CharacterLookup::Find(characterId);
    if (character == nullptr || character->GetParameters() == nullptr)
        return character;
    PartyMemberStatus& status = *character->GetParameters();
    // The amount's sign is dropped here as well, so this method cannot be used to take MP away.
    status.SetCurrentMp(SaturatingMath::CappedSum(status.GetCurrentMp(), std::llabs(std::int64_t{amount}),
                                                  MaxOf(status, ParameterKind::MaxMp)));
    return character;
}

OwnedCharacter* CharacterStatus::DamageHp(std::int32_t characterId, std::int32_t amount, bool allowZero) {
    OwnedCharacter* character = CharacterLookup::Find(characterId);
    if (character == nullptr || character->GetParameters() == nullptr)
        return character;
    PartyMemberStatus& status = *character->GetParameters();
    // A character already at 0 must leave here. Otherwise the floor of 1 below would lift it back
    // to 1 HP when allowZero is false.
    if (status.GetCurrentHp() <= 0)
        return character;
    const std::int64_t hit = std::llabs(std::int64_t{amount});
    // The hit is a 64-bit value, so even the largest amount gives a plain negative result instead
    // of wrapping round. With 20 HP and an amount of 25 this is -5, which becomes 0 or 1 depending
    // on allowZero.
    std::int64_t hp = status.GetCurrentHp() - hit;
    if (hp < 1)
        hp = allowZero ? 0 : 1;
    status.SetCurrentHp(static_cast<std::int32_t>(hp));
    const std::int32_t divisor = GameConstants::GetInt(kLowHpDivisorKey);
    // A divisor of 0 or less switches the low-HP step off, which also keeps the division below
    // from meeting a zero.
    if (divisor > 0) {
        // With a maximum of 100 and a divisor of 4 the threshold is 25, and exactly 25 HP still
        // counts as low. HP is read after the hit has been stored.
        const float threshold =
            static_cast<float>(MaxOf(status, ParameterKind::MaxHp)) * (1.0f / static_cast<float>(divisor));
        if (threshold >= static_cast<float>(status.GetCurrentHp()) && MasterData::HasInstance() &&
            MasterData::Instance()->GetTable<ConditionRecord>() != nullptr) {
            // The row is searched by its condition id, but AddCondition wants the record's own id,
            // hence the GetId() below. No matching row means no condition is added, and the damage
            // stands.
            const ConditionRecord* critical = MasterData::Instance()->GetAll<ConditionRecord>()->FindFirst(
                [](const ConditionRecord& row) { return row.GetConditionId() == kCriticalConditionKey; });
            if (critical != nullptr)
                AddCondition(characterId, critical->GetId());
        }
    }
    return character;
}

OwnedCharacter* CharacterStatus::AddBonusValue(std::int32_t characterId, std::int32_t amount) {
    OwnedCharacter* character = CharacterLookup::Find(characterId);
    // The amount keeps its sign here, unlike in RestoreHp, so a negative one lowers the bonus. The
    // value sits on the character itself, which is why no parameters are asked for.
    if (character != nullptr)
        character->SetBonus(SaturatingMath::CappedSum(character->GetBonus(), amount,
                                                      GameConstants::GetInt(OwnedCharacter::kValueCapKey)));
    return character;
}

// --- conditions -----------------------------------------------------------------------------------------

OwnedCharacter* CharacterStatus::AddCondition(std::int32_t characterId, std::int32_t conditionId) {
    OwnedCharacter* character = CharacterLookup::Find(characterId);
    if (character == nullptr || character->GetParameters() == nullptr)
        return character;
    const ConditionRecord& record = MasterData::GetRequired<ConditionRecord>(conditionId);
    auto& conditions = character->GetParameters()->Conditions();
    // Conditions are held as bare pointers to master records and compared by address. Adding the
    // same record twice leaves one entry, and the records have to outlive the list.
    if (std::find(conditions.begin(), conditions.end(), &record) == conditions.end())
        conditions.push_back(&record);
    return character;
}

OwnedCharacter* CharacterStatus::RemoveCondition(std::int32_t characterId, std::int32_t conditionId,
                                                 bool removeAll) {
    OwnedCharacter* character = CharacterLookup::Find(characterId);
    if (character == nullptr || character->GetParameters() == nullptr)
        return character;
    auto& conditions = character->GetParameters()->Conditions();
    const ConditionRecord* record = RecordLookup::Find<ConditionRecord>(conditionId);
    const auto first = std::find(conditions.begin(), conditions.end(), record);
    // The null test matters even after the search: a null entry in the list would match a null
    // record and be erased for an unknown id.
    if (record == nullptr || first == conditions.end())
        return character;
    // From a list A, B, A, removing A leaves B, A without removeAll and just B with it.
    if (removeAll)
        std::erase_if(conditions, [conditionId](const ConditionRecord* held) {
            return held != nullptr && held->GetId() == conditionId;
        });
    else
        conditions.erase(first);
    return character;
}

// --- pools ----------------------------------------------------------------------------------------------

OwnedCharacter& CharacterStatus::AddToPool(OwnedCharacter& character, std::int32_t key, std::int32_t amount) {
    PartyMemberStatus* status = character.GetParameters();
    const auto kind = static_cast<ChargeKind>(key);
    // The key was cast without a check, so this test is what stops a number that is no pool of the
    // character before anything is written.
    if (status == nullptr || !status->CurrentCharges().contains(kind))
        throw eng::KeyNotFoundException(fmt::format("Character {} has no pool {}", character.GetId(), key));
    status->SetCurrentCharges(kind, SaturatingMath::CappedSum(status->GetCurrentCharges(kind), amount,
                                                              status->GetChargeMaximum(kind)));
    return character;
}

OwnedCharacter* CharacterStatus::AddToPoolById(std::int32_t characterId, std::int32_t key,
                                               std::int32_t amount) {
    OwnedCharacter* character = CharacterLookup::Find(characterId);
    // These tests cover the same ground as the one in AddToPool, so a missing key ends in null
    // here and its exception is not reached.
    if (character == nullptr || character->GetParameters() == nullptr ||
        !character->GetParameters()->CurrentCharges().contains(static_cast<ChargeKind>(key)))
        return nullptr;
    return &AddToPool(*character, key, amount);
}

OwnedCharacter* CharacterStatus::AddToAllPools(std::int32_t characterId, std::int32_t amount) {
    OwnedCharacter* character = CharacterLookup::Find(characterId);
    if (character == nullptr || character->GetParameters() == nullptr)
        return character;
    // The keys are copied first so that the charges are not written while their container is being
    // walked.
    std::vector<std::int32_t> keys;
    for (const auto& [kind, value] : character->GetParameters()->CurrentCharges())
        keys.push_back(static_cast<std::int32_t>(kind));
    for (const std::int32_t key : keys)
        AddToPool(*character, key, amount);
    return character;
}

// --- adjustable parameters and the bonus block ----------------------------------------------------------

OwnedCharacter* CharacterStatus::AddToParameter(std::int32_t characterId, std::int32_t kind,
                                                std::int32_t amount) {
    OwnedCharacter* last = nullptr;
    // The whole list is walked because a lookup would give one character, while several may share
    // the id.
    for (const auto& character : UserDataManager::Instance().Characters()) {
        if (character == nullptr || character->GetId() != characterId)
            continue;
        // Set before the parameters are tested, so the answer can be a character that had none and
        // was left alone.
        last = character.get();
        PartyMemberStatus* status = character->GetParameters();
        if (status == nullptr)
            continue;
        if (IsAdjustableKind(kind)) {
            const auto parameter = static_cast<ParameterKind>(kind);
            status->SetPermanentBonus(
                parameter, SaturatingMath::SaturatedSum(status->GetPermanentBonus(parameter), amount));
        }
        // Also for a kind without a parameter: the maximum HP may have changed before this call.
        BattleUtility::UpdateLowHpCondition(*status);
    }
    return last;
}

void CharacterStatus::ResetBonusBlock(OwnedCharacter& character) {
    StatusBonusSet& bonus = ParametersOf(character).GetNaturalBonusSet();
    // Terms of the natural set outside the table keep their values.
    for (const BonusTerm& term : kBonusTerms)
        bonus.SetTerm(term.kind, 0);
}

void CharacterStatus::ResetBonusBlockById(std::int32_t characterId) {
    OwnedCharacter* character = CharacterLookup::FindOrReport(characterId, "its bonus block stays");
    if (character == nullptr)
        return;
    ResetBonusBlock(*character);
}

void CharacterStatus::RaiseBonusBlock(OwnedCharacter& character, const MasterRecord* record) {
    // Tested before the parameters are fetched, so a null record gives the error line even for a
    // character that has no parameters.
    if (record == nullptr) {
        eng::Debug::LogError(
            fmt::format("Character {}: no record to raise the bonus block to", character.GetId()));
        return;
    }
    StatusBonusSet& bonus = ParametersOf(character).GetNaturalBonusSet();
    // A term of 12 stays 12 against a record value of 10 and becomes 15 against 15. Repeating the
    // call changes nothing more, and after several records each term holds the highest value met,
    // whatever their order.
    for (const BonusTerm& term : kBonusTerms)
        bonus.SetTerm(term.kind, std::max(bonus.GetTerm(term.kind), record->GetInt(term.column)));
}

void CharacterStatus::RaiseBonusBlockById(std::int32_t characterId, const MasterRecord* record) {
    OwnedCharacter* character = CharacterLookup::FindOrReport(characterId, "its bonus block stays");
    if (character == nullptr)
        return;
    // The record is passed on untested, since RaiseBonusBlock reports a null one itself.
    RaiseBonusBlock(*character, record);
}

}  // namespace game
