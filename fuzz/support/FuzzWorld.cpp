#include "support/FuzzWorld.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/core/Console.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadContext.h"
#include "game/data/master/MasterData.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"

namespace fuzz {

namespace {

std::filesystem::path SampleData() {
    return std::filesystem::path(KESTREL_SOURCE_DIR) / "data" / "sample";
}

eng::EngineConfig Config() {
    eng::EngineConfig config;
    config.dataRoot = SampleData();
    return config;  // a fresh temporary persistent folder, removed with the engine
}

[[noreturn]] void SetUpFailed(const std::string& what) {
    std::cerr << "fuzz: the harness world did not set up: " << what << '\n';
    std::abort();
}

}  // namespace

FuzzWorld::FuzzWorld() : host_(Config()) {}

FuzzWorld& FuzzWorld::Engine() {
    // Kept until exit on purpose: reachable, so the leak check does not count it.
    static FuzzWorld* world = new FuzzWorld();
    return *world;
}

FuzzWorld& FuzzWorld::Game() {
    FuzzWorld& world = Engine();
    if (!world.game_) {
        world.LoadGame();
        world.game_ = true;
    }
    return world;
}

void FuzzWorld::LoadGame() {
    eng::GameObject* managers = eng::GameObject::Create("Managers");
    managers->AddComponent<game::AssetLoader>();
    game::MasterData* data = managers->AddComponent<game::MasterData>();
    std::ifstream in(SampleData() / "registry.json", std::ios::binary);
    const std::string registry((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(registry));
    data->Initialize();
    eng::Coroutine routine = data->StartCoroutine(data->LoadRoutine());
    if (!host_.RunUntil([&] { return routine.IsFinished(); }, 60) || !data->IsLoaded())
        SetUpFailed("the sample master data did not load");
    game::UserDataManager::Instance().Clear();
    game::UserDataRestore::Install();
    for (auto step = game::SaveManager::Instance().LoadAll(); step.MoveNext();)
        eng::MainThreadContext::Current().Drain();
}

void FuzzWorld::BeginInput() {
    host_.engine().console().Clear();
    if (game_) {
        game::UserDataManager::Instance().Clear();
        game::ScriptVariables::Instance().Clear();
    }
}

}  // namespace fuzz
