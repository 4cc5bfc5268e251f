/*
 * Creates objects, attaches components, switches the active flag and searches by name, leaving
 * registration and activation to the current engine.
 */
#include "engine/core/GameObject.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng {

GameObject* GameObject::Create(std::string name) {
    return Engine::Current().CreateGameObject(std::move(name), new Transform());
}

GameObject* GameObject::CreateUI(std::string name) {
    return Engine::Current().CreateGameObject(std::move(name), new RectTransform());
}

void GameObject::Attach(Component* c, std::uint8_t calls) {
    Engine& engine = Engine::Current();
    // The component is registered, given its owner and listed before OnAttached, since its own
    // GetComponent goes through gameObject_. BehaviourAttached comes last, and not for a component
    // that ListBehaviour answers null for.
    engine.Register(c);
    c->gameObject_ = this;
    components_.push_back(c);
    MonoBehaviour* behaviour = engine.ListBehaviour(c, calls);
    c->OnAttached();
    if (behaviour != nullptr)
        engine.BehaviourAttached(behaviour);
}

void GameObject::SetActive(bool value) {
    if (value == activeSelf_ || lifeState() == LifeState::Dead)
        return;
    activeSelf_ = value;
    Engine::Current().RefreshActivation(this);
}

Scene GameObject::scene() const {
    return Scene{sceneHandle_};
}

GameObject* GameObject::Find(const std::string& name) {
    for (SceneSystem::Data* scene : Engine::Current().scenes().LoadedScenes()) {
        // A std::function because the lambda calls itself. An inactive object hides its whole
        // subtree, and a match deep under the first root wins over a later root of the same name.
        std::function<GameObject*(GameObject*)> visit = [&](GameObject* go) -> GameObject* {
            if (!go->activeInHierarchy())
                return nullptr;
            if (go->name() == name)
                return go;
            for (Transform* child : go->transform()->children())
                if (GameObject* hit = visit(child->gameObject()))
                    return hit;
            return nullptr;
        };
        for (GameObject* root : scene->roots)
            if (GameObject* hit = visit(root))
                return hit;
    }
    return nullptr;
}

}  // namespace eng
