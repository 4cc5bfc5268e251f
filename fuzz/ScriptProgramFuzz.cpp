// An event script file (events/*.json), read as the event manager reads it and then run on the running
// game's command tables: as the main event for a few frames, then its instructions in an object, the spare
// and a slot context, so that every command of every table meets the operands the file gives. A called
// event by a name starting with "fuzz" is the same text again. A script that reads must start; one that
// does not must leave the manager and the script's locals as they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/event/interpreter/BattleScriptRoles.h"
#include "game/event/interpreter/ObjectScriptContext.h"
#include "game/event/interpreter/ScriptProgram.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventListener.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/script/ScriptVariables.h"
#include "support/FuzzWorld.h"

namespace {

// Frames a run may take: enough for commands that wait a frame or two, few enough to stay fast; a command
// that waits longer is simply stopped with the event.
constexpr int kScriptProgramFrames = 6;

class SameText final : public game::IEventScriptProvider {
public:
    std::optional<std::string> GetScriptText(const std::string& eventName) override {
        if (!eventName.starts_with("fuzz"))
            return std::nullopt;
        return text;
    }
    bool IsPrefixFlagSet() const override { return false; }
    std::string text;
};

// A battle whose foe on slot 1 has the input as its slot script and whose foe on slot 2 has a script that
// reads: the one must never keep the other from loading.
class SlotScripts final : public game::ISlotScriptAssets {
public:
    std::optional<game::SlotScriptAsset> GetSlotScript(std::int32_t slot) override {
        if (slot == 1)
            return game::SlotScriptAsset{"events/enemy_fuzz", *text};
        if (slot == 2)
            return game::SlotScriptAsset{"events/enemy_holder", R"({"Instructions": [{"Command": "End"}]})"};
        return std::nullopt;
    }
    const std::string* text = nullptr;
};

game::EventManager& Manager(SameText& provider) {
    static game::EventManager* manager = [&] {
        // As start-up makes it: the battle's commands join the large table, which the manager installs.
        game::BattleScriptCommands::Register();
        auto* made = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
        made->SetCommandTable();
        made->SetProcessingEnabled(true);
        made->MessageReady = 1;
        made->SetScriptProvider(&provider);
        return made;
    }();
    return *manager;
}

// A main script that only waits, so that the manager runs the other contexts meanwhile.
std::string HolderScript() {
    std::string instructions;
    for (int frame = 0; frame < kScriptProgramFrames; ++frame)
        instructions += R"({"Command": "WaitOneFrame", "ContextKind": 1},)";
    return R"({"Instructions": [)" + instructions + R"({"Command": "End", "ContextKind": 1}]})";
}

void RunFrames(fuzz::FuzzWorld& world, game::EventManager& manager) {
    for (int frame = 0; frame < kScriptProgramFrames; ++frame) {
        world.host().RunFrame();
        if (!manager.IsRunning() && !manager.IsAnyObjectScriptRunnable())
            return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::Game();
    static SameText provider;
    game::EventManager& manager = Manager(provider);
    static game::NullEventListener listener;
    // The commands build objects (a sequence player, windows) that the script leaves in the scene; each
    // input's go with it, so that none changes how a later input's commands answer, nor keeps memory.
    const fuzz::InputScope input = world.BeginInput(fuzz::InputScope::MadeObjects::Destroy);
    provider.text = std::string(fuzz::AsText(data, size));
    // An event the last input left waiting would change how this one's commands answer.
    manager.ClearPendingEvent();

    // Of the script variables, a start touches only the locals.
    const game::ScriptVariables& variables = game::ScriptVariables::Instance();
    const auto locals = variables.GetLocals();
    const auto localNames = variables.GetLocalNames();
    // The battle's loader first: it reads the same text as a slot script.
    static SlotScripts slots;
    slots.text = &provider.text;
    manager.SetSlotScriptAssets(&slots);
    fuzz::Expecting([&] { manager.LoadSlotScripts(); });
    if (!manager.GetSlotContext(2).IsLoaded()) {
        std::cerr << "ScriptProgramFuzz: one slot script kept another from loading\n";
        std::abort();
    }
    // The slot loader reads the text as ScriptProgram::Parse does: whether it reads is known without a
    // third reading.
    const bool reads = manager.GetSlotContext(1).IsLoaded();
    manager.StopSlotScripts();
    manager.ClearSlotScriptAssets(&slots);

    if (!manager.StartEvent(provider.text, &listener, false)) {
        // Refused: the text must not read as a script, and nothing may have changed.
        if (reads || manager.IsRunning() || manager.GetCurrentProgram() != nullptr ||
            variables.GetLocals() != locals || variables.GetLocalNames() != localNames) {
            std::cerr << "ScriptProgramFuzz: a script was refused though it reads, or its refusal changed "
                         "the manager\n";
            std::abort();
        }
        return 0;
    }
    const std::shared_ptr<const game::ScriptInstructionList> instructions = manager.GetCurrentProgram();
    RunFrames(world, manager);
    manager.StopAll();

    // The same instructions in the other kinds of context, each with its own tables.
    static const std::string holder = HolderScript();
    if (!manager.StartEvent(holder, &listener, false)) {
        std::cerr << "ScriptProgramFuzz: the holding script did not start\n";
        std::abort();
    }
    fuzz::Expecting([&] {
        manager.GetObjectContext(0).Load(instructions);
        manager.GetObjectContext(0).Resume();
        manager.GetSpareContext().Load(instructions);
        manager.GetSpareContext().Resume();
        manager.GetSlotContext(1).Load(instructions);
        manager.GetSlotContext(1).Resume();
    });
    RunFrames(world, manager);
    manager.StopAll();
    return 0;
}
