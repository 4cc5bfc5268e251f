/*
 * Flight commands are run as real event scripts, and the tests watch the mount, the screen fader,
 * the view values and the command slots frame by frame. Start wraps the command names into a
 * script for the event manager; UntilFollowing then steps frames until the mover held in a slot of
 * EventCommands::State() has started its following curves, and the tests measure times from that
 * mover's FollowerStartTime. FlightField serves as both object and script provider, so it supplies
 * the mount and takes the view values. The slots, the shared command table, the script variables
 * and the measure hook are reached through static accessors, so the fixture must register its own
 * objects before a script starts and withdraw them before it dies.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/data/hooks/MeasureHolder.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/FlightPathMover.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventListener.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/input/UiFader.h"
#include "game/system/measure/MeasureService.h"
#include "support/EngineTest.h"

namespace flight_commands_test {

using game::EventCommands;
using game::FlightPathMover;

// Errors and warnings land in one list, so an empty list means that neither was reported. A script
// stopped by an error is told apart by that list and not by the ended flag, which only OnEnded
// sets.
class Listener : public game::IEventListener {
public:
    void OnEnded(std::int32_t, std::int64_t, std::int64_t) override { ended = true; }
    void OnError(const game::ScriptException& error) override { errors.push_back(error.what()); }
    void OnWarning(const game::ScriptWarningException& warning) override { errors.push_back(warning.what()); }
    bool ended = false;
    std::vector<std::string> errors;
};

// Adds nothing to FieldActor; it gives the mount and the player an actor component that can be
// created.
class PlainActor : public game::FieldActor {};

// The map: its mounts (map object 0 and the player) and the view values a flight exchanges.
class FlightField : public game::IEventObjectProvider, public game::IEventScriptProvider {
public:
    // Only id 0 finds the mount. Setting entity to null therefore makes the lookup of map object 0
    // fail, which one of the tests uses.
    eng::GameObject* GetObject(std::int32_t id) override { return id == 0 ? entity : nullptr; }
    eng::GameObject* GetPlayerObject() override { return player; }
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    void Show(std::int32_t, float) override {}
    void Hide(std::int32_t, float) override {}
    void RefreshDrawOrder(eng::GameObject&) override {}
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}
    std::optional<std::string> GetScriptText(const std::string&) override { return std::nullopt; }
    bool IsPrefixFlagSet() const override { return false; }
    void SetFlightState(std::int32_t first, std::int32_t second) override { state = {first, second}; }
    // Each exchange stores the new value and returns the old one, so a flight can keep what it
    // displaced and hand it back later. With valueA at 7, passing 115 returns 7 and leaves 115;
    // passing 7 again restores the start.
    float ExchangeViewValueA(float value) override { return std::exchange(valueA, value); }
    float ExchangeViewValueB(float value) override { return std::exchange(valueB, value); }
    eng::Vector3 ExchangeViewPosition(const eng::Vector3& value) override {
        return std::exchange(position, value);
    }
    // Compares with the initial values of the fields below, so the two must be changed together.
    // It is also true before any flight has exchanged a value, so a test has to see it false, or
    // see the flight's values, before a true result proves a restore.
    bool Restored() const {
        return valueA == 7.0f && valueB == 8.0f && position == eng::Vector3{1.0f, 2.0f, 3.0f};
    }

    eng::GameObject* entity = nullptr;
    eng::GameObject* player = nullptr;
    std::pair<std::int32_t, std::int32_t> state{0, 0};
    float valueA = 7.0f;
    float valueB = 8.0f;
    eng::Vector3 position{1.0f, 2.0f, 3.0f};
};

// A measurement whose result the test sets.
class SetMeasure : public game::MeasureProvider {
public:
    // The result is fixed at construction and does not depend on Begin or End, which only flip the
    // active flag. A test can so watch when the measuring window is open without producing a
    // measurement.
    explicit SetMeasure(std::int32_t value) : result(value) {}
    std::int32_t VariantId() const override { return 1; }
    void Setup(const std::string&) override {}
    void Begin() override { active = true; }
    void End() override { active = false; }
    bool IsActive() const override { return active; }
    std::int32_t GetResult() const override { return result; }
    std::int32_t result;
    bool active = false;
};

// The pointer form of any_cast gives null for an empty slot or another type, where the reference
// form would throw. The returned pointer does not own the mover: copy what is needed from it
// before the slot is emptied.
FlightPathMover* Held(const std::any& slot) {
    const auto* held = std::any_cast<std::shared_ptr<FlightPathMover>>(&slot);
    return held != nullptr ? held->get() : nullptr;
}

// In a flight key, x is the time and y the value, so the y of the last key is where that curve
// ends. The keys are looked up by route and axis, such as "02X" and "02Y"; an unknown route makes
// at() throw. The z of 0 is a filler that the tests do not compare.
eng::Vector3 LastKeys(const std::string& route) {
    return {static_cast<float>(EventCommands::FlightKeys().at(route + "X").back().y),
            static_cast<float>(EventCommands::FlightKeys().at(route + "Y").back().y), 0.0f};
}

class FlightCommandsTest : public EngineTest {
protected:
    FlightCommandsTest() {
        // Raises the limit on a frame's delta time so that the single five-second frame used by
        // one test counts in full instead of being cut short.
        eng::Time::set_maximumDeltaTime(10.0f);
        game::EventScriptCommands::SetSharedTable(&EventCommands::Table());
        manager = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
        field.entity = eng::GameObject::Create("Mount")->AddComponent<PlainActor>()->gameObject();
        field.player = eng::GameObject::Create("Player")->AddComponent<PlainActor>()->gameObject();
        manager->SetObjectProvider(&field);
        manager->SetScriptProvider(&field);
        eng::GameObject* cover = eng::GameObject::Create("Cover");
        fader = cover->AddComponent<game::UiFader>();
        // The graphic is attached before Init, and the two frames at the end let the cross-fade
        // settle. The fade tests rely on starting from a transparent screen.
        fader->graphic = cover->AddComponent<eng::Image>();
        fader->Init();
        fader->CrossFade(0.0f);
        Frames(2);
    }
    // The providers point at the field member, so they are withdrawn here, while it still exists:
    // members are destroyed only after this body has run. The shared table and the measure
    // provider sit behind static accessors and would otherwise carry over into the next test.
    ~FlightCommandsTest() override {
        manager->ClearScriptProvider(&field);
        manager->ClearObjectProvider(&field);
        game::EventScriptCommands::SetSharedTable(nullptr);
        game::ServiceHub::Instance().GetSideHook<game::MeasureHolder>().SetProvider(nullptr);
    }
    // Every name becomes one RunSharedCommand instruction with a trailing comma, and the closing
    // End takes the place after the last comma. Two names therefore give three instructions, and
    // an empty list still gives valid JSON.
    void Start(const std::vector<std::string>& commands) {
        std::string ops;
        for (const std::string& command : commands)
            ops += fmt::format(
                R"({{"Command": "RunSharedCommand", "ContextKind": 1, "Operands": {{"Texts": ["{}"]}}}},)",
                command);
        // Cleared before StartEvent, so that whatever is reported during the start itself is kept.
        listener = Listener{};
        ASSERT_TRUE(manager->StartEvent(
            fmt::format(R"({{"Instructions": [{}{{"Command": "End", "ContextKind": 1}}]}})", ops), &listener,
            false));
    }
    // Returns whether the script is still running after the frame. A test can thus assert that a
    // flight goes on, or drain the script to its end with an empty loop.
    bool Frame(double seconds = 1.0 / 60.0) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        return manager->IsRunning();
    }
    void UseMeasure(std::int32_t result) {
        measure = std::make_shared<SetMeasure>(result);
        game::ServiceHub::Instance().GetSideHook<game::MeasureHolder>().SetProvider(measure);
        // A test may call this more than once, so an existing service is reused. Initialize runs
        // on every call, after the new provider has been set.
        if (!game::MeasureService::HasInstance())
            eng::GameObject::Create("Measure")->AddComponent<game::MeasureService>();
        game::MeasureService::Instance()->Initialize();
    }
    // Frames until the slot's flight has its following curves started (the command's first frame starts the
    // leading ones); the mover.
    FlightPathMover* UntilFollowing(const std::any& slot) {
        for (int i = 0; i < 5; ++i) {
            Frame();
            if (FlightPathMover* mover = Held(slot); mover != nullptr && mover->IsFollowerStarted())
                return mover;
        }
        // This failure does not stop the test and null is returned, so callers must assert on the
        // result before using it.
        ADD_FAILURE() << "the flight never started";
        return nullptr;
    }
    eng::Vector3 Mount() const { return field.entity->transform()->position(); }

    game::EventManager* manager = nullptr;
    game::UiFader* fader = nullptr;
    FlightField field;
    Listener listener;
    std::shared_ptr<SetMeasure> measure;
};

TEST_F(FlightCommandsTest, AOneRouteFlightEndsWhenItsFollowingCurvesEndAndEmptiesItsSlot) {
    Start({"FlyPath02"});
    FlightPathMover* mover = UntilFollowing(EventCommands::State().ActiveFlightPath);
    ASSERT_NE(mover, nullptr);
    // Copied now, because the mover must not be touched once its slot has been emptied.
    const float followerStart = mover->FollowerStartTime();
    const double duration = EventCommands::FlightKeys().at("02X").back().x;
    int frames = 0;
    while (EventCommands::State().ActiveFlightPath.has_value() && frames++ < 1000)
        Frame();
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(listener.errors.empty()) << listener.errors.front();
    EXPECT_FALSE(EventCommands::State().ActiveFlightPath.has_value());
    EXPECT_NEAR(eng::Time::time() - followerStart, duration, 1.0 / 60.0) << "on the frame the curves ended";
    EXPECT_NEAR(Mount().x, LastKeys("02").x, 12.0f);
    EXPECT_NEAR(Mount().y, LastKeys("02").y, 12.0f);
    // The slot empties on the frame the curves end; one more frame lets the script run on to its
    // End instruction.
    Frame();
    EXPECT_TRUE(listener.ended) << "the script went on";
}

// Both routes fly from the start, but only the mover in the first slot drives the mount until the
// decision. A result of 0 hands the mount to route 04; a result of 3 leaves it on route 03, and
// the route that drives also decides when the flight ends.
TEST_F(FlightCommandsTest, TheTimedDecisionHandsTheMountToRouteBOnlyForAResultOfZero) {
    for (const std::int32_t result : {0, 3}) {
        SCOPED_TRACE(result);
        UseMeasure(result);
        // Preset to -1, which is neither of the tested results, so the value read after the
        // decision must have been written by this pass.
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VMapInt, 0, -1);
        Start({"FlyPathWithChoice03"});
        FlightPathMover* a = UntilFollowing(EventCommands::State().ActiveFlightPath);
        FlightPathMover* b = Held(EventCommands::State().ActiveFlightPathB);
        ASSERT_TRUE(a != nullptr && b != nullptr);
        EXPECT_TRUE(a->IsDriving());
        EXPECT_FALSE(b->IsDriving());
        const float followerStart = a->FollowerStartTime();
        // The window opens at 3 s; the decision comes 3 s later.
        while (eng::Time::time() - followerStart < 5.9f)
            ASSERT_TRUE(Frame());
        EXPECT_TRUE(measure->active) << "measuring";
        EXPECT_TRUE(a->IsDriving());
        // The two loops stop on either side of the decision at 6 s, at 5.9 s and 6.1 s. That is
        // about six frames of margin each way, so rounding in the frame times cannot shift the
        // decision past a check.
        while (eng::Time::time() - followerStart < 6.1f)
            ASSERT_TRUE(Frame());
        EXPECT_FALSE(measure->active);
        EXPECT_EQ(game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VMapInt, 0), result);
        EXPECT_EQ(a->IsDriving(), result != 0);
        EXPECT_EQ(b->IsDriving(), result == 0);
        const std::string driving = result == 0 ? "04" : "03";
        const double duration = EventCommands::FlightKeys().at(driving + "X").back().x;
        int frames = 0;
        while (EventCommands::State().ActiveFlightPath.has_value() && frames++ < 2000)
            Frame();
        EXPECT_TRUE(listener.errors.empty()) << listener.errors.front();
        EXPECT_FALSE(EventCommands::State().ActiveFlightPathB.has_value()) << "both slots emptied";
        EXPECT_NEAR(eng::Time::time() - followerStart, duration, 1.0 / 60.0) << "the driving route ended it";
        EXPECT_NEAR(Mount().x, LastKeys(driving).x, 12.0f);
        EXPECT_NEAR(Mount().y, LastKeys(driving).y, 12.0f);
        // Runs the script out, so that the next pass does not start its event while this one is
        // still running.
        while (Frame()) {
        }
    }
}

TEST_F(FlightCommandsTest, ADescentFadesOutAtItsFadeTimeAndPutsTheViewBackOnceTheScreenIsBlack) {
    Start({"StartDescentFlight15", "WaitDescentFlightAndFade"});
    const FlightPathMover* mover = UntilFollowing(EventCommands::State().ActiveFlightPath);
    ASSERT_NE(mover, nullptr);
    // Read right after the start, to prove that the flight swapped its own view values in; without
    // this the restore checked below could be true simply because nothing had changed.
    EXPECT_EQ(field.state, (std::pair<std::int32_t, std::int32_t>{0, 6}));
    EXPECT_EQ(field.valueA, 115.0f);
    EXPECT_EQ(field.valueB, 60000.0f);
    EXPECT_EQ(field.position, (eng::Vector3{0.0f, 141.0f, -116.0f}));
    const float followerStart = mover->FollowerStartTime();
    // Stops about three frames before the fade time, late enough to catch a fade that starts
    // early.
    while (eng::Time::time() - followerStart < 3.45f)
        ASSERT_TRUE(Frame());
    EXPECT_TRUE(fader->IsTransparent()) << "no fade before 3.5 s";
    // The wait covers the screen again every frame until the flight ends; the last cover runs on after it.
    for (int i = 0; i < 120 && !field.Restored(); ++i) {
        Frame();
        // The margin of 0.02 s is longer than one frame of 1/60 s, so the frame that first sees
        // 3.5 s has already passed when this is checked.
        if (eng::Time::time() - followerStart > 3.52f)
            EXPECT_FALSE(fader->IsTransparent()) << "fading from 3.5 s";
    }
    EXPECT_TRUE(field.Restored());
    // The loop stops on the very frame the view is restored, so this shows that the fade was
    // complete by then and the change of view stayed hidden.
    EXPECT_TRUE(fader->IsAtTarget()) << "put back once the screen is black";
    while (Frame()) {
    }
    EXPECT_TRUE(listener.errors.empty()) << listener.errors.front();
    // Checked again after the script has ended: a second exchange at the end of the flight would
    // show here.
    EXPECT_TRUE(field.Restored());
}

TEST_F(FlightCommandsTest, ADescentThatEndsBeforeItsFadePutsTheViewBackAtOnceAndAWaitWithoutOneGoesOn) {
    Start({"StartDescentFlight15", "WaitDescentFlightAndFade"});
    ASSERT_NE(UntilFollowing(EventCommands::State().ActiveFlightPath), nullptr);
    // Makes sure the view really was exchanged before the long frame puts it back.
    EXPECT_FALSE(field.Restored());
    // One long frame takes the flight past its end before its fade time is ever seen.
    Frame(5.0);
    EXPECT_FALSE(EventCommands::State().ActiveFlightPath.has_value());
    EXPECT_TRUE(field.Restored());
    EXPECT_TRUE(fader->IsTransparent()) << "no fade started";
    while (Frame()) {
    }
    EXPECT_TRUE(listener.errors.empty()) << listener.errors.front();

    // The slot is empty now, so the wait finds no flight and the script ends within a single
    // frame.
    Start({"WaitDescentFlightAndFade"});
    Frame();
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_TRUE(listener.errors.empty()) << listener.errors.front();
}

TEST_F(FlightCommandsTest, FlightTwentySixFadesToOpaqueBlackEveryFrameFromElevenPointTwoSeconds) {
    Start({"FlyPath26WithFade"});
    // This command keeps its mover in a slot of its own, not in ActiveFlightPath.
    const FlightPathMover* mover = UntilFollowing(EventCommands::State().FlightPathSlot3);
    ASSERT_NE(mover, nullptr);
    const float followerStart = mover->FollowerStartTime();
    while (eng::Time::time() - followerStart < 11.15f)
        ASSERT_TRUE(Frame());
    EXPECT_TRUE(fader->IsTransparent());
    // Ten frames from at least 11.15 s lead to about 11.32 s, past the fade time of 11.2 s, while
    // the flight must still be running.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(Frame());
    EXPECT_FALSE(fader->IsTransparent()) << "fading";
    EXPECT_EQ(fader->graphic->color(), (eng::Color{0.0f, 0.0f, 0.0f, 1.0f})) << "towards opaque black";
    while (Frame()) {
    }
    EXPECT_TRUE(listener.errors.empty()) << listener.errors.front();
    EXPECT_FALSE(EventCommands::State().FlightPathSlot3.has_value());
}

// A mount destroyed under the flight: FlyPath23 logs the error of each frame and flies on to its end, the
// others stop the script.
TEST_F(FlightCommandsTest, AMountLostInFlightIsLoggedByFlightTwentyThreeAndStopsTheOthers) {
    // The pointer to member names the slot in which the command keeps its mover, so one loop can
    // serve commands that use different slots.
    struct Lost {
        const char* command;
        const std::any game::EventCommandState::*slot;
        bool flies;
    };
    for (const Lost lost : {Lost{"FlyPath23", &game::EventCommandState::FlightPathSlot2, true},
                            Lost{"FlyPath02", &game::EventCommandState::ActiveFlightPath, false}}) {
        SCOPED_TRACE(lost.command);
        // The previous pass destroyed its mount and left the pointer dangling, so each pass needs
        // a new one before its script starts.
        field.entity = eng::GameObject::Create("Mount")->AddComponent<PlainActor>()->gameObject();
        Start({lost.command});
        ASSERT_NE(UntilFollowing(EventCommands::State().*lost.slot), nullptr);
        // The console count covers the whole test, so only the increase since this point belongs
        // to the lost mount.
        const std::size_t errorsBefore = console().Count(eng::LogType::Error);
        eng::Object::Destroy(field.entity);
        // The cap of 3000 frames is 50 s of flight. It keeps a script that never stops from
        // hanging the test, and the assertion below then reports it.
        for (int i = 0; i < 3000 && manager->IsRunning(); ++i)
            Frame();
        ASSERT_FALSE(manager->IsRunning());
        if (lost.flies) {
            EXPECT_TRUE(listener.errors.empty()) << listener.errors.front();
            EXPECT_GT(console().Count(eng::LogType::Error), errorsBefore + 100) << "an error each frame";
        } else {
            // Exactly one error: the script stops at the first one and does not report again on
            // later frames.
            ASSERT_EQ(listener.errors.size(), 1u);
            EXPECT_NE(listener.errors.front().find("mount is gone"), std::string::npos)
                << listener.errors.front();
        }
    }
}

TEST_F(FlightCommandsTest, AFlightWithoutItsMountStopsTheScriptNamingIt) {
    // Unlike a mount lost in flight, this one is missing when the command looks it up, so the
    // script stops on its first frame and the slot is never filled.
    field.entity = nullptr;
    Start({"FlyPath02"});
    Frame();
    EXPECT_FALSE(manager->IsRunning());
    ASSERT_EQ(listener.errors.size(), 1u);
    EXPECT_NE(listener.errors.front().find("map object 0"), std::string::npos) << listener.errors.front();
    EXPECT_FALSE(EventCommands::State().ActiveFlightPath.has_value());
}

}  // namespace flight_commands_test
