/*
 * Checks how the parameters of the map's layer slots reach the materials of a real layer renderer,
 * and how that renderer carries a replaced material and a layer colour. The fixture builds a map
 * into two chunks per tile layer, each chunk with its own material. Applying the settings goes
 * from the renderer's drawn layers to the main slot of a floor layer and writes the materials on
 * it. The renderer also remembers a replaced material, so chunks made by a later build get it as
 * well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/render/ChunkFactoryTestSupport.h"
#include "game/field/render/MapLayerMaterials.h"
#include "game/field/render/MapLayerRenderer.h"
#include "game/field/render/MapLayerSettings.h"
#include "support/EngineTest.h"

namespace {

using game::MapLayerMaterials;
using game::MapLayerRenderer;
using game::render::MapLayerSlot;

// Makes a grid of 16 by 16 tiles with one tile layer per name. Tile ids run from 1 to 256 in each
// layer, and the tiles share one empty list of frames.
std::shared_ptr<game::MapTileGrid> MakeMap(const std::vector<std::string>& names) {
    auto grid = std::make_shared<game::MapTileGrid>();
    auto frames = std::make_shared<std::vector<game::TileFrame>>();
    for (const std::string& name : names) {
        game::MapLayerRecord record;
        record.name = name;
        std::vector<std::shared_ptr<game::TileAnimation>> tiles;
        for (int i = 0; i < 16 * 16; ++i)
            tiles.push_back(std::make_shared<game::TileAnimation>(i + 1, frames));
        grid->layers.emplace_back(record, std::move(tiles), nullptr, "", "");
    }
    testing_support::AddTileCoordinates(*grid, 16 * 16);
    return grid;
}

// A layer renderer built on a map of three tile layers (layer numbers 9, 10 and 11) and the map's layer
// settings: layer 9 takes its field camera's target, layer 10 the fallback with an overridden lookup, layer
// 11 has no slot.
class MapLayerRendererMaterialsTest : public EngineTest {
protected:
    MapLayerRendererMaterialsTest() {
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        groundTarget = eng::RenderTexture::Create(320, 180);
        // Layer numbers start at 9 and a layer has two slots, the main one being (layer - 9) * 2.
        // Layer 9 thus uses slot 0 with field camera 0, and layer 10 uses slot 2.
        cameras->GetLayerCamera(0)->set_targetTexture(groundTarget);

        renderer = eng::GameObject::Create("Layers")->AddComponent<MapLayerRenderer>();
        renderer->Initialize({320.0f, 180.0f});
        renderer->Build({MakeMap({"ground", "middle", "upper"}), 16, 16, 0, "test"}, chunks.Chunks(), nullptr,
                        false);

        // The two sizes differ so that a mix-up of width and height would show: they come out as
        // 16 * 16 = 256 and 12 * 16 = 192 pixels.
        settings.mapWidth = 16.0f;
        settings.mapHeight = 12.0f;
        settings.sharedTexture = eng::Texture2D::Create(2, 2, "Shared");
        auto ground = std::make_shared<MapLayerSlot>();
        ground->useCamera = 1;
        ground->settings = std::make_shared<MapLayerMaterials::LayerSettings>();
        ground->settings->strength = 0.25f;
        settings.slots[0] = ground;
        auto middle = std::make_shared<MapLayerSlot>();
        middle->textureOverrides.emplace();
        lookupD = eng::Texture2D::Create(2, 2, "LookupD");
        (*middle->textureOverrides)["_LookupD"] = lookupD;
        settings.slots[2] = middle;
        settings.slots[5] = std::make_shared<MapLayerSlot>();  // the second slot of layer 11 is never written
    }

    // Asks the chunks again on each call, because a refresh can give a chunk a new material and
    // leave an older list out of date.
    std::vector<eng::Material*> MaterialsOn(int layer) const {
        std::vector<eng::Material*> found;
        for (const auto& chunk : renderer->GetChunks())
            if (chunk->GetLayerNumber() == layer)
                found.push_back(chunk->GetMaterial());
        return found;
    }

    testing_support::ChunkFactoryFixture chunks;
    MapLayerRenderer* renderer = nullptr;
    eng::RenderTexture* groundTarget = nullptr;
    eng::Texture2D* lookupD = nullptr;
    game::render::MapLayerSettings settings;
};

TEST_F(MapLayerRendererMaterialsTest, EveryChunkOfAFloorLayerWithASlotGetsThatSlotsParameters) {
    const auto drawn = renderer->GetDrawnLayers();
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& layer : drawn)
        EXPECT_EQ(layer.materials.size(), 2u) << "a first and a second chunk on layer " << layer.layer;

    MapLayerMaterials::Apply(renderer, &settings);

    for (eng::Material* material : MaterialsOn(9)) {
        EXPECT_FLOAT_EQ(material->GetFloat(MapLayerMaterials::kMapWidthProperty), 256.0f);
        EXPECT_FLOAT_EQ(material->GetFloat(MapLayerMaterials::kMapHeightProperty), 192.0f);
        EXPECT_EQ(material->GetTexture(MapLayerMaterials::kLayerSourceProperty), groundTarget);
        EXPECT_FLOAT_EQ(material->GetFloat(MapLayerMaterials::kIntensityProperty), 0.25f);
        EXPECT_EQ(material->GetTexture("_LookupA"), MapLayerMaterials::DefaultTexture("_LookupA"));
        // Slots do not share overrides: the _LookupD set on slot 2 shows on layer 10 and leaves
        // layer 9 at its default.
        EXPECT_EQ(material->GetTexture("_LookupD"), MapLayerMaterials::DefaultTexture("_LookupD"));
        EXPECT_FALSE(material->HasProperty("_LookupB")) << "a map object takes lookups A and D only";
        EXPECT_EQ(material->GetTexture(MapLayerMaterials::kSharedTextureProperty),
                  settings.sharedTexture.get());
    }
    for (eng::Material* material : MaterialsOn(10)) {
        EXPECT_EQ(material->GetTexture(MapLayerMaterials::kLayerSourceProperty),
                  MapLayerMaterials::FallbackSource());
        EXPECT_EQ(material->GetTexture("_LookupD"), lookupD);
        EXPECT_FLOAT_EQ(material->GetFloat(MapLayerMaterials::kIntensityProperty), 1.0f);
    }
    // Layer 11 would read slot 4, (11 - 9) * 2, which is empty. The filled slot 5 does not take
    // its place.
    for (eng::Material* material : MaterialsOn(11))
        EXPECT_FALSE(material->HasProperty(MapLayerMaterials::kMapWidthProperty))
            << "layer 11 has no main slot";
}

TEST_F(MapLayerRendererMaterialsTest, NoObjectOrNoSettingsWriteNothingAndAMissingMaterialIsAnError) {
    MapLayerMaterials::Apply(nullptr, &settings);
    MapLayerMaterials::Apply(renderer, nullptr);
    for (int layer : {9, 10, 11})
        for (eng::Material* material : MaterialsOn(layer))
            EXPECT_FALSE(material->HasProperty(MapLayerMaterials::kMapWidthProperty));

    // A mesh object whose drawn layers can be set freely, which allows layer numbers and missing
    // materials that the built map does not have.
    class OffLayers : public game::MapMeshObject {
    public:
        eng::Material* ReplaceMaterial(const eng::Material&) override { return nullptr; }
        void SetMaterialCallback(std::function<void(eng::Material*)>) override {}
        void Refresh() override {}
        std::vector<DrawnLayer> GetDrawnLayers() override { return layers; }
        std::vector<DrawnLayer> layers;
    } object;
    eng::Material* material = eng::Material::Create("Field/Object");
    // By the rule for floors, layer 8 would give slot -2 and layer 13 slot 8, both outside 0 to 7.
    // Such layers are passed over and not treated as an error.
    object.layers = {{8, {material}}, {13, {material}}};
    settings.slots[7] = std::make_shared<MapLayerSlot>();
    MapLayerMaterials::Apply(&object, &settings);
    EXPECT_FALSE(material->HasProperty(MapLayerMaterials::kMapWidthProperty))
        << "layers 8 and 13 are not floors";
    object.layers = {{11, {nullptr}}};
    MapLayerMaterials::Apply(&object, &settings);  // no main slot: the missing material is never looked at
    // Materials are written in order with no check beforehand, so the first one has its values by
    // the time the null is reached, and it keeps them after the error.
    object.layers = {{10, {material, nullptr}}};
    EXPECT_THROW(MapLayerMaterials::Apply(&object, &settings), eng::NullReferenceException);
    EXPECT_TRUE(material->HasProperty(MapLayerMaterials::kMapWidthProperty))
        << "the materials before it are written";
}

TEST_F(MapLayerRendererMaterialsTest, AReplacedMaterialReachesEveryChunkAndChunksOfALaterBuild) {
    renderer->Refresh();  // nothing replaced yet: the chunks keep their own material
    eng::Material* before = MaterialsOn(9).front();
    EXPECT_EQ(MaterialsOn(9).front(), before);

    eng::Material* source = eng::Material::Create("Field/Decal");
    source->SetFloat("_Mark", 3.0f);
    eng::Material* replaced = renderer->ReplaceMaterial(*source);
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, source);
    std::vector<eng::Material*> called;
    // The callback is set before the refresh because the refresh is what hands it the chunks'
    // materials: three layers with two chunks each make 6 calls.
    renderer->SetMaterialCallback([&](eng::Material* material) { called.push_back(material); });
    renderer->Refresh();
    ASSERT_EQ(called.size(), 6u);
    for (int layer : {9, 10, 11})
        for (eng::Material* material : MaterialsOn(layer)) {
            EXPECT_FLOAT_EQ(material->GetFloat("_Mark"), 3.0f);
            EXPECT_NE(material, replaced) << "each chunk has its own copy";
            EXPECT_NE(std::find(called.begin(), called.end(), material), called.end());
        }

    // The list is emptied so that the next count belongs to the build alone. Four layers with two
    // chunks each make 8, so a build reports reused chunks as well as new ones, without a call to
    // Refresh.
    called.clear();
    renderer->Build({MakeMap({"ground", "middle", "upper", "top"}), 16, 16, 0, "next"}, chunks.Chunks(),
                    nullptr, false);
    EXPECT_EQ(called.size(), 8u);
    for (eng::Material* material : MaterialsOn(12))
        EXPECT_FLOAT_EQ(material->GetFloat("_Mark"), 3.0f) << "a chunk made by the later build";

    // Through the sprite binder: the renderer is the binder's mesh object.
    source->SetFloat("_Mark", 5.0f);
    // The binder replaces the material and refreshes by itself, so the new mark of 5 shows on the
    // chunks without another call here.
    eng::Material* bound = game::SpriteTextureBinder::Bind(renderer, *source, {"", "", "decals"});
    EXPECT_EQ(bound, renderer->GetReplacedMaterial());
    for (eng::Material* material : MaterialsOn(9))
        EXPECT_FLOAT_EQ(material->GetFloat("_Mark"), 5.0f);
}

}  // namespace

namespace {

TEST_F(MapLayerRendererMaterialsTest, TheLayerColourFadesOnEveryChunkClampedAndAZeroFadeIsAtOnce) {
    // A frame longer than this limit is cut down to it, so the limit is raised to let the
    // half-second frames below count in full.
    eng::Time::set_maximumDeltaTime(10.0f);
    // An empty chunk list gives false, so a renderer without chunks cannot pass by accident.
    const auto everyChunkHas = [this](const eng::Color& colour) {
        for (const auto& chunk : renderer->GetChunks())
            if (chunk->GetMaterial()->GetColor(MapLayerRenderer::kLayerColorProperty) != colour)
                return false;
        return !renderer->GetChunks().empty();
    };
    EXPECT_EQ(renderer->GetLayerColor(), (eng::Color{1.0f, 1.0f, 1.0f, 1.0f})) << "white until a fade";

    // Each channel is held to the range 0 to 1, so the 2 becomes 1 and the -1 becomes 0. With a
    // duration of 0 no frame has to pass first.
    renderer->FadeColor(eng::Color{0.2f, 0.4f, 2.0f, -1.0f}, 0.0f);
    EXPECT_EQ(renderer->GetLayerColor(), (eng::Color{0.2f, 0.4f, 1.0f, 0.0f})) << "at once, clamped";
    EXPECT_TRUE(everyChunkHas(eng::Color{0.2f, 0.4f, 1.0f, 0.0f}));
    EXPECT_FALSE(renderer->IsLayerColorFading());

    // The fade starts from the colour set above. After 0.5 of 1 second red is 0.2 + 0.8 * 0.5 =
    // 0.6, green is 0.4 + 0.6 * 0.5 = 0.7 and alpha is 0.5.
    renderer->FadeColor(eng::Color{1.0f, 1.0f, 1.0f, 1.0f}, 1.0f);
    host.SetNextFrameDuration(0.5);
    Frames(1);
    renderer->UpdateFrame();
    EXPECT_TRUE(renderer->IsLayerColorFading());
    EXPECT_TRUE(everyChunkHas(eng::Color{0.6f, 0.7f, 1.0f, 0.5f})) << "half way after half the second";
    // The duration was set for one frame, so it is set again for the second half of the fade.
    host.SetNextFrameDuration(0.5);
    Frames(1);
    renderer->UpdateFrame();
    EXPECT_FALSE(renderer->IsLayerColorFading());
    EXPECT_TRUE(everyChunkHas(eng::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

}  // namespace
