#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/AssetStore.h"
#include "engine/core/AsyncOperation.h"

namespace eng {
class Font;
class GameObject;
class Material;
class Mesh;
class Sprite;
class TextAsset;
class Texture;
class Texture2D;
}  // namespace eng

namespace game {

// The asset system's handle on an asynchronous operation: the operation, the version it was handed out with
// and the location (address) it is about. A handle whose operation was released is outdated.
struct AssetOperationHandle {
    std::shared_ptr<eng::AsyncOperation> operation;
    std::int32_t version = 0;
    std::string location;

    // An operation is set and has not been released since the handle was made.
    bool IsValid() const;
};

// The thin calls through which the game reaches the engine's addressable asset system: its initialisation,
// resetting it after a failed initialisation, additive scene loads and unloads, typed loads and releases. The
// asset loader reaches the asset system only through these, so that nothing else depends on its interface.
// Main thread only.
class AssetSystemFacade {
public:
    using InitializedHandler = std::function<void(const AssetOperationHandle&)>;
    // Handlers are told apart by identity: adding one twice subscribes it twice, removing takes one away.
    using InitializedHandlerPtr = std::shared_ptr<InitializedHandler>;

    AssetSystemFacade() = delete;

    // Starts or joins the initialisation and subscribes the handler to its completion (called at once when it
    // has completed already).
    static void AddInitializedHandler(const InitializedHandlerPtr& handler);
    // Takes one subscription of the handler from the current initialisation (none: nothing to take).
    static void RemoveInitializedHandler(const InitializedHandlerPtr& handler);
    // Forgets the current initialisation, so that the next handler added starts a new one.
    static void ResetCatalogues();

    // Additive, activated on load, at load priority 100.
    static AssetOperationHandle LoadSceneAdditive(const std::string& key);
    // Unloads the handle's scene and releases the handle; an outdated or non-scene handle is ignored.
    static void UnloadScene(const AssetOperationHandle& handle);
    // Give one reference of a loaded asset back to the asset system, one operation per kind of asset the
    // loader releases (AssetLoader::ReleaseAsset picks the operation). Null is ignored.
    static void Release(eng::Sprite* asset);
    static void Release(eng::GameObject* asset);
    static void Release(eng::Mesh* asset);
    static void Release(eng::Material* asset);
    static void Release(eng::Texture* asset);
    static void Release(eng::TextAsset* asset);
    static void Release(eng::Font* asset);

    // A load of T (a text asset, a prefab, a sprite, an atlas, a 2-D texture or a material); the operation
    // fails when the address holds none or holds another kind.
    template <class T>
    static AssetOperationHandle LoadAsync(const std::string& key) {
        return LoadAs(key, KindOf<T>());
    }
    // A load of whatever the address holds: a prefab, else a sprite, else a texture, else a material, else a
    // text asset.
    static AssetOperationHandle LoadAsync(const std::string& key) { return LoadAs(key, eng::AssetKind::Any); }

    // The asset system's kind of T; the types it cannot load do not compile.
    template <class T>
    static constexpr eng::AssetKind KindOf() {
        if constexpr (std::is_same_v<T, eng::TextAsset>)
            return eng::AssetKind::Text;
        else if constexpr (std::is_same_v<T, eng::GameObject>)
            return eng::AssetKind::GameObject;
        else if constexpr (std::is_same_v<T, eng::Sprite>)
            return eng::AssetKind::Sprite;
        else if constexpr (std::is_same_v<T, eng::SpriteAtlas>)
            return eng::AssetKind::SpriteAtlas;
        else if constexpr (std::is_same_v<T, eng::Texture2D>)
            return eng::AssetKind::Texture;
        else if constexpr (std::is_same_v<T, eng::Material>)
            return eng::AssetKind::Material;
        else
            static_assert(
                sizeof(T) == 0,
                "the asset system loads text assets, prefabs, sprites, atlases, textures and materials");
    }

private:
    static AssetOperationHandle LoadAs(const std::string& key, eng::AssetKind kind);
    static void ReleaseObject(eng::Object* asset);
};

}  // namespace game
