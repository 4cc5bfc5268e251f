// The travellers' cairn of Mistwood Road as the running game plays it: the host's keys start a new game, walk
// out onto the road and read the cairn left of the party's arrival. Its event tints the screen, fades the
// road's other objects out, queues the view's drifts, branches on the player's facing and the party's make-up
// (a call within the script and a called event that hands back to it), runs Brann's object script, hides and
// shows the player's actor and clears it all again before it ends.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/core/ScreenTintOverlay.h"
#include "game/event/commands/FieldObjectCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/render/MapObjectActor.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/ViewMotionTasks.h"
#include "support/EngineTest.h"

namespace {

constexpr std::int32_t kCairnRoadMap = 2;

class RoadCairnPlayTest : public EngineTest {
protected:
    // The index of the first console line holding the text, or npos.
    std::size_t LineOf(const std::string& text) {
        const auto& entries = console().entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].text.find(text) != std::string::npos)
                return i;
        return std::string::npos;
    }
    bool Logged(const std::string& text) { return LineOf(text) != std::string::npos; }
};

// The overlay the event commands fade: the one under the screen root they search.
game::ScreenTintOverlay* CairnTintOverlay() {
    eng::GameObject* root = game::EventCommandSeams::Current().ScreenRoot();
    return root != nullptr ? root->GetComponentInChildren<game::ScreenTintOverlay>(true) : nullptr;
}

TEST_F(RoadCairnPlayTest, TheCairnsEventTintsHidesBranchesCallsAndClearsTheRoadAgain) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/read_road_cairn.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());

    game::FieldMapController* map = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetCurrentMapId() == kCairnRoadMap && map->GetPlayer() != nullptr;
        },
        1400))
        << "the new game never reached Mistwood Road";
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Event 'mistwood_cairn' started"); }, 400))
        << "Left and decide on the road read the cairn";

    // The mist: the tint overlay fades to the script's grey, then the road's map objects fade out.
    game::ScreenTintOverlay* tint = CairnTintOverlay();
    ASSERT_NE(tint, nullptr) << "the screen holds the event's tint overlay";
    const std::vector<eng::Ref<game::FieldActor>>& hidden = game::FieldObjectCommands::HiddenObjects();
    ASSERT_TRUE(host.RunUntil([&] { return !hidden.empty(); }, 120))
        << "the road's other objects were never faded out";
    const eng::Color grey = tint->GetColor();
    EXPECT_NEAR(grey.r, 140.0f / 255.0f, 1e-4f) << "the tint's fade ended before the objects' began";
    EXPECT_NEAR(grey.a, 110.0f / 255.0f, 1e-4f);
    eng::GameObject* player = map->GetPlayer()->gameObject();
    for (const eng::Ref<game::FieldActor>& actor : hidden) {
        ASSERT_TRUE(actor);
        EXPECT_NE(actor->gameObject(), player) << "the player is never faded with the road's objects";
        EXPECT_EQ(actor->GetFadeState(), 2) << actor->gameObject()->name() << " fades out";
    }

    // The view's three steps run on the field's motion rig while the cairn's face shows.
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Message field.cairn.face"); }, 120));
    ASSERT_NE(map->GetPerspectiveRig(), nullptr);
    EXPECT_EQ(map->GetPerspectiveRig()->GetActiveCount(), 3u);

    // Late in the event the player's actor is hidden a moment, then shown again.
    ASSERT_TRUE(host.RunUntil([&] { return !player->activeSelf(); }, 600))
        << "the player's actor was never hidden";
    EXPECT_TRUE(game::EventManager::Instance()->IsRunning());
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Event 'mistwood_cairn' ended"); }, 300))
        << "the cairn's event never ended";

    // Each branch taken in the party's order: facing left reads the face, Cela's line, the stones counted by
    // the call, then the called echo event; the caller goes on after it and ends itself.
    const std::size_t face = LineOf("Message field.cairn.face");
    const std::size_t cela = LineOf("Message field.cairn.cela");
    const std::size_t count = LineOf("Message field.cairn.count");
    const std::size_t echo = LineOf("Message field.cairn.echo");
    const std::size_t ended = LineOf("Event 'mistwood_cairn' ended");
    ASSERT_NE(face, std::string::npos);
    ASSERT_NE(cela, std::string::npos);
    ASSERT_NE(count, std::string::npos) << "the call within the script showed the count and returned";
    ASSERT_NE(echo, std::string::npos) << "the called event ran";
    EXPECT_LT(face, cela);
    EXPECT_LT(cela, count);
    EXPECT_LT(count, echo);
    EXPECT_LT(echo, ended) << "the caller went on after the called event and ended itself";

    // All cleared again: the tint clear, every listed object shown again (the drawn ones faded fully back
    // in), the player shown, and Brann's object script ended without an error.
    EXPECT_EQ(tint->GetColor().a, 0.0f);
    bool drawnBack = false;
    for (const eng::Ref<game::FieldActor>& actor : hidden) {
        EXPECT_TRUE(actor->gameObject()->activeSelf()) << actor->gameObject()->name();
        if (dynamic_cast<game::MapObjectActor*>(actor.get()) != nullptr && actor->GetFadeValue() == 1.0f)
            drawnBack = true;
    }
    EXPECT_TRUE(drawnBack) << "a drawn map object faded back in";
    EXPECT_TRUE(player->activeSelf()) << "the player's actor is shown again";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    EXPECT_FALSE(Logged("has no handler for the command"));
    EXPECT_FALSE(Logged("Object script"));
}

}  // namespace
