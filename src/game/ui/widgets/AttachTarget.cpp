/*
 * Looks up the AttachTarget component on a live object and passes it the value and the callback,
 * answering whether there was one to attach.
 */
#include "game/ui/widgets/AttachTarget.h"

#include "engine/core/GameObject.h"

namespace game {

bool AttachTarget::AttachWithCallback(std::int32_t value, eng::GameObject* object,
                                      std::function<void()> callback) {
    if (!eng::Alive(object))
        return false;
    AttachTarget* target = object->GetComponent<AttachTarget>();
    if (target == nullptr)
        return false;
    target->Attach(value, std::move(callback));
    return true;
}

}  // namespace game
