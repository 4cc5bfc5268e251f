/*
 * Clears the block in two steps: ClearBlock resets the shared parts, then the markers, the switch
 * part and the two label lists, which ClearBlock leaves alone, are handled here.
 */
#include "game/menu/party/PartyStatusViewPlain.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/SharedUiBody.h"
#include "game/core/UiColorTable.h"
#include "game/menu/party/StatusBlockText.h"

namespace game {

void PartyStatusViewPlain::Clear() {
    ClearBlock();
    for (eng::GameObject* marker : {marker1.get(), marker2.get(), marker3.get()})
        SharedUiBody::SetObjectActiveOfField(marker, false);
    if (switchPart)
        switchPart->set_enabled(false);
    StatusBlockText::ClearList(labelList1, UiColorTable::kNormalText);
    StatusBlockText::ClearList(labelList2, UiColorTable::kNormalText);
}

}  // namespace game
