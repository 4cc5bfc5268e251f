#include "game/battle/units/ConditionBehaviour9.h"

namespace game {

void ConditionBehaviour9::OnStart() {
    visible = true;
    PlayConditionEffect(kConditionId);
}

}  // namespace game
