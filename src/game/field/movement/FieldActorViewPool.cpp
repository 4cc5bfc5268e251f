/*
 * Creates, counts and shows actor views, all looked up by a numeric id. Init must come first, then
 * RegisterSource for a key, then Create, which wires the view's callbacks to AddRef and Release so
 * that the last user's release destroys it. RefreshVisible matches the views against the displays
 * found in the object group registry and remembers the shown ones for its next run. Dispose ends
 * the pool's hold on sources and views alike.
 */
#include "game/field/movement/FieldActorViewPool.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

void FieldActorViewPool::Init(eng::GameObject* viewPrefab, eng::Transform* parent) {
    eng::GameObject* rootObject = eng::GameObject::Create(kRootName);
    rootObject->transform()->SetParent(parent, false);
    root_ = rootObject->transform();
    prefab_ = viewPrefab;
}

void FieldActorViewPool::RegisterSource(const std::string& key, eng::Object* asset) {
    // emplace leaves an existing entry alone, so a duplicate key throws with the first asset still
    // registered.
    if (!sources_.emplace(key, asset).second)
        throw eng::ArgumentException("FieldActorViewPool: the key '" + key + "' has a source already");
}

void FieldActorViewPool::RemoveSource(const std::string& key) {
    // Views already made stay reachable by id, but Create for this key throws until a source is
    // registered again, because the shared entry goes as well.
    sources_.erase(key);
    sharedViews_.erase(key);
}

FieldActorView* FieldActorViewPool::Create(const std::string& key, bool shared, std::int32_t settingA,
                                           std::int32_t settingB) {
    // Release does not remove shared entries, so an entry can be found whose reference is empty; a
    // new view then takes its place. On a reused view the two settings passed in have no effect.
    if (shared)
        if (const auto it = sharedViews_.find(key); it != sharedViews_.end() && it->second)
            return it->second.get();
    const auto source = sources_.find(key);
    if (source == sources_.end())
        throw eng::KeyNotFoundException("FieldActorViewPool: no source for the key '" + key + "'");
    // Ids start at 1 and the counter is not reset, not even by Dispose, so an old id is not handed
    // to a new view.
    const std::int32_t id = ++idCounter_;
    FieldActorView::RegisterCopier();
    eng::GameObject* instance = eng::Instantiate(prefab_.get(), root_.get());
    auto* view = instance->GetComponent<FieldActorView>();
    if (view == nullptr)
        throw eng::InvalidOperationException("FieldActorViewPool: the view prefab has no FieldActorView");
    view->Init(source->second.get(), key, id, settingA, settingB);
    // The callbacks capture a raw pointer to this pool, so the pool must outlive every call made
    // through them.
    view->onAddRef = [this, id] { AddRef(id); };
    view->onRelease = [this, id] { Release(id); };
    // The count starts at 0 and Create takes no reference for its caller. A view that nobody adds
    // a reference to stays until Dispose.
    refCounts_.try_emplace(id, 0);
    if (shared)
        sharedViews_[key] = view;
    const eng::Camera* camera = view->GetCamera();
    const float size = camera != nullptr ? camera->orthographicSize : 0.0f;
    // The orthographic size is half the height a camera sees, so it is added once below and once
    // above the view. Sizes 50 and then 80 put the first view at y 50 (0 to 100) and the second at
    // 280 (200 to 360), which leaves the gap of 100 between them. Space of destroyed views is not
    // used again.
    nextY_ += size;
    instance->transform()->set_localPosition(eng::Vector3(0.0f, nextY_, 0.0f));
    nextY_ += size + kGap;
    views_[id] = view;
    return view;
}

FieldActorView* FieldActorViewPool::GetView(std::int32_t id) const {
    const auto it = views_.find(id);
    if (it == views_.end())
        throw eng::KeyNotFoundException(fmt::format("FieldActorViewPool: no view {}", id));
    return it->second.get();
}

std::int32_t FieldActorViewPool::GetRefCount(std::int32_t id) const {
    const auto it = refCounts_.find(id);
    // Reads an unknown or already released id as 0 users, without adding an entry.
    return it == refCounts_.end() ? 0 : it->second;
}

void FieldActorViewPool::AddRef(std::int32_t id) {
    auto it = refCounts_.find(id);
    if (it == refCounts_.end()) {
        eng::Debug::LogError(fmt::format("FieldActorViewPool: view {} has no reference count", id));
        it = refCounts_.emplace(id, 0).first;
    }
    ++it->second;
}

void FieldActorViewPool::Release(std::int32_t id) {
    const auto it = refCounts_.find(id);
    if (it == refCounts_.end()) {
        eng::Debug::LogError(fmt::format("FieldActorViewPool: released view {} has no reference count", id));
        return;
    }
    // With two users the first release leaves 1 and keeps the view; the second reaches 0 and
    // destroys it.
    if (--it->second != 0)
        return;
    if (const auto view = views_.find(id); view != views_.end() && view->second)
        eng::Object::Destroy(view->second->gameObject());
    // Both entries go together, so afterwards GetView throws for this id and a further Release is
    // only logged.
    refCounts_.erase(it);
    views_.erase(id);
}

void FieldActorViewPool::RefreshVisible(bool keepOthers) {
    ObjectGroupRegistry& registry = ObjectGroupRegistry::Instance();
    // The views of the last refresh leave the registry first, since those still in use are
    // registered again at the end.
    for (const eng::Ref<FieldActorView>& view : visibleViews_)
        if (view)
            registry.Unregister(view.get());
    std::vector<eng::Ref<FieldActorView>> shown;
    const std::vector<eng::Ref<GroupMember>> members = registry.GetAll();
    for (const eng::Ref<GroupMember>& member : members) {
        const auto* display = dynamic_cast<const ActorViewDisplay*>(member.get());
        if (display == nullptr)
            continue;
        // Several displays can name the same view id; the view is shown and registered just once.
        const bool already = std::any_of(
            shown.begin(), shown.end(),
            [&](const eng::Ref<FieldActorView>& view) { return view && view->id == display->viewId; });
        if (already)
            continue;
        FieldActorView* view = GetView(display->viewId);
        view->Show();
        shown.emplace_back(view);
    }
    if (!keepOthers) {
        for (const auto& entry : views_) {
            FieldActorView* view = entry.second.get();
            // Compares the view objects themselves, so each view that no display asked for is
            // hidden.
            const auto isShown = [view](const eng::Ref<FieldActorView>& s) { return s.get() == view; };
            if (view != nullptr && std::none_of(shown.begin(), shown.end(), isShown))
                view->Hide();
        }
    }
    std::vector<GroupMember*> members2;
    for (const eng::Ref<FieldActorView>& view : shown)
        members2.push_back(view.get());
    registry.RegisterAll(members2);
    visibleViews_ = std::move(shown);
}

void FieldActorViewPool::Dispose() {
    // Without a live loader no groups are unloaded, but the views and tables below are still
    // cleared. The unloading has to come before sources_ is cleared, because it needs the keys.
    if (AssetLoader::HasInstance())
        for (const auto& [key, asset] : sources_)
            AssetLoader::Instance()->UnloadGroupExcept(key, nullptr);
    sources_.clear();
    for (const auto& [id, view] : views_)
        if (view)
            eng::Object::Destroy(view->gameObject());
    views_.clear();
    sharedViews_.clear();
    refCounts_.clear();
    visibleViews_.clear();
    prefab_ = nullptr;
}

}  // namespace game
