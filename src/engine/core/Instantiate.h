#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Component;
class GameObject;
class Transform;

// What a copy of a live object knows while it is made: each original object of the copied hierarchy (game
// objects and components) and its copy.
class CloneContext {
public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }
    // The copy of an object of the copied hierarchy; any other object (an asset, an object outside) as it is.
    template <class T>
    T* Remap(T* original) const {
        const auto it = copies_.find(original);
        return it == copies_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    void RemapRef(Ref<T>& ref) const {
        if (T* target = ref.get())
            ref = Remap(target);
    }

    template <class T>
    void RemapRef(std::vector<Ref<T>>& refs) const {
        for (Ref<T>& ref : refs)
            RemapRef(ref);
    }
    template <class T, std::size_t N>
    void RemapRef(std::array<Ref<T>, N>& refs) const {
        for (Ref<T>& ref : refs)
            RemapRef(ref);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

// How each component class is copied when a live object is: `create` adds a copy with the original's set-up
// values (not its run-time state) to the target; `remap`, run once the whole hierarchy is copied, points the
// copy's references into the original's hierarchy at their copies. The engine's sprite renderer, camera,
// 2-D colliders, interface parts (image, text, shadow, button, drop-down row, scroll rect) and animation
// parts (animator, position constraint) are known; a game class registers itself (again registering
// replaces). Per process: the table describes classes, not objects.
class ComponentCopiers {
public:
    using Create = std::function<Component*(const Component& original, GameObject& target)>;
    using Remap = std::function<void(Component& copy, const CloneContext& context)>;

    template <class T>
    static void Register(std::function<void(const T& original, T& copy)> copyValues,
                         std::function<void(T& copy, const CloneContext& context)> remap = {}) {
        Add(
            typeid(T),
            [copyValues](const Component& original, GameObject& target) -> Component* {
                T* copy = AddTo<T>(target);
                copyValues(static_cast<const T&>(original), *copy);
                return copy;
            },
            remap ? Remap([remap](Component& copy, const CloneContext& context) {
                remap(static_cast<T&>(copy), context);
            })
                  : Remap());
    }
    // A class whose set-up is its parts (references, or lists of references, into its own hierarchy, given
    // as member pointers) and the settings `copySettings` copies (may be empty): the copy takes the parts,
    // pointed at their copies, the settings and the enabled flag.
    template <class T, class... Parts>
    static void RegisterParts(std::function<void(const T& original, T& copy)> copySettings, Parts... parts) {
        Register<T>(
            [copySettings, parts...](const T& original, T& copy) {
                ((copy.*parts = original.*parts), ...);
                if (copySettings)
                    copySettings(original, copy);
                copy.Behaviour::set_enabled(original.Behaviour::enabled());
            },
            [parts...](T& copy, const CloneContext& context) { (context.RemapRef(copy.*parts), ...); });
    }
    // A class whose prefab carries no setting of its own (its state is made when it wakes or is set up):
    // the copy takes the enabled flag only.
    template <class T>
    static void RegisterPlain() {
        Register<T>([](const T& original, T& copy) { copy.set_enabled(original.enabled()); });
    }
    static bool IsRegistered(const std::type_index& type);

    struct Entry {
        Create create;
        Remap remap;
    };
    // The copier of a class; null when it has none.
    static const Entry* Find(const std::type_index& type);

private:
    template <class T>
    static T* AddTo(GameObject& target);
    static void Add(const std::type_index& type, Create create, Remap remap);
};

// A copy of a game object and everything below it, put under the parent (its local placement kept, or its
// world position with worldPositionStays; into the active scene without a parent). The copy is made object
// by object from the original as it is now, a prefab the store built included (so a change made to a loaded
// prefab reaches its later copies; the copy takes the prefab's own active flag, PrefabCatalog::
// SetPrefabActive, not the inactive flag the store keeps on its root). Copied are: names
// (the root's with "(Clone)"), layers, tags, active flags, local positions, rotations and scales, and each
// component whose class has a copier, its references into the hierarchy pointed at their copies. A prefab
// with a component no copier knows is built again from its recipe instead (PrefabCatalog::Instantiate), so no
// copy lacks a part; any other object's such component is left out with a warning naming it. The copy
// wakes, parents before children, once it is complete. ArgumentNullException for no original.
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);

}  // namespace eng

#include "engine/core/GameObject.h"

namespace eng {
template <class T>
T* ComponentCopiers::AddTo(GameObject& target) {
    return target.AddComponent<T>();
}
}  // namespace eng
