/*
 * Runs whole events on a real event manager inside the test engine, with fakes supplying the
 * scripts, map objects and battle slots. Script turns a list of steps into the JSON text the
 * manager parses, and the commands in it are the handlers that SetUp adds to the shared base
 * table. Handlers and the listener write to one journal, so its order shows how commands,
 * warnings, errors and end reports follow each other. Starting an event calls no command yet; the
 * engine frames that follow do, and they also drive the timers. The later tests call the manager's
 * loading and placing methods directly, while a waiting main script keeps the event open.
 */
#include "game/event/manager/EventManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/sprites/ScriptClipSeams.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/BattleScriptRoles.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/interpreter/ObjectScriptContext.h"
#include "game/event/interpreter/ScriptClipList.h"
#include "game/event/interpreter/ScriptCommandTables.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/DeveloperSettings.h"
#include "game/system/debug/SharedContext.h"
#include "support/EngineTest.h"

namespace {

using game::EventManager;

// What the test commands and the listener saw, in order.
std::vector<std::string> journal;

// Never run; the registration test needs just the address of a handler.
int Handler(game::ScriptContext&) {
    return 0;
}

// Scripts built with Script carry exactly one text per instruction, so for them the note is the
// step's second value, even when it was left out.
std::string Note(const game::ScriptContext& context) {
    const auto& texts = context.GetInstructionOperands().Texts;
    return texts.empty() ? context.GetCurrent()->Command : texts[0];
}

// Completes at once, so a row of these passes within a single frame.
int Next(game::ScriptContext& context) {
    journal.push_back(Note(context));
    return 0;
}
// Waits one frame, noted on its first call.
int Wait(game::ScriptContext& context) {
    // The second call finds the frame already counted and completes, so the command needs no
    // register of its own.
    if (!context.IsFirstFrame())
        return 0;
    journal.push_back(Note(context));
    return 1;
}
// Answers 2, which ends the script that runs it.
int End(game::ScriptContext&) {
    return 2;
}
// Throws a warning with its stop flag left as it is: an object script is frozen by it, while in
// the main script it ends the event with an error.
int Warn(game::ScriptContext& context) {
    throw game::ScriptWarningException("warned by " + Note(context));
}
// Leaves the second constructor argument at its default, which makes the error a stopping one,
// unlike in FailSoftly.
int Fail(game::ScriptContext& context) {
    throw game::ScriptException("failed at " + Note(context));
}
int WarnAndStop(game::ScriptContext& context) {
    game::ScriptWarningException warning("stopping warning at " + Note(context));
    // The flag is set on the warning before it is thrown, so the manager receives a warning, not
    // an error, that asks for a stop.
    warning.StopScript = true;
    throw warning;
}
// The false clears the stop flag. In the main script the event still ends with an error report.
int FailSoftly(game::ScriptContext& context) {
    throw game::ScriptException("reported at " + Note(context), false);
}
// Not a script error, so the manager's report marks the text with "(exception)".
int Crash(game::ScriptContext&) {
    throw std::runtime_error("plain failure");
}
// Loads the object script section starting at Ints[1] into slot Ints[0] for object id Ints[2], then starts
// every loaded object script.
int LoadObjects(game::ScriptContext& context) {
    const auto& ints = context.GetInstructionOperands().Ints;
    // The operand order is slot, start, id, but the method takes slot, id, start, so the last two
    // are swapped here.
    EventManager::Instance()->LoadObjectScript(ints.at(0), ints.at(2), ints.at(1));
    EventManager::Instance()->StartLoadedObjectScripts();
    return 0;
}
// Calls the event named by Texts[0], keeping the caller; Ints[0], when given, is the command's result.
int Call(game::ScriptContext& context) {
    const auto& operands = context.GetInstructionOperands();
    EventManager::Instance()->CallEvent(operands.Texts.at(0), true, false);
    // Answers 1 unless the step gives another result, which lets a test try how the calling
    // command's answer affects the called event.
    return operands.Ints.empty() ? 1 : operands.Ints[0];
}
// Stops the manager from inside a handler that the manager itself is running, so the answer comes
// back to a context that is already stopped.
int StopEverything(game::ScriptContext&) {
    EventManager::Instance()->StopAll();
    return 1;
}
// Writes local 0; the scripts that use it declare one name in LocalNames so that this local
// exists.
int SetLocal(game::ScriptContext& context) {
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VLocal, 0,
                                          context.GetInstructionOperands().Ints.at(0));
    return 0;
}

// One instruction: command, note (Texts[0]), context kind (main by default) and Ints.
struct Step {
    // Not explicit, so a test can write a step as a braced list such as {"t.wait", "b"}.
    Step(std::string c, std::string n = "", std::int32_t k = 1, std::vector<std::int32_t> i = {})
        : command(std::move(c)), note(std::move(n)), kind(k), ints(std::move(i)) {}
    std::string command;
    std::string note;
    std::int32_t kind;
    std::vector<std::int32_t> ints;
};

// The extra text goes in front of the instruction list as it stands, so it must bring its own
// trailing comma. Nothing is escaped, so a quote or backslash in a note would break the JSON.
std::string Script(const std::vector<Step>& steps, const std::string& extra = "") {
    std::string instructions;
    for (const Step& step : steps) {
        std::string ints;
        for (std::int32_t v : step.ints)
            ints += (ints.empty() ? "" : ",") + std::to_string(v);
        // Doubled braces print as single ones, and the first placeholder is the separator, blank
        // for the first step. The step {"t.next", "a"} becomes {"Command": "t.next",
        // "ContextKind": 1, "Operands": {"Texts": ["a"], "Ints": []}}.
        instructions += fmt::format(
            R"({}{{"Command": "{}", "ContextKind": {}, "Operands": {{"Texts": ["{}"], "Ints": [{}]}}}})",
            instructions.empty() ? "" : ",", step.command, step.kind, step.note, ints);
    }
    return fmt::format(R"({{{} "Instructions": [{}]}})", extra, instructions);
}

// Writes each report as one journal line; an end reads "ended", then end kind, frame count and
// step count, so "ended 0 1 2" is kind 0 after one frame and two handler calls.
class RecordingListener : public game::IEventListener {
public:
    void OnEnded(std::int32_t endKind, std::int64_t frames, std::int64_t steps) override {
        journal.push_back(fmt::format("ended {} {} {}", endKind, frames, steps));
        // An empty std::function throws when called, so it is tested first. The line is already
        // written by then, so whatever the hook starts is noted after it.
        if (onEnded)
            onEnded();
    }
    void OnError(const game::ScriptException& error) override {
        journal.push_back(std::string("error: ") + error.what());
    }
    void OnWarning(const game::ScriptWarningException& warning) override {
        journal.push_back(std::string("warning: ") + warning.what());
    }
    std::function<void()> onEnded;
};

// An unknown name gives no text at all, which the manager treats differently from a text that does
// not parse.
class FakeScripts : public game::IEventScriptProvider {
public:
    std::optional<std::string> GetScriptText(const std::string& name) override {
        const auto found = texts.find(name);
        return found == texts.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool IsPrefixFlagSet() const override { return flag; }
    std::map<std::string, std::string> texts;
    // Half of the test for a prefixed event; the other half is the event's name.
    bool flag = true;
};

// Keeps actors by id and writes down the calls that change the scene, without carrying them out.
// Tests read that list to see what the manager asked for and in which order.
class FakeObjects : public game::IEventObjectProvider {
public:
    eng::GameObject* GetObject(std::int32_t id) override {
        const auto found = objects.find(id);
        return found == objects.end() ? nullptr : found->second;
    }
    eng::GameObject* GetPlayerObject() override { return GetObject(EventManager::kPlayerObjectId); }
    // One id is redirected to whichever actor shows the player; all others stand for themselves.
    std::int32_t ResolveObjectId(std::int32_t id) override { return id == -1010 ? resolvedPlayer : id; }
    // Answers -1 for a character without a party position.
    std::int32_t GetPartyObjectId(std::int32_t character) override {
        const auto found = partyIds.find(character);
        return found == partyIds.end() ? -1 : found->second;
    }
    // The float argument is left out of the record, so tests do not depend on it.
    void Show(std::int32_t id, float) override { calls.push_back(fmt::format("show {}", id)); }
    void Hide(std::int32_t id, float) override { calls.push_back(fmt::format("hide {}", id)); }
    void RefreshDrawOrder(eng::GameObject&) override { calls.push_back("refresh"); }
    void TakePlaceOf(std::int32_t target, std::int32_t source) override {
        calls.push_back(fmt::format("place {} at {}", target, source));
    }
    void BindToPlayer(std::int32_t id) override { calls.push_back(fmt::format("bind {}", id)); }

    // Adding an id twice replaces the map's entry; the map holds plain pointers to objects that
    // the engine created.
    eng::GameObject* Add(std::int32_t id) {
        objects[id] = eng::GameObject::Create(fmt::format("actor {}", id));
        return objects[id];
    }

    std::map<std::int32_t, eng::GameObject*> objects;
    std::map<std::int32_t, std::int32_t> partyIds;
    // The actor that stands for the player; a test sets it to 8 to let a villager take that part.
    std::int32_t resolvedPlayer = -1001;
    std::vector<std::string> calls;
};

class EventManagerTest : public EngineTest {
protected:
    void SetUp() override {
        journal.clear();
        auto& base = game::BaseScriptCommands::Table();
        for (const auto& [name, handler] : std::vector<std::pair<std::string, game::EventCommandFunc>>{
                 {"t.next", &Next},
                 {"t.wait", &Wait},
                 {std::string(game::BaseScriptCommands::kEndCommand), &End},
                 {"t.warn", &Warn},
                 {"t.fail", &Fail},
                 {"t.soft", &FailSoftly},
                 {"t.warnstop", &WarnAndStop},
                 {"t.crash", &Crash},
                 {"t.objects", &LoadObjects},
                 {"t.call", &Call},
                 {"t.local", &SetLocal},
                 {"t.stop", &StopEverything}}) {
            // emplace keeps an entry that is already there, which can happen for the end command.
            // Names this call did add are remembered, so TearDown erases those and leaves the rest
            // of the table alone.
            if (base.emplace(name, handler).second)
                added.push_back(name);
        }
        manager = eng::GameObject::Create("Events")->AddComponent<EventManager>();
        // The manager is given pointers to fixture members, so the fakes are reached through it
        // during frames and starts alike.
        manager->SetScriptProvider(&scripts);
        manager->SetObjectProvider(&objects);
        // Gives the tests a player actor, which starting an event and placing objects refer to.
        objects.Add(EventManager::kPlayerObjectId);
        // Three members with a gap in slot 1 and no saved leader slot.
        SetParty({11, 0, 12, 13}, -1);
    }
    void TearDown() override {
        for (const std::string& name : added)
            game::BaseScriptCommands::Table().erase(name);
    }

    // Formation slots by character id (0: empty) and the saved leader slot.
    static void SetParty(const std::vector<std::int32_t>& characters, std::int32_t leaderSlot) {
        // An empty slot still gets an entry, so an index into the formation stays the raw slot
        // number. With {11, 0, 12, 13}, character 12 is in slot 2 although it is the second member
        // present.
        auto& formation = game::UserDataManager::Instance().Formation();
        formation.clear();
        for (std::int32_t id : characters) {
            auto entry = std::make_shared<game::FormationEntry>();
            entry->SetCharacterId(id);
            formation.push_back(entry);
        }
        game::FieldLocationState::Instance().SetLeaderSlot(leaderSlot);
    }

    // Starts from a script text, not from a name, so the current event name stays what the test
    // set.
    bool Start(const std::vector<Step>& steps, bool manageParty = false) {
        return manager->StartEvent(Script(steps), &listener, manageParty);
    }

    EventManager* manager = nullptr;
    RecordingListener listener;
    FakeScripts scripts;
    FakeObjects objects;
    std::vector<std::string> added;
};

// Adding the component leaves the shared pointer null; SetCommandTable then points it at the table
// of event commands.
TEST_F(EventManagerTest, StartUpInstallsTheCommandTable) {
    EXPECT_EQ(game::EventScriptCommands::SharedTable(), nullptr);
    manager->SetCommandTable();
    EXPECT_EQ(game::EventScriptCommands::SharedTable(), &game::EventCommands::Table());
}

TEST_F(EventManagerTest, TheFieldReachesTheManagerWhileItLives) {
    // The component put itself in the seam when SetUp created it.
    game::IFieldEventManager* port = game::FieldEventSeams::Current().manager;
    ASSERT_EQ(port, manager);
    port->SetMapReady(true);
    EXPECT_TRUE(manager->MapReady);
    FakeScripts other;
    // The provider passed is compared with the one held, so a caller that goes late cannot drop
    // the provider of the one that came after it.
    port->ClearScriptProvider(&other);
    EXPECT_EQ(manager->GetScriptProvider(), &scripts) << "only the held provider clears itself";
    // The fixture's manager pointer is dead from here on; TearDown does not use it.
    eng::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(game::FieldEventSeams::Current().manager, nullptr);
}

// A second registration throws instead of replacing the first handler. The table is a local one,
// so the shared tables stay as they are.
TEST_F(EventManagerTest, ACommandNameIsRegisteredOnce) {
    game::EventScriptCommands::CommandTable table;
    game::EventCommands::Register(table, "wait", &Handler);
    EXPECT_THROW(game::EventCommands::Register(table, "wait", &Handler), eng::ArgumentException);
    EXPECT_THROW(game::EventCommands::Register(table, "none", nullptr), eng::ArgumentNullException);
}

// The first frame completes a and stops at the wait in b. Of the three frames after it, one has
// work to do, and the end must not be reported again in the other two.
TEST_F(EventManagerTest, AnEventRunsFrameByFrameAndReportsItsEndOnce) {
    ASSERT_TRUE(Start({{"t.next", "a"}, {"t.wait", "b"}, {"t.next", "c"}, {"End"}}));
    EXPECT_TRUE(manager->IsRunning());
    // Set while the event is already running; it comes out as the first number of the end report.
    manager->SetEndKind(game::EventEndKind::kMapChangeById);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    Frames(3);
    // Frame 2 calls the wait again, then c and the end: five handler calls in two frames, then nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "ended 1 2 5"}));
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_TRUE(manager->GetMainContext().IsIdle());
}

// Program, listener, frame count and pc are each compared, because a refusal that had already
// replaced one of them would damage the running event.
TEST_F(EventManagerTest, AStartWhileRunningIsRefusedAndChangesNothing) {
    ASSERT_TRUE(Start({{"t.wait", "a"}, {"End"}}));
    Frames(1);
    const auto program = manager->GetCurrentProgram();
    RecordingListener other;
    EXPECT_FALSE(manager->StartEvent(Script({{"t.next", "x"}, {"End"}}), &other, false));
    EXPECT_EQ(manager->GetCurrentProgram(), program);
    EXPECT_EQ(manager->GetListener(), &listener);
    EXPECT_EQ(manager->FrameCount, 1);
    EXPECT_EQ(manager->GetMainContext().GetPc(), 0);
}

TEST_F(EventManagerTest, APendingEventStartsByNameAndOnlyOneMayWait) {
    scripts.texts["Door_A"] = Script({{"t.next", "door"}, {"End"}});
    // No script text means the pending event is to be started.
    EXPECT_FALSE(manager->StartEvent(std::nullopt, &listener, false)) << "nothing is pending";

    manager->SetPendingEvent("Missing");
    // A second pending event throws instead of replacing the first.
    EXPECT_THROW(manager->SetPendingEvent("Door_A"), game::ScriptException);
    EXPECT_FALSE(manager->StartEvent(std::nullopt, &listener, false)) << "no script of that name";
    EXPECT_EQ(manager->GetPendingEvent(), "Missing");
    EXPECT_FALSE(manager->IsRunning());

    // The failed start kept the name "Missing" pending, so it must be cleared before another can
    // be set.
    manager->ClearPendingEvent();
    manager->SetPendingEvent("Door_A");
    ASSERT_TRUE(manager->StartEvent(std::nullopt, &listener, false));
    // A start that succeeds uses up the pending name and makes it the current event's name.
    EXPECT_FALSE(manager->HasPendingEvent());
    EXPECT_EQ(manager->GetCurrentEventName(), "Door_A");
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"door", "ended 0 1 2"}));
}

TEST_F(EventManagerTest, AStartThatCannotBePreparedIsRefusedWithoutThrowing) {
    // Not a script: the argument error naming the script is logged, nothing changes.
    EXPECT_FALSE(manager->StartEvent(std::string("{not json"), &listener, false));
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_EQ(manager->GetCurrentProgram(), nullptr);

    // A party-managed event with nobody in the party has no leader to hand the party to.
    manager->SetPendingEvent("Talk");
    // The text is looked up when the event starts, so it may be supplied after the name was made
    // pending.
    scripts.texts["Talk"] = Script({{"End"}});
    // Both slots are empty, so finding the leader fails, and the start answers false instead of
    // passing the error on.
    SetParty({0, 0}, -1);
    EXPECT_FALSE(manager->StartEvent(std::nullopt, &listener, true));
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_EQ(manager->GetPendingEvent(), "Talk") << "a refused start keeps the pending event";
    EXPECT_TRUE(manager->GetMainContext().IsIdle());
    EXPECT_TRUE(journal.empty());
}

// The operands are slot, start and object id: slot 0 runs instructions 4 and 5 for object 5, slot
// 1 runs 6 and 7 for object 6.
TEST_F(EventManagerTest, ObjectScriptsStillRunningWhenTheMainScriptEndsAreWarnedAboutAndStopped) {
    objects.Add(5);
    objects.Add(6);
    // Main: load two object sections (4-5 and 6-7), then end. The object scripts wait for ever.
    ASSERT_TRUE(Start({{"t.objects", "", 1, {0, 4, 5}},
                       {"t.objects", "", 1, {1, 6, 6}},
                       {"t.next", "main"},
                       {"End"},
                       {"t.wait", "obj0", 2},
                       {"End", "", 2},
                       {"t.wait", "obj1", 2},
                       {"End", "", 2}}));
    Frames(1);
    // All of it happens in one frame: the main script reaches its end, both object scripts get
    // their first call, then come the two warnings and the end report.
    ASSERT_EQ(journal.size(), 6u);
    EXPECT_EQ(journal[0], "main");
    EXPECT_EQ(journal[1], "obj0");
    EXPECT_EQ(journal[2], "obj1");
    // The warning counts contexts with the main one as 0, so object slot 0 appears as context 1.
    EXPECT_NE(journal[3].find("warning: Script context 1 "), std::string::npos) << journal[3];
    EXPECT_NE(journal[4].find("warning: Script context 2 "), std::string::npos) << journal[4];
    // Compares the start of the line, leaving the step count open.
    EXPECT_EQ(journal[5].rfind("ended 0 1", 0), 0u) << journal[5];
    EXPECT_TRUE(manager->GetObjectContext(0).IsIdle());
    EXPECT_TRUE(manager->GetObjectContext(1).IsIdle());
    EXPECT_NE(std::find(objects.calls.begin(), objects.calls.end(), "show 5"), objects.calls.end())
        << "an object script shows its object when it starts";
}

// Caller and called event each declare one local and write 7 and 99 to it, so the value read
// afterwards shows whose locals are in place.
TEST_F(EventManagerTest, ACalledEventReturnsToItsCallerWithTheCallersLocalsAndCounts) {
    scripts.texts["Inner"] = Script({{"t.local", "", 1, {99}}, {"t.next", "inner"}, {"End"}},
                                    R"("LocalNames": ["n"], "LocalValues": [0],)");
    ASSERT_TRUE(manager->StartEvent(
        Script({{"t.local", "", 1, {7}}, {"t.call", "Inner"}, {"t.next", "after"}, {"t.wait", "w"}, {"End"}},
               R"("LocalNames": ["m"], "LocalValues": [0],)"),
        &listener, false));
    // The event was started from a text, so its name is set by hand to make the return to it
    // visible.
    manager->SetCurrentEventName("Outer");
    Frames(1);  // the caller reaches the call: 2 steps
    // The called event is already current at the end of the calling frame, though none of its
    // commands has run.
    EXPECT_EQ(manager->GetCurrentEventName(), "Inner");
    EXPECT_TRUE(manager->HasSuspendedEvent());
    Frames(1);  // the called event runs to its end; the caller is put back
    EXPECT_EQ(manager->GetCurrentEventName(), "Outer");
    EXPECT_EQ(game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VLocal, 0), 7);
    // Still the two steps made before the call: the called event's three steps and its frame are
    // not added to the caller's counts.
    EXPECT_EQ(manager->StepCount, 2);
    EXPECT_EQ(manager->FrameCount, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"inner"})) << "no end was reported for the called event";
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"inner", "after", "w"}));
    Frames(1);
    // Frames are 1 for the call, 2 for "after" and the first wait call, 3 for the second wait call
    // and the end; steps are 2 + 2 + 2 = 6.
    EXPECT_EQ(journal.back(), "ended 0 3 6");
}

// Each case leaves the manager through a different kind of failure, and each must give one error
// line, no end line and idle contexts.
TEST_F(EventManagerTest, ScriptErrorsEndTheEventWithOneErrorReportAndNeverFreezeIt) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* error;
    };
    // The first case's object script is bound to this actor.
    objects.Add(5);
    const std::vector<Case> cases = {
        {"a stopping error in an object script",
         {{"t.objects", "", 1, {0, 3, 5}}, {"t.wait", "main"}, {"End"}, {"t.fail", "obj", 2}, {"End", "", 2}},
         "error: failed at obj"},
        {"an error that is not a script error",
         {{"t.next", "main"}, {"t.crash"}, {"End"}},
         "error: plain failure (exception)"},
        {"an instruction no table knows",
         {{"t.next", "main"}, {"t.nosuch"}, {"End"}},
         "error: EventScriptContext has no handler for the command 't.nosuch' at instruction 1"},
        {"an error that does not stop the script, in the main script",
         {{"t.next", "main"}, {"t.soft", "m"}, {"End"}},
         "error: reported at m"},
        {"a warning that stops the main script",
         {{"t.next", "main"}, {"t.warnstop", "m"}, {"End"}},
         "error: The event 'x' was stopped by a warning: stopping warning at m"},
        {"a warning that freezes the main script",
         {{"t.next", "main"}, {"t.warn", "m"}, {"End"}},
         "error: The main script of the event 'x' stopped without ending"},
        // A jump goes on after its target, so the jump to 0 runs itself again, for ever, in one frame.
        {"a loop that never waits",
         {{"Nop"}, {"Goto", "", 1, {0}}, {"End"}},
         "error: EventScriptContext ran 10000 instructions in one frame without waiting, at instruction 1: a "
         "loop that never waits is stopped"},
    };
    // The cases share one manager, so each start also proves that the failure before it left
    // nothing behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Some of the expected messages quote the event's name.
        manager->SetCurrentEventName("x");
        ASSERT_TRUE(Start(c.steps));
        Frames(1);
        // Must stop the test when it fails, since back() on an empty vector is undefined.
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.back(), c.error);
        // Counts lines by their beginning, since notes from commands that ran before the failure
        // may be in the journal too.
        EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                                [](const std::string& line) { return line.rfind("error:", 0) == 0; }),
                  1);
        EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                                [](const std::string& line) { return line.rfind("ended", 0) == 0; }),
                  0);
        EXPECT_FALSE(manager->IsRunning());
        // Looks at all the contexts, because the failing script is not always the main one: in the
        // first case an object script stops the whole event.
        for (std::int32_t i = 0; i < EventManager::kContextCount; ++i)
            EXPECT_TRUE(manager->GetContext(i).IsIdle()) << "context " << i;
        Frames(1);
        EXPECT_TRUE(Start({{"End"}})) << "the manager is free the next frame";
        // Runs the extra event to its end so that the next case finds the manager free.
        Frames(1);
    }
}

// Stopping is not ending: the listener hears nothing, and the steps after t.stop never run.
TEST_F(EventManagerTest, AnEventStoppedByItsOwnCommandEndsQuietly) {
    ASSERT_TRUE(Start({{"t.next", "a"}, {"t.stop"}, {"End"}}));
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a"})) << "no end and no error reported";
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_TRUE(manager->GetMainContext().IsIdle());
}

// Frame 1 waits in "main" and then takes the object script's warning; frame 2 goes on to "main2".
// A second call of the frozen script would have put the warning in the journal twice.
TEST_F(EventManagerTest, AWarningInAnObjectScriptFreezesOnlyThatScript) {
    objects.Add(5);
    ASSERT_TRUE(Start({{"t.objects", "", 1, {0, 4, 5}},
                       {"t.wait", "main"},
                       {"t.wait", "main2"},
                       {"End"},
                       {"t.warn", "obj", 2},
                       {"End", "", 2}}));
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"main", "warning: warned by obj", "main2"}));
    EXPECT_TRUE(manager->GetObjectContext(0).IsRunning()) << "frozen, not run again";
    EXPECT_TRUE(manager->IsRunning());
    Frames(1);
    // In frame 3 the main script ends. The frozen script still counts as running, but it does not
    // hold the event open.
    EXPECT_EQ(journal.back().rfind("ended 0 3", 0), 0u) << journal.back();
}

// The event must be fully over before its end is reported, or the start made inside the report
// would be refused as a start while running.
TEST_F(EventManagerTest, TheListenerMayStartTheNextEventWhenItHearsTheEnd) {
    listener.onEnded = [this] { EXPECT_TRUE(Start({{"t.next", "second"}, {"End"}})); };
    ASSERT_TRUE(Start({{"t.next", "first"}, {"End"}}));
    Frames(1);
    // Without this the second event's end would start a third.
    listener.onEnded = nullptr;
    EXPECT_TRUE(manager->IsRunning());
    Frames(1);
    // The second event counts its frames and steps from zero.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "ended 0 1 2", "second", "ended 0 1 2"}));
}

// Covers timers that are due at once, one added while others fire, one due later and one that
// throws.
TEST_F(EventManagerTest, TimersFireOnTheFrameClockEvenWithNoEventRunning) {
    std::vector<std::string> fired;
    manager->AddTimer(0.0, [&] {
        fired.push_back("zero");
        // Due at once as well, but added while timers are firing, so it waits for the next frame;
        // otherwise a callback that adds itself again would never let the frame finish.
        manager->AddTimer(0.0, [&] { fired.push_back("added in a callback"); });
    });
    manager->AddTimer(0.05, [&] { fired.push_back("later"); });
    manager->AddTimer(0.0, [] { throw std::runtime_error("broken timer"); });
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"zero"}));
    // The two left are "later" and the one added in the callback.
    EXPECT_EQ(manager->GetTimerCount(), 2u) << "the broken timer is dropped, not fired every frame";
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "added in a callback"}));
    // Enough frames to take the clock past 0.05 seconds.
    Frames(10);
    EXPECT_EQ(fired.back(), "later");
    EXPECT_EQ(manager->GetTimerCount(), 0u);
}

// With -1003 taken first, asking for it again gives -1001, then -1002, then -1004, passing over
// the taken one; the fifth request finds all four positions in use.
TEST_F(EventManagerTest, PartyPositionsAreTakenOnceAndFallBackToTheFirstFreeOne) {
    game::PartySlotAllocator slots;
    EXPECT_EQ(slots.Acquire(-1003, false), -1003);
    EXPECT_EQ(slots.Acquire(-1003, false), -1001) << "the first free position below the party size";
    EXPECT_EQ(slots.Acquire(-1003, false), -1002);
    EXPECT_EQ(slots.Acquire(-1003, false), -1004);
    EXPECT_THROW(slots.Acquire(-1003, false), game::ScriptException) << "the party size is 4";
    EXPECT_THROW(slots.Acquire(-1001, true), game::ScriptException);
    for (std::int32_t outside : {-1006, -1000, 5, -1010})
        EXPECT_THROW(slots.Acquire(outside, false), game::ScriptException) << outside;
    slots.Clear();
    // Clear makes the positions free again, and the number asked for comes back unchanged.
    EXPECT_EQ(slots.Acquire(2, true), 2);
}

TEST_F(EventManagerTest, TheLeaderIsCountedAmongThePresentMembers) {
    struct Case {
        std::vector<std::int32_t> party;
        std::int32_t leaderSlot;
        std::int32_t expected;
    };
    // In {11, 0, 12, 13} the members present are numbered -1001, -1002 and -1003, so leader slot 2
    // (character 12) gives -1002. A leader slot that is unset, empty or past the end falls back to
    // the first member, -1001.
    for (const Case& c : std::vector<Case>{{{11, 0, 12, 13}, 2, -1002},
                                           {{11, 0, 12, 13}, 3, -1003},
                                           {{11, 0, 12, 13}, -1, -1001},
                                           {{0, 0, 12, 13}, 1, -1001},
                                           {{0, 14}, 7, -1001}}) {
        SetParty(c.party, c.leaderSlot);
        EXPECT_EQ(manager->FindLeaderObjectId(), c.expected) << "leader slot " << c.leaderSlot;
    }
    SetParty({0, 0, 0}, 0);
    EXPECT_THROW(manager->FindLeaderObjectId(), game::ScriptException);

    // The present members are numbered in the run's party slot order, not in raw formation order.
    auto run = std::make_shared<game::RunContext>();
    // The slots are visited in the order 2, 0, 3, 1: character 12 becomes -1001, 11 becomes -1002
    // and 13 becomes -1003, so leader slot 0 now gives -1002, where raw order would give -1001.
    run->partySlotOrder = {2, 0, 3, 1};
    game::SharedContext::Instance().SetCurrent(run);
    SetParty({11, 0, 12, 13}, 0);
    EXPECT_EQ(manager->FindLeaderObjectId(), -1002);
    SetParty({11, 0, 12, 13}, 3);
    EXPECT_EQ(manager->FindLeaderObjectId(), -1003);
}

TEST_F(EventManagerTest, APartyManagedEventHandsThePartyToTheScriptAndBack) {
    // Leader slot 2 holds character 12, the second member present, so the leader's id is -1002.
    SetParty({11, 0, 12}, 2);
    bool called = false;
    // Must be set before the start, since the callback is called while the event is being started.
    manager->SwapEventStartCallback([&] { called = true; });
    ASSERT_TRUE(Start({{"t.wait", "a"}, {"End"}}, true));
    EXPECT_TRUE(called);
    EXPECT_EQ(manager->GetLeaderObjectId(), -1002);
    // The leader's actor takes the player's place at the start, before any frame has run.
    EXPECT_EQ(objects.calls, (std::vector<std::string>{"place -1002 at -1010"}));
    objects.calls.clear();
    Frames(2);
    // At the end it goes the other way round: the player is put where the leader stands and is
    // shown again.
    EXPECT_EQ(objects.calls, (std::vector<std::string>{"place -1010 at -1002", "show -1010"}));
}

TEST_F(EventManagerTest, ObjectScriptSectionsNeedAFreeSlotAndAnEndCommand) {
    // Instructions 2 and 3 form a complete object section; instruction 4 opens one that has no end
    // command after it.
    ASSERT_TRUE(
        Start({{"t.wait", "main"}, {"End"}, {"t.wait", "o", 2}, {"End", "", 2}, {"t.next", "open", 2}}));
    EXPECT_THROW(manager->StartLoadedObjectScripts(), game::ScriptWarningException) << "none loaded";
    // The start and id would be accepted, so it is slot 32 that is refused.
    EXPECT_THROW(manager->LoadObjectScript(32, 5, 2), game::ScriptException);
    EXPECT_THROW(manager->LoadObjectScript(0, 5, 4), game::ScriptException) << "no end command after 4";
    // The program has five instructions, so 9 is no instruction to start from.
    EXPECT_THROW(manager->LoadObjectScript(0, 5, 9), game::ScriptException);
    EXPECT_TRUE(manager->GetObjectContext(0).IsIdle());

    manager->LoadObjectScript(0, 5, 2);
    const game::ObjectScriptContext& context = manager->GetObjectContext(0);
    EXPECT_TRUE(context.IsLoaded());
    // The range runs from the start to the section's end command, both included, so this script
    // cannot run on into instruction 4.
    EXPECT_EQ(context.Cursor.Range->Min, 2);
    EXPECT_EQ(context.Cursor.Range->Max, 3);
    EXPECT_EQ(context.GetObjectId(), 5);
    EXPECT_THROW(manager->LoadObjectScript(0, 6, 2), game::ScriptException) << "the slot is busy";

    // Party actors: a non-leader party id takes a party position; the first member's id names the leader.
    SetParty({11, 12, 13}, 1);
    manager->HandOverParty(true);
    // The leader's own id is given position -1001 here, so that position counts as taken for the
    // loads that follow.
    manager->LoadObjectScript(1, -1002, 2);
    EXPECT_EQ(manager->GetObjectContext(1).GetObjectId(), -1001) << "the leader's own id is -1001's position";
    manager->LoadObjectScript(2, -1003, 2);
    EXPECT_EQ(manager->GetObjectContext(2).GetObjectId(), -1003);
    // -1003 went to slot 2 and -1001 to slot 1, so the first free position is -1002.
    manager->LoadObjectScript(3, -1003, 2);
    EXPECT_EQ(manager->GetObjectContext(3).GetObjectId(), -1002);
    // The first member's id stands for the leader, so it becomes the leader's id -1002, although
    // slot 3 already uses that number.
    manager->LoadObjectScript(4, -1001, 2);
    EXPECT_EQ(manager->GetObjectContext(4).GetObjectId(), -1002);

    // A character whose party position is already taken is refused, and its slot is left free.
    objects.partyIds[40] = -1003;
    EXPECT_THROW(manager->LoadObjectScript(5, -40, 2), game::ScriptException);
    EXPECT_TRUE(manager->GetObjectContext(5).IsIdle());
}

// The options belong to the started event: a called event's own options change none of them, so the caller's
// party stays handed over and its leader id stays the player's.
TEST_F(EventManagerTest, ACalledEventRunsUnderTheOptionsOfTheStartedOne) {
    // The called event's options are the opposite of the caller's for all four numbers, so taking
    // over even one of them would show.
    scripts.texts["Inner"] =
        Script({{"t.next", "inner"}, {"End"}}, R"("Options": {"Option0": 1, "Option2": 0, "Option3": 1},)");
    ASSERT_TRUE(manager->StartEvent(Script({{"t.call", "Inner"}, {"t.next", "after"}, {"End"}},
                                           R"("Options": {"Option1": 1, "Option2": 1},)"),
                                    &listener, false));
    Frames(1);
    EXPECT_EQ(manager->GetCurrentEventName(), "Inner");
    for (const auto& [n, on] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, true}, {3, false}})
        EXPECT_EQ(manager->GetOption(n), on) << "option " << n;
    EXPECT_EQ(manager->GetLeaderObjectId(), EventManager::kPlayerObjectId);
    Frames(3);
    // Two frames and three steps belong to the caller: the call, then "after" and the end.
    EXPECT_EQ(journal, (std::vector<std::string>{"inner", "after", "ended 0 2 3"}));
}

TEST_F(EventManagerTest, ACalledEventStartsAtItsFirstInstructionWhateverTheCallingCommandAnswers) {
    scripts.texts["Inner"] = Script({{"t.next", "inner first"}, {"End"}});
    // These answers normally complete a command, make it wait, or make it wait without counting
    // the frame. If one were applied to the called event's cursor, its first instruction could be
    // skipped.
    for (const std::int32_t answer : {0, 1, 3}) {
        SCOPED_TRACE(answer);
        journal.clear();
        ASSERT_TRUE(Start({{"t.call", "Inner", 1, {answer}}, {"t.next", "after"}, {"End"}}));
        Frames(3);
        // The caller took two frames (the call, then the rest) and three steps.
        EXPECT_EQ(journal, (std::vector<std::string>{"inner first", "after", "ended 0 2 3"}));
    }
}

TEST_F(EventManagerTest, ACallIsRefusedBeforeAnythingChangesWhenItCannotBeMade) {
    ASSERT_TRUE(Start({{"t.wait", "main"}, {"End"}}));
    manager->SetCurrentEventName("Outer");
    const auto program = manager->GetCurrentProgram();
    scripts.texts["Broken"] = "{broken";
    // A name without a script answers false, while a script that does not parse throws; both leave
    // the running event as it was.
    EXPECT_FALSE(manager->CallEvent("Unknown", true, false));
    EXPECT_THROW(manager->CallEvent("Broken", true, false), eng::ArgumentException);
    EXPECT_FALSE(manager->HasSuspendedEvent());
    EXPECT_EQ(manager->GetCurrentProgram(), program);
    EXPECT_EQ(manager->GetCurrentEventName(), "Outer");

    scripts.texts["Inner"] = Script({{"End"}});
    EXPECT_TRUE(manager->CallEvent("Inner", true, false));
    // The first call already keeps a caller, and there is room for one.
    EXPECT_THROW(manager->CallEvent("Inner", true, false), game::ScriptException)
        << "one caller waits at most";
    // Nothing new has to be kept, so the call is allowed although a caller is already waiting.
    EXPECT_TRUE(manager->CallEvent("Inner", false, true)) << "without keeping the caller";

    // Stopped from outside, the event forgets its kept caller: the next event ends as itself.
    manager->StopIfRunning();
    EXPECT_FALSE(manager->HasSuspendedEvent());
    ASSERT_TRUE(Start({{"t.next", "next"}, {"End"}}));
    Frames(1);
    // With the caller still kept, this event's end would have put that caller back instead of
    // reporting.
    EXPECT_EQ(journal, (std::vector<std::string>{"next", "ended 0 1 2"}));
}

TEST_F(EventManagerTest, ObjectScriptsArePlacedAtThePlayersDepthAndDrawOrder) {
    eng::GameObject* player = objects.objects[EventManager::kPlayerObjectId];
    // Depth 3 and layer 7 are the values that actors placed by the manager should take over.
    player->transform()->set_position({10.0f, 20.0f, 3.0f});
    player->set_layer(7);
    eng::GameObject* first = objects.Add(0);
    eng::GameObject* villager = objects.Add(8);
    villager->transform()->set_position({1.0f, 2.0f, 9.0f});
    // The negative id stands for character 40, who is not in the party.
    eng::GameObject* stranger = objects.Add(-40);
    stranger->transform()->set_position({4.0f, 5.0f, 6.0f});

    // Not a party-managed event: map object 0 is put where the player is.
    ASSERT_TRUE(Start({{"t.wait", "main"}, {"End"}, {"t.wait", "o", 2}, {"End", "", 2}}));
    // Map object 0 takes the player's whole position, depth included, as soon as the event starts.
    EXPECT_EQ(first->transform()->position(), (eng::Vector3{10.0f, 20.0f, 3.0f}));
    EXPECT_EQ(first->layer(), 7);

    manager->LoadObjectScript(0, 5, 2);
    manager->LoadObjectScript(1, 5, 2);
    // The list goes by slot and replaces the ids given when loading: slot 0 gets object 8, and the
    // 0 for slot 1 frees that slot.
    manager->PlaceObjectScripts({8, 0});
    EXPECT_EQ(manager->GetObjectContext(0).GetObjectId(), 8);
    EXPECT_EQ(villager->transform()->position(), (eng::Vector3{1.0f, 2.0f, 3.0f}))
        << "own x and y, player's depth";
    EXPECT_EQ(villager->layer(), 7);
    EXPECT_TRUE(manager->GetObjectContext(1).IsIdle()) << "id 0 leaves the slot unused";
    // An id whose actor is not on the field is an error naming slot and id; the slots before it are placed.
    manager->LoadObjectScript(1, 5, 2);
    try {
        manager->PlaceObjectScripts({8, 99});
        ADD_FAILURE() << "an absent actor must stop the binding";
    } catch (const game::ScriptException& e) {
        // The message counts slots from 1, so "slot 2" is index 1.
        EXPECT_NE(std::string(e.what()).find("slot 2: no actor on the field has the id 99"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(manager->GetObjectContext(0).GetObjectId(), 8);
    // Drops the program that was loaded on slot 1 before the failed placement.
    manager->GetObjectContext(1).Clear(false);

    // A character outside the party is put at the player's x and y, keeping its depth.
    manager->LoadObjectScript(2, -40, 2);
    // Only x and y come from the player; the depth stays at the actor's own 6.
    EXPECT_EQ(stranger->transform()->position(), (eng::Vector3{10.0f, 20.0f, 6.0f}));
    EXPECT_EQ(stranger->layer(), 7);

    // The player's own id resolves to the actor showing the player; another actor takes the player's place.
    objects.resolvedPlayer = 8;
    objects.calls.clear();
    // The context is bound to the resolved id 8, not to the id that was asked for, and the
    // villager moves to the player's full position.
    manager->LoadObjectScript(3, EventManager::kPlayerObjectId, 2);
    EXPECT_EQ(manager->GetObjectContext(3).GetObjectId(), 8);
    EXPECT_EQ(villager->transform()->position(), (eng::Vector3{10.0f, 20.0f, 3.0f}));
    EXPECT_NE(std::find(objects.calls.begin(), objects.calls.end(), "hide -1001"), objects.calls.end());
}

TEST_F(EventManagerTest, TheTestRunnerRunsOnlyWithTheDeveloperToolsOn) {
    scripts.texts["Probe"] = Script({{"t.next", "probe"}, {"End"}});
    SetParty({11}, 0);
    // The script exists and the party has a member, so the switched-off developer tools are what
    // refuses it.
    EXPECT_FALSE(manager->StartDebugEvent("Probe"));
    EXPECT_FALSE(manager->IsRunning());

    game::DeveloperSettings::SetEnabled(true);
    EXPECT_FALSE(manager->StartDebugEvent("")) << "no asset loader to bring the test script";
    EXPECT_EQ(console().Count(eng::LogType::Error, "test_event"), 1u);
    EXPECT_FALSE(manager->StartDebugEvent("Unknown"));
    EXPECT_EQ(manager->GetDebugRunner(), nullptr);
    // The name is made pending as part of the start, so a refusal has to take it back or the next
    // event could not be set.
    EXPECT_FALSE(manager->HasPendingEvent()) << "a refused test run leaves no pending event behind";
    ASSERT_TRUE(manager->StartDebugEvent("Probe"));
    // The first run has not had a frame yet and still holds the runner.
    EXPECT_FALSE(manager->StartDebugEvent("Probe")) << "one test run at a time";
    Frames(2);
    // The two steps are the probe and the end command, both in the first frame.
    EXPECT_EQ(
        console().Count(eng::LogType::Log, "Test event ended: EndedNormally after 1 frames and 2 steps"), 1u);
    EXPECT_EQ(manager->GetDebugRunner(), nullptr) << "the runner goes once its event has ended";
}

// Case does not matter for the prefix, but the underscore is part of it and it must stand at the
// beginning: "Sys" is too short and "door_sys_" has it in the wrong place.
TEST_F(EventManagerTest, EventNamesAreCaseFoldedWithAsciiRules) {
    for (const auto& [name, prefixed] : std::vector<std::pair<std::string, bool>>{
             {"SYS_door", true}, {"sys_", true}, {"Sys", false}, {"", false}, {"door_sys_", false}}) {
        manager->SetCurrentEventName(name);
        EXPECT_EQ(manager->HasEventNamePrefix(), prefixed) << name;
    }
    manager->SetCurrentEventName("Sys_x");
    EXPECT_TRUE(manager->IsPrefixedEventActive());
    // The name still has the prefix; the provider's flag alone turns the answer to false.
    scripts.flag = false;
    EXPECT_FALSE(manager->IsPrefixedEventActive());
    // Just the ASCII letters B and C change. The first letter is stored as bytes above the ASCII
    // range, which a locale-based conversion might alter.
    EXPECT_EQ(EventManager::FoldCase("ÄBC"), "Äbc") << "bytes outside ASCII are kept";
}

// Plays both the source of slot scripts and the host of the slots, from maps that a test may
// change between calls.
class FakeBattle : public game::ISlotScriptAssets, public game::ISlotScriptHost {
public:
    std::optional<game::SlotScriptAsset> GetSlotScript(std::int32_t slot) override {
        const auto found = scripts.find(slot);
        if (found == scripts.end())
            return std::nullopt;
        // The name "enemy" plus the slot number is what error messages are searched for.
        return game::SlotScriptAsset{fmt::format("enemy{}", slot), found->second};
    }
    bool HasSlotHost(std::int32_t slot) override { return active.contains(slot); }
    // at() throws for a slot without an entry, so this relies on HasSlotHost being asked first.
    bool IsSlotHostActive(std::int32_t slot) override { return active.at(slot); }
    bool MaySlotScriptReset(std::int32_t slot) override { return resettable.contains(slot); }
    // Keeps each request, so a test can see how often it was made as well as its value.
    void SetSlotScriptsSuspended(bool suspended) override { suspends.push_back(suspended); }

    std::map<std::int32_t, std::string> scripts;
    std::map<std::int32_t, bool> active;
    std::set<std::int32_t> resettable;
    std::vector<bool> suspends;
};

TEST_F(EventManagerTest, SlotScriptsLoadStartAndStopPerBattleSlot) {
    FakeBattle battle;
    manager->SetSlotScriptAssets(&battle);
    manager->SetSlotScriptHost(&battle);
    // No slot script is loaded yet, and starting none is a warning, not a silent zero.
    EXPECT_THROW(manager->StartLoadedSlotScripts(), game::ScriptWarningException);

    // Slot scripts use context kind 0 for all their instructions, the end command included.
    battle.scripts[2] = Script({{"t.wait", "s2", 0}, {"End", "", 0}});
    battle.scripts[5] = Script({{"t.wait", "s5", 0}, {"End", "", 0}});
    manager->LoadSlotScripts();
    // The result is the number of scripts started, here slots 2 and 5.
    EXPECT_EQ(manager->StartLoadedSlotScripts(), 2);
    EXPECT_TRUE(manager->IsSlotRunnable(2));
    EXPECT_TRUE(manager->IsSlotRunnable(5));
    EXPECT_FALSE(manager->IsSlotRunnable(1));

    // A mark left by hand, so that the restart can be seen to clear it.
    manager->GetSlotContext(2).DonePcs = {4};
    EXPECT_TRUE(manager->StartSlotScript(2)) << "a busy slot is reset and started again";
    EXPECT_TRUE(manager->GetSlotContext(2).DonePcs.empty());
    EXPECT_FALSE(manager->StartSlotScript(3)) << "no script on slot 3";

    // Slot 2's host is active and lets it reset; slot 5's host is missing: blocked.
    battle.active[2] = true;
    battle.resettable.insert(2);
    // True means that some slot still blocks. Slot 2 is reset at this poll, while slot 5 has no
    // host yet.
    EXPECT_TRUE(manager->PollSlotHosts());
    EXPECT_FALSE(manager->IsSlotRunnable(2));
    battle.active[5] = true;
    battle.resettable.insert(5);
    // Slot 5 can now be reset too, so nothing blocks any more.
    EXPECT_FALSE(manager->PollSlotHosts());
    // Two polls, but the suspension is lifted once.
    EXPECT_EQ(battle.suspends, (std::vector<bool>{false}));

    // A slot script that is not a script is named and left out; the ones after it still load.
    battle.scripts[7] = "{broken";
    // A good script in a later slot than the broken one, to show that loading goes on and the
    // error comes after it.
    battle.scripts[8] = Script({{"t.wait", "s8", 0}, {"End", "", 0}});
    try {
        manager->LoadSlotScripts();
        FAIL() << "a slot script that is not a script";
    } catch (const game::ScriptException& e) {
        EXPECT_NE(std::string(e.what()).find("enemy7"), std::string::npos) << e.what();
        // The message names the slot that failed and not the one that loaded.
        EXPECT_EQ(std::string(e.what()).find("enemy8"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(manager->GetSlotContext(7).IsIdle());
    EXPECT_TRUE(manager->GetSlotContext(8).IsLoaded());

    manager->StartSlotScript(2);
    // Also lets go of both pointers to the local battle object, which ends with this test.
    manager->EndBattleEvents();
    EXPECT_FALSE(manager->IsSlotRunnable(2));
    EXPECT_EQ(manager->GetSlotScriptAssets(), nullptr);
    EXPECT_EQ(manager->GetSlotScriptHost(), nullptr);
}

TEST_F(EventManagerTest, ABattlesEndForgetsItsSlotScriptsPhasesCountersAndKeys) {
    // One battle's foe on slot 1 left its script in phase 1 with keys, counters and once-marks.
    FakeBattle battle;
    manager->SetSlotScriptAssets(&battle);
    manager->SetSlotScriptHost(&battle);
    battle.scripts[1] = Script({{"t.wait", "s1", 0}, {"End", "", 0}});
    manager->LoadSlotScripts();
    manager->StartLoadedSlotScripts();
    game::SlotScriptContext& slot = manager->GetSlotContext(1);
    // Gives each piece of bookkeeping a value unlike its initial one. It is called after the
    // start, because starting a slot script can clear the once-marks.
    const auto leave = [&slot] {
        slot.Phase = 1;
        slot.TurnCounter = 2;
        slot.RepeatCounter = 3;
        slot.ReactionIndex = 1;
        slot.AfterActionKeys = {"battle.after"};
        slot.SecondStyleKeys = {"battle.second"};
        slot.ReactionKeys[12] = {"battle.warden.half"};
        slot.DonePcs = {4};
    };
    leave();
    // Stopping the slot scripts inside the battle (a formation change restarts them) keeps the bookkeeping.
    manager->StopSlotScripts();
    EXPECT_EQ(slot.Phase, 1);
    EXPECT_EQ(slot.ReactionKeys.size(), 1u);

    // Clears the bookkeeping even though the slot's script was already stopped.
    manager->EndBattleEvents();
    EXPECT_EQ(slot.Phase, 0) << "the next battle's script on the slot starts in phase 0";
    EXPECT_EQ(slot.TurnCounter, 0);
    EXPECT_EQ(slot.RepeatCounter, 0);
    EXPECT_EQ(slot.ReactionIndex, 0);
    EXPECT_TRUE(slot.AfterActionKeys.empty());
    EXPECT_TRUE(slot.SecondStyleKeys.empty());
    EXPECT_TRUE(slot.ReactionKeys.empty());
    EXPECT_TRUE(slot.DonePcs.empty());
    EXPECT_EQ(slot.GetSlotNumber(), 1) << "the context stays the slot's";
}

TEST_F(EventManagerTest, SpriteAnimatorsFindTheRunningEventsClipsThroughTheManager) {
    // Taken once while the manager lives and called again after it is destroyed, so the function
    // itself has to notice that the manager is gone.
    const auto& find = game::ScriptClipSeams::Current().findClip;
    EXPECT_EQ(find("bow"), nullptr) << "no event, no list";
    auto list = std::make_shared<game::ScriptClipList>();
    list->Clips.resize(1);
    list->Clips[0].name = "bow";
    manager->SetExtraHolder(list);
    // The same address shows that the clip comes straight from the held list and is not a copy.
    EXPECT_EQ(find("bow"), &list->Clips[0]);
    EXPECT_EQ(find("wave"), nullptr);
    eng::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(find("bow"), nullptr) << "a manager gone answers none";
}

}  // namespace
