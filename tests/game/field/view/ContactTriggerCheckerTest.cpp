/*
 * Checks when touching a tracked field object starts its interaction, and who is named as the
 * toucher. Actors are placed by hand and one call of the checker's Update stands for one frame,
 * while a recording runner notes the objects instead of running events. A tracker fires only while
 * armed and is disarmed by firing; a step of the player arms all of them, a step of the tracked
 * object arms its own, and with the contact option they are armed again without a step. The
 * toucher is read back from a script variable.
 */
#include "game/field/view/ContactTriggerChecker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/hooks/PlayModeProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/ContactTracker.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldEventRunner.h"
#include "game/state/script/ScriptVariables.h"
#include "support/EngineTest.h"

namespace {

using game::ContactTracker;
using game::ContactTriggerChecker;
using game::FieldActor;

class ContactPlainActor : public FieldActor {};

// Notes every object whose interaction the checker starts.
class RecordingRunner : public game::FieldEventRunner {
public:
    // With both answers false the runner never reports an event or a move under way, so the tests
    // see the checker's own arming rules.
    bool HasCurrent() const override { return false; }
    bool IsMoveBusy() const override { return false; }
    game::FieldTrigger* StartObjectInteraction(FieldActor* actor) override {
        started.push_back(actor);
        return nullptr;
    }
    std::vector<FieldActor*> started;
};

class ContactTriggerCheckerTest : public EngineTest {
protected:
    ContactTriggerCheckerTest() { checker.eventRunner = &runner; }

    static FieldActor* MakeActor(const std::string& name, float x, float y, float z = 349.0f) {
        auto* actor = eng::GameObject::Create(name)->AddComponent<ContactPlainActor>();
        actor->transform()->set_position({x, y, z});
        return actor;
    }
    static ContactTracker* Track(FieldActor* actor) {
        auto* tracker = actor->gameObject()->AddComponent<ContactTracker>();
        tracker->actor = actor;
        return tracker;
    }
    // A step the actor starts and, with no frames run, is still taking.
    static void StartStep(FieldActor* actor) {
        // One tile to the right, as a tile is 16 units wide.
        eng::Vector3 target = actor->transform()->localPosition() + eng::Vector3{16.0f, 0.0f, 0.0f};
        actor->MoveTo(target, std::nullopt, std::string(), false, std::nullopt, 0.0f);
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(actor->IsStepping());
    }
    static std::int32_t Toucher() {
        return game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VMapInt, 0);
    }

    // Declared before the checker, which keeps its address, so it is destroyed after it.
    RecordingRunner runner;
    ContactTriggerChecker checker;
};

TEST_F(ContactTriggerCheckerTest, OnlyTheOwnTileAndTheFourNeighboursOnTheSameHeightTouch) {
    FieldActor* object = MakeActor("Object", 8.0f, 8.0f);
    // Around (8, 8) the neighbours are exactly 16 away along one axis. The misses are a diagonal,
    // two tiles up, a neighbour 100 lower in z, and a spot one unit off the tile: positions have
    // to match, not just fall on the same tile.
    const struct {
        float x;
        float y;
        float z;
        bool touches;
    } cases[] = {{8.0f, 8.0f, 349.0f, true},   {8.0f, 24.0f, 349.0f, true},  {24.0f, 8.0f, 349.0f, true},
                 {8.0f, -8.0f, 349.0f, true},  {-8.0f, 8.0f, 349.0f, true},  {24.0f, 24.0f, 349.0f, false},
                 {8.0f, 40.0f, 349.0f, false}, {8.0f, 24.0f, 249.0f, false}, {9.0f, 8.0f, 349.0f, false}};
    for (const auto& c : cases) {
        FieldActor* toucher = MakeActor("Toucher", c.x, c.y, c.z);
        EXPECT_EQ(ContactTriggerChecker::Touches(*toucher, *object), c.touches)
            << "(" << c.x << ", " << c.y << ", " << c.z << ")";
    }
}

TEST_F(ContactTriggerCheckerTest, ATrackerFiresOnceUntilThePlayerStepsAndOnlyTheFirstArmedOneFiresInAFrame) {
    FieldActor* player = MakeActor("Player", 8.0f, 8.0f);
    FieldActor* above = MakeActor("Above", 8.0f, 24.0f);
    FieldActor* left = MakeActor("Left", -8.0f, 8.0f);
    // The order of this list decides which of several touching objects fires first.
    checker.Init(player, {}, {Track(above), Track(left)});

    checker.Update(true);
    EXPECT_TRUE(runner.started.empty())
        << "placed next to a standing player, nothing fires until someone moves";

    StartStep(player);
    checker.Update(true);
    EXPECT_TRUE(runner.started.empty()) << "no contact while the player steps; every tracker is armed";
    // Puts the player back between both objects and ends the step, so the next pass finds a
    // standing player and two armed trackers in contact.
    player->transform()->set_position({8.0f, 8.0f, 349.0f});
    player->ClearPath(true);

    checker.Update(false);
    EXPECT_TRUE(runner.started.empty()) << "with the steps locked nothing changes";
    checker.Update(true);
    EXPECT_EQ(runner.started, (std::vector<FieldActor*>{above})) << "the first in list order only";
    checker.Update(true);
    EXPECT_EQ(runner.started, (std::vector<FieldActor*>{above, left})) << "the next one on the next frame";
    checker.Update(true);
    EXPECT_EQ(runner.started.size(), 2u) << "both disarmed until someone moves";

    // The tracked object stepping re-arms its own tracker only.
    StartStep(left);
    checker.Update(true);
    // The pass before saw the object stepping and armed its tracker. Back beside the player it
    // fires a second time, while the one above, still in contact, stays silent.
    left->transform()->set_position({-8.0f, 8.0f, 349.0f});
    left->ClearPath(true);
    checker.Update(true);
    EXPECT_EQ(runner.started, (std::vector<FieldActor*>{above, left, left}));
}

TEST_F(ContactTriggerCheckerTest, WithTheContactOptionExtraActorsAndRegisteredObjectsTouchAndNameThemselves) {
    // The option is the field hook's, as a variant's provider answers it.
    class ContactRules final : public game::PlayModeProvider {
    public:
        std::int32_t VariantId() const override { return 6; }
        std::optional<bool> ContactOption() const override { return true; }
    };
    game::ServiceHub::Instance().InstallProvider(std::make_shared<ContactRules>());
    // The player stands far off, so only the second extra, directly right of the object, can be
    // the one touching.
    FieldActor* player = MakeActor("Player", 200.0f, 200.0f);
    FieldActor* object = MakeActor("Object", 8.0f, 8.0f);
    FieldActor* away = MakeActor("Away", 100.0f, 100.0f);
    std::vector<eng::Ref<FieldActor>> extras{eng::Ref<FieldActor>(MakeActor("Extra0", 300.0f, 300.0f)),
                                             eng::Ref<FieldActor>(MakeActor("Extra1", 24.0f, 8.0f))};
    checker.Init(player, extras, {Track(object)});

    // With the option on a disarmed tracker is armed again in the next pass and fires on the frame after.
    checker.Update(true);
    EXPECT_TRUE(runner.started.empty());
    checker.Update(true);
    EXPECT_EQ(runner.started, (std::vector<FieldActor*>{object}));
    EXPECT_EQ(Toucher(), -1031) << "extra actor 1";

    // The extra leaves before the registered object arrives, so the next contact can come from no
    // one else.
    extras[1]->transform()->set_position({300.0f, 0.0f, 349.0f});
    checker.AddRegisteredObject(away);
    // Moved only after being registered, so the check has to use the actor's current position.
    away->transform()->set_position({8.0f, -8.0f, 349.0f});
    // Two passes for each contact: the first arms the tracker, the second fires it.
    checker.Update(true);
    checker.Update(true);
    EXPECT_EQ(runner.started, (std::vector<FieldActor*>{object, object}));
    EXPECT_EQ(Toucher(), 3) << "a registered object";

    // The player now stands on the object's own tile while the registered object still touches it
    // from below, so the value read back shows that the player is named first.
    player->transform()->set_position({8.0f, 8.0f, 349.0f});
    checker.Update(true);
    checker.Update(true);
    EXPECT_EQ(runner.started.size(), 3u);
    EXPECT_EQ(Toucher(), -1) << "the player";
}

}  // namespace
