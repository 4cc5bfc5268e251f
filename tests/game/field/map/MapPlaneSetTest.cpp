#include "game/field/map/MapPlaneSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/core/ScreenEffect.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/MapPlane.h"
#include "game/field/map/MapPlaneLayer.h"
#include "support/EngineTest.h"

namespace {

using game::MapLayerRecord;
using game::MapPlaneSet;

MapLayerRecord PictureLayer(std::vector<game::MapProperty> properties) {
    MapLayerRecord layer;
    layer.name = "mist";
    layer.type = MapLayerRecord::kImageLayerType;
    layer.image = "mist.png";
    layer.properties = std::move(properties);
    return layer;
}

// Only a picture layer with at least one "plane." property is a plane; the prefix is dropped, a property
// of the wrong type or without the prefix leaves its field at the default.
TEST(MapPlaneSetLayerTest, APictureLayerWithPlanePropertiesGivesItsSettings) {
    const MapLayerRecord plain = PictureLayer({{"group", "string", "mistwood_road"}});
    EXPECT_FALSE(MapPlaneSet::IsPlaneLayer(plain));
    MapLayerRecord tiles = PictureLayer({{"plane.id", "int", "3"}});
    tiles.type = "tilelayer";
    EXPECT_FALSE(MapPlaneSet::IsPlaneLayer(tiles));

    const MapLayerRecord layer = PictureLayer({{"group", "string", "mistwood_road"},
                                               {"plane.id", "int", "3"},
                                               {"plane.scrollX", "bool", "true"},
                                               {"plane.ratioX", "float", "0.4"},
                                               {"plane.loopKind", "int", "1"},
                                               {"plane.anchor", "int", "7"},
                                               {"plane.visible", "bool", "false"},
                                               {"plane.left", "string", "12"},
                                               {"anchor", "int", "2"}});
    ASSERT_TRUE(MapPlaneSet::IsPlaneLayer(layer));
    const game::MapPlaneLayer plane = MapPlaneSet::PlaneLayerOf(layer, 40, 12);
    EXPECT_EQ(plane.settings.id, 3);
    EXPECT_TRUE(plane.settings.scrollX);
    EXPECT_FLOAT_EQ(plane.settings.ratioX, 0.4f);
    EXPECT_EQ(plane.settings.loopKind, 1);
    EXPECT_EQ(plane.settings.anchor, 7);
    EXPECT_FALSE(plane.settings.visible);
    EXPECT_EQ(plane.settings.left, 0) << "a text value does not fit an integer field";
    EXPECT_EQ(plane.widthTiles, 40);
    EXPECT_EQ(plane.heightTiles, 12);
}

class MapPlaneSetTest : public EngineTest {
protected:
    MapPlaneSetTest() {
        eng::Screen::SetDisplay(1920, 1080, {});
        eng::Material* screenMaterial = eng::Material::Create("ScreenImage");
        game::ScreenEffect::SetMaterial(screenMaterial);
        game::ScreenManager::Instance().SetCompositeMaterial(screenMaterial);
        set = eng::GameObject::Create("Map")->AddComponent<MapPlaneSet>();
    }
    MapPlaneSet* set = nullptr;
};

// A plane that does not set up (an anchor outside 0 to 8, no picture) is not kept, and its object goes; the
// planes set up before it stay, each found by its layer index (and a frame without a camera manager leaves
// them be).
TEST_F(MapPlaneSetTest, APlaneThatDoesNotSetUpIsNotKept) {
    game::MapPlaneLayer good;
    good.settings.id = 1;
    good.widthTiles = 40;
    good.heightTiles = 12;
    ASSERT_NE(set->Add("mist", eng::Texture2D::Create(320, 192, "mist"), good, 9, nullptr), nullptr);

    game::MapPlaneLayer badAnchor = good;
    badAnchor.settings.id = 2;
    badAnchor.settings.anchor = 9;
    try {
        set->Add("fog", eng::Texture2D::Create(320, 192, "fog"), badAnchor, 9, nullptr);
        FAIL() << "an anchor of 9 is refused";
    } catch (const eng::ArgumentOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("fog"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("9"), std::string::npos) << error.what();
    }
    game::MapPlaneLayer noPicture = good;
    noPicture.settings.id = 3;
    EXPECT_THROW(set->Add("haze", nullptr, noPicture, 9, nullptr), eng::NullReferenceException);

    Frames(1);
    ASSERT_EQ(set->Planes().size(), 1u);
    EXPECT_EQ(set->FindByLayer(1), set->Planes()[0].get());
    EXPECT_EQ(set->FindByLayer(2), nullptr);
    EXPECT_EQ(set->transform()->childCount(), 1);
}

}  // namespace
