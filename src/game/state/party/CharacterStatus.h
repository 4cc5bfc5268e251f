#pragma once

#include <cstdint>

#include "game/state/owned/BattleUtility.h"

namespace game {

class MasterRecord;
class OwnedCharacter;

// The operations on a stored character's parameter state: HP and MP, the bonus value, conditions, the pools,
// the adjustable parameters and the bonus block. A character "with id N" is found by CharacterLookup.
class CharacterStatus {
public:
    CharacterStatus() = delete;

    // Game-constant key of the low-HP divisor (HP at or below max / N is critical).
    static constexpr const char* kLowHpDivisorKey = BattleUtility::kLowHpDivisorKey;
    // The condition key of the critical condition.
    static constexpr std::int32_t kCriticalConditionKey = BattleUtility::kLowHpConditionId;

    // --- HP and MP (null when there is no such character) ----------------------------------------------
    static OwnedCharacter* RestoreHp(std::int32_t characterId, std::int32_t amount);
    static OwnedCharacter* RestoreMp(std::int32_t characterId, std::int32_t amount);
    static OwnedCharacter* DamageHp(std::int32_t characterId, std::int32_t amount, bool allowZero);
    static OwnedCharacter* AddBonusValue(std::int32_t characterId, std::int32_t amount);

    // --- conditions -------------------------------------------------------------------------------------
    static OwnedCharacter* AddCondition(std::int32_t characterId, std::int32_t conditionId);
    static OwnedCharacter* RemoveCondition(std::int32_t characterId, std::int32_t conditionId,
                                           bool removeAll);

    // --- pools (the charges, keyed by charge kind) -------------------------------------------------------
    // pool[key] + amount, lowered to the key's maximum; no lower bound. KeyNotFoundException for a key the
    // pools do not hold (or a character without parameters).
    static OwnedCharacter& AddToPool(OwnedCharacter& character, std::int32_t key, std::int32_t amount);
    // Null when there is no such character or its pools lack the key.
    static OwnedCharacter* AddToPoolById(std::int32_t characterId, std::int32_t key, std::int32_t amount);
    // AddToPool for every key the pools held before the first change, in key order.
    static OwnedCharacter* AddToAllPools(std::int32_t characterId, std::int32_t amount);

    // --- adjustable parameters and the bonus block -----------------------------------------------------
    // The permanent bonus of the kind (1 to 19 or 202; any other kind changes nothing) += amount, held
    // within the 32-bit range, for every character with the id; each one's low-HP condition is then brought
    // in line. Answers the last of them, null when there is none.
    static OwnedCharacter* AddToParameter(std::int32_t characterId, std::int32_t kind, std::int32_t amount);
    // The four terms of the natural bonus set that the natural values add (kinds 4, 5, 14 and 6) back to 0.
    // NullReferenceException for a character without parameters.
    static void ResetBonusBlock(OwnedCharacter& character);
    // An error line when there is no such character.
    static void ResetBonusBlockById(std::int32_t characterId);
    // Raises each of those terms to the record's value when lower: kind 4 to int 3, kind 5 to int 4, kind 14
    // to int 6, kind 6 to int 5. A null record leaves an error line and changes nothing.
    static void RaiseBonusBlock(OwnedCharacter& character, const MasterRecord* record);
    static void RaiseBonusBlockById(std::int32_t characterId, const MasterRecord* record);
};

}  // namespace game
