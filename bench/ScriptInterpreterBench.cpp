// Also one frame of the event manager itself (its Update) running the same load: the main context and 32
// object scripts loaded from the running event.
//
// One frame of the script interpreter with the main context and 32 object contexts all runnable, each on a
// loop of ten commands that complete at once but for the last, which waits a frame. Reported as frames per
// second, with the heap allocations per executed instruction (the run loop makes none on its normal path).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "HeapAllocations.h"
#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/interpreter/ObjectScriptContext.h"
#include "game/event/interpreter/ScriptCommandTables.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventObjectProvider.h"

namespace {

std::atomic<std::int64_t> allocations{0};

}  // namespace

std::int64_t BenchHeapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

// The replaced new and delete are a matching malloc/free pair; GCC cannot see that once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts every heap allocation of the benchmark binary; the benchmarks read it through BenchHeapAllocations.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

int BenchDone(game::ScriptContext&) {
    return 0;
}

// Waits one frame, then starts the loop over.
int BenchLoop(game::ScriptContext& context) {
    if (context.GetInt(0) == 0) {
        context.SetInt(0, 1);
        return 1;
    }
    context.SetInt(0, 0);
    context.Cursor.Jump(context.Cursor.Range ? context.Cursor.Range->Min : 0);
    return 0;
}

class AnyObject : public game::IScriptObjectBinder {
public:
    eng::Ref<eng::Object> BindAndShow(std::int32_t) override { return object; }
    eng::Ref<eng::Object> object;
};

void BM_ScriptFrameMainAndObjectContexts(benchmark::State& state) {
    eng::EngineHost host;
    game::BaseScriptCommands::Table()["bench.done"] = &BenchDone;
    game::BaseScriptCommands::Table()["bench.loop"] = &BenchLoop;
    AnyObject binder;
    binder.object = eng::GameObject::Create("actor");

    auto MakeProgram = [](std::int32_t kind) {
        auto list = std::make_shared<game::ScriptInstructionList>();
        for (int i = 0; i < 10; ++i) {
            game::ScriptInstruction instruction;
            instruction.Command = i < 9 ? "bench.done" : "bench.loop";
            instruction.ContextKind = kind;
            list->push_back(instruction);
        }
        return std::shared_ptr<const game::ScriptInstructionList>(std::move(list));
    };
    std::vector<std::unique_ptr<game::ScriptContext>> contexts;
    contexts.push_back(std::make_unique<game::EventScriptContext>());
    contexts.back()->Load(MakeProgram(1));
    contexts.back()->Resume();
    for (int slot = 0; slot < 32; ++slot) {
        auto object = std::make_unique<game::ObjectScriptContext>(slot);
        object->SetBinder(&binder);
        object->Load(MakeProgram(2));
        object->Resume();
        contexts.push_back(std::move(object));
    }

    std::int64_t steps = 0;
    const std::int64_t allocationsBefore = allocations.load();
    for (auto _ : state) {
        for (auto& context : contexts)
            if (context->IsRunnable())
                steps = context->Run(steps);
    }
    const std::int64_t allocated = allocations.load() - allocationsBefore;
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations_per_instruction"] =
        steps > 0 ? static_cast<double>(allocated) / static_cast<double>(steps) : 0.0;
    game::BaseScriptCommands::Table().erase("bench.done");
    game::BaseScriptCommands::Table().erase("bench.loop");
}
BENCHMARK(BM_ScriptFrameMainAndObjectContexts);

// Every object id is the same actor.
class OneActor : public game::IEventObjectProvider {
public:
    eng::GameObject* GetObject(std::int32_t) override { return actor; }
    eng::GameObject* GetPlayerObject() override { return actor; }
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    void Show(std::int32_t, float) override {}
    void Hide(std::int32_t, float) override {}
    void RefreshDrawOrder(eng::GameObject&) override {}
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}
    eng::GameObject* actor = nullptr;
};

void BM_EventManagerFrameMainAndObjectContexts(benchmark::State& state) {
    eng::EngineHost host;
    game::BaseScriptCommands::Table()["bench.done"] = &BenchDone;
    game::BaseScriptCommands::Table()["bench.loop"] = &BenchLoop;
    OneActor actors;
    actors.actor = eng::GameObject::Create("actor");
    auto* manager = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
    manager->SetObjectProvider(&actors);

    // Main loop at 0-9, the object loop at 10-19 with its end command at 20.
    std::string instructions;
    for (int i = 0; i < 21; ++i) {
        const char* command = i == 20 ? "End" : (i % 10 < 9 ? "bench.done" : "bench.loop");
        instructions += std::string(i == 0 ? "" : ",") + R"({"Command": ")" + command +
                        R"(", "ContextKind": )" + (i < 10 ? "1" : "2") + "}";
    }
    if (!manager->StartEvent(R"({"Instructions": [)" + instructions + "]}", nullptr, false)) {
        state.SkipWithError("the event did not start");
        return;
    }
    for (int slot = 0; slot < game::EventManager::kObjectContextCount; ++slot)
        manager->LoadObjectScript(slot, slot + 1, 10);
    manager->StartLoadedObjectScripts();

    const std::int64_t stepsBefore = manager->StepCount;
    const std::int64_t allocationsBefore = allocations.load();
    for (auto _ : state)
        manager->Update();
    const std::int64_t allocated = allocations.load() - allocationsBefore;
    const std::int64_t steps = manager->StepCount - stepsBefore;
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations_per_instruction"] =
        steps > 0 ? static_cast<double>(allocated) / static_cast<double>(steps) : 0.0;
    manager->StopAll();
    game::BaseScriptCommands::Table().erase("bench.done");
    game::BaseScriptCommands::Table().erase("bench.loop");
}
BENCHMARK(BM_EventManagerFrameMainAndObjectContexts);

}  // namespace
