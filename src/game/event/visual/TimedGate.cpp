/*
 * Finds or builds a lasting object with one child slot; Slot looks that child up by name on every
 * call, so both methods must use the same kSlotName.
 */
#include "game/event/visual/TimedGate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

TimedGate* TimedGate::Ensure() {
    if (HasInstance() && Instance())
        return Instance().get();
    eng::GameObject* object = eng::GameObject::Create(kObjectName);
    eng::Object::DontDestroyOnLoad(object);
    eng::GameObject* slot = eng::GameObject::Create(kSlotName);
    slot->transform()->SetParent(object->transform(), false);
    return object->AddComponent<TimedGate>();
}

eng::Transform* TimedGate::Slot() const {
    return transform()->Find(kSlotName);
}

}  // namespace game
