#pragma once

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "support/EngineTest.h"

// The sample's name table with keys added to one of its groups, and a registry of the test's own holding
// that group only, each key a prefab built by the given recipe; with an asset loader: the path a host takes
// to make its screen from the name table.
class NamedPrefabFixture : public EngineTest {
protected:
    using Recipe = std::function<void(eng::GameObject*)>;

    void NamePrefabs(const std::string& group, const std::vector<std::pair<std::string, Recipe>>& prefabs) {
        std::ifstream in(testing_support::SampleDataRoot() / "ui" / "name_map.json", std::ios::binary);
        nlohmann::json table = nlohmann::json::parse(in);
        nlohmann::json* names = nullptr;
        for (nlohmann::json& entry : table.at("prefab"))
            if (entry.at("group") == group)
                names = &entry.at("names");
        ASSERT_NE(names, nullptr) << "the sample's name table has no group " << group;
        auto store = std::make_unique<game::RegistryStore>();
        game::RegistryGroup& entries = store->AddGroup(group);
        for (const auto& [key, recipe] : prefabs) {
            // A key the sample already names keeps its one line; the test's registry gives its address.
            if (std::find(names->begin(), names->end(), nlohmann::json(key)) == names->end())
                names->push_back(key);
            // Each call names prefabs of its own, so a test may name a key again with another recipe.
            const std::string address = "ui/test/" + std::to_string(++calls_) + "/" + group + "/" + key;
            entries.Add(key, address);
            eng::PrefabCatalog::Register(address, recipe);
        }
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        game::NameMapTable::SetInstance(game::NameMapTable::FromJson(table.dump()));
        if (loader == nullptr)
            loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
    }
    // Runs the routine on the component until it ends (at most 60 frames).
    bool RunToEnd(eng::MonoBehaviour* on, eng::Routine routine) {
        eng::Coroutine running = on->StartCoroutine(std::move(routine));
        return host.RunUntil([&] { return running.IsFinished(); }, 60);
    }

    game::AssetLoader* loader = nullptr;

private:
    int calls_ = 0;
};
