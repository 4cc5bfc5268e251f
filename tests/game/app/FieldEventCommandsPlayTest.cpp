// The popup, field object, object-script, camera step and layer zoom commands in the running game: the game
// boots into Emberford and an event runs them from the main table; the field map controller answers them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "game/app/BootTestSupport.h"
#include "game/data/rules/ShakeController.h"
#include "game/event/commands/MainTableTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventListener.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/ViewMotionTasks.h"
#include "game/state/script/ScriptException.h"
#include "support/EngineTest.h"

namespace {

// Runs lists of event commands inside the booted game and checks what they leave behind in the
// field. The fixture boots with scripted key input and waits until a map is current and no event
// is running; a test then joins commands into an event, starts it with this listener and steps
// frames until an end or an error is reported. EnterField has to come first, because it fills the
// map pointer the tests read.
class FieldCommandListener : public game::IEventListener {
public:
    void OnEnded(std::int32_t, std::int64_t, std::int64_t) override { ended = true; }
    void OnError(const game::ScriptException& error) override { errors.push_back(error.what()); }
    // Warnings are kept, but RunEvent neither stops waiting nor fails because of them.
    void OnWarning(const game::ScriptWarningException& warning) override {
        warnings.push_back(warning.what());
    }
    bool ended = false;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// Gives one command as text with a trailing comma, so that calls can be joined with + and placed
// before the End command that closes the list.
std::string PlayOp(const std::string& command, const std::vector<std::int32_t>& opInts = {},
                   const std::vector<double>& opFloats = {}) {
    return main_table_test::TableOp(command, {}, opInts, opFloats) + ",";
}

class FieldEventCommandsPlayTest : public EngineTest {
protected:
    // A new game into Emberford (the title's New Game, the opening scene), standing still.
    void EnterField() {
        std::vector<std::string> warnings;
        // Merged before the boot, so that the key presses are in place when the game takes its
        // first frames.
        eng::InputScript::Current().Merge(eng::InputScript::Parse(
            "tap Return 130\ntap Space 300\nhold UpArrow 330 400\ntap DownArrow 420\ntap Return 440\n", 960,
            warnings));
        boot_test::Boot(host);
        ASSERT_TRUE(host.RunUntil(
            [&] {
                // The scene may not exist yet, so it is looked up on each poll; while map is null
                // the chain below stops before it is dereferenced.
                auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
                map = scene != nullptr ? scene->GetMapController() : nullptr;
                return map != nullptr && map->GetCurrentMap() != nullptr &&
                       game::EventManager::HasInstance() && !game::EventManager::Instance()->IsRunning();
            },
            1200))
            << "the new game never entered the field";
        Frames(5);
    }
    // Takes PlayOp results joined together. The event has 60 frames to end, so a command that
    // holds it longer fails the test.
    void RunEvent(const std::string& ops) {
        // The listener is shared by a test's events: an ended flag left from the last one would
        // stop the wait at once.
        listener = FieldCommandListener{};
        ASSERT_TRUE(game::EventManager::Instance()->StartEvent(
            R"({"Instructions": [)" + ops + R"({"Command": "End", "ContextKind": 1}]})", &listener, false));
        // An error also stops the wait, so the next check can print its text instead of a bare
        // timeout.
        ASSERT_TRUE(host.RunUntil([&] { return listener.ended || !listener.errors.empty(); }, 60));
        ASSERT_TRUE(listener.errors.empty()) << listener.errors.front();
    }
    // Goes by the object's own active flag, so a hidden parent makes no difference; map objects
    // without a FieldActor are left out.
    std::vector<game::FieldActor*> ActiveMapObjects() const {
        std::vector<game::FieldActor*> active;
        for (auto* object : eng::FindObjectsOfType<game::MapObjectComponent>())
            if (auto* actor = object->gameObject()->GetComponent<game::FieldActor>())
                if (actor->gameObject()->activeSelf())
                    active.push_back(actor);
        return active;
    }

    // Not owned, and null until EnterField has found the scene.
    game::FieldMapController* map = nullptr;
    FieldCommandListener listener;
};

TEST_F(FieldEventCommandsPlayTest, ObjectZeroIsThePlayersActor) {
    EnterField();
    game::FieldActor* player = map->GetPlayer();
    ASSERT_NE(player, nullptr);
    const eng::Vector3 tile = map->WorldToTile(player->transform()->position());
    // One tile to the side of where the player stands, so a command that did nothing would fail:
    // from tile (12, 7) the target is (13, 7).
    const auto x = static_cast<std::int32_t>(tile.x) + 1;
    const auto y = static_cast<std::int32_t>(tile.y);
    RunEvent(PlayOp("PlaceObject", {0, x, y, 1}) + PlayOp("HidePlayerActor"));
    const eng::Vector3 placed = map->WorldToTile(player->transform()->position());
    EXPECT_EQ(static_cast<std::int32_t>(placed.x), x);
    EXPECT_EQ(static_cast<std::int32_t>(placed.y), y);
    EXPECT_FALSE(player->gameObject()->activeSelf());
    // A second event, because the hidden state has to be checked between the two commands.
    RunEvent(PlayOp("ShowPlayerActor"));
    EXPECT_TRUE(player->gameObject()->activeSelf());
}

TEST_F(FieldEventCommandsPlayTest, TheMapObjectsFadeOutAndBackAndThePopupAndCameraStepsReachTheField) {
    EnterField();
    // The check below asks for strictly fewer objects, so the map needs at least one active object
    // here.
    const std::vector<game::FieldActor*> before = ActiveMapObjects();
    RunEvent(PlayOp("FadeOutOtherObjects", {}, {0.0}));
    EXPECT_LT(ActiveMapObjects().size(), before.size()) << "the map's objects faded out";
    RunEvent(PlayOp("FadeInHiddenObjects", {}, {0.0}));
    EXPECT_EQ(ActiveMapObjects().size(), before.size());

    // The first number of ShowPopup starts the shaking with 1 and stops it with 0, as the last
    // event does. The two camera commands only queue their steps, so StartCameraSteps has to
    // follow them.
    RunEvent(PlayOp("ShowPopup", {1, 1, 0, 0, 0}) + PlayOp("StepCameraA", {1}, {0.5, 2.0, 1.0}) +
             PlayOp("ShiftCamera", {0}, {0.5, 1.0, 0.0}) + PlayOp("StartCameraSteps") +
             PlayOp("ZoomScreenLayer", {0}, {1.0, 0.01, 0.0, 0.0, 0.0}) + PlayOp("RunObjectScripts", {0}));
    ASSERT_TRUE(game::ShakeController::HasInstance()) << "start-up makes the popup";
    EXPECT_EQ(game::ShakeController::Instance()->CurrentState(), game::ShakeController::kShaking);
    Frames(3);
    const game::FieldScriptRequests& requests = map->GetScriptRequests();
    EXPECT_NE(requests.popupOffset, eng::Vector2{}) << "the shaking popup moves the field";
    // The camera steps run as the field's motion rig tasks (both still running 3 frames into their 0.5 s).
    ASSERT_NE(map->GetPerspectiveRig(), nullptr);
    EXPECT_EQ(map->GetPerspectiveRig()->GetActiveCount(), 2u);
    // Both lists are empty because the steps have been handed on to the rig, where they make up
    // the two active tasks.
    EXPECT_TRUE(requests.queuedCameraSteps.empty());
    EXPECT_TRUE(requests.startedCameraSteps.empty());
    EXPECT_NEAR(requests.layerZoom, 0.03f, 1e-6f) << "0 s applies the end zoom at once, raised to 0.03";
    EXPECT_TRUE(requests.fieldControl) << "the object-script wait gave the control back";
    RunEvent(PlayOp("ShowPopup", {0}));
    EXPECT_EQ(game::ShakeController::Instance()->CurrentState(), game::ShakeController::kStill);
}

}  // namespace
