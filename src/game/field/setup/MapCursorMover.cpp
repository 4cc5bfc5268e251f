#include "game/field/setup/MapCursorMover.h"

#include "engine/core/Transform.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/setup/MapSceneSetup.h"

namespace game {

void MapCursorMover::Init(eng::Component* value) {
    target = value;
    moverEnabled = true;
    fast = false;
}

void MapCursorMover::Move(const eng::Vector2& direction) {
    if ((direction.x == 0.0f && direction.y == 0.0f) || !target)
        return;
    const float scale = fast ? kFastStep : kStep;
    eng::Vector3 position =
        target->transform()->position() + eng::Vector3{direction.x * scale, direction.y * scale, 0.0f};
    if (scene != nullptr)
        position = LoopMapUtil::WrapPosition(position, scene->GetLoopBounds());
    target->transform()->set_position(position);
}

}  // namespace game
