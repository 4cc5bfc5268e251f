// The road's tally stone as the running game plays it, after the counters: the stone glows (the screen
// effect's two colours white, the road's map layers faded to white on its map renderers) while the player's
// materials take the light green tint, its amount rising over 2.1 s; then the event takes the tint off, sets
// the layers white at once and clears the screen colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/render/Material.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/core/ScreenEffect.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/render/MapLayerRenderer.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/MapViewLayer.h"
#include "support/EngineTest.h"

namespace tally_tint_play_test {

// Plays a scripted run through the booted game and samples materials at three moments: before the
// stone is used, while the tint is past half, and after the event ends. Each wait steps the host
// until a condition holds, so the order matters: the baseline reads must come before the keyword
// wait, and the glow reads before the event finishes. The test holds the player's material, a map
// chunk's material and the layer renderer across all three, so later reads show changes to the
// same objects.
class TallyTintPlayTest : public EngineTest {};

TEST_F(TallyTintPlayTest, TheTallyStoneGlowsAndTintsThePlayerLightGreenOverTwoSecondsThenTakesBothOff) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/tally_system_counter.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);

    game::FieldActor* player = nullptr;
    game::FieldMapController* map = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            // Looked up afresh on each poll, because the scene controller, map and player may not
            // exist yet. On a map other than 2 the player is reset to null, so an earlier map's
            // player can't end the wait.
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            player = map != nullptr && map->GetCurrentMapId() == 2 ? map->GetPlayer() : nullptr;
            return player != nullptr;
        },
        1400))
        << "the new game never reached Mistwood Road";
    ASSERT_NE(map->GetFlatMapView(), nullptr);
    game::MapLayerRenderer* layers = map->GetFlatMapView()->GetLayerRenderer();
    ASSERT_NE(layers, nullptr);
    ASSERT_FALSE(layers->GetChunks().empty());
    eng::Material& chunk = *layers->GetChunks().front()->GetMaterial();
    const eng::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // Without this baseline, the white found on the same chunk later would not prove that a fade
    // had reached it.
    EXPECT_NE(chunk.GetColor(game::MapLayerRenderer::kLayerColorProperty), white) << "no fade has run yet";
    const auto screenColour = [](int id) { return game::ScreenEffect::GetMaterial()->GetColor(id); };
    const game::ScreenEffect::PropertyIds& screen = game::ScreenEffect::Ids();
    const auto& names = game::EventCommands::Data().TintProperties;
    eng::Material* material = nullptr;
    // Keeps only the first material visited; the tint checks below speak for that one.
    player->ForEachMaterial([&](eng::Material* each, std::int32_t) {
        if (material == nullptr)
            material = each;
    });
    ASSERT_NE(material, nullptr);
    ASSERT_FALSE(material->IsKeywordEnabled(names[0]));

    ASSERT_TRUE(host.RunUntil([&] { return material->IsKeywordEnabled(names[0]); }, 300))
        << "the tally stone never tinted the player";
    EXPECT_EQ(material->GetColor(names[2]), game::EventCommands::TintPalette()[2]) << "light green";
    // Stopping part way up catches the event still running, so the glow can be read before it is
    // cleared.
    ASSERT_TRUE(host.RunUntil([&] { return material->GetFloat(names[3]) > 0.5f; }, 120)) << "the tint rises";
    EXPECT_TRUE(game::EventManager::Instance()->IsRunning()) << "the event waits for the tint";
    EXPECT_EQ(screenColour(screen.overlayColor), white) << "the stone glows";
    EXPECT_EQ(screenColour(screen.secondColor), (eng::Color{1.0f, 1.0f, 1.0f, 40.0f / 255.0f}));
    EXPECT_EQ(layers->GetLayerColor(), white);
    EXPECT_EQ(chunk.GetColor(game::MapLayerRenderer::kLayerColorProperty), white)
        << "the road's layers took the fade";

    ASSERT_TRUE(host.RunUntil([] { return !game::EventManager::Instance()->IsRunning(); }, 120))
        << "the event never ended";
    EXPECT_FALSE(material->IsKeywordEnabled(names[0])) << "the tint came off";
    // The amount rests at 1 with a white colour, so the keyword, not the amount, shows that the
    // tint is off.
    EXPECT_EQ(material->GetColor(names[2]), (eng::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(material->GetFloat(names[3]), 1.0f);
    EXPECT_FALSE(layers->IsLayerColorFading());
    // Cleared means alpha 0 with the colour still white: the second colour goes from alpha 40/255,
    // about 0.16, to 0.
    EXPECT_EQ(screenColour(screen.overlayColor), (eng::Color{1.0f, 1.0f, 1.0f, 0.0f})) << "the glow cleared";
    EXPECT_EQ(screenColour(screen.secondColor), (eng::Color{1.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace tally_tint_play_test
