// The map layer commands in the running game: the game boots into Emberford, and an event calls the layer
// commands through the large table, which start-up installed; the field map controller answers them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/input/InputScript.h"
#include "game/app/BootTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventListener.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/state/script/ScriptException.h"
#include "support/EngineTest.h"

namespace {

// Collects what the event manager reports back while the test polls. Errors and warnings go into
// one list, so a mere warning from a layer command fails the test as well.
class LayerCueListener : public game::IEventListener {
public:
    void OnEnded(std::int32_t, std::int64_t, std::int64_t) override { ended = true; }
    void OnError(const game::ScriptException& error) override { errors.push_back(error.what()); }
    void OnWarning(const game::ScriptWarningException& warning) override { errors.push_back(warning.what()); }
    bool ended = false;
    std::vector<std::string> errors;
};

class LayerCuePlayTest : public EngineTest {};

TEST_F(LayerCuePlayTest, AnEventsLayerCommandsReachTheFieldMapController) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/walk_emberford.txt";
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> warnings;
    // The script's input is merged before the boot, so it is already in place when the title and
    // the new game ask for it.
    eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 960, warnings));
    boot_test::Boot(host);
    game::FieldMapController* map = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            // Waiting for the manager to be idle keeps the test's own event from starting while
            // another still runs.
            return map != nullptr && map->GetCurrentMap() != nullptr && game::EventManager::HasInstance() &&
                   !game::EventManager::Instance()->IsRunning();
        },
        1200))
        << "the new game never entered the field";
    Frames(5);

    std::string ops;
    // The order matters: the reset acts on the layers the scroll chose last, so it has to follow
    // both the shift and the scroll. Each instruction ends in a comma, which the closing End
    // instruction makes valid JSON.
    for (const char* command : {"ShiftLayers012Up48", "ScrollLayers03Left300", "ResetShiftedLayers",
                                "SelectLayer2", "ApplyFieldEffectPresetA", "ZeroTriggerValue"})
        ops += std::string(R"({"Command": "RunSharedCommand", "ContextKind": 1, "Operands": {"Texts": [")") +
               command + R"("]}},)";
    LayerCueListener listener;
    ASSERT_TRUE(game::EventManager::Instance()->StartEvent(
        R"({"Instructions": [)" + ops + R"({"Command": "End", "ContextKind": 1}]})", &listener, false));
    // Stops at the first report of either kind, so a failing command shows its own message below
    // instead of a timeout.
    ASSERT_TRUE(host.RunUntil([&] { return listener.ended || !listener.errors.empty(); }, 30));
    ASSERT_TRUE(listener.errors.empty()) << listener.errors.front();

    const game::MapLayerCues& cues = map->GetLayerCues();
    // The shift puts layers 0, 1 and 2 at -48 and the scroll then takes 0 and 3; the reset brings
    // layer 0 back to 0 and leaves layer 1 at -48.
    EXPECT_EQ(cues.motion[0].offsetY, 0.0f) << "reset by the mask of the scroll";
    EXPECT_EQ(cues.motion[3].speedX, 0.0f);
    EXPECT_EQ(cues.motion[1].offsetY, -48.0f) << "not in the scroll's mask";
    // A missing entry makes at() throw, so both layers must have been recorded, the hidden one
    // too.
    EXPECT_TRUE(cues.layers.at({2, 1}).shown);
    EXPECT_FALSE(cues.layers.at({3, 1}).shown);
    EXPECT_EQ(cues.effectValue, 1.0f);
    EXPECT_EQ(cues.triggerValue, 0);
}

}  // namespace
