/*
 * Walks the active objects of the loaded scenes for the search templates, handing a false answer
 * from the visitor up through the recursion to end the walk.
 */
#include "engine/core/Find.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneSystem.h"

namespace eng {

namespace {
bool Visit(GameObject* go, const std::function<bool(GameObject*)>& visit) {
    // Skips the whole subtree, yet answers true so that siblings are still visited.
    if (!go->activeInHierarchy() || go->lifeState() == Object::LifeState::Dead)
        return true;
    if (!visit(go))
        return false;
    // A copy, because the visitor may change the child list during the walk.
    for (Transform* child : std::vector<Transform*>(go->transform()->children()))
        if (!Visit(child->gameObject(), visit))
            return false;
    return true;
}
}  // namespace

void ForEachActiveGameObject(const std::function<bool(GameObject*)>& visit) {
    for (SceneSystem::Data* scene : Engine::Current().scenes().LoadedScenes())
        for (GameObject* root : std::vector<GameObject*>(scene->roots))
            if (!Visit(root, visit))
                return;
}

}  // namespace eng
