#pragma once

#include <functional>
#include <string>

namespace eng {

class GameObject;
class Transform;

// Prefabs are built by code, like scenes: a builder registered under an address puts its components and
// children on the root the asset store hands it. The store builds a prefab when its address is first loaded;
// the root is inactive and kept across scene loads, so nothing of it wakes and no scene change takes it
// away: it is an asset, used by copying, until the asset system releases it. Per engine.
class PrefabCatalog {
public:
    using Builder = std::function<void(GameObject* root)>;

    // ArgumentNullException for an empty builder, ArgumentException for an address registered twice.
    static void Register(const std::string& address, Builder builder);
    static bool Contains(const std::string& address);
    // The builder of the address; null when there is none.
    static const Builder* Find(const std::string& address);

    // A copy of a prefab the store built: a new root (the prefab's name and "(Clone)") put under the parent
    // in local space (or into the active scene without one), on which the prefab's builder runs again while
    // it is inactive. The copy is then made active, so its components wake, parents before children, as an
    // instance does; the copy of a prefab marked inactive stays inactive, and wakes when it is shown.
    // A prefab is an asset that nobody changes, so the builder's work is exactly the prefab's state.
    // ArgumentException for an object that is no prefab of the store (null included).
    static GameObject* Instantiate(const GameObject* prefab, Transform* parent);

    // A prefab's own active flag, which its copies take. The store keeps every prefab root inactive so that
    // nothing of it wakes; this flag is what the prefab would be, and is true until set.
    static void SetPrefabActive(const GameObject* prefab, bool active);
    static bool IsPrefabActive(const GameObject* prefab);
};

}  // namespace eng
