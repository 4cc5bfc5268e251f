#pragma once

// The menu fixtures' party begins bare-handed with an empty stock, as their cases are written: the sample's
// Ada starts wearing the Hunting Knife, whose copy (with her holder mark) her creation puts into the item
// list.

#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace menu_test {

inline void TakeOffStartingEquipment(game::UserDataManager& store) {
    for (const auto& character : store.Characters()) {
        character->Equipment().clear();
        character->Refresh();
    }
    store.StoredItemsA().clear();
}

}  // namespace menu_test
