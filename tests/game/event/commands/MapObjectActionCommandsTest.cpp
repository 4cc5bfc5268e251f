/*
 * Runs the map object action commands through the event manager against a fake field that records
 * the calls it gets as text and then reports itself busy for a set number of queries. The fixture
 * puts this fake in as the script provider and counts frames until a one-command script ends.
 * Comparing an accepted action with a refused one shows how long the command held the script; an
 * unknown id or an absent operand must surface as a script error.
 */
#include "game/event/commands/MapObjectActionCommands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/event/commands/MainTableTestSupport.h"

namespace {

using main_table_test::TableOp;

// The field as the map object action commands reach it: each action it starts runs for `frames` answers of
// the running query; it refuses while `refuse` is set and knows no actor of id 99.
class ActionField : public main_table_test::FakeField {
public:
    bool PlayMapAction(std::int32_t kind) override { return Start(fmt::format("map action {}", kind)); }
    bool ApproachActor(std::int32_t kind, std::int32_t actorId, std::int32_t x, std::int32_t y) override {
        Require(actorId);
        return Start(fmt::format("approach {} to ({}, {}) kind {}", actorId, x, y, kind));
    }
    bool ActOnActor(std::int32_t objectId, std::int32_t value) override {
        Require(objectId);
        return Start(fmt::format("act on {} with {}", objectId, value));
    }
    // Counts down by being asked: after a start with `frames` = 3 it answers true, true, true,
    // then false. Later queries push the counter below zero, which still reads as not running
    // until the next accepted start sets it again.
    bool IsMapObjectActionRunning() const override { return running-- > 0; }

    std::vector<std::string> calls;
    bool refuse = false;
    int frames = 3;

private:
    static void Require(std::int32_t id) {
        if (id == 99)
            throw eng::ArgumentException(fmt::format("no actor has the script id {}", id));
    }
    bool Start(std::string call) {
        // Recorded before the refusal, so `calls` holds attempts and not just accepted starts.
        calls.push_back(std::move(call));
        if (refuse)
            return false;
        running = frames;
        return true;
    }
    mutable int running = 0;
};

class MapObjectActionCommandsTest : public main_table_test::MainTableTest {
protected:
    void SetUp() override {
        MainTableTest::SetUp();
        // The commands are to reach `actions`, so `field` is taken out of the provider's role
        // first.
        manager->ClearScriptProvider(&field);
        manager->SetScriptProvider(&actions);
    }
    void TearDown() override {
        // `actions` is a member of the fixture, so its address is withdrawn before the base class
        // tears down.
        manager->ClearScriptProvider(&actions);
        MainTableTest::TearDown();
    }
    // Frames until the program has ended (at most 20).
    int FramesToEnd() {
        // The cap turns a script that never ends into a result of 20 and a failed comparison
        // instead of an endless loop.
        int frames = 0;
        for (; frames < 20 && manager->IsRunning(); ++frames)
            Frames(1);
        return frames;
    }

    ActionField actions;
};

// Each command hands its operands to the field and holds the script while the action runs; a refused
// action ends the command at once.
TEST_F(MapObjectActionCommandsTest, TheScriptWaitsForTheActionItStartedAndNotForARefusedOne) {
    struct Case {
        std::string op;
        std::string call;
    };
    const std::vector<Case> cases{
        {TableOp("PlayMapAction", {}, {2}), "map action 2"},
        {TableOp("ApproachActor", {}, {-1010, 4, 9}), "approach -1010 to (4, 9) kind 0"},
        {TableOp("ApproachActor", {}, {7, 1, 2, 3}), "approach 7 to (1, 2) kind 3"},
        {TableOp("ActOnActor", {}, {30, 1}), "act on 30 with 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        actions.calls.clear();
        actions.refuse = false;
        StartOps({c.op});
        const int held = FramesToEnd();
        EXPECT_EQ(Error(), "");
        // Exactly one entry: a command that started its action anew on each waiting frame would
        // leave several.
        EXPECT_EQ(actions.calls, std::vector<std::string>{c.call});

        actions.refuse = true;
        StartOps({c.op});
        const int refused = FramesToEnd();
        EXPECT_EQ(Error(), "");
        // Subtracting cancels the frames both runs share; with `frames` = 3 the accepted action
        // must cost 4 more.
        EXPECT_EQ(held - refused, actions.frames + 1) << "held on its start's frame and while the action ran";
    }
}

TEST_F(MapObjectActionCommandsTest, AMissingActorStopsTheScriptNamingTheCommand) {
    for (const std::string& op :
         {TableOp("ApproachActor", {}, {99, 1, 1}), TableOp("ActOnActor", {}, {99, 0})}) {
        Run({op});
        EXPECT_NE(Error().find(op.find("Approach") != std::string::npos ? "ApproachActor" : "ActOnActor"),
                  std::string::npos)
            << Error();
        EXPECT_NE(Error().find("99"), std::string::npos) << Error();
    }
    Run({TableOp("PlayMapAction")});
    EXPECT_NE(Error().find("PlayMapAction"), std::string::npos) << "the kind is needed: " << Error();
}

}  // namespace
