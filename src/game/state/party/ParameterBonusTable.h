#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/hooks/CharacterRulesProvider.h"

namespace game {

class IdPairRecord;
class OwnedCharacter;

// Build variant 6's parameter bonus keys (62 to 88), the character rules' provider: each key's target id,
// kind, amount and text. A key's value on a base is the base plus its amount in percent for kinds 2 and 3,
// else the amount itself; a key without an amount leaves the base. A learned entry is complete at 100.
//
// A value's required entries are the ability-group pairs of the group membership rows (table 38: int 1 2,
// int 2 the value, int 5 the group row, itself a table-38 row whose int 2 is 4 and int 3 the ability); a
// character has mastered them all when none it holds is below complete.
class ParameterBonusTable final : public CharacterRulesProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kFullValue = 100;

    ParameterBonusTable();
    std::int32_t VariantId() const override { return kVariantId; }

    std::vector<std::int32_t> GetKeys() const override;
    std::int32_t GetKind(std::int32_t key) const override { return Find(kinds_, key, 0); }
    std::int32_t Apply(std::int32_t key, std::int32_t base) const override;
    std::int32_t GetTargetId(std::int32_t key) const override { return Find(targets_, key, 0); }
    std::int32_t GetFullValue() const override { return kFullValue; }
    std::int32_t GetAmount(std::int32_t key) const override { return Find(amounts_, key, 0); }
    std::string GetText(std::int32_t key) const override;
    bool AreAllMastered(const OwnedCharacter* character, std::int32_t value) const override;

    // The job mastery question keeps the hook's own answer without a provider (false): the variant's keys
    // change nothing the base rule of the job screens decides.
    bool Allows(const OwnedCharacter* /*character*/, std::int32_t /*jobId*/) const override { return false; }

    std::vector<std::shared_ptr<IdPairRecord>> GetRequiredEntries(std::int32_t value) const;

private:
    static std::int32_t Find(const std::map<std::int32_t, std::int32_t>& table, std::int32_t key,
                             std::int32_t absent);

    std::map<std::int32_t, std::int32_t> targets_;
    std::map<std::int32_t, std::int32_t> kinds_;
    std::map<std::int32_t, std::int32_t> amounts_;
    std::map<std::int32_t, std::string> texts_;
};

}  // namespace game
