// One frame of the event manager with its 32 object contexts each walking a route: every object script
// steps its actor three tiles right, then three tiles left, and starts over, while the main script waits for
// them. A frame is the engine's frame (the manager's Update runs the contexts' polls and walk starts, the
// actors step in their own Update). Reported as frames per second, with the walks started per second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/event/commands/ObjectCommandTable.h"
#include "game/event/interpreter/BaseScriptCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/movement/FieldMapServices.h"

namespace {

constexpr int kWalkers = game::EventManager::kObjectContextCount;
constexpr int kWalkMapSize = 40;

class WalkingActor : public game::FieldActor {};

// An open 40 x 40 map whose actors are the walkers, by object ids 1 to 32.
class WalkField : public game::IEventScriptProvider,
                  public game::IEventObjectProvider,
                  public game::FieldMapServices {
public:
    std::optional<std::string> GetScriptText(const std::string&) override { return std::nullopt; }
    bool IsPrefixFlagSet() const override { return false; }
    const game::FieldMapServices* GetMapServices() const override { return this; }

    eng::Vector2Int GetMapSize() const override { return {kWalkMapSize, kWalkMapSize}; }
    std::vector<game::RouteGrid> GetRouteGrids(const eng::Vector3&, const eng::Vector3&) const override {
        return {game::RouteGrid(kWalkMapSize, kWalkMapSize, 0x3FF)};
    }

    eng::GameObject* GetObject(std::int32_t id) override {
        const auto found = objects.find(id);
        return found != objects.end() ? found->second : nullptr;
    }
    eng::GameObject* GetPlayerObject() override { return nullptr; }
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    void Show(std::int32_t, float) override {}
    void Hide(std::int32_t, float) override {}
    void RefreshDrawOrder(eng::GameObject&) override {}
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}

    std::map<std::int32_t, eng::GameObject*> objects;
};

// The walk rounds the object scripts have finished.
std::int64_t walkRounds = 0;

// Goes back to the section's first instruction (a label), so the walks go on for as long as the benchmark.
int WalkAgain(game::ScriptContext& context) {
    context.Cursor.Jump(context.Cursor.Range ? context.Cursor.Range->Min : 0);
    ++walkRounds;
    return 0;
}

std::string WalkOp(const char* command, int kind, const std::string& ints = "") {
    return fmt::format(R"({{"Command": "{}", "ContextKind": {}, "Operands": {{"Ints": [{}]}}}})", command,
                       kind, ints);
}

void BM_EventManagerFrameObjectScriptsWalking(benchmark::State& state) {
    eng::EngineHost host;
    game::ObjectCommandTable::Register();
    game::BaseScriptCommands::Table()["bench.walkAgain"] = &WalkAgain;
    WalkField field;
    for (int id = 1; id <= kWalkers; ++id) {
        eng::GameObject* object = eng::GameObject::Create(fmt::format("walker {}", id));
        object->set_layer(9);
        object->transform()->set_localPosition(field.TileToWorld({4.0f, static_cast<float>(id + 2), 0.0f}));
        object->AddComponent<WalkingActor>();
        field.objects[id] = object;
    }
    auto* manager = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
    manager->SetScriptProvider(&field);
    manager->SetObjectProvider(&field);

    // 0-1 the main script waits for the object scripts; 2-6 the walk: a label, three tiles right facing down,
    // three tiles left facing up, back to the label, and the section's end.
    const std::string program = "{\"Instructions\": [" + WalkOp("WaitObjectScripts", 1) + "," +
                                WalkOp("End", 1) + "," + WalkOp("Nop", 2) + "," +
                                WalkOp("StepInDirection", 2, "1, 3, 2") + "," +
                                WalkOp("StepInDirection", 2, "3, 3, 0") + "," + WalkOp("bench.walkAgain", 2) +
                                "," + WalkOp("End", 2) + "]}";
    if (!manager->StartEvent(program, nullptr, false)) {
        state.SkipWithError("the event did not start");
        return;
    }
    for (int slot = 0; slot < kWalkers; ++slot)
        manager->LoadObjectScript(slot, slot + 1, 2);
    manager->StartLoadedObjectScripts();
    host.RunFrames(2);

    walkRounds = 0;
    for (auto _ : state)
        host.RunFrame();
    // A context that failed would leave its actor standing; the event stops on a script error.
    if (!manager->IsRunning())
        state.SkipWithError("an object script stopped the event");
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["walks_per_second"] =
        benchmark::Counter(static_cast<double>(walkRounds) * 2.0, benchmark::Counter::kIsRate);
    manager->StopAll();
    manager->ClearScriptProvider(&field);
    manager->ClearObjectProvider(&field);
    game::BaseScriptCommands::Table().erase("bench.walkAgain");
}
BENCHMARK(BM_EventManagerFrameObjectScriptsWalking);

}  // namespace
