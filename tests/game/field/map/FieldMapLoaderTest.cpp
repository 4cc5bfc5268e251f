/*
 * Runs the map loader and its builder against a copy of the sample data. Load queues a list of
 * steps, Update works through them frame by frame, and Finish must close the load before another
 * is accepted. The steps either find the map already held by the builder or load its view and its
 * group's catalogue, and an error in a step ends the load as a failure with a text. The later
 * tests drive a builder directly: its queue of pending steps, and which held map is current, kept
 * or destroyed.
 */
#include "game/field/map/FieldMapLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/LoadStep.h"

namespace {

using game::FieldEntity;
using game::FieldMapBuilder;
using game::FieldMapLoader;
using game::MapLoadRequest;

// The name of map 2 in the location table: a request made for id 2 reports this name.
constexpr const char* kFieldMapLoaderRoad = "location.mistwood_road";

// Only the map id matters to these tests; the other two destination values stay 0.
MapLoadRequest FieldMapLoaderRequestFor(std::int32_t mapId) {
    MapLoadRequest request;
    request.SetDestination(mapId, 0, 0);
    return request;
}

// A built map of the name, with a root object of its own (made active).
std::shared_ptr<FieldEntity> BuiltMap(std::int32_t mapId, const std::string& mapName) {
    // The view is made from the name alone with nothing loaded into it, which is enough for a map
    // that is to be held, activated or torn down.
    auto map = std::make_shared<FieldEntity>(mapId, std::make_shared<game::FieldMapView>(mapName));
    map->SetRoot(eng::GameObject::Create(mapName), nullptr);
    return map;
}

// A copy of the sample tables, maps and event scripts (the maps' parts), with two more locations: 8 names a
// map its group's catalogue lacks, 9 a group that has no catalogue. The loader is the test engine's.
class FieldMapLoaderTest : public CopiedDataTest {
protected:
    // The order matters: the folders are copied and the location table rewritten before LoadAll
    // reads the tables, so ids 8 and 9 are known to the loader.
    FieldMapLoaderTest() {
        for (const char* folder : {"maps", "events"})
            std::filesystem::copy(testing_support::SampleDataRoot() / folder, copy.root() / folder,
                                  std::filesystem::copy_options::recursive);
        // The new rows are added straight after the existing text, so that text has to end with a
        // line break for row 8 to stand on its own line.
        std::string locations = master_test::ReadFile(copy.root() / "master" / "location.csv");
        locations +=
            "8,location.nowhere,mistwood_road,,0,0,0,0,0,0,0,0,0,0,2,0,0,0,0,0\n"
            "9,location.lost,lost_group,,0,0,0,0,0,0,0,0,0,0,2,0,0,0,0,0\n";
        WriteTable("location", locations);
        EXPECT_TRUE(LoadAll());
    }

    // The tests that load end with Finish, because a Load made while another is unfinished is
    // ignored.
    FieldMapLoader& loader() { return FieldMapLoader::Instance(); }

    // Updates the loader until its load is done (at most 2000 frames).
    bool RunLoad() {
        // The frame limit turns a load that never ends into a false result, which the callers
        // assert on, instead of a test that hangs. A failed load also counts as done, so callers
        // check HasFailed separately.
        return host.RunUntil(
            [this] {
                loader().Update();
                return loader().IsLoadDone();
            },
            2000);
    }
};

// A map that is not held takes 8 steps and a held one 2; the common assets add one to either,
// giving 9 and 3.
TEST_F(FieldMapLoaderTest, TheStepListDependsOnTheCommonAssetsAndOnWhetherTheMapIsHeld) {
    struct Case {
        bool held;
        bool withCommonAssets;
        std::size_t steps;
    };
    for (const Case& c :
         {Case{false, false, 8}, Case{false, true, 9}, Case{true, false, 2}, Case{true, true, 3}}) {
        SCOPED_TRACE(testing::Message() << "held " << c.held << ", common " << c.withCommonAssets);
        std::shared_ptr<FieldMapBuilder> builder = FieldMapLoader::GetBuilder();
        if (c.held)
            builder->HoldMap(BuiltMap(2, kFieldMapLoaderRoad));
        loader().Load(FieldMapLoaderRequestFor(2), c.withCommonAssets);
        EXPECT_EQ(loader().GetPendingStepCount(), c.steps);
        // Load only queues the steps, so even a held map is not done before the first Update.
        EXPECT_FALSE(loader().IsLoadDone());
        loader().Finish();
        // Drops the held map, so the next case starts with only what it holds itself.
        builder->DestroyAllMaps();
    }
}

TEST_F(FieldMapLoaderTest, AHeldMapIsDoneInTheFirstUpdateAndASecondLoadBeforeFinishIsIgnored) {
    FieldMapLoader::GetBuilder()->HoldMap(BuiltMap(2, kFieldMapLoaderRoad));
    EXPECT_FALSE(loader().IsLoadDone()) << "no load yet";
    loader().Load(FieldMapLoaderRequestFor(2), true);
    loader().Load(FieldMapLoaderRequestFor(1), false);
    // The request still names map 2, and the count is still 2 steps plus 1 for the common assets,
    // so the second call changed neither.
    EXPECT_EQ(loader().GetRequest()->GetMapName(), kFieldMapLoaderRoad);
    EXPECT_EQ(loader().GetPendingStepCount(), 3u);
    // Nothing has to be fetched for a held map, so no step has to wait for a later frame.
    loader().Update();
    EXPECT_TRUE(loader().IsLoadDone()) << "every step is done at once";
    EXPECT_FALSE(loader().HasFailed());
    ASSERT_TRUE(FieldMapLoader::GetBuilder()->GetKeepGroups().has_value());
    loader().Load(FieldMapLoaderRequestFor(1), false);
    EXPECT_EQ(loader().GetRequest()->GetMapName(), kFieldMapLoaderRoad)
        << "done but not finished: still ignored";
    loader().Finish();
    EXPECT_FALSE(loader().IsLoading());
    // With the load closed there is nothing left to finish, and a second Finish throws instead of
    // passing silently.
    EXPECT_THROW(loader().Finish(), eng::NullReferenceException);
    // Neither the ignored loads nor the throwing Finish writes to the console.
    EXPECT_TRUE(console().entries().empty());
}

TEST_F(FieldMapLoaderTest, AMapNotHeldIsLoadedIntoAReadyMapView) {
    loader().Load(FieldMapLoaderRequestFor(2), false);
    ASSERT_TRUE(RunLoad());
    ASSERT_FALSE(loader().HasFailed()) << loader().GetFailure();
    const std::shared_ptr<FieldMapBuilder> builder = FieldMapLoader::GetBuilder();
    // The load ends with a view ready for building, not with a built map: the view is in the ready
    // list, no longer pending, and its group's catalogue is ready too.
    ASSERT_EQ(builder->GetReadyMapViews().count(kFieldMapLoaderRoad), 1u);
    EXPECT_TRUE(builder->IsMapViewLoaded(kFieldMapLoaderRoad));
    EXPECT_FALSE(builder->IsMapViewLoaded("location.emberford"));
    EXPECT_TRUE(builder->GetPendingMapViews().empty());
    EXPECT_EQ(builder->GetReadyGroupDefs().count("mistwood_road"), 1u);
    EXPECT_EQ(builder->PendingInitCount(), 0u);
    loader().Finish();

    // A second load of the same map, still not built, starts no second view load.
    loader().Load(FieldMapLoaderRequestFor(2), false);
    ASSERT_TRUE(RunLoad());
    EXPECT_FALSE(loader().HasFailed()) << loader().GetFailure();
    loader().Finish();
}

// A builder whose request hook throws, counting its calls.
class ThrowingBuilder : public FieldMapBuilder {
public:
    int calls = 0;

protected:
    // The loader reaches this hook from one of its steps. Since it throws on each call, the
    // counter shows how often that step was run.
    bool OnRequest(const MapLoadRequest&) override {
        ++calls;
        throw eng::InvalidOperationException("the hook broke");
    }
};

TEST_F(FieldMapLoaderTest, AStepThatThrowsEndsTheLoadOnceWithAFailure) {
    auto builder = std::make_shared<ThrowingBuilder>();
    loader().SetBuilder(builder);
    loader().Load(FieldMapLoaderRequestFor(2), false);
    // The exception does not leave Update: it is turned into a finished, failed load whose text
    // holds both the error and the map's name.
    loader().Update();
    EXPECT_TRUE(loader().IsLoadDone());
    EXPECT_TRUE(loader().HasFailed());
    EXPECT_NE(loader().GetFailure().find("the hook broke"), std::string::npos);
    EXPECT_NE(loader().GetFailure().find(kFieldMapLoaderRoad), std::string::npos);
    // Further updates must not retry the step or log again, so the counter stays at 1 and the
    // console holds a single error.
    Frames(1);
    loader().Update();
    loader().Update();
    EXPECT_EQ(builder->calls, 1) << "the failed step is not run again";
    EXPECT_EQ(console().Count(eng::LogType::Error, "the hook broke"), 1u);
    loader().Finish();

    // The next load starts afresh.
    loader().SetBuilder(std::make_shared<FieldMapBuilder>());
    // A held map lets the new load finish in one Update, which shows that the earlier failure was
    // cleared.
    FieldMapLoader::GetBuilder()->HoldMap(BuiltMap(2, kFieldMapLoaderRoad));
    loader().Load(FieldMapLoaderRequestFor(2), false);
    loader().Update();
    EXPECT_TRUE(loader().IsLoadDone());
    EXPECT_FALSE(loader().HasFailed());
    loader().Finish();
}

TEST_F(FieldMapLoaderTest, AMapOrCatalogueThatDoesNotLoadIsALoadErrorNamingIt) {
    struct Case {
        std::int32_t mapId;
        const char* mapName;
        const char* group;
        const char* named;  // what the error names
    };
    // For map 8 the catalogue exists but lacks the map, so the error names the map; for map 9 the
    // catalogue itself is absent, so the error names the group.
    for (const Case& c : {Case{8, "location.nowhere", "mistwood_road", "location.nowhere"},
                          Case{9, "location.lost", "lost_group", "lost_group"}}) {
        SCOPED_TRACE(c.mapName);
        // Cleared for each case, so the count of one below covers only this case's first load.
        console().Clear();
        loader().Load(FieldMapLoaderRequestFor(c.mapId), false);
        ASSERT_TRUE(RunLoad());
        EXPECT_TRUE(loader().HasFailed());
        EXPECT_NE(loader().GetFailure().find(c.named), std::string::npos) << loader().GetFailure();
        EXPECT_EQ(console().Count(eng::LogType::Error, "FieldMapLoader"), 1u);
        const std::shared_ptr<FieldMapBuilder> builder = FieldMapLoader::GetBuilder();
        // A failed view or catalogue left pending would make the next load of it wait for
        // something that never arrives.
        EXPECT_EQ(builder->GetPendingMapViews().count(c.mapName), 0u);
        EXPECT_EQ(builder->GetPendingGroupDefs().count(c.group), 0u);
        loader().Finish();
        // Asked again, it fails again the same way: the failed load was not left pending.
        loader().Load(FieldMapLoaderRequestFor(c.mapId), false);
        ASSERT_TRUE(RunLoad());
        EXPECT_NE(loader().GetFailure().find(c.named), std::string::npos) << loader().GetFailure();
        loader().Finish();
    }
    // What loaded before stays usable: the road still loads.
    loader().Load(FieldMapLoaderRequestFor(2), false);
    ASSERT_TRUE(RunLoad());
    EXPECT_FALSE(loader().HasFailed()) << loader().GetFailure();
    loader().Finish();
}

// The held map was built with no variants, while the builder now selects 2 for key 1. That pair is
// missing from the map, so it counts as outdated.
TEST_F(FieldMapLoaderTest, AHeldMapBuiltForAnotherVariantSelectionIsDestroyedAndLoadedAgain) {
    std::shared_ptr<FieldMapBuilder> builder = FieldMapLoader::GetBuilder();
    std::shared_ptr<FieldEntity> held = BuiltMap(2, kFieldMapLoaderRoad);
    builder->HoldMap(held);
    builder->variantTable = std::map<std::int32_t, std::int32_t>{{1, 2}};
    loader().Load(FieldMapLoaderRequestFor(2), false);
    // The count is still that of a held map: the mismatch is found only when the steps run, and
    // the steps for loading the assets are added then.
    EXPECT_EQ(loader().GetPendingStepCount(), 2u);
    ASSERT_TRUE(RunLoad());
    ASSERT_FALSE(loader().HasFailed()) << loader().GetFailure();
    EXPECT_EQ(builder->GetHeldMap(kFieldMapLoaderRoad), nullptr);
    // The test's own pointer keeps the entity alive after the builder lets go of it, so the
    // teardown can be seen here.
    EXPECT_EQ(held->GetMapView(), nullptr) << "torn down";
    EXPECT_EQ(builder->GetReadyMapViews().count(kFieldMapLoaderRoad), 1u) << "the asset steps ran after all";
    loader().Finish();
}

TEST_F(FieldMapLoaderTest, AfterDisposeTheNextLoadMakesANewBuilder) {
    // Holding on to the old builder keeps its address in use, so the new one cannot land there and
    // the comparison below is meaningful.
    const std::shared_ptr<FieldMapBuilder> first = FieldMapLoader::GetBuilder();
    first->Dispose();
    // PeekBuilder does not create a builder, so it can show that disposing the builder also
    // removed it from the loader.
    EXPECT_EQ(loader().PeekBuilder(), nullptr);
    loader().Load(FieldMapLoaderRequestFor(2), false);
    EXPECT_NE(loader().PeekBuilder(), nullptr);
    EXPECT_NE(loader().PeekBuilder(), first);
    loader().Finish();
}

// A load step that finishes when told to.
class ManualStep : public game::LoadStep {
public:
    bool done = false;
    bool Poll() override { return done; }
    bool IsFinished() const override { return done; }
    // An abandoned step counts as finished, so the flag also tells a test that the builder gave
    // the step up.
    void Abandon() override { done = true; }
};

// Shares the data and engine of the loader tests, but each test here makes its own builder and
// leaves the loader alone.
class FieldMapBuilderTest : public FieldMapLoaderTest {};

TEST_F(FieldMapBuilderTest, WaitForPendingInitsWaitsForEveryQueuedStep) {
    FieldMapBuilder builder;
    FieldMapBuilder::Args args;
    EXPECT_TRUE(builder.WaitForPendingInits(args)) << "nothing pending";
    auto first = std::make_shared<ManualStep>();
    auto second = std::make_shared<ManualStep>();
    builder.QueueInit(first);
    builder.QueueInit(second);
    // Update polls the queued steps. With two queued, the wait stays false after the first is done
    // and turns true only after the second.
    builder.Update();
    EXPECT_FALSE(builder.WaitForPendingInits(args));
    first->done = true;
    builder.Update();
    EXPECT_FALSE(builder.WaitForPendingInits(args));
    second->done = true;
    builder.Update();
    EXPECT_TRUE(builder.WaitForPendingInits(args));
}

TEST_F(FieldMapBuilderTest, AFinishedRequestIsDisposedAndLeavesThePendingList) {
    FieldMapBuilder builder;
    auto request = std::make_shared<game::AssetLoadRequest>();
    bool called = false;
    // Records whether the callback ran; it must stay false, because abandoning a request is not a
    // successful load.
    request->onLoaded = [&called](const std::string&, const std::string&) { called = true; };
    builder.QueueInit(request);
    builder.Update();
    EXPECT_EQ(builder.PendingInitCount(), 1u) << "not started, not finished";
    EXPECT_TRUE(static_cast<bool>(request->onLoaded));
    // Makes the request finished without loading anything; the next Update then disposes it and
    // takes it off the list.
    request->Abandon();
    builder.Update();
    EXPECT_EQ(builder.PendingInitCount(), 0u);
    EXPECT_FALSE(static_cast<bool>(request->onLoaded)) << "disposed: the callback is dropped";
    EXPECT_FALSE(called);
}

// A load step whose poll throws.
class BrokenStep : public ManualStep {
public:
    // Only Poll is replaced: the inherited Abandon still sets the flag, which is how the test sees
    // that the step was given up.
    bool Poll() override { throw eng::IOException("the disk went away"); }
};

TEST_F(FieldMapBuilderTest, AStepWhosePollThrowsIsAbandonedAndItsErrorTakenOnce) {
    FieldMapBuilder builder;
    auto step = std::make_shared<BrokenStep>();
    builder.QueueInit(step);
    EXPECT_NO_THROW(builder.Update());
    EXPECT_TRUE(step->done) << "abandoned";
    EXPECT_EQ(builder.PendingInitCount(), 0u);
    // Taking the error also clears it. The step has left the queue as well, so the next Update
    // does not poll it again and raises no second error.
    const std::optional<std::string> error = builder.TakeLoadError();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("the disk went away"), std::string::npos);
    builder.Update();
    EXPECT_FALSE(builder.TakeLoadError().has_value());
}

// The comparison goes one way: extra pairs in the built map, such as 3 to 4, do not matter. A key
// with another value does (1 to 2 against 1 to 3), and so does a missing key, even when its
// selected value is 0.
TEST(FieldMapBuilderVariantTest, ASelectionDiffersWhenItHasAPairTheMapLacks) {
    using Table = std::map<std::int32_t, std::int32_t>;
    struct Case {
        Table selection;
        Table built;
        bool differs;
    };
    for (const Case& c : {Case{{}, {{1, 2}}, false}, Case{{{1, 2}}, {{1, 2}, {3, 4}}, false},
                          Case{{{1, 2}}, {{1, 3}}, true}, Case{{{5, 0}}, {}, true}}) {
        EXPECT_EQ(FieldMapBuilder::HasEntriesNotIn(c.selection, c.built), c.differs);
    }
}

TEST_F(FieldMapBuilderTest, ActivateMapMakesOneHeldMapCurrentAndActive) {
    FieldMapBuilder builder;
    std::shared_ptr<FieldEntity> road = BuiltMap(2, kFieldMapLoaderRoad);
    std::shared_ptr<FieldEntity> town = BuiltMap(1, "location.emberford");
    builder.HoldMap(road);
    builder.HoldMap(town);
    // Activated twice on purpose: the repeat must leave the map current and active.
    builder.ActivateMap(kFieldMapLoaderRoad);
    builder.ActivateMap(kFieldMapLoaderRoad);
    EXPECT_EQ(builder.GetCurrentMap(), road.get());
    EXPECT_TRUE(road->GetRootObject()->activeSelf());
    builder.ActivateMap("location.emberford");
    EXPECT_EQ(builder.GetCurrentMap(), town.get());
    EXPECT_FALSE(road->GetRootObject()->activeSelf()) << "held, only inactive";
    EXPECT_EQ(builder.GetHeldMap(kFieldMapLoaderRoad), road.get());
    // A name that is not held still switches the old map off, leaving no current map.
    builder.ActivateMap("location.unknown");
    EXPECT_EQ(builder.GetCurrentMap(), nullptr);
    EXPECT_FALSE(town->GetRootObject()->activeSelf());
}

TEST_F(FieldMapBuilderTest, ReleasingTheCurrentMapDestroysItUnlessKept) {
    FieldMapBuilder builder;
    std::shared_ptr<FieldEntity> road = BuiltMap(2, kFieldMapLoaderRoad);
    builder.HoldMap(road);
    builder.ActivateMap(kFieldMapLoaderRoad);
    // The argument true keeps the map: it stays current with its root object. With false it is
    // torn down and no longer held.
    builder.ReleaseCurrentMap(true);
    EXPECT_EQ(builder.GetCurrentMap(), road.get());
    EXPECT_NE(road->GetRootObject(), nullptr);
    builder.ReleaseCurrentMap(false);
    EXPECT_EQ(builder.GetCurrentMap(), nullptr);
    EXPECT_EQ(builder.GetHeldMap(kFieldMapLoaderRoad), nullptr);
    EXPECT_EQ(road->GetMapView(), nullptr) << "torn down";
    builder.Dispose();
    EXPECT_TRUE(builder.IsDisposed());
}

TEST_F(FieldMapBuilderTest, DestroyingByLinkedIdOrAllLeavesTheOthers) {
    FieldMapBuilder builder;
    // With no maps held this must do nothing and not fail.
    builder.DestroyAllMaps();
    EXPECT_EQ(builder.GetCurrentMap(), nullptr);
    std::shared_ptr<FieldEntity> road = BuiltMap(2, kFieldMapLoaderRoad);
    std::shared_ptr<FieldEntity> town = BuiltMap(1, "location.emberford");
    builder.HoldMap(road);
    builder.HoldMap(town);
    builder.ActivateMap(kFieldMapLoaderRoad);
    builder.DestroyMapsWithLinkedId(road->GetLinkedId());
    EXPECT_EQ(builder.GetHeldMap(kFieldMapLoaderRoad), nullptr);
    EXPECT_EQ(builder.GetCurrentMap(), nullptr) << "a destroyed map is not current";
    // Guards the next check: if both maps shared a linked id, the town would rightly be gone as
    // well.
    ASSERT_NE(town->GetLinkedId(), road->GetLinkedId());
    EXPECT_EQ(builder.GetHeldMap("location.emberford"), town.get());
    // The town is still held at this point, so the count of 0 shows that this call removed it.
    builder.DestroyAllMaps();
    EXPECT_EQ(builder.HeldMapCount(), 0u);
}

}  // namespace
