#pragma once

#include <cstdint>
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

    // The rules' answer for an entry of a command (its first record) and its second record's id.
    static bool CanUseEntry(const OwnedCharacter* character, const MasterRecord* command,
                            std::int32_t secondId);

    // Whether the character may choose the command now, in the menus and in the battle's own choices: its
    // conditions leave it able to act and none of them is one the command's condition group (int 10) seals
    // it by (BattleUtility::CanExecuteCommand). The fuller command usability of the rules (item links,
    // partner commands, the rule hooks) is not built yet; this is its least form.
    static bool IsCommandAvailable(const OwnedCharacter* character, const MasterRecord* command);

private:
    const OwnedCharacter& character_;
};

}  // namespace game
