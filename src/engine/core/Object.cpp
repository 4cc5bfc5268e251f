/*
 * Hands destruction to the current engine, moves whole hierarchies into the scene that outlives
 * loads, and turns runtime types into short names for messages.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneSystem.h"

namespace eng {

Object::Object() = default;
Object::~Object() = default;

void Object::Destroy(Object* obj, float delay) {
    if (obj == nullptr)
        return;
    Engine::Current().Destroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (obj == nullptr)
        return;
    Engine::Current().DestroyImmediate(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    // Alive rejects only null and Dead, so an object whose state is DestroyPending is still moved.
    if (!Alive(obj))
        return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (go == nullptr) {
        if (auto* c = dynamic_cast<Component*>(obj))
            go = c->gameObject();
    }
    // Still null for an object that is neither a game object nor a component, such as an asset, so
    // the call does nothing.
    if (go == nullptr)
        return;
    // Only a root object can move between scenes; the engine moves the root of the given object.
    GameObject* root = go->transform()->root()->gameObject();
    Engine& engine = Engine::Current();
    SceneSystem& scenes = engine.scenes();
    const int keep = scenes.keepHandle();
    // A root already in the kept scene is not removed and added again.
    if (root->scene().handle == keep)
        return;
    scenes.RemoveRoot(root->scene().handle, root);
    scenes.AddRoot(keep, root);
}

std::string Object::TypeName() const {
    return detail::DemangledName(typeid(*this));
}

namespace detail {
std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc memory, hence std::free; on failure the mangled name serves
    // instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string full = (status == 0 && name) ? std::string(name.get()) : std::string(type.name());
    // Game code names types without their namespace.
    const auto colon = full.rfind("::");
    // For "eng::GameObject" colon is 3, so the text from index 5, "GameObject", is returned.
    return colon == std::string::npos ? full : full.substr(colon + 2);
}
}  // namespace detail

}  // namespace eng
