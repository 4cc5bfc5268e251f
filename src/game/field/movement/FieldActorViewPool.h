#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActorView.h"

namespace game {

// The actor views of a map (models rendered into their own textures): made from the view prefab under one
// root, stacked upwards so that no view's camera sees another's model, shared by key when asked, kept while
// they have users (a view's callbacks count them) and destroyed with their final release or with the pool.
// RefreshVisible shows the views the registered map objects use. A plain class the map builder owns; main
// thread only.
class FieldActorViewPool {
public:
    static constexpr const char* kRootName = "ActorViews";
    // Pixels between the regions two stacked views' cameras see.
    static constexpr float kGap = 100.0f;

    // Makes the pool's root under the parent; the prefab is a store-built prefab holding a FieldActorView
    // and its Camera.
    void Init(eng::GameObject* viewPrefab, eng::Transform* parent);
    // ArgumentException for a key registered already.
    void RegisterSource(const std::string& key, eng::Object* asset);
    bool HasSource(const std::string& key) const { return sources_.contains(key); }
    // Forgets the key's asset and its shared view entry (the view itself stays).
    void RemoveSource(const std::string& key);
    // The shared view of the key when asked for one and it exists; otherwise a new view with the next id.
    // KeyNotFoundException for a key without a source.
    FieldActorView* Create(const std::string& key, bool shared, std::int32_t settingA, std::int32_t settingB);
    // KeyNotFoundException for an id without a view.
    FieldActorView* GetView(std::int32_t id) const;
    // An id without a count is logged and starts at 0.
    void AddRef(std::int32_t id);
    // The view goes with its final release; an id without a count is logged.
    void Release(std::int32_t id);
    // Shows the views the registered displays use; without keepOthers hides the rest.
    void RefreshVisible(bool keepOthers);
    // Unloads every source's group, destroys every view and forgets everything.
    void Dispose();

    std::int32_t GetIdCounter() const { return idCounter_; }
    std::int32_t GetRefCount(std::int32_t id) const;
    std::size_t ViewCount() const { return views_.size(); }
    eng::Transform* GetRoot() const { return root_.get(); }

private:
    std::map<std::string, eng::Ref<eng::Object>> sources_;
    std::map<std::int32_t, eng::Ref<FieldActorView>> views_;
    std::map<std::int32_t, std::int32_t> refCounts_;
    std::map<std::string, eng::Ref<FieldActorView>> sharedViews_;
    std::int32_t idCounter_ = 0;
    float nextY_ = 0.0f;
    eng::Ref<eng::GameObject> prefab_;
    eng::Ref<eng::Transform> root_;
    std::vector<eng::Ref<FieldActorView>> visibleViews_;
};

}  // namespace game
