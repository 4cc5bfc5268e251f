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
    bool IsBlocked(std::int32_t id) const override;
    std::vector<const MasterRecord*> CommandSets() const override;
    std::int32_t CurrentPoints() const override;
    // The cost the selected variant shows for the character.
    std::int32_t CostFor(std::int32_t baseCost) const override;
    bool ChargesOf(std::int32_t kind, std::int32_t& count) const override;
    std::vector<std::shared_ptr<IdPairRecord>> OwnedEntries() const override;
    std::int32_t CharacterId() const override;
    bool UsesEquipmentLinks() const override;

    // The rules' answer for an entry of a command (its first record) and its second record's id.
    static bool CanUseEntry(const OwnedCharacter* character, const MasterRecord* command,
                            std::int32_t secondId);

private:
    const OwnedCharacter& character_;
};

}  // namespace game
