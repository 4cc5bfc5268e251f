#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/system/modes/SceneRoot.h"

namespace game {

// Base of the roots of a mode's sub-scenes. A scene-set controller binds each root to its scene name and to
// the mode's main root (the owner), and shows or hides the scene through it. Hiding moves the scene's
// content far along the local x axis instead of deactivating it, so hidden screens keep running their
// routines and come back exactly as they were.
class SceneRootBase : public SceneRoot {
public:
    // Local x of hidden content.
    static constexpr float kHiddenOffset = 10000.0f;

    // Creates the empty object list; the derived roots call it when they start and add their content to it.
    void InitObjectList();
    void AddObject(eng::GameObject* go);

    void Bind(const std::string& sceneName, SceneRoot* owner);
    // Forgets the owner.
    void ResetRefs();
    const std::string& GetSceneName() const { return sceneName_; }
    SceneRoot* GetOwnerRoot() const { return owner_.get(); }

    // The context object of the root's owner when the owner is a mode's main root; otherwise null.
    static eng::Object* GetOwner(const SceneRootBase* root);
    // The owner as the given scene-set root type; null when there is no owner or it is of another type. Every
    // controller reaches its owner this way and does nothing when it answers null.
    template <class T>
    T* GetOwnerAs() const {
        return dynamic_cast<T*>(owner_.get());
    }
    template <class T>
    static T* GetOwnerAs(const SceneRootBase* root) {
        return eng::Alive(root) ? root->GetOwnerAs<T>() : nullptr;
    }

    // The content that showing and hiding moves: the object list when it holds an object, otherwise the
    // root's own game object.
    std::vector<eng::GameObject*> GetObjects() const;
    void SetVisible(bool shown);
    // Puts each object at local (0, 0, 0) when shown and at (10000, 0, 0) when hidden; objects stay active.
    static void PlaceObjects(bool shown, const std::vector<eng::GameObject*>& objects);

    // Whether the scene is ready for the given kind of work; the roots that can be busy override it.
    virtual bool IsReadyFor(int /*kind*/) const { return true; }

protected:
    SceneRootBase() = default;

private:
    std::string sceneName_;
    eng::Ref<SceneRoot> owner_;
    std::unique_ptr<std::vector<eng::Ref<eng::GameObject>>> objects_;
};

}  // namespace game
