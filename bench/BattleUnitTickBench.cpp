// One frame of the unit manager's party tick for four party units on party views with both weapon sprites:
// each unit's weapon looks (an override in the first two, the empty hands of the others), equipment effect
// ids, the sprites' loading and the damage tracker. The sample's master data is loaded first. Reported as
// frames per second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/effects/BattleUnitAssembly.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"

namespace {

namespace fs = std::filesystem;

// Returns the whole file as bytes. A file that cannot be opened gives an empty string, not an
// error.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

eng::EngineConfig Config(const fs::path& dataRoot) {
    eng::EngineConfig config;
    config.dataRoot = dataRoot;
    return config;
}

// The master data is loaded and the four units are fully built before the loop, so only TickParty
// is timed.
void BM_BattleUnitTickParty(benchmark::State& state) {
    const fs::path sample = fs::path(KESTREL_SOURCE_DIR) / "data" / "sample";
    // Declared ahead of the roster, manager and units, so the host is destroyed after all of them.
    eng::EngineHost host(Config(sample));
    eng::GameObject* managers = eng::GameObject::Create("Managers");
    managers->AddComponent<game::AssetLoader>();
    auto* data = managers->AddComponent<game::MasterData>();
    // The registry has to be filled before the load starts, as the asset loader finds its entries
    // there.
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(Read(sample / "registry.json")));
    data->Initialize();
    // Starting the routine does not complete it. The host has to run frames until it reports that
    // it is finished, within the given bound.
    eng::Coroutine routine = data->StartCoroutine(data->LoadRoutine());
    host.RunUntil([&routine] { return routine.IsFinished(); }, 60);

    game::BattleUnitAssembly::Register();
    // The manager is built on this roster, so the roster is declared first and outlives it.
    game::BattleUnitRoster roster;
    game::BattleUnitManager manager(1, roster);
    // Characters are declared before units because each unit holds a plain pointer to its
    // character. Destruction runs the other way, units first.
    std::vector<std::unique_ptr<game::OwnedCharacter>> characters;
    std::vector<std::unique_ptr<game::PartyBattleUnit>> units;
    for (int slot = 0; slot < 4; ++slot) {
        characters.push_back(std::make_unique<game::OwnedCharacter>());
        units.push_back(std::make_unique<game::PartyBattleUnit>(characters.back().get()));
        game::PartyBattleUnit& unit = *units.back();
        unit.SetSlotIndex(slot);
        // Slots 0 and 1 get 1, slots 2 and 3 get 0, so every TickParty call meets both cases in
        // equal share.
        unit.displayValueA = slot < 2 ? 1 : 0;
        eng::GameObject* object = eng::GameObject::Create("member");
        auto* view = object->AddComponent<game::PartyUnitView>();
        view->firstHand = eng::GameObject::Create("first")->AddComponent<game::BattleWeaponSprite>();
        view->secondHand = eng::GameObject::Create("second")->AddComponent<game::BattleWeaponSprite>();
        // The unit is given the game object that carries the view, not the view component, and
        // only once both hands are set.
        unit.SetView(eng::Ref<eng::Object>(static_cast<eng::Object*>(object)));
        // The roster receives a plain pointer. The unit lives on the heap, so its address stays
        // good as the vector grows.
        roster.AddPartyUnit(&unit);
    }
    for (auto _ : state)
        manager.TickParty();
    // kIsRate divides the count by the measured seconds: 1,000,000 passes in 2 s read as 500,000.
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The units are destroyed before the roster, so it lets go of their pointers while they still
    // exist.
    roster.Clear();
}
BENCHMARK(BM_BattleUnitTickParty);

}  // namespace
