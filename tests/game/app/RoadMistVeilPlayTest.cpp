// Mistwood Road's mist is an overlay picture plane: the game walks from Emberford onto the road, and the
// road's signpost event tweens the veil over the mist through the field map controller.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "game/app/BootTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventListener.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/MapPlaneSet.h"
#include "game/field/map/OverlayMapPlane.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/state/script/ScriptException.h"
#include "support/EngineTest.h"

namespace {

// Errors and warnings go into one list, so a script that stops with either is noticed by the same
// check. The texts are copied into strings and outlive the exceptions.
class VeilListener : public game::IEventListener {
public:
    void OnEnded(std::int32_t, std::int64_t, std::int64_t) override { ended = true; }
    void OnError(const game::ScriptException& error) override { errors.push_back(error.what()); }
    void OnWarning(const game::ScriptWarningException& warning) override { errors.push_back(warning.what()); }
    bool ended = false;
    std::vector<std::string> errors;
};

class RoadMistVeilPlayTest : public EngineTest {};

// The signpost's event starts the veil's tween from its scale to 1.5 over two seconds and goes on with its
// message; the tween ends at 1.5. A layer without an overlay plane stops the script naming the layer.
TEST_F(RoadMistVeilPlayTest, TheRoadsSignpostThickensTheMistsVeil) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/walk_to_mistwood.txt";
    const std::string text = boot_test::ReadText(path);
    std::vector<std::string> warnings;
    // The keys are merged before the boot, so they are in place when the game's first frame runs.
    eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 1250, warnings));
    boot_test::Boot(host);
    game::FieldMapController* road = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            road = scene != nullptr ? scene->GetMapController() : nullptr;
            // Reaching map 2 is not enough: the event manager must exist, have the map ready and
            // be idle before the test starts an event of its own. HasInstance stands before the
            // calls to Instance, so these are made only when there is one.
            return road != nullptr && road->GetCurrentMap() != nullptr &&
                   road->GetCurrentMap()->GetId() == 2 && game::EventManager::HasInstance() &&
                   game::EventManager::Instance()->MapReady && !game::EventManager::Instance()->IsRunning();
        },
        1400))
        << "the walk never reached Mistwood Road";
    Frames(5);
    auto* planes = road->GetCurrentMap()->GetRootObject()->GetComponent<game::MapPlaneSet>();
    ASSERT_NE(planes, nullptr);
    // The cast gives null both for a missing plane and for a plane of another kind, so one check
    // covers the two.
    auto* mist = dynamic_cast<game::OverlayMapPlane*>(planes->FindByLayer(1));
    ASSERT_NE(mist, nullptr) << "the road's mist is an overlay plane";
    EXPECT_FLOAT_EQ(mist->scale, 1.0f);

    ASSERT_TRUE(road->GetHost()->StartEvent("signpost_road", std::nullopt));
    // A scaleDuration above zero marks a running tween and zero an idle one. The start must be
    // seen first, or the wait for zero below would pass before the tween had begun.
    ASSERT_TRUE(host.RunUntil([&] { return mist->scaleDuration > 0.0f; }, 30)) << "the veil's tween starts";
    EXPECT_FLOAT_EQ(mist->scaleTo, 1.5f);
    ASSERT_TRUE(host.RunUntil([&] { return mist->scaleDuration == 0.0f; }, 600));
    EXPECT_FLOAT_EQ(mist->scale, 1.5f);
    // The event goes on after its tween, so the test lets it finish before starting the next
    // script.
    ASSERT_TRUE(host.RunUntil([] { return !game::EventManager::Instance()->IsRunning(); }, 900));

    // The listener is passed by address, so it is a local of the test that outlives the waits
    // below.
    VeilListener listener;
    // The two raw strings join into one JSON script. Its integer operand 7 is the layer, one where
    // the road has no overlay plane.
    ASSERT_TRUE(game::EventManager::Instance()->StartEvent(
        R"({"Instructions": [{"Command": "TweenMapPlaneScale", "ContextKind": 1, )"
        R"("Operands": {"Ints": [7], "Floats": [2.0]}}, {"Command": "End", "ContextKind": 1}]})",
        &listener, false));
    // Either outcome ends the wait, so a script that ran through without an error fails at the
    // next check instead of using up the frames.
    ASSERT_TRUE(host.RunUntil([&] { return listener.ended || !listener.errors.empty(); }, 60));
    ASSERT_FALSE(listener.errors.empty());
    EXPECT_NE(listener.errors.front().find("overlay picture plane of layer 7"), std::string::npos)
        << listener.errors.front();
    // The failed command leaves the mist of layer 1 at the 1.5 the signpost gave it.
    EXPECT_FLOAT_EQ(mist->scale, 1.5f);
}

}  // namespace
