// The map layer slots in the running game: entering a map sets up the flat map view's four floor-layer
// slots, and the Lantern Shrine's second floor (layer 10) animates its brightness while the field runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/input/InputScript.h"
#include "engine/render/Material.h"
#include "game/app/BootTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/MapLayerMaterials.h"
#include "game/field/render/MapLayerSettings.h"
#include "game/field/render/MaterialPropertyAnimator.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/MapViewLayer.h"
#include "support/EngineTest.h"

namespace {

class MapLayerAnimationPlayTest : public EngineTest {
protected:
    // The field's map controller once its current map is the one named (any map with -1).
    game::FieldMapController* WaitForMap(std::int32_t mapId) {
        game::FieldMapController* map = nullptr;
        const bool reached = host.RunUntil(
            [&] {
                auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
                map = scene != nullptr ? scene->GetMapController() : nullptr;
                return map != nullptr && map->GetCurrentMap() != nullptr &&
                       (mapId < 0 || map->GetCurrentMap()->GetId() == mapId) &&
                       game::EventManager::HasInstance() && !game::EventManager::Instance()->IsRunning();
            },
            1200);
        return reached ? map : nullptr;
    }
};

TEST_F(MapLayerAnimationPlayTest, TheShrinesSecondFloorSlotAnimatesItsBrightnessWhileTheFieldRuns) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/walk_emberford.txt";
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 960, warnings));
    boot_test::Boot(host);
    game::FieldMapController* map = WaitForMap(-1);
    ASSERT_NE(map, nullptr) << "the new game never entered the field";
    auto* flat = dynamic_cast<game::FlatMapView*>(map->GetFlatMapView());
    ASSERT_NE(flat, nullptr);
    ASSERT_NE(flat->GetLayerSettings(), nullptr) << "the town's layer settings";
    EXPECT_EQ(flat->GetAnimators().size(), 4u) << "every floor layer's main slot is set up";
    for (const auto& animator : flat->GetAnimators())
        EXPECT_FALSE(animator->IsAnimating()) << "the town animates no layer property";
    EXPECT_EQ(flat->GetLayerSettings()->slots[2]->useCamera, 1);

    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetDestination(3, 0, 0);
    ASSERT_NE(map->GetHost(), nullptr);
    map->GetHost()->RequestMapChangeDefault(request);
    map = WaitForMap(3);
    ASSERT_NE(map, nullptr) << "the party never reached the shrine";
    flat = dynamic_cast<game::FlatMapView*>(map->GetFlatMapView());
    ASSERT_NE(flat, nullptr);
    ASSERT_EQ(flat->GetAnimators().size(), 4u);
    const game::render::MapLayerSlot& floor2 = *flat->GetLayerSettings()->slots[2];
    ASSERT_EQ(floor2.animations.size(), 1u) << "the shrine map's layer10.animate property";
    EXPECT_NE(floor2.blend, nullptr);
    EXPECT_TRUE(flat->GetAnimators()[1]->IsAnimating());
    eng::Material* material = flat->GetSlotMaterial(2);
    ASSERT_NE(material, nullptr);

    // The brightness moves between 1 and 0.8 frame by frame, and the map's parameters follow it.
    Frames(5);
    const float first = material->GetFloat("_LayerBrightness");
    Frames(5);
    const float later = material->GetFloat("_LayerBrightness");
    EXPECT_LT(later, first) << "on its way from 1 down to 0.8";
    EXPECT_GE(later, 0.8f);
    ASSERT_NE(floor2.parameters, nullptr) << "an animated slot has its own parameters";
    EXPECT_FLOAT_EQ(floor2.parameters->brightness, later);
    EXPECT_FLOAT_EQ(flat->GetLayerSettings()->defaultParameters->brightness, 1.0f)
        << "the other layers keep theirs";
}

}  // namespace
