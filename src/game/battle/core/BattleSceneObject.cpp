/*
 * Keeps the two containers a battle's stage is built on, and a clock that counts from each
 * preparation. On finds the component or adds it, so the first PrepareOn or TickOn for an object
 * creates it. Prepare readies both holders and restarts the clock; Tick then moves the clock on
 * once per call.
 */
#include "game/battle/core/BattleSceneObject.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

BattleSceneObject& BattleSceneObject::On(eng::Object& sceneObject) {
    eng::GameObject* object = dynamic_cast<eng::GameObject*>(&sceneObject);
    if (object == nullptr)
        if (auto* component = dynamic_cast<eng::Component*>(&sceneObject))
            object = component->gameObject();
    if (object == nullptr)
        throw eng::InvalidOperationException("BattleSceneObject: the battle scene object '" +
                                             sceneObject.name() + "' is a " + sceneObject.TypeName() +
                                             ", not a game object or a component of one");
    if (auto* existing = object->GetComponent<BattleSceneObject>())
        return *existing;
    return *object->AddComponent<BattleSceneObject>();
}

void BattleSceneObject::ReadyHolder(eng::Ref<eng::GameObject>& holder, const char* name) {
    if (!holder) {
        holder = eng::Ref<eng::GameObject>(eng::GameObject::Create(name));
        holder->transform()->SetParent(transform(), false);
        return;
    }
    eng::Transform* parent = holder->transform();
    std::vector<eng::GameObject*> left;
    // The children are listed before one is moved, since detaching shortens the list being walked:
    // with A, B and C, taking off A at index 0 would move B there and the walk would step on to C.
    for (int i = 0; i < parent->childCount(); ++i)
        left.push_back(parent->GetChild(i)->gameObject());
    // Taken off first, so that the holder is bare at once and not only at the frame's end.
    for (eng::GameObject* child : left) {
        child->transform()->SetParent(nullptr, false);
        eng::Object::Destroy(child);
    }
}

void BattleSceneObject::Prepare() {
    ReadyHolder(backgroundHolder_, kBackgroundHolderName);
    ReadyHolder(effectHolder_, kEffectHolderName);
    frames_ = 0;
    presentationTime_ = 0.0f;
    ++preparations_;
}

void BattleSceneObject::Tick() {
    ++frames_;
    presentationTime_ += eng::Time::deltaTime();
}

}  // namespace game
