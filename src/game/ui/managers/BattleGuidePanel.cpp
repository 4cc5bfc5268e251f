/*
 * Tells whether a guide panel shows, counting one under an inactive parent as hidden.
 */
#include "game/ui/managers/BattleGuidePanel.h"

#include "engine/core/GameObject.h"

namespace game {

bool BattleGuidePanel::IsShowing() const {
    return gameObject()->activeInHierarchy() && enabled();
}

}  // namespace game
