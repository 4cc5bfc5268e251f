/*
 * Each frame turns the object first and moves it second, so the step already follows the new
 * facing. The body is looked up anew on every call, and a missing one raises
 * NullReferenceException after the turn has been applied.
 */
#include "game/core/WalkController.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/CharacterController.h"

namespace game {

void WalkController::Update() {
    const float turn = eng::Input::GetAxis(kTurnAxis) * turnSpeed;
    if (turn != 0.0f)
        transform()->set_localRotation(transform()->localRotation() *
                                       eng::Quaternion::Euler(0.0f, turn, 0.0f));
    auto* body = gameObject()->GetComponent<eng::CharacterController>();
    if (body == nullptr)
        throw eng::NullReferenceException("WalkController: '" + gameObject()->name() +
                                          "' has no character controller");
    // The local z axis carried by rotation() rather than localRotation(), so the turns of the
    // parents count in the direction too.
    const eng::Vector3 forward = transform()->rotation() * eng::Vector3(0.0f, 0.0f, 1.0f);
    const float move = moveSpeed * eng::Input::GetAxis(kMoveAxis);
    body->SimpleMove(eng::Vector3(forward.x * move, forward.y * move, forward.z * move));
}

}  // namespace game
