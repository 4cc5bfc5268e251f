// A flag-and-variable loop of the main event script, one frame of the event manager (its Update) running as
// many instructions of it as a frame may without waiting (8,003 of the interpreter's 10,000): count a
// variable up, add it into a second one, toggle a flag and jump back while the count is below its limit.
// Reported as instructions per second and the heap allocations per executed instruction (none on the normal
// path). When Lua 5.4 is there the same loop runs in Lua in the same run, and the script loop reports its
// speed as a ratio of Lua's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <fmt/format.h>

#include "HeapAllocations.h"
#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/manager/EventManager.h"

#if KESTREL_BENCH_LUA
#include <lua.hpp>
#endif

namespace {

// Four script instructions a round; a frame runs this many rounds (with the frame's start and its wait,
// within the interpreter's limit on instructions a frame without a wait).
constexpr int kInstructionsPerRound = 4;
constexpr int kRoundsPerFrame = 2000;
static_assert(kRoundsPerFrame * kInstructionsPerRound + 3 < game::ScriptContext::kMaxStepsPerFrame);

// Instructions per second of the Lua loop, once it has run (the Lua benchmark is registered first).
double luaInstructionsPerSecond = 0.0;

std::string LoopScript() {
    auto op = [](const char* command, const char* texts, const std::string& ints) {
        return fmt::format(
            R"({{"Command": "{}", "ContextKind": 1, "Operands": {{"Texts": [{}], "Ints": [{}]}}}})", command,
            texts, ints);
    };
    const std::string instructions[] = {
        op("Nop", "", ""),                                  // 0 the frame's start
        op("Calculate", R"("Int", "=", "Value")", "0, 0"),  // 1 count := 0
        op("Nop", "", ""),                                  // 2 the round's label
        op("Calculate", R"("Int", "+", "Value")", "0, 1"),  // 3 count += 1
        op("Calculate", R"("Int", "+", "Int")", "1, 0"),    // 4 sum += count
        op("ToggleVariable", R"("FlagA0")", "7"),           // 5 flag toggles
        op("JumpIf", R"("Int", "<", "Value")", fmt::format("0, {}, 2", kRoundsPerFrame)),  // 6 next round
        op("WaitOneFrame", "", ""),                                                        // 7
        op("Goto", "", "0"),                                                               // 8
    };
    std::string joined;
    for (const std::string& instruction : instructions)
        joined += (joined.empty() ? "" : ",") + instruction;
    return R"({"Instructions": [)" + joined + "]}";
}

#if KESTREL_BENCH_LUA
// The same rounds in Lua: two integers and a flag in tables, as the script variables are.
constexpr const char* kLuaLoop = R"(
local ints, flags = {0, 0}, {[7] = 0}
function frame(rounds)
  ints[1] = 0
  repeat
    ints[1] = ints[1] + 1
    ints[2] = (ints[2] + ints[1]) & 0xFFFFFFFF
    if flags[7] == 0 then flags[7] = 1 else flags[7] = 0 end
  until not (ints[1] < rounds)
end
)";

void BM_FlowLoopInLua(benchmark::State& state) {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    if (luaL_dostring(lua, kLuaLoop) != LUA_OK) {
        state.SkipWithError(lua_tostring(lua, -1));
        lua_close(lua);
        return;
    }
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        lua_getglobal(lua, "frame");
        lua_pushinteger(lua, kRoundsPerFrame);
        if (lua_pcall(lua, 1, 0, 0) != LUA_OK) {
            state.SkipWithError(lua_tostring(lua, -1));
            break;
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    lua_close(lua);
    const double instructions =
        static_cast<double>(state.iterations()) * kRoundsPerFrame * kInstructionsPerRound;
    if (elapsed.count() > 0.0)
        luaInstructionsPerSecond = instructions / elapsed.count();
    state.counters["instructions_per_second"] = benchmark::Counter(instructions, benchmark::Counter::kIsRate);
    state.SetItemsProcessed(static_cast<std::int64_t>(instructions));
}
BENCHMARK(BM_FlowLoopInLua)->Unit(benchmark::kMillisecond);
#endif

void BM_FlowLoopThroughEventManager(benchmark::State& state) {
    eng::EngineHost host;
    auto* manager = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
    if (!manager->StartEvent(LoopScript(), nullptr, false)) {
        state.SkipWithError("the event did not start");
        return;
    }
    manager->Update();  // the first frame, which also sets the variables up
    if (!manager->IsRunning()) {
        state.SkipWithError("the loop stopped");
        return;
    }

    const std::int64_t stepsBefore = manager->StepCount;
    const std::int64_t allocationsBefore = BenchHeapAllocations();
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state)
        manager->Update();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    const std::int64_t allocated = BenchHeapAllocations() - allocationsBefore;
    const std::int64_t steps = manager->StepCount - stepsBefore;
    if (!manager->IsRunning())
        state.SkipWithError("the loop stopped");
    manager->StopAll();

    const benchmark::Counter rate(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["instructions_per_second"] = rate;
    state.counters["instructions_per_frame"] =
        state.iterations() > 0 ? static_cast<double>(steps) / static_cast<double>(state.iterations()) : 0.0;
    state.counters["allocations_per_instruction"] =
        steps > 0 ? static_cast<double>(allocated) / static_cast<double>(steps) : 0.0;
    state.SetItemsProcessed(steps);
    // The script loop's speed as a share of Lua's (1 would be as fast).
    if (luaInstructionsPerSecond > 0.0 && elapsed.count() > 0.0)
        state.counters["ratio_to_lua"] =
            static_cast<double>(steps) / elapsed.count() / luaInstructionsPerSecond;
}
BENCHMARK(BM_FlowLoopThroughEventManager)->Unit(benchmark::kMillisecond);

}  // namespace
