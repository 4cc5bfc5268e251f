#include "game/field/map/MapPlaneSet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/core/ScreenEffect.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/MapPlane.h"
#include "game/field/map/MapPlaneLayer.h"
#include "game/field/map/OverlayMapPlane.h"
#include "game/field/map/TwinMapPlane.h"
#include "support/EngineTest.h"

namespace {

using game::MapLayerRecord;
using game::MapPlaneSet;
using game::OverlayMapPlane;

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

// "plane.form" chooses the plane; no form (or an empty one) is the plain plane, and a form the set does not
// know is an error naming the layer and the form. "plane.overlay" names the overlay's picture.
TEST(MapPlaneSetLayerTest, TheLayersFormChoosesThePlane) {
    using Form = MapPlaneSet::Form;
    const struct {
        const char* value;
        Form form;
    } cases[] = {{"", Form::Plain}, {"twin", Form::Twin}, {"overlay", Form::Overlay}};
    for (const auto& c : cases)
        EXPECT_EQ(MapPlaneSet::FormOf(PictureLayer({{"plane.form", "string", c.value}})), c.form) << c.value;
    EXPECT_EQ(MapPlaneSet::FormOf(PictureLayer({{"plane.id", "int", "1"}})), Form::Plain);
    try {
        MapPlaneSet::FormOf(PictureLayer({{"plane.form", "string", "Overlay"}}));
        FAIL() << "the forms are matched exactly";
    } catch (const eng::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("'mist'"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("'Overlay'"), std::string::npos) << error.what();
    }
    EXPECT_EQ(MapPlaneSet::OverlayNameOf(PictureLayer({{"plane.overlay", "string", "veil.png"}})),
              "veil.png");
    EXPECT_EQ(MapPlaneSet::OverlayNameOf(PictureLayer({})), "");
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

// Each form is made as its class, both sets of a twin set up; an overlay plane without its picture is not
// kept. Only an overlay plane takes a scale tween: from its scale, or from a given start, over frame time.
TEST_F(MapPlaneSetTest, EachFormIsMadeAndOnlyAnOverlayTakesAScaleTween) {
    game::MapPlaneLayer layer;
    layer.widthTiles = 40;
    layer.heightTiles = 12;
    layer.settings.id = 1;
    game::MapPlane* plain = set->Add("mist", eng::Texture2D::Create(320, 192, "mist"), layer, 9, nullptr);
    layer.settings.id = 2;
    game::MapPlane* twin = set->Add("haze", eng::Texture2D::Create(320, 192, "haze"), layer, 9, nullptr,
                                    MapPlaneSet::Form::Twin);
    layer.settings.id = 3;
    eng::Sprite* veil = eng::Sprite::Create("veil", eng::Rect(0, 0, 160, 96));
    veil->set_texture(eng::Texture2D::Create(160, 96, "veil"));
    game::MapPlane* overlay = set->Add("fog", eng::Texture2D::Create(320, 192, "fog"), layer, 9, nullptr,
                                       MapPlaneSet::Form::Overlay, veil);
    layer.settings.id = 4;
    EXPECT_THROW(set->Add("smoke", eng::Texture2D::Create(320, 192, "smoke"), layer, 9, nullptr,
                          MapPlaneSet::Form::Overlay, nullptr),
                 eng::ArgumentNullException);

    EXPECT_EQ(plain->TypeName(), "MapPlane");
    ASSERT_NE(dynamic_cast<game::TwinMapPlane*>(twin), nullptr);
    EXPECT_NE(static_cast<game::TwinMapPlane*>(twin)->secondCentre.get(), nullptr);
    auto* fog = dynamic_cast<OverlayMapPlane*>(overlay);
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->overlaySprite.get(), veil);
    ASSERT_EQ(set->Planes().size(), 3u);
    EXPECT_EQ(set->FindByLayer(4), nullptr);

    EXPECT_FALSE(set->TweenOverlayScale(1, std::nullopt, 2.0f, 1.0f)) << "a plain plane has no overlay";
    EXPECT_FALSE(set->TweenOverlayScale(2, std::nullopt, 2.0f, 1.0f)) << "nor a twin";
    EXPECT_FALSE(set->TweenOverlayScale(9, std::nullopt, 2.0f, 1.0f));
    ASSERT_TRUE(set->TweenOverlayScale(3, std::nullopt, 2.0f, 1.0f));
    EXPECT_FLOAT_EQ(fog->scaleFrom, 1.0f);
    EXPECT_FLOAT_EQ(fog->scaleTo, 2.0f);
    ASSERT_TRUE(set->TweenOverlayScale(3, 0.5f, 3.0f, 0.0f));
    EXPECT_FLOAT_EQ(fog->scale, 3.0f) << "no seconds: at once";
    EXPECT_FLOAT_EQ(fog->scaleDuration, 0.0f);
    EXPECT_NE(set->Describe().find("fog (overlay at scale 3.00, picture 320x192"), std::string::npos)
        << set->Describe();
    EXPECT_NE(set->Describe().find("haze (twin, picture"), std::string::npos) << set->Describe();
    EXPECT_NE(set->Describe().find("mist (picture"), std::string::npos) << set->Describe();
}

}  // namespace
