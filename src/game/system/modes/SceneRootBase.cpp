/*
 * Keeps the objects that make up a sub-scene and moves them together to show or hide it.
 * SetVisible asks GetObjects for the current content on each call and hands it to PlaceObjects.
 */
#include "game/system/modes/SceneRootBase.h"

#include "engine/core/Transform.h"

namespace game {

// A repeated call replaces the list, so objects added before it are forgotten.
void SceneRootBase::InitObjectList() {
    objects_ = std::make_unique<std::vector<eng::Ref<eng::GameObject>>>();
}

void SceneRootBase::AddObject(eng::GameObject* go) {
    if (objects_ == nullptr)
        InitObjectList();
    objects_->push_back(go);
}

void SceneRootBase::Bind(const std::string& sceneName, SceneRoot* owner) {
    sceneName_ = sceneName;
    owner_ = owner;
}

void SceneRootBase::ResetRefs() {
    owner_ = nullptr;
}

eng::Object* SceneRootBase::GetOwner(const SceneRootBase* root) {
    if (!eng::Alive(root))
        return nullptr;
    SceneRoot* owner = root->owner_.get();
    if (owner == nullptr || !owner->IsMainRoot())
        return nullptr;
    return owner->GetContext();
}

std::vector<eng::GameObject*> SceneRootBase::GetObjects() const {
    std::vector<eng::GameObject*> out;
    if (objects_ != nullptr) {
        for (const eng::Ref<eng::GameObject>& go : *objects_)
            if (go)
                out.push_back(go.get());
    }
    // Also reached when the list exists but none of its references holds an object.
    if (out.empty())
        out.push_back(gameObject());
    return out;
}

void SceneRootBase::SetVisible(bool shown) {
    PlaceObjects(shown, GetObjects());
}

void SceneRootBase::PlaceObjects(bool shown, const std::vector<eng::GameObject*>& objects) {
    // The earlier local position is not kept: an object that stood at (5, 0, 0) comes back at (0,
    // 0, 0).
    const eng::Vector3 place =
        shown ? eng::Vector3{0.0f, 0.0f, 0.0f} : eng::Vector3{kHiddenOffset, 0.0f, 0.0f};
    for (eng::GameObject* go : objects)
        if (eng::Alive(go))
            go->transform()->set_localPosition(place);
}

}  // namespace game
