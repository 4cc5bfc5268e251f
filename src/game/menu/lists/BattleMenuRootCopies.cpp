/*
 * Tells the engine's component copiers how to copy a BattleMenuRoot: the three makers are assigned
 * across, and the listed parents and panels are registered as parts.
 */
#include "game/menu/lists/BattleMenuRootCopies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/lists/BattleMenuRoot.h"

namespace game::lists {

void RegisterBattleMenuRootCopier() {
    // A function-local static is initialised once even if first calls race, so later calls do not
    // register the copier again.
    static const bool registered = [] {
        eng::ComponentCopiers::RegisterParts<BattleMenuRoot>(
            [](const BattleMenuRoot& original, BattleMenuRoot& copy) {
                copy.commandMenuMaker = original.commandMenuMaker;
                copy.captionMaker = original.captionMaker;
                copy.markerMaker = original.markerMaker;
            },
            &BattleMenuRoot::commandMenuParent, &BattleMenuRoot::captionParent, &BattleMenuRoot::markerParent,
            &BattleMenuRoot::subPanelB, &BattleMenuRoot::subPanelA, &BattleMenuRoot::extraPart,
            &BattleMenuRoot::viewRect, &BattleMenuRoot::pointerParent);
        return true;
    }();
    (void)registered;
}

}  // namespace game::lists
