// The object contexts' movement commands on a small open map: walks that end when the actor stops and only
// then turn it, steps, the speed change, jumps on an arc across layers and placements, called frame by frame
// as a context calls them; and, through the event manager, a broken object script that freezes alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/event/commands/CommandProgramSupport.h"
#include "game/event/commands/MainTableTestSupport.h"
#include "game/event/interpreter/ObjectScriptCommandsTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/movement/RouteGrid.h"
#include "game/state/script/ScriptException.h"

namespace {

using game::FieldActor;
using object_commands_test::ObjectCommandTest;
using object_commands_test::ObjectField;
using object_commands_test::Operands;
using O = game::ObjectScriptCommands;

// The object field with route grids open in every direction on its three floors.
// The object field with route grids open in every direction on its three floors, but for the cells the test
// closes on floor 0 (as the map closes the cell of a standing character).
class OpenField : public ObjectField {
public:
    std::vector<game::RouteGrid> GetRouteGrids(const eng::Vector3&, const eng::Vector3&) const override {
        std::vector<game::RouteGrid> grids(3, game::RouteGrid(20, 20, 0x3FF));
        for (const auto& [x, y] : closed)
            grids[0].Set(x, y, 0);
        return grids;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> closed;
};

// What the call threw: "warning", "stop" (a stopping script error), "other", or "none".
template <class Call>
std::string Outcome(Call&& call) {
    try {
        call();
    } catch (const game::ScriptWarningException&) {
        return "warning";
    } catch (const game::ScriptException& error) {
        return error.StopScript ? "stop" : "go on";
    } catch (...) {
        return "other";
    }
    return "none";
}

class ObjectMovementCommandsTest : public ObjectCommandTest {
protected:
    void SetUp() override {
        ObjectCommandTest::SetUp();
        game::EventCommandSeams& seams = game::EventCommandSeams::Current();
        seams.scriptProvider = [this]() -> game::IEventScriptProvider* { return &open; };
        seams.objectProvider = [this]() -> game::IEventObjectProvider* { return &open; };
    }
    // The bound actor of the context: object 40 on tile (x, y) of the floor.
    template <class Actor = object_commands_test::PlainActor>
    Actor* Walker(float x, float y, std::int32_t floor = 0) {
        Actor* actor = open.Add<Actor>(40, x, y, floor);
        Bind(actor->gameObject());
        return actor;
    }
    eng::Vector3 TileOf(const FieldActor& actor) const { return open.TileOf(*actor.gameObject()); }
    // Calls the handler on its first frame, then once a frame (the actors step in between) until it
    // completes; the number of frames after the first, or -1 when it was still waiting after 200.
    int RunToEnd(game::EventCommandFunc handler, const game::ScriptOperands& operands) {
        if (Call(handler, operands, true) == 0)
            return 0;
        for (int frame = 1; frame <= 200; ++frame) {
            Frames(1);
            if (Call(handler, operands, false) == 0)
                return frame;
        }
        return -1;
    }

    OpenField open;
};

// --- walks ------------------------------------------------------------------------------------------------

TEST_F(ObjectMovementCommandsTest, AWalkEndsWhenTheActorStopsAndOnlyThenTakesItsFinalFacing) {
    struct Case {
        const char* name;
        game::EventCommandFunc handler;
        game::ScriptOperands operands;
        eng::Vector3 end;
        eng::Vector2 facing;  // y up
        bool turns;           // the final facing is not the last step's
    };
    // From (3, 5), facing right: final-facing codes 0 (up), 2 (down), 3 (left); -1 leaves the facing as the
    // walk left it (a plain actor does not turn as it steps).
    const std::vector<Case> cases{
        {"to a tile", &O::WalkToTile, Operands({6, 7, 0, 0}), {6, 7, 0}, {0, 1}, true},
        {"down two tiles", &O::StepInDirection, Operands({2, 2, 3}), {3, 7, 0}, {-1, 0}, true},
        {"along x to 8", &O::WalkAlongAxis, Operands({0, 0, 8, 0, 2}), {8, 5, 0}, {0, -1}, true},
        {"along y to 1", &O::WalkAlongAxis, Operands({1, 0, 1, 0, -1}), {3, 1, 0}, {1, 0}, false},
        {"beside object 9", &O::WalkAlongAxis, Operands({0, 1, 9, -1, 2}), {11, 5, 0}, {0, -1}, true},
        {"to the map's corner", &O::WalkAlongAxis, Operands({0, 2, 0, 0, 3}), {0, 0, 0}, {-1, 0}, true},
    };
    open.Add(9, 12, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldActor* actor = Walker(3, 5);
        actor->SetFacing({1, 0}, true);
        const eng::Vector3 facing{c.facing.x, c.facing.y, 0};
        ASSERT_EQ(Call(c.handler, c.operands, true), 1);
        EXPECT_TRUE(actor->IsMoving());
        int frames = 0;
        while (Call(c.handler, c.operands, false) == 1 && frames < 200) {
            if (c.turns)
                EXPECT_NE(actor->GetFacing(), facing)
                    << "the final facing comes only once the walk has ended";
            Frames(1);
            ++frames;
        }
        ASSERT_LT(frames, 200) << "the walk never ended";
        EXPECT_EQ(TileOf(*actor), c.end);
        EXPECT_EQ(actor->GetFacing(), facing);
        actor->gameObject()->SetActive(false);
    }
}

// An actor that tells every refused step of its own as refused by another actor (one that may move on).
class ShoulderedActor : public object_commands_test::PlainActor {
public:
    bool IsStepRefusedByActor() const override { return IsStepRefused(); }
};

// A straight walk ignores the route grids: a wall on its way refuses a step, which the actor would ask
// again every frame for good. The walk ends where the map stops it, facing as the walk asks; a step another
// actor refuses is waited out.
TEST_F(ObjectMovementCommandsTest, AWalkTheMapStopsEndsWhereItStandsAndOneAnActorStopsWaits) {
    const auto wallAtColumn6 = [this](FieldActor&, const eng::Vector3& to) {
        return open.WorldToTile(to).x != 6.0f;
    };
    FieldActor* actor = Walker(3, 5);
    actor->stepPermission = wallAtColumn6;
    const game::ScriptOperands alongX = Operands({0, 0, 8, 0, 2});
    EXPECT_GT(RunToEnd(&O::WalkAlongAxis, alongX), 0) << "the walk waited for good";
    EXPECT_EQ(TileOf(*actor), (eng::Vector3{5, 5, 0}));
    EXPECT_FALSE(actor->IsMoving()) << "its path is dropped";
    EXPECT_EQ(actor->GetFacing(), (eng::Vector3{0, -1, 0})) << "the final facing (down)";
    actor->gameObject()->SetActive(false);

    auto* shouldered = Walker<ShoulderedActor>(3, 5);
    shouldered->stepPermission = wallAtColumn6;
    EXPECT_EQ(RunToEnd(&O::WalkAlongAxis, alongX), -1) << "still waiting for the way to clear";
    EXPECT_TRUE(shouldered->IsMoving());
    shouldered->stepPermission = nullptr;
    for (int frame = 0; frame < 200 && Call(&O::WalkAlongAxis, alongX, false) == 1; ++frame)
        Frames(1);
    EXPECT_EQ(TileOf(*shouldered), (eng::Vector3{8, 5, 0})) << "and on once it has";
}

TEST_F(ObjectMovementCommandsTest, AWalkToWhereTheActorStandsCompletesInTheSameFrameUntouched) {
    open.Add(9, 3, 9);
    for (const game::ScriptOperands& operands :
         {Operands({0, 0, 3, 0, 1}), Operands({1, 0, 5, 0, 1}), Operands({0, 1, 9, 2, 1})}) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(operands.Ints, ",")));
        FieldActor* actor = Walker(3, 5);
        EXPECT_EQ(Call(&O::WalkAlongAxis, operands), 0) << "done at once: the next instruction runs now";
        EXPECT_FALSE(actor->IsMoving());
        EXPECT_EQ(actor->GetFacing(), (eng::Vector3{0, 0, 0})) << "not even turned";
        actor->gameObject()->SetActive(false);
    }
    FieldActor* actor = Walker(3, 5);
    EXPECT_EQ(Call(&O::WalkToTile, Operands({3, 5, 0, 1})), 0);
    EXPECT_FALSE(actor->IsMoving());
    EXPECT_EQ(actor->GetFacing(), (eng::Vector3{0, 0, 0}));

    // Zero tiles to step is no error either: nothing moves, and the command completes on the next frame.
    EXPECT_EQ(RunToEnd(&O::StepInDirection, Operands({1, 0, -1})), 1);
    EXPECT_EQ(TileOf(*actor), (eng::Vector3{3, 5, 0}));
}

TEST_F(ObjectMovementCommandsTest, BadWalkOperandsWarnOrStopTheScript) {
    FieldActor* actor = Walker(3, 5);
    // A step or a walk to a tile while the actor still walks, a direction code outside 0 to 3 and an object
    // that is not there are warnings: only the object's script waits, frozen.
    actor->MoveAlongPath(std::make_shared<FieldActor::Path>(FieldActor::Path{open.TileToWorld({4, 5, 0})}),
                         std::nullopt, "", false);
    ASSERT_TRUE(actor->IsMoving());
    EXPECT_EQ(Outcome([&] { Call(&O::StepInDirection, Operands({1, 1, -1})); }), "warning");
    EXPECT_EQ(Outcome([&] { Call(&O::WalkToTile, Operands({8, 8, 0, -1})); }), "warning");
    actor->ClearPath(true);
    EXPECT_EQ(Outcome([&] { Call(&O::StepInDirection, Operands({4, 1, -1})); }), "warning");
    EXPECT_EQ(Outcome([&] { Call(&O::WalkAlongAxis, Operands({0, 1, 77, 0, -1})); }), "warning");
    // A walk to a tile no route reaches warns too.
    EXPECT_EQ(Outcome([&] { Call(&O::WalkToTile, Operands({100, 5, 0, -1})); }), "warning");
    // A bad axis or target mode and a missing operand stop the script.
    EXPECT_EQ(Outcome([&] { Call(&O::WalkAlongAxis, Operands({2, 0, 1, 0, -1})); }), "stop");
    EXPECT_EQ(Outcome([&] { Call(&O::WalkAlongAxis, Operands({0, 3, 1, 0, -1})); }), "stop");
    EXPECT_EQ(Outcome([&] { Call(&O::StepInDirection, Operands({1, 1})); }), "stop");
    EXPECT_FALSE(actor->IsMoving()) << "no failed command set the actor walking";
    EXPECT_EQ(TileOf(*actor), (eng::Vector3{3, 5, 0}));
}

// A map character's own cell is closed in the map's route grids while it stands there; its walk to a tile
// leaves it all the same, but goes round another closed cell, and a goal that is closed has no route.
TEST_F(ObjectMovementCommandsTest, AWalkToATileLeavesTheWalkersOwnClosedCell) {
    open.closed = {{3, 5}, {3, 4}};
    FieldActor* actor = Walker(3, 5);
    EXPECT_GT(RunToEnd(&O::WalkToTile, Operands({3, 2, 0, -1})), 0);
    EXPECT_EQ(TileOf(*actor), (eng::Vector3{3, 2, 0}));
    open.closed = {{3, 2}, {3, 6}};
    EXPECT_EQ(Outcome([&] { Call(&O::WalkToTile, Operands({3, 6, 0, -1})); }), "warning");
    EXPECT_FALSE(actor->IsMoving());
}

// --- the speed change --------------------------------------------------------------------------------------

TEST_F(ObjectMovementCommandsTest, TheSpeedChangesOverItsTimeFromTheActorsPaceToTheLevelsSpeed) {
    struct Case {
        double level;
        float halfWayScale;  // speed / 120, half way from 120
        float endScale;
        bool paused;
    };
    // Levels are clamped to -1..3 and give 60 a level above 60: 5 is 240, -1 is 0 (a pause, not a scale).
    for (const Case& c :
         {Case{5.0, 1.5f, 2.0f, false}, Case{1.5, 1.125f, 1.25f, false}, Case{-1.0, 0.5f, 0.5f, true}}) {
        SCOPED_TRACE(c.level);
        FieldActor* actor = Walker(3, 5);
        const game::ScriptOperands operands = Operands({1, 0, -1}, {c.level, 1.0});
        context->Timing.StartTime = 10.0;
        EXPECT_EQ(Call(&O::StepWithSpeedChange, operands, true), 1)
            << "with no tiles it only changes the speed";
        EXPECT_EQ(actor->GetSpeedScale(), 1.0f) << "the speed is first written on the next frame";
        context->Timing.StartTime = 10.5;
        EXPECT_EQ(Call(&O::StepWithSpeedChange, operands, false), 1);
        EXPECT_FLOAT_EQ(actor->GetSpeedScale(), c.halfWayScale);
        context->Timing.StartTime = 11.0;
        EXPECT_EQ(Call(&O::StepWithSpeedChange, operands, false), 0) << "the change is over";
        EXPECT_FLOAT_EQ(actor->GetSpeedScale(), c.endScale);
        EXPECT_EQ(actor->IsPaused(), c.paused);
        EXPECT_FALSE(actor->IsMoving());
        actor->gameObject()->SetActive(false);
    }
    // A negative change time stops the script.
    Walker(3, 5);
    EXPECT_EQ(Outcome([&] { Call(&O::StepWithSpeedChange, Operands({1, 0, -1}, {1.0, -0.5})); }), "stop");
}

TEST_F(ObjectMovementCommandsTest, AStepWithASpeedChangeWalksAtTheNewPaceAndEndsWithBoth) {
    FieldActor* actor = Walker(3, 5);
    // Three tiles right at level 3 (twice the pace), set at once; final facing code 2 (down).
    const game::ScriptOperands operands = Operands({1, 3, 2}, {3.0, 0.0});
    ASSERT_EQ(Call(&O::StepWithSpeedChange, operands, true), 1);
    EXPECT_TRUE(actor->IsMoving());
    int frames = 0;
    while (Call(&O::StepWithSpeedChange, operands, false) == 1 && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(actor->GetSpeedScale(), 2.0f);
    EXPECT_EQ(TileOf(*actor), (eng::Vector3{6, 5, 0}));
    EXPECT_EQ(actor->GetFacing(), (eng::Vector3{0, -1, 0}));

    // A walk slowed to speed 0 stands paused for good: the change still ends once its time is over.
    const game::ScriptOperands stop = Operands({1, 3, 2}, {-1.0, 0.0});
    context->Timing.StartTime = 20.0;
    ASSERT_EQ(Call(&O::StepWithSpeedChange, stop, true), 1);
    Frames(1);
    EXPECT_EQ(Call(&O::StepWithSpeedChange, stop, false), 0);
    EXPECT_TRUE(actor->IsPaused());
    EXPECT_TRUE(actor->IsMoving()) << "it stopped where it was";
}

// --- jumps -------------------------------------------------------------------------------------------------

TEST_F(ObjectMovementCommandsTest, AJumpFollowsItsArcAndLandsOnTheTile) {
    host.SetFrameDuration(0.125);
    // Floats[0] = 0 (and a negative time, which would never land) lands in the first frame.
    for (double seconds : {0.0, -1.0}) {
        FieldActor* actor = Walker(3, 5, 1);
        EXPECT_EQ(Call(&O::JumpToTile, Operands({6, 5, 0}, {seconds, 2.0})), 0) << seconds;
        EXPECT_EQ(actor->transform()->localPosition(), open.TileToWorld({6, 5, 1})) << seconds;
        actor->gameObject()->SetActive(false);
    }

    // Half a second to (7, 5), 2 units high: a plain actor is lifted, a visual one gets the arc as its
    // offset.
    FieldActor* plain = Walker(3, 5, 1);
    const game::ScriptOperands jump = Operands({7, 5, 0}, {0.5, 2.0});
    const eng::Vector3 from = open.TileToWorld({3, 5, 1});
    const eng::Vector3 to = open.TileToWorld({7, 5, 1});
    ASSERT_EQ(Call(&O::JumpToTile, jump, true), 1);
    Frames(2);
    ASSERT_EQ(Call(&O::JumpToTile, jump, false), 1);
    EXPECT_EQ(plain->transform()->localPosition(), (eng::Vector3{(from.x + to.x) / 2, from.y + 2, 249 - 5}))
        << "half way, at the arc's height, drawn 5 units in front of its layer";
    Frames(2);
    EXPECT_EQ(Call(&O::JumpToTile, jump, false), 0);
    EXPECT_EQ(plain->transform()->localPosition(), to);
    plain->gameObject()->SetActive(false);

    auto* visual = Walker<game::FieldActorVisual>(3, 5, 1);
    ASSERT_EQ(Call(&O::JumpToTile, jump, true), 1);
    Frames(2);
    ASSERT_EQ(Call(&O::JumpToTile, jump, false), 1);
    EXPECT_EQ(visual->GetVisualOffset(), (eng::Vector3{0, 2, 0}));
    EXPECT_EQ(visual->transform()->localPosition().y, from.y);
    Frames(2);
    EXPECT_EQ(Call(&O::JumpToTile, jump, false), 0);
    EXPECT_EQ(visual->GetVisualOffset(), (eng::Vector3{0, 0, 0}));
}

TEST_F(ObjectMovementCommandsTest, AJumpChangesLayerBeforeGoingUpAndAfterComingDown) {
    host.SetFrameDuration(0.125);
    struct Case {
        std::int32_t code;
        std::int32_t layerInTheAir;
        std::int32_t landedLayer;
    };
    // From layer 10: code 1 (layer 9) changes after landing, code 3 (layer 11) before the jump, 0 keeps it.
    for (const Case& c : {Case{1, 10, 9}, Case{3, 11, 11}, Case{0, 10, 10}}) {
        SCOPED_TRACE(c.code);
        FieldActor* actor = Walker(3, 5, 1);
        const game::ScriptOperands jump = Operands({4, 5, c.code}, {0.25, 1.0});
        ASSERT_EQ(Call(&O::JumpToTile, jump, true), 1);
        EXPECT_EQ(actor->gameObject()->layer(), c.layerInTheAir);
        EXPECT_EQ(actor->transform()->localPosition().z,
                  static_cast<float>(game::SortingLayerUtil::LayerToBaseOrder(c.layerInTheAir) - 5));
        Frames(2);
        ASSERT_EQ(Call(&O::JumpToTile, jump, false), 0);
        EXPECT_EQ(actor->gameObject()->layer(), c.landedLayer);
        EXPECT_EQ(TileOf(*actor), (eng::Vector3{4, 5, static_cast<float>(c.landedLayer - 9)}));
        EXPECT_EQ(actor->transform()->localPosition(),
                  open.TileToWorld({4, 5, static_cast<float>(c.landedLayer - 9)}));
        actor->gameObject()->SetActive(false);
    }
}

// --- placement ---------------------------------------------------------------------------------------------

TEST_F(ObjectMovementCommandsTest, PlacingPutsTheActorOnATileAtOnce) {
    open.Add(9, 10, 10, 2);
    struct Case {
        const char* name;
        game::ScriptOperands operands;
        eng::Vector3 tile;
        std::int32_t layer;
    };
    // The field turns a script's 99 into -1, "not given": the actor keeps that coordinate.
    for (const Case& c :
         {Case{"absolute", Operands({6, 2, 0, 0, 0}, {}, {""}), {6, 2, 1}, 10},
          Case{"x not given", Operands({99, 2, 0, 0, 0}, {}, {""}), {3, 2, 1}, 10},
          Case{"y not given, onto layer 9", Operands({6, 99, 1, 0, 0}, {}, {""}), {6, 5, 0}, 9},
          Case{"beside object 9", Operands({-1, 2, 3, 1, 9}, {}, {""}), {9, 12, 2}, 11}}) {
        SCOPED_TRACE(c.name);
        FieldActor* actor = Walker(3, 5, 1);
        EXPECT_EQ(RunToEnd(&O::PlaceAtTile, c.operands), 0);
        EXPECT_EQ(TileOf(*actor), c.tile);
        EXPECT_EQ(actor->gameObject()->layer(), c.layer);
        actor->gameObject()->SetActive(false);
    }

    // An actor that cannot show the motion yet is placed all the same, with a warning line; a missing text
    // operand stops the script; an object that is not there warns.
    auto* visual = Walker<game::FieldActorVisual>(3, 5, 1);
    console().Clear();
    EXPECT_EQ(Call(&O::PlaceAtTile, Operands({8, 8, 0, 0, 0}, {}, {"wave"})), 0);
    EXPECT_EQ(TileOf(*visual), (eng::Vector3{8, 8, 1}));
    EXPECT_EQ(console().Count(eng::LogType::Warning, "wave"), 1u);
    EXPECT_EQ(Outcome([&] { Call(&O::PlaceAtTile, Operands({1, 1, 0, 0, 0})); }), "stop");
    EXPECT_EQ(Outcome([&] { Call(&O::PlaceAtTile, Operands({1, 1, 0, 1, 77}, {}, {""})); }), "warning");
}

// --- in the running event
// ------------------------------------------------------------------------------------

// Two object scripts of one event: the first walks, the second names a bad direction (or an object that is
// not there). Only the second freezes, with a warning; the first walks to its end and the event ends.
TEST_F(ObjectMovementCommandsTest, ABrokenObjectScriptFreezesAloneAndTheEventGoesOn) {
    auto* manager = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
    manager->SetScriptProvider(&open);
    manager->SetObjectProvider(&open);
    const auto objectOp = [](const char* command, std::vector<std::int32_t> ints) {
        std::string op = main_table_test::TableOp(command, {}, ints);
        op.replace(op.find("\"ContextKind\": 1"), 16, "\"ContextKind\": 2");
        return op;
    };
    for (const std::string& broken :
         {objectOp("StepInDirection", {7, 1, -1}), objectOp("WalkAlongAxis", {0, 1, 77, 0, -1})}) {
        SCOPED_TRACE(broken);
        FieldActor* walker = open.Add(41, 3, 5);
        FieldActor* other = open.Add(42, 8, 8);
        const std::string end = R"({"Command": "End", "ContextKind": 1})";
        const std::string objectEnd = R"({"Command": "End", "ContextKind": 2})";
        // 0-3 the main script; 4-6 object 41's walk; 7-9 object 42's broken step, then a step it never takes.
        const std::string program =
            fmt::format(R"({{"Instructions": [{},{},{},{},{},{},{},{},{},{}]}})",
                        main_table_test::TableOp("StartObjectScript", {}, {0, 41, 4}),
                        main_table_test::TableOp("StartObjectScript", {}, {1, 42, 7}),
                        main_table_test::TableOp("RunObjectScripts", {}, {0}), end,
                        objectOp("StepInDirection", {1, 2, 2}), objectOp("StepInDirection", {2, 1, -1}),
                        objectEnd, broken, objectOp("StepInDirection", {1, 1, -1}), objectEnd);
        membership_test::ProgramListener listener;
        ASSERT_TRUE(manager->StartEvent(program, &listener, false));
        ASSERT_TRUE(host.RunUntil([&] { return !manager->IsRunning(); }, 200));
        EXPECT_TRUE(listener.ended);
        ASSERT_FALSE(listener.errors.empty());
        EXPECT_EQ(TileOf(*walker), (eng::Vector3{5, 6, 0})) << "the good script walked to its end";
        EXPECT_EQ(TileOf(*other), (eng::Vector3{8, 8, 0})) << "the broken one went no further";
        for (const std::string& error : listener.errors)
            EXPECT_EQ(error.find("index error"), std::string::npos) << error;
        walker->gameObject()->SetActive(false);
        other->gameObject()->SetActive(false);
    }
    manager->ClearScriptProvider(&open);
    manager->ClearObjectProvider(&open);
}

}  // namespace
