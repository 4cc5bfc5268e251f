// The boot-map preload as the scripts see it: the start hands over the content's 32 maps in order, and the
// wait answers 1 while one is still loading, 0 once all are built, and ends with the name of a map whose load
// ended without it instead of waiting for ever.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/event/commands/BootMapPreload.h"
#include "game/event/commands/BootMapPreloadSeams.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/state/script/ScriptException.h"
#include "game/ui/message/MessageWindowFixture.h"

namespace {

using game::EventCommands;

// Stands in for the real loader and makes no progress of its own: a map counts as built only when
// a test puts its name in loaded, and the load counts as over only when a test sets done. Each
// answer of the wait can so be tied to one hand-made state.
class FakePreload final : public game::BootMapPreload {
public:
    // Accepts any list and keeps it as given, order and repeats included. It also raises kept,
    // which takes the wait past its early 0 for a preload that holds nothing.
    bool Start(const std::vector<std::int32_t>& mapIds) override {
        started = mapIds;
        kept = true;
        return true;
    }
    bool IsKept() const override { return kept; }
    // Asked by map name although Start takes ids, so the tests fill loaded with the names of the
    // records behind ids 1 to 3.
    bool IsLoaded(const std::string& mapName) const override { return loaded.count(mapName) != 0; }
    bool IsDone() const override { return done; }

    std::vector<std::int32_t> started;
    bool kept = false;
    bool done = false;
    std::set<std::string> loaded;
};

class BootMapWaitTest : public MessageWindowFixture {
protected:
    BootMapWaitTest() {
        LoadSampleData();
        // The sample's three walkable maps over and over.
        for (std::size_t i = 0; i < data.BootMapIds.size(); ++i)
            data.BootMapIds[i] = static_cast<std::int32_t>(i % 3) + 1;
        // The table has to be filled before it is handed over. Its ids run 1, 2, 3, 1 and so on,
        // so three names in loaded are enough for the whole table to count as built.
        EventCommands::SetData(data);
        // The seam shares ownership of the same fake the fixture holds, so what a test changes
        // through preload is what the commands see.
        game::BootMapPreloadSeams::Current().preload = preload;
    }

    game::EventCommandData data;
    std::shared_ptr<FakePreload> preload = std::make_shared<FakePreload>();
    game::ScriptContext context;
};

TEST_F(BootMapWaitTest, TheStartHandsOverEveryBootMapInTableOrder) {
    EXPECT_EQ(EventCommands::WaitBootMapsLoaded(context), 0) << "nothing kept: nothing to wait for";
    EXPECT_EQ(EventCommands::PreloadBootMaps(context), 0);
    // Vector equality covers length and order, so dropping the repeated ids or sorting them would
    // fail here.
    EXPECT_EQ(preload->started, std::vector<std::int32_t>(data.BootMapIds.begin(), data.BootMapIds.end()));
}

TEST_F(BootMapWaitTest, TheWaitLastsWhileAMapLoadsAndEndsOnceAllAreBuilt) {
    EventCommands::PreloadBootMaps(context);
    EXPECT_EQ(EventCommands::WaitBootMapsLoaded(context), 1) << "none built yet";
    // done is still false, so the missing third name means loading, not failure.
    preload->loaded = {"location.emberford", "location.mistwood_road"};
    EXPECT_EQ(EventCommands::WaitBootMapsLoaded(context), 1) << "one map is still loading";
    preload->loaded.insert("location.lantern_shrine_1f");
    EXPECT_EQ(EventCommands::WaitBootMapsLoaded(context), 0);
    preload->done = true;
    EXPECT_EQ(EventCommands::WaitBootMapsLoaded(context), 0);
}

TEST_F(BootMapWaitTest, AMapWhoseLoadEndedWithoutItEndsTheWaitWithItsName) {
    EventCommands::PreloadBootMaps(context);
    preload->loaded = {"location.emberford", "location.mistwood_road"};
    // The same two maps as in the test before, where the wait answered 1; done alone turns that
    // answer into an exception.
    preload->done = true;
    try {
        EventCommands::WaitBootMapsLoaded(context);
        FAIL() << "the wait went on";
    } catch (const game::ScriptException& error) {
        EXPECT_NE(std::string(error.what()).find("location.lantern_shrine_1f"), std::string::npos)
            << error.what();
    }
}

TEST_F(BootMapWaitTest, ABootMapWithoutARecordOrNoInstalledPreloadStopsTheScript) {
    // No record has id 99. The start passes the id on without complaint, and the lookup fails only
    // in the wait.
    data.BootMapIds[0] = 99;
    EventCommands::SetData(data);
    EventCommands::PreloadBootMaps(context);
    EXPECT_THROW(EventCommands::WaitBootMapsLoaded(context), game::DataNotFoundException);

    game::BootMapPreloadSeams::Current().preload = nullptr;
    EXPECT_EQ(EventCommands::PreloadBootMaps(context), 0) << "no field scene to load into: nothing starts";
    EXPECT_THROW(EventCommands::WaitBootMapsLoaded(context), eng::NullReferenceException);
}

}  // namespace
