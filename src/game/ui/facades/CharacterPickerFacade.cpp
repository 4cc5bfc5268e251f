/*
 * Opens and closes the character picker for callers that poll a flag. Start settles the
 * restriction table, resets the active formation, raises the flag and opens the picker; both of
 * the picker's callbacks lead back to Stop.
 */
#include "game/ui/facades/CharacterPickerFacade.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/core/PlainSingleton.h"
#include "game/data/hooks/CharacterPickerRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

CharacterPickerFacade& CharacterPickerFacade::Instance() {
    return PlainSingleton<CharacterPickerFacade>();
}

std::optional<CharacterPickerFacade::RestrictionTable> CharacterPickerFacade::TableFromMemberTypes() {
    const std::vector<std::int32_t> types =
        ServiceHub::Instance().GetSideHook<CharacterPickerRule>().GetMemberTypes();
    if (types.empty())
        return std::nullopt;
    std::vector<std::int32_t> ids;
    // With types 3 and 7, characters 11 (type 3), 12 (type 5) and 13 (type 7) give {0: {11, 13}}.
    // If no character matches, key 0 still exists with an empty list, unlike the missing table
    // above.
    for (const auto& character : UserDataManager::Instance().GetCharacters(false))
        if (std::find(types.begin(), types.end(), character->GetCharacterId()) != types.end())
            ids.push_back(character->GetId());
    return RestrictionTable{{0, std::move(ids)}};
}

void CharacterPickerFacade::Start(std::int32_t count, std::optional<RestrictionTable> table, bool flag) {
    if (!CharacterPicker::HasInstance())
        return;
    if (!table)
        table = TableFromMemberTypes();
    UserDataManager::Instance().SetActiveFormationId(0);
    // Raised before the picker opens, so a stop called during Open is not overwritten.
    open_ = true;
    const auto stop = [] { Instance().Stop(); };
    CharacterPicker::Instance()->Open(stop, stop, count, std::move(table), flag);
}

void CharacterPickerFacade::Stop() {
    if (!CharacterPicker::HasInstance())
        return;
    open_ = false;
    CharacterPicker::Instance()->Close();
}

}  // namespace game
