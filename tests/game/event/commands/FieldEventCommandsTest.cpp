// The main table's popup, object-script, field provider, timed field effect, party jump, field object,
// slot reload and camera step commands, run as a script runs them, over recording field providers.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/native/sound/VornFake.h"
#include "game/data/rules/ShakeController.h"
#include "game/data/rules/ShakeRequests.h"
#include "game/event/commands/CommandProgramSupport.h"
#include "game/event/commands/FieldObjectCommands.h"
#include "game/event/commands/MainTableTestSupport.h"
#include "game/event/interpreter/BattleScriptRoles.h"
#include "game/event/interpreter/EventHookHolder.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapObjectSetTable.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/messages/BannerOverlayHost.h"
#include "game/system/sound/SoundBankRegistry.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/facades/UiRoutineFacade.h"

namespace membership_test {
namespace {

using game::FieldActor;
using game::ScriptVariableKind;
using game::ScriptVariables;

// Adds nothing to FieldActor; Actor() attaches it as the component that makes an object a field
// actor.
class CommandTestActor : public FieldActor {};

// One instruction of the main context.
std::string FieldOp(const std::string& command, const std::vector<std::int32_t>& fieldInts = {},
                    const std::vector<double>& fieldFloats = {},
                    const std::vector<std::string>& fieldTexts = {}) {
    // The order changes here: FieldOp takes ints, floats, texts, while TableOp takes the texts
    // first.
    return main_table_test::TableOp(command, fieldTexts, fieldInts, fieldFloats);
}

// The map view as the commands ask it: every call written down, the field fade under the test's control.
class RecordingView : public game::IEventScriptProvider {
public:
    // No script is found by name through this view, so each program in these tests is handed to
    // StartEvent as text.
    std::optional<std::string> GetScriptText(const std::string&) override { return std::nullopt; }
    bool IsPrefixFlagSet() const override { return false; }
    // Only counted, because the popup test needs to know that offsets arrive and not what they
    // are.
    void SetPopupOffset(float, float) override { ++popupOffsets; }
    void SetFieldControl(bool enabled) override { calls.push_back(fmt::format("control {}", enabled)); }
    void ShowTextPanel(float seconds, const std::vector<std::int32_t>& codes,
                       const std::vector<std::string>& texts, bool flag) override {
        calls.push_back(fmt::format("panel {} [{}] [{}] {}", seconds, fmt::join(codes, ","),
                                    fmt::join(texts, ","), flag));
    }
    void SetPicture(std::int32_t id, bool shown, std::int32_t kind, std::optional<eng::Vector2> at,
                    std::optional<std::int32_t> layer, std::optional<std::int32_t> value) override {
        // An absent position is written as "none" and an absent number as -99, so a value left out
        // can be told from a real 0.
        calls.push_back(fmt::format("picture {} {} {} {} {} {}", id, shown, kind,
                                    at ? fmt::format("({}, {})", at->x, at->y) : "none", layer.value_or(-99),
                                    value.value_or(-99)));
    }
    void StartFieldFade(bool in, bool follow, float rate) override {
        calls.push_back(fmt::format("fade {} {} {}", in, follow, rate));
        // The fade stays on until a test clears the flag, so a command that waits for the fade
        // goes on only when the test lets it.
        fading = true;
    }
    bool IsFieldFading() const override { return fading; }
    float GetFieldFadeProgress() const override { return progress; }
    void AnimateParameters(const std::string& target, std::optional<std::int32_t> index,
                           const std::map<std::string, Keyframes>& parameters) override {
        // Holds the last call only; each call overwrites the target, the index and the parameters
        // together.
        animatedTarget = target;
        animatedIndex = index;
        animated = parameters;
    }
    eng::Vector3 ConvertScriptTile(const eng::Vector3& world) override {
        // A cell is 16 units wide here, so the player's place (32, 48) becomes cell (2, 3).
        return {world.x / 16.0f, world.y / 16.0f, 0.0f};
    }
    void PlaceObjectAtCell(eng::GameObject& object, std::int32_t x, std::int32_t y) override {
        calls.push_back(fmt::format("place {} ({}, {})", object.name(), x, y));
    }
    void ToMapCell(std::int32_t& x, std::int32_t& y) override {
        // Shifts by 100 so that a converted cell cannot be mistaken for the script's own numbers:
        // 4 becomes 104.
        x += 100;
        y += 100;
    }
    void ChangeObjectState(eng::GameObject& target, std::int32_t from, std::int32_t to, float s) override {
        calls.push_back(fmt::format("state {} {}->{} {}", target.name(), from, to, s));
    }
    void ChangeObjectStateWith(eng::GameObject& target, std::int32_t from, std::int32_t to, float s,
                               eng::GameObject& extra) override {
        // Ends in "with" and a second name, so the log shows which of the two state calls a
        // command chose.
        calls.push_back(fmt::format("state {} {}->{} {} with {}", target.name(), from, to, s, extra.name()));
    }
    void CompleteObjectStates() override { ++completed; }
    void ApplySetValue(std::int32_t value) override { calls.push_back(fmt::format("set value {}", value)); }
    void RunCameraSteps() override { calls.push_back("run steps"); }
    void QueueStepA(float t, float e) override { calls.push_back(fmt::format("A {} to {}", t, e)); }
    // The start is written before the end although the script's floats hold them the other way
    // round. The word "from" marks the form that was given a start.
    void QueueStepAFrom(float t, float s, float e) override {
        calls.push_back(fmt::format("A {} from {} to {}", t, s, e));
    }
    void QueueStepB(float t, float e) override { calls.push_back(fmt::format("B {} to {}", t, e)); }
    void QueueStepBFrom(float t, float s, float e) override {
        calls.push_back(fmt::format("B {} from {} to {}", t, s, e));
    }
    void QueueStepC(float t, float e) override { calls.push_back(fmt::format("C {} to {}", t, e)); }
    void QueueStepCFrom(float t, float s, float e) override {
        calls.push_back(fmt::format("C {} from {} to {}", t, s, e));
    }
    void QueueShift(float t, const eng::Vector2& p, std::int32_t mode) override {
        calls.push_back(fmt::format("shift {} ({}, {}) {}", t, p.x, p.y, mode));
    }

    // In the order of the calls. The list is not cleared between programs, so a test that compares
    // it whole after a second program clears it first.
    std::vector<std::string> calls;
    int popupOffsets = 0;
    bool fading = false;
    float progress = 0.0f;
    int completed = 0;
    std::string animatedTarget;
    std::optional<std::int32_t> animatedIndex;
    std::map<std::string, Keyframes> animated;
};

// The field's actors by id; the default object is the player's actor.
class RecordingObjects : public game::IEventObjectProvider {
public:
    eng::GameObject* GetObject(std::int32_t id) override {
        const auto found = objects.find(id);
        return found == objects.end() ? nullptr : found->second;
    }
    // Handed out as it is, so a test can set the pointer to null and see how a command behaves
    // without a player's actor.
    eng::GameObject* GetPlayerObject() override { return player; }
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    void Show(std::int32_t, float) override {}
    void Hide(std::int32_t, float) override {}
    void RefreshDrawOrder(eng::GameObject&) override {}
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}
    // The two switches go to a list of their own, apart from the map view's calls, so their order
    // against "control false" is not checked.
    void SetControlA(bool enabled) override { controls.push_back(fmt::format("A {}", enabled)); }
    void SetControlB(bool enabled) override { controls.push_back(fmt::format("B {}", enabled)); }

    std::map<std::int32_t, eng::GameObject*> objects;
    eng::GameObject* player = nullptr;
    std::vector<std::string> controls;
};

// Puts the recording view and objects behind the event manager and runs short programs through it.
// Begin starts a program and leaves the frames to the test, while Run carries it to its end and
// counts the frames.
class FieldEventCommandsTest : public CommandProgramTest {
protected:
    void SetUp() override {
        CommandProgramTest::SetUp();
        // Raised so that the long frames some tests ask for, such as 2.1 seconds, reach the timers
        // whole and are not cut to the usual limit.
        eng::Time::set_maximumDeltaTime(10.0f);
        player = Actor("player", {32.0f, 48.0f, 0.0f});
        objects.player = player->gameObject();
        // The player's actor is reachable both as the player object and under the id -1010;
        // PlaceObject uses both ways.
        objects.objects[-1010] = player->gameObject();
        manager->SetScriptProvider(&view);
        manager->SetObjectProvider(&objects);
    }
    void TearDown() override {
        // The providers are members of this fixture, so the manager lets go of them before the
        // base class takes down the rest.
        manager->ClearScriptProvider(&view);
        manager->ClearObjectProvider(&objects);
        CommandProgramTest::TearDown();
    }

    // Places the object first and then adds the actor component. The component is returned; the
    // object is reached through gameObject().
    FieldActor* Actor(const std::string& name, eng::Vector3 at) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->transform()->set_position(at);
        return object->AddComponent<CommandTestActor>();
    }
    // A map object of the object groups, with its id among the provider's objects.
    FieldActor* MapObject(std::int32_t id) {
        FieldActor* actor = Actor(fmt::format("object {}", id), {});
        // This component and the registration below make the object a map object. The player's
        // actor has neither, which is why the fades over other objects leave it alone.
        actor->gameObject()->AddComponent<game::MapObjectComponent>();
        game::ObjectGroupRegistry::Instance().Register(game::FieldObjectMember::Ensure(*actor));
        objects.objects[id] = actor->gameObject();
        return actor;
    }
    // Each op is followed by a comma and an End closes the list, so an empty list of ops is still
    // a valid program. The extra text goes in front of "Instructions" and must bring its own
    // trailing comma.
    void Begin(const std::vector<std::string>& ops, const std::string& extra = "") {
        std::string joined;
        for (const std::string& op : ops)
            joined += op + ",";
        // A fresh listener, so the end kind of an earlier program cannot be taken for this one's.
        listener = ProgramListener{};
        ASSERT_TRUE(manager->StartEvent(
            fmt::format(R"({{{}"Instructions": [{}{{"Command": "End", "ContextKind": 1}}]}})", extra, joined),
            &listener, false));
    }
    // Runs the ops to their end; the number of frames it took.
    int Run(const std::vector<std::string>& ops, int maxFrames = 20) {
        Begin(ops);
        int frames = 0;
        // The limit keeps a command that waits forever from hanging the test. A program stopped by
        // an error counts as ended too, so callers check Error() as well.
        while (manager->IsRunning() && frames < maxFrames) {
            Frames(1);
            ++frames;
        }
        EXPECT_FALSE(manager->IsRunning()) << "the program did not end";
        return frames;
    }

    RecordingView view;
    RecordingObjects objects;
    FieldActor* player = nullptr;
};

// --- the popup ------------------------------------------------------------------------------------------

TEST_F(FieldEventCommandsTest, ThePopupTakesItsPatternAndIntervalFromTheOperands) {
    game::ShakeController* popup = eng::GameObject::Create("Popup")->AddComponent<game::ShakeController>();
    popup->Initialize();
    // One row for each ShowPopup call: its operands, the pattern and interval the popup should end
    // up with, and whether the request is kept afterwards.
    struct Case {
        std::vector<std::int32_t> ints;
        std::vector<double> floats;
        std::int32_t pattern;
        float interval;
        bool kept;
    };
    const float base = 1.0f / 30.0f;
    // The rows fit pattern = 2 * second int + third int: 2 and -1 give 3, 1 and 1 give 3, 2 and 0
    // give 4, 0 and 0 give 0. The fifth int is the keep flag. A float of 2.0 doubles the interval,
    // while 0.0 leaves it at the base.
    for (const Case& c : std::vector<Case>{{{1, 2, -1, 0, 0}, {}, 3, base, false},
                                           {{1, 1, 1, 0, 0}, {}, 3, base / 2.0f, false},
                                           {{1, 2, 0, 0, 1}, {2.0}, 4, base * 2.0f, true},
                                           {{1, 0, 0, 0, 1}, {0.0}, 0, base, true}}) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.ints, ",")));
        Run({FieldOp("ShowPopup", c.ints, c.floats)});
        EXPECT_EQ(Error(), "");
        EXPECT_EQ(popup->CurrentState(), game::ShakeController::kShaking);
        EXPECT_EQ(popup->patternKey, c.pattern);
        EXPECT_FLOAT_EQ(popup->interval, c.interval);
        const auto& pending = game::ShakeRequests::Instance().pending;
        // ASSERT, because the next check reads through the optional and needs a kept request to be
        // there.
        ASSERT_EQ(pending.has_value(), c.kept);
        if (c.kept)
            EXPECT_EQ(pending->patternKey, c.pattern);
    }
    // The count is taken first because the programs above have already run frames with the popup
    // shaking.
    const int before = view.popupOffsets;
    Frames(2);
    EXPECT_GT(view.popupOffsets, before) << "the shaking popup hands its offset to the map view";

    Run({FieldOp("ShowPopup", {0})});
    EXPECT_EQ(popup->CurrentState(), game::ShakeController::kStill);
    EXPECT_FALSE(game::ShakeRequests::Instance().pending.has_value()) << "closing drops the kept request";

    // A pattern outside the table, or an open without its keep flag, stops the script and opens nothing.
    for (const std::vector<std::int32_t>& ints :
         std::vector<std::vector<std::int32_t>>{{1, 3, 0, 0, 0}, {1, 1, 0}}) {
        // The second int 3 lies outside the pattern table, and the row with three ints lacks the
        // fifth. In both cases the popup must still be still, so the operands are checked before
        // anything opens.
        Run({FieldOp("ShowPopup", ints)});
        EXPECT_NE(Error().find("ShowPopup"), std::string::npos) << Error();
        EXPECT_EQ(popup->CurrentState(), game::ShakeController::kStill);
    }
}

// --- object scripts ----------------------------------------------------------------------------------------

TEST_F(FieldEventCommandsTest, RunningObjectScriptsTurnsTheFieldControlOffUntilTheyEnd) {
    int pendingRuns = 0;
    // The action holds a reference to a local variable and sits in a holder that outlives this
    // test, so it is replaced further down and removed at the end.
    game::EventHookHolder::Current().PendingAction = [&] { ++pendingRuns; };
    // With nothing loaded the start is a warning in the log and the wait ends on the second frame.
    Begin({FieldOp("RunObjectScripts", {0})});
    // The first frame runs the pending action, turns the controls off and starts waiting.
    Frames(1);
    EXPECT_TRUE(manager->IsRunning());
    EXPECT_EQ(pendingRuns, 1) << "the binding list's action runs first";
    EXPECT_EQ(view.calls, (std::vector<std::string>{"control false"}));
    EXPECT_EQ(objects.controls, (std::vector<std::string>{"A false", "B false"}));
    Frames(1);
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"control false", "control true"}));
    EXPECT_EQ(pendingRuns, 1);

    // Not waiting: it goes on at once and leaves the control off until a later wait ends.
    view.calls.clear();
    // The int 1 means not to wait, so the whole program fits into one frame and nothing turns the
    // control on again.
    EXPECT_EQ(Run({FieldOp("RunObjectScripts", {1})}), 1);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"control false"}));
    view.calls.clear();
    EXPECT_EQ(Run({FieldOp("WaitObjectScripts")}), 1) << "no object script runs: it goes on at once";
    EXPECT_EQ(view.calls, (std::vector<std::string>{"control true"}));

    // A script error of the pending action is logged and the command ends.
    game::EventHookHolder::Current().PendingAction = [] { throw game::ScriptException("no such member"); };
    // The action throws before the control is touched, so the calls stay empty and no control is
    // left switched off.
    view.calls.clear();
    EXPECT_EQ(Run({FieldOp("RunObjectScripts", {0})}), 1);
    EXPECT_EQ(Error(), "");
    EXPECT_TRUE(view.calls.empty());
    // Removed so that later users of the holder do not run an action that throws.
    game::EventHookHolder::Current().PendingAction = nullptr;
}

// The UI routine: started with its mode on the first frame and waited on while it runs; with no component
// registered the command ends on its second frame.
TEST_F(FieldEventCommandsTest, TheUiRoutineStartsWithItsModeAndIsWaitedOn) {
    class Routine final : public game::UiRoutineFacade::Owner {
    public:
        void StartRoutine(bool modeOn) override {
            modes.push_back(modeOn);
            framesLeft = 3;
        }
        // Each question uses up one of the three frames, hence the mutable counter in a const
        // method. The answers are true three times and then false, also when the counter has gone
        // below zero.
        bool IsRoutineRunning() const override { return framesLeft-- > 0; }
        std::vector<bool> modes;
        mutable int framesLeft = 0;
    };
    EXPECT_EQ(Run({FieldOp("RunUiRoutine", {0})}), 2) << "no component: 1, then 0";
    Routine routine;
    game::UiRoutineFacade::Instance().SetOwner(&routine);
    // The first frame starts the routine, the next three find it running, and the fifth gets false
    // and ends.
    EXPECT_EQ(Run({FieldOp("RunUiRoutine", {0})}), 5) << "three frames running, then it ends";
    EXPECT_EQ(Run({FieldOp("RunUiRoutine", {1})}), 5);
    // The mode is the reverse of the operand: int 0 starts the routine with true and int 1 with
    // false.
    EXPECT_EQ(routine.modes, (std::vector<bool>{true, false}));
    // The routine is a local object, so the facade must forget it before the test returns.
    game::UiRoutineFacade::Instance().ClearOwner(&routine);
    EXPECT_EQ(game::UiRoutineFacade::Instance().GetOwner(), nullptr);
}

TEST_F(FieldEventCommandsTest, ALoadedObjectScriptRunsAndTheWaitEndsWithIt) {
    // Instruction 1 is the object's section (a wait of 0.1 s and its end); the main script loads it
    // into slot 0 for map object 5, runs it and waits.
    MapObject(5);
    // These two instructions take the indices 1 and 2. Goto 2 goes on at the instruction after its
    // target, index 3, so the main script steps over the section. ContextKind 2 marks the object's
    // instructions, where the main script's carry 1.
    const std::string section =
        R"({"Command": "WaitSeconds", "ContextKind": 2, "Operands": {"Floats": [0.1]}},)"
        R"({"Command": "End", "ContextKind": 2},)";
    listener = ProgramListener{};
    ASSERT_TRUE(manager->StartEvent(
        fmt::format(R"({{"Instructions": [{},{}{},{{"Command": "End", "ContextKind": 1}}]}})",
                    FieldOp("Goto", {2}), section,
                    FieldOp("StartObjectScript", {0, 5, 1}) + "," + FieldOp("RunObjectScripts", {0})),
        &listener, false));
    int frames = 0;
    while (manager->IsRunning() && frames < 20) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(Error(), "");
    // With nothing loaded the same command ends on the second frame, so more than two frames show
    // that it waited for the object script.
    EXPECT_GT(frames, 2) << "the wait lasted while the object script ran";
    EXPECT_EQ(view.calls.back(), "control true");
}

// --- field providers --------------------------------------------------------------------------------------

TEST_F(FieldEventCommandsTest, TheTextPanelAndPicturesForwardTheirOperands) {
    // The pictures are expected on layer 11, which is taken from the player's actor. Their fifth
    // int, 0 in one and 3 in the other, does not change that here.
    player->gameObject()->set_layer(11);
    // The empty text between "first" and "second" is dropped before the view sees the list, and
    // the four ints arrive as a list of codes plus a flag.
    Run({FieldOp("ShowTextPanel", {0, 0, 1, 1}, {2.5}, {"first", "", "second"}),
         FieldOp("ShowTextPanel", {1, 1, 0, 0}, {1.0}), FieldOp("ShowPicture", {7, 2, 10, 20, 0, 3}),
         FieldOp("ShowPicture", {8, 1, 0, 0, 3, 0}), FieldOp("HidePicture", {7})});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"panel 2.5 [3,13,8,12,11] [first,second] true",
                                        "panel 1 [3] [] false", "picture 7 true 2 (10, 20) 11 3",
                                        "picture 8 true 1 (0, 0) 11 0", "picture 7 false -1 none -99 -99"}));
    // A panel without its four ints stops the script naming the command.
    Run({FieldOp("ShowTextPanel", {0, 0, 1}, {1.0})});
    // Three ints are one too few. The command must name itself in the error and not read past the
    // list.
    EXPECT_NE(Error().find("ShowTextPanel"), std::string::npos) << Error();
}

// --- field objects ---------------------------------------------------------------------------------------

TEST_F(FieldEventCommandsTest, PlacingAnObjectNeedsItOnTheCellUnlessForced) {
    // The player stands on cell (2, 3); object 0 is the default object, the player's actor.
    Run({FieldOp("PlaceObject", {0, 4, 4, 0}), FieldOp("PlaceObject", {0, 2, 3, 0}),
         FieldOp("PlaceObject", {-1010, 9, 9, 1})});
    EXPECT_EQ(Error(), "");
    // Only two of the three calls reach the view. The first asks for cell (4, 4) without force
    // while the player stands on (2, 3), and is passed over without an error. The third is forced
    // by its last int and skips that test.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"place player (2, 3)", "place player (9, 9)"}));
    // Forcing does not help when the object is unknown: the id 77 is reported as an error.
    Run({FieldOp("PlaceObject", {77, 1, 1, 1})});
    EXPECT_NE(Error().find("77"), std::string::npos) << Error();
    Run({FieldOp("PlaceObject", {0, 1, 1})});
    EXPECT_NE(Error().find("PlaceObject"), std::string::npos) << Error();
}

TEST_F(FieldEventCommandsTest, FadingOutOtherObjectsForgetsTheEarlierListAndPassesOverDestroyedOnes) {
    FieldActor* a = MapObject(1);
    FieldActor* b = MapObject(2);
    FieldActor* c = MapObject(3);
    // The first fade keeps object 1, the second keeps 2: object 3, hidden by the first, is no longer
    // active, so the second lists object 1 alone.
    Run({FieldOp("FadeOutOtherObjects", {1, 0, 0, 0, 0}, {0.0})});
    // The first int names the object to keep, and the time 0.0 makes the others inactive before
    // the program ends.
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_TRUE(player->gameObject()->activeSelf()) << "the player's actor is no map object";
    // Shown again by hand, so that the second fade finds objects 1 and 2 active and has only
    // object 1 to hide.
    b->gameObject()->SetActive(true);
    Run({FieldOp("FadeOutOtherObjects", {2, 0, 0, 0, 0}, {0.0})});
    EXPECT_FALSE(a->gameObject()->activeSelf());
    Run({FieldOp("FadeInHiddenObjects", {}, {0.0})});
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(c->gameObject()->activeSelf()) << "forgotten by the second fade";
    EXPECT_EQ(game::FieldObjectCommands::HiddenObjects().size(), 1u) << "the list stays";

    // An object destroyed since is passed over; the map's unloading drops the list.
    Run({FieldOp("FadeOutOtherObjects", {}, {0.0})});
    // The fade just before kept no object, so both 1 and 2 were hidden and listed. Object 2 is
    // destroyed while the list still refers to it, and the frame after lets the destruction take
    // effect.
    eng::Object::Destroy(b->gameObject());
    Frames(1);
    Run({FieldOp("FadeInHiddenObjects", {}, {0.0})});
    EXPECT_EQ(Error(), "");
    EXPECT_TRUE(a->gameObject()->activeSelf());
    manager->OnMapUnloading();
    EXPECT_TRUE(game::FieldObjectCommands::HiddenObjects().empty());
}

TEST_F(FieldEventCommandsTest, ThePlayersActorHidesAndShowsAtOnce) {
    Run({FieldOp("HidePlayerActor")});
    EXPECT_FALSE(player->gameObject()->activeSelf());
    Run({FieldOp("ShowPlayerActor")});
    EXPECT_TRUE(player->gameObject()->activeSelf());
    // Without a player's actor the command is an error that names it, not a step silently left
    // out.
    objects.player = nullptr;
    Run({FieldOp("HidePlayerActor")});
    EXPECT_NE(Error().find("HidePlayerActor"), std::string::npos) << Error();
}

// --- party jumps -----------------------------------------------------------------------------------------

class PartyJumpTest : public FieldEventCommandsTest {
protected:
    void SetUp() override {
        FieldEventCommandsTest::SetUp();
        // Ada and Brann in the party; Cela active but outside it.
        for (const std::int32_t number : {1, 2})
            EventCommands::JoinMember(number, -1, 1, false, false, false);
        // Character 3 is owned and active but does not join, which lets the tests tell the party
        // from the wider scope.
        EventCommands::EnsureCharacterOwned(3);
        for (const auto& character : UserDataManager::Instance().GetCharacters(true))
            if (character->GetCharacterId() == 3) {
                character->SetActive(true);
                UserDataManager::Instance().StoreCharacter(*character);
            }
    }
    // The end kind of a jump test: 6 when the jump to instruction 1 was taken (EndEventWithKind6 at 2),
    // 0 when the script went on to the end at 1.
    std::int32_t Jumped(const std::string& op) {
        // The listener is renewed for each jump, because the result is read from its end kind.
        listener = ProgramListener{};
        EXPECT_TRUE(manager->StartEvent(
            fmt::format(R"({{"Instructions": [{},{{"Command": "End", "ContextKind": 1}},{},)"
                        R"({{"Command": "End", "ContextKind": 1}}]}})",
                        op, FieldOp("EndEventWithKind6")),
            &listener, false));
        // The program is laid out as the jump at 0, End at 1, the ending with kind 6 at 2 and End
        // at 3. The op's target must therefore be 1, which goes on at 2 when the jump is taken.
        Frames(2);
        EXPECT_EQ(Error(), "");
        return listener.kind;
    }
};

TEST_F(PartyJumpTest, MemberPresenceJumpsBySenseAndScope) {
    struct Case {
        std::int32_t number, sense, scope, kind;
    };
    // Sense 0 jumps when the member is present and sense 1 when it is absent; sense 2 jumps in
    // neither case. Scope 0 looks at the party only, so character 3 is absent there, while scope 1
    // finds it.
    for (const Case& c : std::vector<Case>{{2, 0, 0, 6},
                                           {2, 1, 0, 0},
                                           {3, 0, 0, 0},
                                           {3, 1, 0, 6},
                                           {3, 0, 1, 6},
                                           {2, 2, 0, 0},
                                           {3, 2, 0, 0}}) {
        SCOPED_TRACE(fmt::format("number {} sense {} scope {}", c.number, c.sense, c.scope));
        EXPECT_EQ(Jumped(FieldOp("JumpIfMemberPresent", {c.number, c.sense, c.scope, 1})), c.kind);
    }
}

TEST_F(PartyJumpTest, MemberCountAndLeaderJumps) {
    // The ints are scope, number and target. Two members are more than 1, so the first jumps, but
    // not more than 2, so the second does not.
    EXPECT_EQ(Jumped(FieldOp("JumpIfMemberCount", {0, 1, 1}, {}, {">"})), 6);
    EXPECT_EQ(Jumped(FieldOp("JumpIfMemberCount", {0, 2, 1}, {}, {">"})), 0);
    EXPECT_EQ(Jumped(FieldOp("JumpIfMemberCount", {1, 2, 1}, {}, {">"})), 6) << "three owned";
    EventCommands::EnsureCharacterOwned(12);
    for (const std::int32_t number : {3, 12})
        EventCommands::JoinMember(number, -1, 1, false, false, false);
    // Characters 3 and 12 have joined the first two, and 4 > 3 takes the jump.
    EXPECT_EQ(Jumped(FieldOp("JumpIfMemberCount", {0, 3, 1}, {}, {">"})), 6) << "four members";

    game::FieldLocationState::Instance().SetLeaderSlot(-1);
    EXPECT_EQ(Jumped(FieldOp("JumpIfLeaderIs", {1, 1})), 6) << "no slot reads as slot 0, Ada's";
    // Slot 1 is the second place in the party, held by character 2, so asking for character 1 must
    // no longer jump.
    game::FieldLocationState::Instance().SetLeaderSlot(1);
    EXPECT_EQ(Jumped(FieldOp("JumpIfLeaderIs", {1, 1})), 0);
    EXPECT_EQ(Jumped(FieldOp("JumpIfLeaderIs", {2, 1})), 6);
}

TEST_F(FieldEventCommandsTest, TheFacingJumpGoesToItsDirectionsTarget) {
    // Targets: up 1, right 2, down 3, left 4; the script then waits on the instruction after its target.
    const std::string wait = FieldOp("WaitSeconds", {}, {10.0});
    // The facing bits are 1, 2, 4 and 8, while the operands are simply the four targets in that
    // order; bit 8 therefore picks the fourth target.
    for (const auto& [bits, target] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}, {2, 2}, {4, 3}, {8, 4}}) {
        SCOPED_TRACE(bits);
        // Keeps the place and sets only the layer and the facing, so the direction is what differs
        // between the rounds.
        player->Place(player->transform()->position(), 11, bits);
        Begin({FieldOp("JumpByFacing", {1, 2, 3, 4}), wait, wait, wait, wait, wait});
        Frames(1);
        EXPECT_EQ(Error(), "");
        // A jump goes on at the instruction after its target. The ten-second wait there holds the
        // program, so the counter can be read after one frame.
        EXPECT_EQ(manager->GetMainContext().GetPc(), target + 1);
        // The program would otherwise wait on for ten seconds and still be running when the next
        // round begins.
        manager->StopAll();
    }
    objects.player = nullptr;
    Run({FieldOp("JumpByFacing", {1, 2, 3, 4})});
    EXPECT_NE(Error().find("JumpByFacing"), std::string::npos) << "no player's actor: " << Error();
}

// --- slot scripts ----------------------------------------------------------------------------------------

// The slot scripts of a battle: the script text by slot, none elsewhere.
class SlotScriptsForTest : public game::ISlotScriptAssets {
public:
    // A slot without a script gives no value. The asset's name is made from the slot, so slot 3 is
    // called "enemy_3".
    std::optional<game::SlotScriptAsset> GetSlotScript(std::int32_t slot) override {
        const auto found = texts.find(slot);
        if (found == texts.end())
            return std::nullopt;
        return game::SlotScriptAsset{fmt::format("enemy_{}", slot), found->second};
    }
    std::map<std::int32_t, std::string> texts;
};

TEST_F(FieldEventCommandsTest, ReloadingSlotScriptsStartsThemAndWithoutAnyWarnsOnceAndGoesOn) {
    // Counts only warnings that mention a slot script, so that warnings from other parts do not
    // disturb the count.
    const auto warnings = [this] {
        int count = 0;
        for (const eng::LogEntry& entry : engine().console().entries())
            if (entry.type == eng::LogType::Warning && entry.text.find("slot script") != std::string::npos)
                ++count;
        return count;
    };
    // No battle's assets, then assets with no script: each is one warning and the script goes on.
    SlotScriptsForTest assets;
    // The order matters: the first round runs without assets and the second registers the empty
    // ones, which stay registered for the script put on slot 3 afterwards.
    for (const bool registered : {false, true}) {
        SCOPED_TRACE(registered);
        if (registered)
            manager->SetSlotScriptAssets(&assets);
        // Cleared in each round, so the single warning expected belongs to this round alone.
        engine().console().Clear();
        Run({FieldOp("ReloadSlotScripts"), FieldOp("EndEventWithKind6")});
        EXPECT_EQ(Error(), "");
        EXPECT_EQ(listener.kind, 6) << "the script went on after the reload";
        EXPECT_EQ(warnings(), 1);
    }
    // A script on slot 3 is loaded and started.
    assets.texts[3] =
        R"({"Instructions": [{"Command": "WaitSeconds", "ContextKind": 0, "Operands": {"Floats": [10]}},)"
        R"({"Command": "End", "ContextKind": 0}]})";
    // The ten-second waits in both scripts keep them alive, so slot 3 can still be seen running
    // after the first frame. Slot scripts carry ContextKind 0.
    Begin({FieldOp("ReloadSlotScripts"), FieldOp("WaitSeconds", {}, {10.0})});
    Frames(1);
    EXPECT_EQ(Error(), "");
    EXPECT_TRUE(manager->IsSlotRunnable(3));
    manager->StopAll();
    // The assets are a local object, so the manager must forget them before the test returns.
    manager->ClearSlotScriptAssets(&assets);
}

TEST_F(FieldEventCommandsTest, TheIdleCheckWritesOnlyLocalZero) {
    // The extra text declares two locals, so a write to the wrong one would show. It ends in a
    // comma because Begin puts it straight before the instructions.
    Begin({FieldOp("StoreSlotScriptsIdle"), FieldOp("WaitSeconds", {}, {10.0})},
          R"("LocalNames": ["a", "b"], )");
    ScriptVariables& variables = ScriptVariables::Instance();
    // Set after the start and before the first frame, so the command finds 7 and 5. It must turn
    // the 7 into 1 and leave the 5 alone.
    variables.Set(ScriptVariableKind::VLocal, 0, 7);
    variables.Set(ScriptVariableKind::VLocal, 1, 5);
    Frames(1);
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(variables.Get(ScriptVariableKind::VLocal, 0), 1) << "no slot script runs";
    EXPECT_EQ(variables.Get(ScriptVariableKind::VLocal, 1), 5);
    manager->StopAll();
}

// --- camera steps ----------------------------------------------------------------------------------------

TEST_F(FieldEventCommandsTest, CameraStepsReadAllFourOperandsAndTakeTheStartFromTheThirdFloat) {
    // The floats are time, end and start: {1.5, 2, 3} with the int 1 goes from 3 to 2 in 1.5
    // seconds. Only the int 1 uses the start; 0, 2 and -1 queue the form without it. ShiftCamera
    // passes its int on as the mode.
    Run({FieldOp("StepCameraA", {1}, {1.5, 2, 3}), FieldOp("StepCameraA", {0}, {1.5, 2, 3}),
         FieldOp("StepCameraB", {2}, {1, 4, 5}), FieldOp("StepCameraC", {-1}, {1, 6, 7}),
         FieldOp("StepCameraC", {1}, {1, 6, 7}), FieldOp("ShiftCamera", {3}, {0.5, 8, 9}),
         FieldOp("StartCameraSteps")});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"A 1.5 from 3 to 2", "A 1.5 to 2", "B 1 to 4", "C 1 to 6",
                                                    "C 1 from 7 to 6", "shift 0.5 (8, 9) 3", "run steps"}));
    view.calls.clear();
    // The first op would not use a start, yet the missing third float is still an error. The
    // second lacks its int.
    for (const std::string& op :
         {FieldOp("StepCameraA", {0}, {1, 2}), FieldOp("StepCameraB", {}, {1, 2, 3})}) {
        Run({op});
        EXPECT_NE(Error().find("StepCamera"), std::string::npos) << Error();
    }
    EXPECT_TRUE(view.calls.empty()) << "nothing is queued from an incomplete step";
}

// --- timed field effects -----------------------------------------------------------------------------------

TEST_F(FieldEventCommandsTest, AnimatedParametersScaleNamesWithAColonAndTakeKeyframesByTheSeconds) {
    // The floats are start, end and seconds. A name with a colon has its values divided by 255, so
    // 255 becomes 1.0 at time 0 and the end value 0 is reached at 1.5.
    Run({FieldOp("AnimateParameter", {2}, {255, 0, 1.5}, {"tint:r"})});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(view.animatedTarget, "FieldParameters");
    EXPECT_EQ(view.animatedIndex, 2);
    ASSERT_TRUE(view.animated.at("tint:r").has_value());
    EXPECT_EQ(*view.animated.at("tint:r"), (std::vector<std::pair<double, double>>{{0.0, 1.0}, {1.5, 0.0}}));
    // A name without a colon keeps its 4 as it is. The time 0 leaves a single key, so the end
    // value 9 is not used, and the index -1 arrives as no index.
    Run({FieldOp("AnimateParameter", {-1}, {4, 9, 0}, {"glow"})});
    EXPECT_EQ(view.animatedIndex, std::nullopt);
    EXPECT_EQ(*view.animated.at("glow"), (std::vector<std::pair<double, double>>{{0.0, 4.0}}));
    Run({FieldOp("AnimateParameter", {0}, {4, 9, -1}, {"glow"})});
    EXPECT_FALSE(view.animated.at("glow").has_value()) << "a negative time stops the animation";
    // The index 4 is out of range and stops the script; -1, 0 and 2 were accepted above.
    Run({FieldOp("AnimateParameter", {4}, {4, 9, 1}, {"glow"})});
    EXPECT_NE(Error().find("AnimateParameter"), std::string::npos) << Error();
}

TEST_F(FieldEventCommandsTest, SwitchingAMapObjectSetChangesEachItemAndTimesTheCompletions) {
    eng::GameObject* door = eng::GameObject::Create("door");
    eng::GameObject* lamp = eng::GameObject::Create("lamp");
    eng::GameObject* gone = eng::GameObject::Create("gone");
    for (const std::int32_t set : {0, 2}) {
        game::MapObjectSetEntry entry;
        // An item holds its object, the state before, the state after and an optional second
        // object. Only the lamp has a second one, so it goes through the call that takes both.
        entry.items = {{eng::Ref<eng::GameObject>(door), 1, 2, {}},
                       {eng::Ref<eng::GameObject>(lamp), 3, 4, eng::Ref<eng::GameObject>(door)},
                       {eng::Ref<eng::GameObject>(gone), 5, 6, {}}};
        entry.finalValue = set == 0 ? 9 : 0;
        game::MapObjectSetTable::Set(set, entry);
    }
    // Destroyed after the sets were stored, so their third item refers to an object that no longer
    // exists. The frame after lets the destruction take effect.
    eng::Object::Destroy(gone);
    Frames(1);
    Run({FieldOp("SwitchMapObjectSet", {0, 0}, {0.5})});
    EXPECT_EQ(view.calls, (std::vector<std::string>{"state door 1->2 0.5", "state lamp 3->4 0.5 with door",
                                                    "set value 9"}));
    EXPECT_EQ(manager->GetTimerCount(), 0u) << "forward on another set than 2 times nothing";
    view.calls.clear();
    // The second int 1 runs the set backward, so each item's two states change places: the door
    // goes from 2 to 1.
    Run({FieldOp("SwitchMapObjectSet", {0, 1}, {0.5})});
    EXPECT_EQ(view.calls.front(), "state door 2->1 0.5");
    EXPECT_EQ(manager->GetTimerCount(), 3u) << "backward: one timer per item, the destroyed one's too";
    view.calls.clear();
    // Set 2 is timed even when run forward, which adds three timers to the three still waiting.
    // The cell is (4, 0); converted it becomes (104, 100), where neither number is zero any more.
    Run({FieldOp("SwitchMapObjectSet", {2, 0, 4, 0}, {0.5})});
    EXPECT_EQ(manager->GetTimerCount(), 6u);
    const game::MapObjectSetEntry& positioned = game::MapObjectSetTable::Entry(2);
    EXPECT_FALSE(positioned.enabled) << "the enabled test reads the cell before its conversion";
    EXPECT_EQ(positioned.x, 104);
    // Longer than the 0.5 seconds of the six timers, so they all fire in this one frame and each
    // reports a completion.
    host.SetNextFrameDuration(0.6);
    Frames(1);
    EXPECT_EQ(view.completed, 6);

    // The map's unloading drops timers not yet fired.
    Run({FieldOp("SwitchMapObjectSet", {0, 1}, {5.0})});
    EXPECT_EQ(manager->GetTimerCount(), 3u);
    manager->OnMapUnloading();
    EXPECT_EQ(manager->GetTimerCount(), 0u);
    // There is no set 4, and the error names the command.
    Run({FieldOp("SwitchMapObjectSet", {4, 0}, {0.0})});
    EXPECT_NE(Error().find("SwitchMapObjectSet"), std::string::npos) << Error();
}

TEST_F(FieldEventCommandsTest, TheLocationCaptionShowsBothKeysAndClosesOnItsTimer) {
    Run({FieldOp("ShowLocationCaption", {}, {}, {"map.emberford", "area.square"})});
    EXPECT_EQ(Error(), "");
    EXPECT_TRUE(game::BannerOverlayHost::Instance().IsShown());
    EXPECT_EQ(UserDataManager::Instance().GetLocationKeyA(), "map.emberford");
    EXPECT_EQ(UserDataManager::Instance().GetLocationKeyB(), "area.square");
    // Long enough to pass the caption's own timer, so it closes without another command.
    host.SetNextFrameDuration(2.1);
    Frames(1);
    EXPECT_FALSE(game::BannerOverlayHost::Instance().IsShown());
    // Both keys are needed; with only one the command stops the script with an error.
    Run({FieldOp("ShowLocationCaption", {}, {}, {"map.emberford"})});
    EXPECT_NE(Error().find("ShowLocationCaption"), std::string::npos) << Error();
}

class FieldFadeSoundTest : public FieldEventCommandsTest {
protected:
    void SetUp() override {
        FieldEventCommandsTest::SetUp();
        eng::GameObject* holder = eng::GameObject::Create("Sound");
        // Kept inactive while it is put together, so the components do not wake before the engine
        // has its configuration and all three are in place.
        holder->SetActive(false);
        holder->AddComponent<game::SoundEngine>()->configurationAsset =
            engine().assets().LoadText("sound/engine_config");
        holder->AddComponent<game::SoundBankRegistry>();
        sound = holder->AddComponent<game::SoundManager>();
        holder->SetActive(true);
        sound->Initialize();
    }
    // The pitch last given to the sound engine.
    static float Pitch() {
        // Reads the last pitch call recorded by the fake sound library. Without such a call the
        // result is -1, which no expected pitch equals.
        const eng::vorn::VornCall* call = eng::vorn::VornFake::Current().LastCall("vornSoundSetPitch");
        return call != nullptr && call->args.size() > 1 ? static_cast<float>(call->args[1]) : -1.0f;
    }
    game::SoundManager* sound = nullptr;
};

TEST_F(FieldFadeSoundTest, TheSoundsPitchFollowsTheFadeFromPointThreeToOne) {
    Begin({FieldOp("FieldFadeWithSound", {1, 1, 14}, {2.0})});
    Frames(1);
    // The rate is one over the seconds: 2.0 gives 0.5.
    EXPECT_EQ(view.calls.front(), "fade true true 0.5");
    EXPECT_FLOAT_EQ(Pitch(), 0.3f);
    view.progress = 0.5f;
    Frames(1);
    // The pitch runs from 0.3 to 1 along the fade's progress: 0.3 + 0.7 * 0.5 = 0.65.
    EXPECT_FLOAT_EQ(Pitch(), 0.65f);
    // The progress stays at 0.5 while the fade ends, so a pitch of 1 shows that the end value is
    // set outright and not worked out from the progress.
    view.fading = false;
    Frames(1);
    EXPECT_FLOAT_EQ(Pitch(), 1.0f);
    // The command sets the final pitch on one frame and the program ends on the next, so this
    // extra frame is needed.
    Frames(1);
    EXPECT_FALSE(manager->IsRunning());

    // A negative time fades without waiting: the pitch goes back through the timer.
    view.calls.clear();
    EXPECT_EQ(Run({FieldOp("FieldFadeWithSound", {1, 1, 14}, {-0.5})}), 1);
    // The sign only means not to wait; the rate comes from the size of the number, 1 / 0.5 = 2.
    EXPECT_EQ(view.calls.front(), "fade true true 2");
    EXPECT_EQ(manager->GetTimerCount(), 1u) << "the pitch's way back";
    Frames(1);
    EXPECT_EQ(manager->GetTimerCount(), 0u);
}

}  // namespace
}  // namespace membership_test
