#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/rules/MenuCommandUser.h"

namespace game {

class OwnedCharacter;

// An owned character as the menu command rules see it: its status's conditions and current MP, its charges,
// its commands as its command sets, the user data's blocked ids and the selected variant's cost. The
// character must outlive the view. Main thread only.
class CharacterCommandUser final : public MenuCommandUser {
public:
    explicit CharacterCommandUser(const OwnedCharacter& character) : character_(character) {}

    bool IsDisabled() const override;
    bool CanExecute(const MasterRecord* command, const MasterRecord* commandSet) const override;
    std::vector<std::int32_t> BlockedIds() const override;
    std::vector<const MasterRecord*> CommandSets() const override;
    std::int32_t CurrentPoints() const override;
    // The cost the selected variant shows for the character.
    std::int32_t CostFor(std::int32_t baseCost) const override;
    bool ChargesOf(std::int32_t kind, std::int32_t& count) const override;
    std::vector<std::shared_ptr<IdPairRecord>> OwnedEntries() const override;
    // DataQuery::Query of the command set by kind.
    std::vector<std::shared_ptr<IdPairRecord>> QueryEntries(
        const MasterRecord* commandSet,
        const std::vector<std::shared_ptr<IdPairRecord>>& candidates) const override;
    std::int32_t CharacterId() const override;
    bool UsesEquipmentLinks() const override;

    // The rules' answer for an entry of a command (its first record) and its second record's id.
    static bool CanUseEntry(const OwnedCharacter* character, const MasterRecord* command,
                            std::int32_t secondId);
    // The rules' answers whether a menu may let the character use its entry under the command set, and
    // whether the battle's entry list may let it decide the entry.
    static bool CanUseOwnedEntry(const OwnedCharacter* character, const MasterRecord* commandSet,
                                 const IdPairRecord* entry);
    static bool CanSelectEntry(const OwnedCharacter* character, const MasterRecord* commandSet,
                               const IdPairRecord* entry, bool ignoreCost);
    // Merges the data query of each of the character's commands into its command lists.
    static void MergeQueryResults(OwnedCharacter& character);

private:
    const OwnedCharacter& character_;
};

}  // namespace game
