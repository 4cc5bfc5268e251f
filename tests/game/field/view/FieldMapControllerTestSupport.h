#pragma once

#include <memory>
#include <string>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/data/hooks/PlayModeProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldProxyActor.h"

namespace field_map_test {

// A map builder with a holder whose actor and cursor actor are the named prefab, registered once as a plain
// proxy actor.
inline std::shared_ptr<game::FieldMapBuilder> MakeProxyActorBuilder(eng::Engine& engine,
                                                                    const std::string& prefab) {
    if (!eng::PrefabCatalog::Contains(prefab))
        eng::PrefabCatalog::Register(
            prefab, [](eng::GameObject* root) { root->AddComponent<game::FieldProxyActor>(); });
    auto builder = std::make_shared<game::FieldMapBuilder>();
    builder->SetHolder(eng::GameObject::Create("Holder")->transform());
    builder->GetPrefabs().actor = engine.assets().LoadPrefab(prefab);
    builder->GetPrefabs().cursorActor = engine.assets().LoadPrefab(prefab);
    builder->GetPrefabs().factoryA = engine.assets().LoadPrefab(prefab);
    builder->GetPrefabs().factoryB = engine.assets().LoadPrefab(prefab);
    return builder;
}

// A named map view on a tile map of the size, its area the whole map.
inline std::shared_ptr<game::FieldMapView> MakeMapView(const std::string& name, int width, int height) {
    auto view = std::make_shared<game::FieldMapView>(name);
    auto tileMap = std::make_shared<game::TileMapDocument>();
    tileMap->width = width;
    tileMap->height = height;
    view->tileMap.TileMap = tileMap;
    view->area = game::MapRect(0, 0, width, height);
    return view;
}

// The field hook's options of the saved field as a variant's provider answers them: the object memory (moved
// and marked objects) and the party memory (the followers, the extra actors shown).
class FieldMemoryRules final : public game::PlayModeProvider {
public:
    std::int32_t VariantId() const override { return 6; }
    bool FieldOptionA() const override { return objects; }
    bool FieldOptionB() const override { return party; }
    bool objects = false;
    bool party = false;
};

// Installs the options into the running hub; answers them, to be changed by the test.
inline std::shared_ptr<FieldMemoryRules> InstallFieldMemory(bool objects, bool party) {
    auto rules = std::make_shared<FieldMemoryRules>();
    rules->objects = objects;
    rules->party = party;
    game::ServiceHub::Instance().InstallProvider(rules);
    return rules;
}

}  // namespace field_map_test
