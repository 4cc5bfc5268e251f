/*
 * Starts the rename flow on the first owned character whose id matches, and holds the busy flag
 * that a script can wait on.
 */
#include "game/ui/facades/RenameFacade.h"

#include "game/core/PlainSingleton.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/RenameFlow.h"

namespace game {

RenameFacade& RenameFacade::Instance() {
    return PlainSingleton<RenameFacade>();
}

void RenameFacade::StartRename(std::int32_t characterRecordId, bool keepStartNameAsDefault) {
    if (!RenameFlow::HasInstance())
        return;
    for (const auto& character : UserDataManager::Instance().GetCharacters(true)) {
        if (character->GetCharacterId() != characterRecordId)
            continue;
        // Set before Start, so that a completion running inside Start would still leave the flag
        // false.
        busy_ = true;
        RenameFlow::Instance()->Start(
            character, [] { Instance().SetBusy(false); }, keepStartNameAsDefault);
        return;
    }
}

}  // namespace game
