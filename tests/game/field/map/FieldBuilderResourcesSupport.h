/*
 * Gets the prefabs and textures of the map builder loaded for tests that need them. One function
 * picks a minimal recipe for a prefab, and the other registers the missing recipes, starts the
 * loads and runs frames until they have arrived. Tests can leave out chosen resources to see how
 * the builder copes without them.
 */
#pragma once

#include <set>
#include <string>
#include <utility>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "game/field/actors/FieldActorView.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapRenderEffect.h"
#include "game/field/map/MapRootComponent.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace field_map_test {

using ResourceName = std::pair<std::string, std::string>;

// The least recipe of each builder prefab: the component the builder takes from it.
inline eng::PrefabCatalog::Builder RecipeOf(const std::string& group, const std::string& name) {
    // The group is tested before the names, so a prefab of the effect group gets the effect
    // component whatever it is called.
    if (group == game::FieldMapBuilder::kRenderEffectGroup)
        return [](eng::GameObject* root) { root->AddComponent<game::MapRenderEffect>(); };
    if (name == "actor_view")
        return [](eng::GameObject* root) { root->AddComponent<game::FieldActorView>(); };
    if (name == "cursor_actor" || name == "actor" || name == "factory_a" || name == "factory_b")
        return [](eng::GameObject* root) { root->AddComponent<game::FieldProxyActor>(); };
    if (name == "map_root")
        return [](eng::GameObject* root) { root->AddComponent<game::MapRootComponent>(); };
    if (name == "marker" || name.starts_with("map_object_"))
        return [](eng::GameObject* root) { root->AddComponent<game::MapObjectComponent>(); };
    // An unlisted name still gets a callable recipe, which leaves the root object bare.
    return [](eng::GameObject*) {};
}

// Loads every prefab and texture the map builder's LoadResources takes, by the sample registry's names, but
// those in `skip`. A prefab address the catalogue lacks gets its least recipe. True once all are loaded.
inline bool LoadBuilderResources(game::AssetLoader& loader, eng::EngineHost& host,
                                 const std::set<ResourceName>& skip = {}) {
    const game::ObjectRegistry& registry = game::ObjectRegistry::Instance();
    for (const auto& [group, name] : game::FieldMapBuilder::PrefabNames()) {
        const std::string address = registry.GetAddress(group, name);
        // Registration comes before the load that needs the address, and an address already in the
        // catalogue keeps its own recipe. Skipped prefabs are registered as well; skipping affects
        // the load alone.
        if (!eng::PrefabCatalog::Contains(address))
            eng::PrefabCatalog::Register(address, RecipeOf(group, name));
        if (!skip.contains({group, name}))
            loader.TryLoadByName<eng::GameObject>(group, name, false);
    }
    for (const auto& [group, name] : game::FieldMapBuilder::TextureNames())
        if (!skip.contains({group, name}))
            loader.TryLoadByName<eng::Texture2D>(group, name, false);
    return host.RunUntil(
        [&] {
            // Both lists are walked again on a check, and the first resource not yet loaded ends
            // it. Skipped names must be left out here too, or the wait would use up its 20 frames
            // and return false.
            for (const auto& names :
                 {game::FieldMapBuilder::PrefabNames(), game::FieldMapBuilder::TextureNames()})
                for (const auto& [group, name] : names)
                    if (!skip.contains({group, name}) && !loader.IsLoadedByName(group, name))
                        return false;
            return true;
        },
        20);
}

}  // namespace field_map_test
