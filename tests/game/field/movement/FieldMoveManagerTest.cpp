/*
 * Sets up the move manager from lists of map objects and checks which behaviours it creates, in
 * what order they run and how it replaces or removes them later. Setup turns walker records into
 * behaviours and links them to areas and routes by id; ResumeAll sets them going, and Tick then
 * runs Update, LateUpdate and an engine frame. StartCommandSequence and StartRoute swap an actor's
 * behaviour for another one, and Remove takes it away. The manager, the map and the object list
 * are shared by the helpers of one test, and errors are observed through the counted console
 * messages.
 */
#include "game/field/movement/FieldMoveManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/math/Random.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/movement/ActorRoutine.h"
#include "game/field/movement/ActorRoutineException.h"
#include "game/field/movement/ActorRoutineStep.h"
#include "game/field/movement/AreaWanderBehaviour.h"
#include "game/field/movement/CommandSequenceBehaviour.h"
#include "game/field/movement/FieldMoveTestSupport.h"
#include "game/field/movement/RouteWalkBehaviour.h"
#include "game/field/movement/StandBehaviour.h"
#include "game/field/render/RectObjectData.h"
#include "game/field/render/RouteData.h"

namespace {

using field_test::MoveActor;
using game::CommandSequenceBehaviour;
using game::FieldMoveBehaviour;
using game::FieldMoveManager;

// A routine step that answers Start and Update from the test and counts the calls.
class ScriptedStep : public game::ActorRoutineStep {
public:
    // A step of kind 2 makes the sequence ignore blocks while it runs; with kind 1 the actor swaps
    // places with the one ahead.
    explicit ScriptedStep(std::int32_t stepKind = 2) : ActorRoutineStep(stepKind) {}
    bool Start(game::FieldActor*) override {
        // Counted before the throw, so a failed start still shows up as one start.
        ++starts;
        if (throwOnStart)
            throw game::ActorRoutineException("the step lost its target");
        return startAnswer;
    }
    bool Update(game::FieldActor*) override {
        ++updates;
        return updateAnswer;
    }
    void Reset() override { ++resets; }
    bool startAnswer = true;
    bool updateAnswer = true;
    bool throwOnStart = false;
    int starts = 0;
    int updates = 0;
    int resets = 0;
};

class FieldMoveManagerTest : public field_test::FieldMoveTest {
protected:
    FieldMoveManagerTest() { manager.SetServices(&map, &objects); }
    // Clear runs while the map and the object list still exist, because the base fixture is torn
    // down after this destructor.
    ~FieldMoveManagerTest() override { manager.Clear(); }

    // An area over the tiles (minX, minY) to (maxX, maxY) as the map builder makes it (bottom edge in y).
    FieldMoveManager::MapObject Area(std::int32_t id, int minX, int minY, int maxX, int maxY) {
        auto data = std::make_shared<game::RectObjectData>();
        data->id = id;
        // Rows count downwards and world y upwards, so the lower left corner is (minX, maxY). The
        // edges run through tile centres: tiles (1, 1) to (2, 1) give a width of 16 and a height
        // of 0.
        const eng::Vector3 a = At(minX, maxY);
        const eng::Vector3 b = At(maxX, minY);
        data->area = eng::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
        return {nullptr, data};
    }
    FieldMoveManager::MapObject Route(std::int32_t id, const std::vector<std::pair<int, int>>& tiles,
                                      bool loops) {
        auto data = std::make_shared<game::RouteData>();
        data->id = id;
        data->isClosed = loops;
        for (const auto& [x, y] : tiles)
            data->points.push_back(At(x, y));
        // Areas and routes carry no actor; walkers refer to them through the id in the data.
        return {nullptr, data};
    }
    FieldMoveManager::MapObject Walker(const std::string& name, int x, int y, std::int32_t kind,
                                       std::int32_t objectId = 0, std::int32_t areaOrRoute = 0) {
        MoveActor* actor = MakeActor(name, x, y, kind, objectId);
        game::WalkerData& record = RecordOf(*actor);
        record.areaOrRouteId = areaOrRoute;
        record.interval = 1.0f;
        record.randomStart = true;
        // The actor and the returned entry refer to the same record, so a test can still change it
        // through RecordOf before calling Setup.
        return {actor, actor->GetEntityData()};
    }
    // One manager frame: update, late update, then the engine's frame.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // LateUpdate must follow Update in the same frame, and the engine frame comes last so
            // that steps started here move forward in it.
            manager.Update(nullptr);
            manager.LateUpdate(nullptr);
            Frames(1);
        }
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& behaviour : manager.GetBehaviours())
            names.push_back(behaviour->GetActor()->gameObject()->name());
        return names;
    }

    FieldMoveManager manager;
};

TEST_F(FieldMoveManagerTest, EachMovementKindGetsItsBehaviourAndOtherKindsNone) {
    // The object ids rise from 1 to 5 in list order, so the index of a behaviour matches its
    // movement kind. Kind 55 is unknown and gets no behaviour, which leaves four out of five
    // walkers.
    manager.Setup({Area(7, 0, 0, 19, 14), Route(8, {{2, 2}, {3, 2}}, false), Walker("Stand", 1, 1, 0, 1),
                   Walker("Step", 2, 1, 1, 2), Walker("Wander", 3, 1, 2, 3, 7),
                   Walker("Route", 2, 2, 3, 4, 8), Walker("Other", 5, 1, 55, 5)},
                  nullptr);
    const auto& behaviours = manager.GetBehaviours();
    ASSERT_EQ(behaviours.size(), 4u);
    EXPECT_NE(dynamic_cast<game::StandBehaviour*>(behaviours[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<game::StepInPlaceBehaviour*>(behaviours[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<game::AreaWanderBehaviour*>(behaviours[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<game::RouteWalkBehaviour*>(behaviours[3].get()), nullptr);
    EXPECT_EQ(manager.GetRouteWalkers().size(), 1u);
    EXPECT_FALSE(behaviours[0]->steppingFlag);
    EXPECT_TRUE(behaviours[1]->steppingFlag);
}

TEST_F(FieldMoveManagerTest, ThreeWanderersGetStaggeredStartDelaysAndOneWithoutRandomStartStartsAtOnce) {
    for (int seed = 0; seed < 6; ++seed) {
        eng::Random::InitState(seed);
        // The behaviours of the previous seed have to go before the same ids are set up again.
        manager.Clear();
        manager.Setup({Area(7, 0, 0, 19, 14), Walker("A", 1, 1, 2, 1, 7), Walker("B", 3, 1, 2, 2, 7),
                       Walker("C", 5, 1, 2, 3, 7)},
                      nullptr);
        std::vector<float> delays;
        for (const auto& behaviour : manager.GetBehaviours())
            delays.push_back(behaviour->waitTimer);
        // The start slots are 0, 0.7 and 1.4 s, the later two varying by up to 20 percent: 0.56 to
        // 0.84 and 1.12 to 1.68. These ranges do not overlap, so sorting matches each delay to its
        // slot whichever wanderer drew it.
        std::sort(delays.begin(), delays.end());
        EXPECT_EQ(delays[0], 0.0f);
        EXPECT_TRUE(delays[1] >= 0.7f * 0.8f && delays[1] <= 0.7f * 1.2f) << delays[1];
        EXPECT_TRUE(delays[2] >= 1.4f * 0.8f && delays[2] <= 1.4f * 1.2f) << delays[2];
    }
    manager.Clear();
    auto at = Walker("Now", 1, 1, 2, 1, 7);
    RecordOf(*at.actor).randomStart = false;
    manager.Setup({Area(7, 0, 0, 19, 14), Walker("X", 3, 1, 2, 2, 7), Walker("Y", 5, 1, 2, 3, 7), at},
                  nullptr);
    EXPECT_EQ(manager.FindBehaviour(at.actor)->waitTimer, 0.0f);
}

TEST_F(FieldMoveManagerTest, BehavioursRunInObjectIdOrderEqualIdsInMapOrder) {
    // The two actors with id 2 must keep their list order, so the ordering by id has to be stable.
    manager.Setup({Walker("Five", 1, 1, 0, 5), Walker("TwoA", 2, 1, 0, 2), Walker("One", 3, 1, 0, 1),
                   Walker("TwoB", 4, 1, 0, 2)},
                  nullptr);
    EXPECT_EQ(Order(), (std::vector<std::string>{"One", "TwoA", "TwoB", "Five"}));
}

TEST_F(FieldMoveManagerTest, AMissingAreaOrRouteIsLoggedByIdAndAForeignRecordWarns) {
    auto foreign = Walker("Sign", 6, 6, 0);
    // This replaces the walker record with one of another type. Such an actor is skipped with a
    // warning that names it, whereas a missing area or route is an error that gives the id.
    foreign.actor->SetEntityData(std::make_shared<game::RectObjectData>());
    manager.Setup({Walker("Lost", 1, 1, 2, 1, 41), Walker("Astray", 2, 1, 3, 2, 42), foreign}, nullptr);
    EXPECT_TRUE(manager.GetBehaviours().empty());
    EXPECT_EQ(console().Count(eng::LogType::Error, "41"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "42"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "Sign"), 1u);
}

TEST_F(FieldMoveManagerTest, OnlyTheFirstOfTwoFacingRouteWalkersTurnsBack) {
    manager.Setup(
        {Route(8, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}, false), Route(9, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}, false),
         Walker("First", 3, 2, 3, 1, 8), Walker("Second", 4, 2, 3, 2, 9)},
        nullptr);
    auto* first = manager.GetRouteWalkers()[0];
    auto* second = manager.GetRouteWalkers()[1];
    RecordOf(*first->GetActor()).turnBack = true;
    RecordOf(*second->GetActor()).turnBack = true;
    // The stretch ends are set by hand so that the two face each other without walking first: one
    // goes from 3 to 4, the other from 4 to 3.
    first->stretchEnd = At(4, 2);
    second->stretchEnd = At(3, 2);
    Tick();
    // One walker turning round settles the meeting, so the second must not be asked to turn as
    // well.
    EXPECT_TRUE(first->reverseRequested);
    EXPECT_FALSE(second->reverseRequested);
}

TEST_F(FieldMoveManagerTest, PushingOffThePlayersTileMovesTownspeopleButNeverTheCompanion) {
    auto townsperson = Walker("Townsperson", 5, 5, 0, 1);
    auto companion = Walker("Companion", 5, 5, 0, 2);
    companion.actor->SetPartyRole(true);
    manager.Setup({townsperson, companion}, nullptr);
    MoveActor* player = MakeActor("Player", 5, 5);
    // The push takes effect at once, without a frame in between. The townsperson lands on the east
    // neighbour (6, 5) and keeps its old tile as its post, while the companion may share the
    // player's tile.
    manager.PushAwayFromTile(map, *player);
    EXPECT_EQ(TileOf(*townsperson.actor), (eng::Vector3{6, 5, 0}));
    EXPECT_EQ(TileOf(*companion.actor), (eng::Vector3{5, 5, 0}));
    EXPECT_EQ(manager.FindBehaviour(townsperson.actor)->post, At(5, 5));
}

TEST_F(FieldMoveManagerTest, OneThrowingBehaviourIsLoggedOnceAndStoppedWhileTheOthersGoOn) {
    // The first wanderer's only way leads onto a tile whose collision test fails.
    manager.Setup({Area(7, 1, 1, 2, 1), Area(8, 5, 5, 6, 5), Walker("Broken", 1, 1, 2, 1, 7),
                   Walker("Fine", 5, 5, 2, 2, 8)},
                  nullptr);
    // The first area holds only tiles (1, 1) and (2, 1), so its wanderer is bound to run into the
    // failing test. It has the lower id and runs first, so its failure must not cut short the
    // update of the second wanderer.
    map.failAt = At(2, 1);
    // Clearing the staggered delays lets both wanderers start in the first frame.
    for (const auto& behaviour : manager.GetBehaviours())
        behaviour->waitTimer = 0.0f;
    manager.ResumeAll();
    Tick(120);
    EXPECT_FALSE(manager.GetBehaviours()[0]->IsActive());
    EXPECT_TRUE(manager.GetBehaviours()[1]->IsActive());
    EXPECT_EQ(TileOf(*manager.GetBehaviours()[1]->GetActor()), (eng::Vector3{6, 5, 0}));
    // One message after 120 frames shows that the behaviour is not run again after it has thrown.
    EXPECT_EQ(console().Count(eng::LogType::Error, "Broken"), 1u);
}

TEST_F(FieldMoveManagerTest, ACommandSequencePlaysItsStepsThenStandsAndRemovingItGivesTheKindBack) {
    auto route = Walker("Villager", 2, 2, 3, 1, 8);
    manager.Setup({Route(8, {{2, 2}, {3, 2}}, false), route}, nullptr);
    auto first = std::make_shared<ScriptedStep>();
    auto second = std::make_shared<ScriptedStep>();
    second->updateAnswer = false;
    game::ActorRoutine routine({first, second});
    manager.StartCommandSequence(route.actor, &routine, false, nullptr);
    // The actor's old route behaviour is gone, so it must leave the list of route walkers too.
    EXPECT_TRUE(manager.GetRouteWalkers().empty());
    auto* sequence = dynamic_cast<CommandSequenceBehaviour*>(manager.FindBehaviour(route.actor));
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(RecordOf(*route.actor).movementKind, 102);
    manager.ResumeAll();

    Tick();  // step 0 starts
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(first->updates, 0);
    Tick();  // step 0 updates and ends: a step true at once takes two frames
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(sequence->currentStep, second);
    // Three frames are one start and two updates: a step is started in one frame and updated from
    // the next one on. It stays current until its Update answers true.
    Tick(3);
    EXPECT_EQ(second->starts, 1);
    EXPECT_EQ(second->updates, 2);
    second->updateAnswer = true;
    Tick();
    EXPECT_EQ(sequence->currentStep, nullptr);
    // Without looping, the end of the last step leaves no current step, and more frames must not
    // start the first one again.
    Tick(5);
    EXPECT_EQ(first->starts, 1);
    EXPECT_FALSE(route.actor->IsMoving());

    manager.Remove(route.actor);
    EXPECT_FALSE(manager.HasBehaviour(route.actor));
    // While the sequence ran, the record held kind 102; removal puts back 3, the kind it had
    // before.
    EXPECT_EQ(RecordOf(*route.actor).movementKind, 3);
}

TEST_F(FieldMoveManagerTest, ALoopingSequenceResetsEachStepBeforeReplayingIt) {
    auto villager = Walker("Villager", 2, 2, 0, 1);
    manager.Setup({villager}, nullptr);
    auto only = std::make_shared<ScriptedStep>();
    game::ActorRoutine routine({only});
    manager.StartCommandSequence(villager.actor, &routine, true, nullptr);
    manager.ResumeAll();
    // Starting the sequence may already have reset the step, so only resets from here on are
    // counted.
    const int resetsAtStart = only->resets;
    // A step that is true at once takes two frames, one to start and one to update, so six frames
    // are three passes with one start and one reset each.
    Tick(6);
    EXPECT_EQ(only->starts, 3);
    EXPECT_EQ(only->resets - resetsAtStart, 3);
}

TEST_F(FieldMoveManagerTest, AThrowingRoutineStepWarnsAndStopsTheSequenceWhereItIs) {
    auto villager = Walker("Villager", 2, 2, 0, 1);
    manager.Setup({villager}, nullptr);
    auto step = std::make_shared<ScriptedStep>();
    step->throwOnStart = true;
    game::ActorRoutine routine({step});
    manager.StartCommandSequence(villager.actor, &routine, false, nullptr);
    manager.ResumeAll();
    Tick(3);
    EXPECT_EQ(step->starts, 1);
    EXPECT_FALSE(manager.FindBehaviour(villager.actor)->IsActive());
    // A routine exception is logged as a warning with its own text, not as an error, and two more
    // frames do not start the step again.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "the step lost its target"), 1u);
}

TEST_F(FieldMoveManagerTest, AnEmptyOrMissingRoutineLeavesTheActorStanding) {
    auto villager = Walker("Villager", 2, 2, 0, 1);
    manager.Setup({villager}, nullptr);
    manager.StartCommandSequence(villager.actor, nullptr, false, nullptr);
    // A null routine replaces nothing: the standing behaviour made by Setup stays, and one warning
    // names the actor.
    EXPECT_NE(dynamic_cast<game::StandBehaviour*>(manager.FindBehaviour(villager.actor)), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "Villager"), 1u);

    game::ActorRoutine empty({});
    // An empty routine does get a sequence. Even with looping on, it must settle with no current
    // step instead of searching for a next one.
    manager.StartCommandSequence(villager.actor, &empty, true, nullptr);
    manager.ResumeAll();
    Tick(3);
    auto* sequence = dynamic_cast<CommandSequenceBehaviour*>(manager.FindBehaviour(villager.actor));
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->currentStep, nullptr);
    EXPECT_FALSE(villager.actor->IsMoving());
}

TEST_F(FieldMoveManagerTest, WhileAWaitStepRunsBlocksAreIgnoredAndOnAMoveStepTheActorSwapsWithTheOneAhead) {
    auto villager = Walker("Villager", 2, 2, 0, 1);
    RecordOf(*villager.actor).givesWay = true;
    manager.Setup({villager}, nullptr);
    auto wait = std::make_shared<ScriptedStep>(2);
    wait->updateAnswer = false;
    game::ActorRoutine routine({wait});
    manager.StartCommandSequence(villager.actor, &routine, false, nullptr);
    auto* sequence = dynamic_cast<CommandSequenceBehaviour*>(manager.FindBehaviour(villager.actor));
    manager.ResumeAll();
    Tick();
    MoveActor* other = MakeActor("Other", 3, 2);
    // One second is beyond the give-way limit, yet during the wait step the report must neither
    // move the actor nor change the time.
    sequence->blockedTime = 1.0f;
    sequence->OnBlocked(*other, villager.actor->transform()->position());
    EXPECT_FALSE(villager.actor->IsStepping());
    EXPECT_EQ(sequence->blockedTime, 1.0f);

    auto move = std::make_shared<ScriptedStep>(1);
    move->startAnswer = false;
    // The running step is exchanged by hand with no frame in between, so blockedTime is still 1
    // and the next report acts at once. The actor faces the other one and swaps with it although
    // its other sides are free.
    sequence->steps = {move};
    sequence->currentStep = move;
    sequence->stepState = 0;
    villager.actor->SetFacing(eng::Vector2{1, 0}, true);
    sequence->OnBlocked(*other, villager.actor->transform()->position());
    EXPECT_EQ(map.WorldToTile(villager.actor->GetStepTo()), (eng::Vector3{3, 2, 0}));
    EXPECT_EQ(map.WorldToTile(other->GetStepTo()), (eng::Vector3{2, 2, 0}));
}

}  // namespace

TEST_F(FieldMoveManagerTest, AStartedRouteReplacesTheActorsMovementAndWalksItsOwnCopyOfThePoints) {
    auto villager = Walker("Villager", 2, 2, 0, 1);
    manager.Setup({villager}, nullptr);
    ASSERT_NE(manager.FindBehaviour(villager.actor), nullptr);
    const std::vector<eng::Vector3> points{At(2, 2), At(3, 2), At(4, 2)};
    manager.StartRoute(villager.actor, points, false, nullptr);

    ASSERT_EQ(manager.GetBehaviours().size(), 1u) << "the standing behaviour is replaced, not joined";
    auto* walker = dynamic_cast<game::RouteWalkBehaviour*>(manager.FindBehaviour(villager.actor));
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(manager.GetRouteWalkers(), std::vector<game::RouteWalkBehaviour*>{walker});
    EXPECT_FALSE(walker->loops);
    ASSERT_NE(walker->points, nullptr);
    // The walker holds its own list, so turning round at the end cannot disturb the caller's
    // points.
    EXPECT_NE(walker->points, &points);

    // Walked out and back: the turn reverses the walker's own list, never the caller's.
    walker->waitTimer = 0.0f;
    manager.ResumeAll();
    bool reachedEnd = false;
    bool backAtStart = false;
    // The cap of 900 frames is 15 seconds, which leaves room for pauses at the points.
    for (int frame = 0; frame < 900 && !backAtStart; ++frame) {
        Tick();
        const eng::Vector3 tile = TileOf(*villager.actor);
        ASSERT_EQ(tile.y, 2.0f) << "off the route at frame " << frame;
        ASSERT_GE(tile.x, 2.0f);
        ASSERT_LE(tile.x, 4.0f);
        reachedEnd = reachedEnd || tile.x == 4.0f;
        // The walker starts on x = 2, so standing there counts only after x = 4 has been reached
        // and the last step has ended.
        backAtStart = reachedEnd && tile.x == 2.0f && !villager.actor->IsMoving();
    }
    EXPECT_TRUE(reachedEnd);
    EXPECT_TRUE(backAtStart) << "a back-and-forth route is walked back to its first point";
    EXPECT_EQ(points.front(), At(2, 2));

    manager.Remove(villager.actor);
    // This list holds plain pointers, so an entry left behind after the removal could dangle.
    EXPECT_TRUE(manager.GetRouteWalkers().empty());
    EXPECT_FALSE(manager.HasBehaviour(villager.actor));
}

TEST_F(FieldMoveManagerTest, AnActorWithoutAWalkerRecordWalksNoStartedRoute) {
    auto villager = Walker("Villager", 2, 2, 0, 1);
    manager.Setup({villager}, nullptr);
    MoveActor* stranger = MakeActor("Stranger", 5, 5);
    // The base record type is not enough: a started route needs a walker record.
    stranger->SetEntityData(std::make_shared<game::FieldObjectData>());
    manager.StartRoute(stranger, {At(5, 5), At(6, 5)}, true, nullptr);
    manager.StartRoute(nullptr, {At(5, 5)}, true, nullptr);
    EXPECT_FALSE(manager.HasBehaviour(stranger));
    EXPECT_TRUE(manager.GetRouteWalkers().empty());
    // Two calls were refused but only one message is expected, because a null actor is turned down
    // without this warning.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "walks no route"), 1u);
    EXPECT_NE(dynamic_cast<game::StandBehaviour*>(manager.FindBehaviour(villager.actor)), nullptr);
}
