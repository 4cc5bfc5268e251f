#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActionSet.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapObjectFactory.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/PadConfig.h"

namespace field_stage_test {

// The stage a field play test enters a sample map on: three plain prefabs registered under the prefix (the
// actor, when asked, with a tile-sized trigger box that answers the confirm check's box cast), every
// appearance a villager, a 1080p screen with the 27 cameras (camera 12 at size 90), and the loader's
// builder with a holder and those prefabs. Returns the builder.
inline std::shared_ptr<game::FieldMapBuilder> SetUpFieldStage(eng::Engine& engine, const std::string& prefix,
                                                              bool actorCollider) {
    const std::string root = prefix + "_root";
    const std::string actor = prefix + "_actor";
    const std::string object = prefix + "_object";
    if (!eng::PrefabCatalog::Contains(root)) {
        eng::PrefabCatalog::Register(root, [](eng::GameObject*) {});
        eng::PrefabCatalog::Register(actor, [actorCollider](eng::GameObject* made) {
            made->AddComponent<game::FieldProxyActor>();
            if (actorCollider) {
                auto* box = made->AddComponent<eng::BoxCollider2D>();
                box->size = {16.0f, 16.0f};
                box->isTrigger = true;
            }
        });
        eng::PrefabCatalog::Register(
            object, [](eng::GameObject* made) { made->AddComponent<game::MapObjectComponent>(); });
    }
    game::FieldObjectSeams::Current().appearanceName = [](std::int32_t id) {
        // A row of the appearance table first (the elder's house has one), the villager for the others.
        std::optional<std::string> name = game::FieldObjectSeams::AppearanceNameOf(id);
        return name.has_value() ? name : std::optional<std::string>("Villager");
    };
    eng::Screen::SetDisplay(1920, 1080, {});
    game::ScreenManager::Instance().UpdateReferenceSize();
    auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    for (int i = 0; i < 27; ++i)
        cameras->cameras.emplace_back(
            eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
    cameras->cameras[12]->orthographicSize = 90.0f;

    std::shared_ptr<game::FieldMapBuilder> builder = game::FieldMapLoader::GetBuilder();
    builder->SetHolder(eng::GameObject::Create("Holder")->transform());
    auto& prefabs = builder->GetPrefabs();
    prefabs.mapRoot = engine.assets().LoadPrefab(root);
    prefabs.actor = engine.assets().LoadPrefab(actor);
    prefabs.cursorActor = engine.assets().LoadPrefab(actor);
    prefabs.factoryA = engine.assets().LoadPrefab(actor);
    prefabs.factoryB = engine.assets().LoadPrefab(actor);
    for (std::int32_t type : {0, 2, 3, 5, 12, 13, 14, 25, 26})
        prefabs.byType[type] = engine.assets().LoadPrefab(object);
    // The map object factory's two tile materials, which the builder's resources give the running game: the
    // map views' layer renderers make their chunks on them.
    game::MapObjectFactory& factory = builder->GetObjectFactory();
    factory.SetMaterial(game::MapObjectFactory::kTileMaterialA,
                        eng::Material::Create("Field/MapLayer", "tiles_a"));
    factory.SetMaterial(game::MapObjectFactory::kTileMaterialB,
                        eng::Material::Create("Field/MapLayerOverlay", "tiles_b"));
    return builder;
}

// The game's input objects as start-up makes them (the actions, the pad configuration, the input manager);
// the caller runs a frame and resets the key bindings.
inline void CreateGameInput() {
    eng::GameObject* input = eng::GameObject::Create("Input");
    auto* actions = input->AddComponent<eng::InputActionSet>();
    game::PadConfig::AddDefaultActions(*actions);
    input->AddComponent<game::PadConfig>()->inputActions = actions;
    input->AddComponent<game::InputManager>();
}

}  // namespace field_stage_test
