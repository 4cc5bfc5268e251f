#include "game/ui/debug/DebugControl.h"

#include "engine/core/GameObject.h"

namespace game {

eng::GameObject* DebugControl::GetTarget() const {
    return target ? target.get() : gameObject();
}

}  // namespace game
