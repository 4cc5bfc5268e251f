// The map filters in the running game: the game boots into Emberford, whose map has no filter record, and the
// party moves on to the Lantern Shrine, whose record washes the picture in a dim blue through the first
// render-texture filter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/app/BootTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ColorFilters.h"
#include "game/field/actors/RenderTextureFilter.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldFilterManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "support/EngineTest.h"

namespace {

// Follows the field's filters across a map change within one running game. The test boots with the
// walk's input, waits for the town with no event running, and checks that render filter A is off
// while the map camera still draws filtered layers. It then requests map 3 through the field's
// event host and checks that A is on with its tint and that the camera has dropped those layers.
// The controller and filter manager are fetched again after the change, while the camera pointer
// taken in the town serves both halves.
class FieldFilterPlayTest : public EngineTest {};

TEST_F(FieldFilterPlayTest, TheLanternShrineLoadsWithItsBlueWashAndTheTownWithout) {
    // The new game through the title, as the walk's input script starts it.
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/walk_emberford.txt";
    // A file that cannot be opened gives an empty text here, not an error; the new game would then
    // get no key presses from it.
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 960, warnings));
    boot_test::Boot(host);
    game::FieldMapController* map = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetCurrentMap() != nullptr && game::EventManager::HasInstance() &&
                   !game::EventManager::Instance()->IsRunning();
        },
        1200))
        << "the new game never entered the field";
    game::FieldFilterManager* filters = map->GetLayerTargets();
    ASSERT_NE(filters, nullptr);
    ASSERT_EQ(filters->GetFilters().size(), 6u) << "the town's filters: three colours, the quad, two renders";
    ASSERT_NE(filters->RenderFilterA(), nullptr);
    EXPECT_FALSE(filters->RenderFilterA()->gameObject()->activeSelf()) << "the town has no filter record";
    eng::Camera* mapCamera = game::CameraManager::Instance()->GetCamera(10).get();
    // Makes the later check for 0 meaningful: at least one filtered layer is drawn by this camera
    // before the change.
    EXPECT_NE(mapCamera->cullingMask & game::FieldFilterManager::kFilteredLayers, 0);

    auto request = std::make_shared<game::MapLoadRequest>();
    // The first number is the map id, the same 3 that the wait below looks for.
    request->SetDestination(3, 0, 0);
    ASSERT_NE(map->GetHost(), nullptr);
    map->GetHost()->RequestMapChangeDefault(request);
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            // The id has to be compared, since the town is still the current map at first and a
            // check for any map would pass at once.
            return map != nullptr && map->GetCurrentMap() != nullptr && map->GetCurrentMap()->GetId() == 3;
        },
        1200))
        << "the party never reached the shrine";
    // Gives the filter frames to run in before its state and its time are read.
    Frames(2);
    // Taken again from the controller just found, as the earlier pointer came from the town's.
    filters = map->GetLayerTargets();
    game::RenderTextureFilter* wash = filters->RenderFilterA();
    ASSERT_NE(wash, nullptr);
    EXPECT_TRUE(wash->gameObject()->activeInHierarchy()) << "the shrine's record switches its filter on";
    EXPECT_FALSE(filters->RenderFilterB()->gameObject()->activeSelf());
    eng::Material* material = wash->renderer->material();
    EXPECT_EQ(material->shader(), game::RenderTextureFilter::kShaderName);
    EXPECT_FLOAT_EQ(material->GetFloat("_TintB"), 0.7f);
    EXPECT_FLOAT_EQ(material->GetFloat("_TintStrength"), 0.35f);
    EXPECT_GT(material->GetFloat("_TintB"), material->GetFloat("_TintR")) << "a blue wash";
    // The same texture object is required, not just an equal one: the wash has to read the picture
    // its own filter holds.
    EXPECT_EQ(material->GetTexture(game::FieldFilter::MainTextureId()), wash->GetRenderTexture());
    // If these bits stayed set, the camera would draw the layers directly as well as through the
    // filter.
    EXPECT_EQ(mapCamera->cullingMask & game::FieldFilterManager::kFilteredLayers, 0)
        << "the map camera leaves layers 17 and 19 to the filter";
    // The time is set on the renderer's property block and not read from the material; the block
    // starts empty, so a value above 0 comes from the filter.
    eng::MaterialPropertyBlock block;
    wash->renderer->GetPropertyBlock(block);
    EXPECT_GT(block.GetFloat(game::RenderTextureFilter::TimeId()), 0.0f) << "the filter runs every frame";
    // The colour filters wait hidden for the scripts.
    const game::FieldFilter* colour = filters->FindFilter(1, 0);
    ASSERT_NE(colour, nullptr);
    EXPECT_FALSE(colour->gameObject()->activeSelf());
}

}  // namespace
