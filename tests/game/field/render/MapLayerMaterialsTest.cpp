/*
 * Drives the code that fills layer materials with sizes, colour parameters, camera images, lookup
 * textures and blend strength. The early tests write one slot of the map's settings straight onto
 * a material; later ones bind a material by its source texture or asset path, or set a slot up
 * with blending, an animator and callbacks to an owner. Layer textures are found through the
 * object registry and the asset loader, so both must be filled before a binding can find one.
 */
#include "game/field/render/MapLayerMaterials.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/DefaultColourTextures.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/render/MapLayerSettings.h"
#include "game/field/render/MaterialPropertyAnimator.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "support/EngineTest.h"

namespace {

using game::DefaultColourTextures;
using game::MapLayerMaterials;
using game::render::MapLayerSettings;
using game::render::MapLayerSlot;

// Gives each test a camera manager, whose field camera 1 draws into layerTarget, and settings for
// a map of 40 by 30 tiles with no slots filled.
class MapLayerMaterialsTest : public EngineTest {
protected:
    MapLayerMaterialsTest() {
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        layerTarget = eng::RenderTexture::Create(320, 180);
        cameras->GetLayerCamera(1)->set_targetTexture(layerTarget);

        settings.mapWidth = 40.0f;
        settings.mapHeight = 30.0f;
        settings.sharedTexture = eng::Texture2D::Create(2, 2, "Shared");
        settings.defaultParameters = std::make_shared<game::LayerParameterSet>();
        // A fresh parameter set has a brightness of 1, so 0.75 on a material shows that the map's
        // defaults were written.
        settings.defaultParameters->brightness = 0.75f;
        settings.defaultParameters->invert = true;
    }

    eng::RenderTexture* layerTarget = nullptr;
    MapLayerSettings settings;
};

TEST_F(MapLayerMaterialsTest, ASlotWritesSizeParametersSourceLookupsSharedTextureAndIntensity) {
    auto camera = std::make_shared<MapLayerSlot>();
    // A slot's field camera is its number halved, so slot 2 reads camera 1, the one with
    // layerTarget.
    camera->useCamera = 1;
    camera->settings = std::make_shared<MapLayerMaterials::LayerSettings>();
    camera->settings->strength = 0.4f;
    camera->parameters = std::make_shared<game::LayerParameterSet>();
    camera->parameters->contrast = 2.0f;
    eng::Texture2D* lookupB = eng::Texture2D::Create(2, 2, "LookupB");
    // The overrides are optional and absent in a fresh slot, so the container has to be created
    // before names can be put into it.
    camera->textureOverrides.emplace();
    (*camera->textureOverrides)["_LookupB"] = lookupB;
    (*camera->textureOverrides)["_LookupC"] = nullptr;
    settings.slots[2] = camera;
    settings.slots[4] = std::make_shared<MapLayerSlot>();

    eng::Material* material = eng::Material::Create("Field/FieldLayer");
    MapLayerMaterials::ApplySlot(material, 2, &settings, MapLayerMaterials::SlotTextureNames(), true);
    // Sizes are given in tiles and written in pixels: 40 * 16 = 640 here and 30 * 16 = 480 below.
    EXPECT_FLOAT_EQ(material->GetFloat(MapLayerMaterials::kMapWidthProperty), 640.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(MapLayerMaterials::kMapHeightProperty), 480.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_LayerContrast"), 2.0f) << "the slot's own parameters";
    // The slot's set replaces the defaults as a whole. An untouched brightness is therefore 1 from
    // the slot's set, not 0.75 from the map's.
    EXPECT_FLOAT_EQ(material->GetFloat("_LayerBrightness"), 1.0f) << "not mixed with the map's defaults";
    EXPECT_EQ(material->GetTexture(MapLayerMaterials::kLayerSourceProperty), layerTarget)
        << "slot 2 takes field camera 1";
    EXPECT_EQ(material->GetTexture("_LookupA"), DefaultColourTextures::Get(DefaultColourTextures::kWhite));
    EXPECT_EQ(material->GetTexture("_LookupB"), lookupB);
    EXPECT_EQ(material->GetTexture("_LookupC"), MapLayerMaterials::DefaultTexture("_LookupB"))
        << "a null override keeps the default, C shares B's";
    EXPECT_EQ(material->GetTexture(MapLayerMaterials::kSharedTextureProperty), settings.sharedTexture.get());
    EXPECT_FLOAT_EQ(material->GetFloat(MapLayerMaterials::kIntensityProperty), 0.4f);

    eng::Material* plain = eng::Material::Create("Field/FieldLayer");
    MapLayerMaterials::ApplySlot(plain, 2, &settings, MapLayerMaterials::SlotTextureNames(), false);
    EXPECT_EQ(plain->GetTexture("_LookupB"), MapLayerMaterials::DefaultTexture("_LookupB"))
        << "overrides only when asked";
    // The same material is written again from slot 4, so its values must replace those left by
    // slot 2. Without its own parameters the slot takes the map's defaults, and without a camera
    // its source is the fallback texture.
    MapLayerMaterials::ApplySlot(plain, 4, &settings, MapLayerMaterials::ObjectTextureNames(), true);
    EXPECT_FLOAT_EQ(plain->GetFloat("_LayerBrightness"), 0.75f) << "the map's defaults";
    EXPECT_FLOAT_EQ(plain->GetFloat("_LayerInvert"), 1.0f);
    EXPECT_EQ(plain->GetTexture(MapLayerMaterials::kLayerSourceProperty),
              MapLayerMaterials::FallbackSource());
    EXPECT_FLOAT_EQ(plain->GetFloat(MapLayerMaterials::kIntensityProperty), 1.0f) << "no settings: 1";
}

TEST_F(MapLayerMaterialsTest, EmptySlotsAreSkippedAndBadSlotsOrMaterialsAreErrors) {
    eng::Material* material = eng::Material::Create("Field/FieldLayer");
    // Slot 6 is empty in the first call and the whole settings object is missing in the second;
    // both return before writing the map width.
    MapLayerMaterials::ApplySlot(material, 6, &settings, MapLayerMaterials::SlotTextureNames(), true);
    MapLayerMaterials::ApplySlot(material, 6, nullptr, MapLayerMaterials::SlotTextureNames(), true);
    EXPECT_FALSE(material->HasProperty(MapLayerMaterials::kMapWidthProperty));
    settings.slots[6] = std::make_shared<MapLayerSlot>();
    EXPECT_THROW(MapLayerMaterials::ApplySlot(nullptr, 6, &settings, {}, true), eng::NullReferenceException);
    // Slots run from 0 to 7, so 8 is the first number past the end. That is an error, unlike a
    // valid slot that is empty.
    EXPECT_THROW(MapLayerMaterials::ApplySlot(material, 8, &settings, {}, true),
                 eng::IndexOutOfRangeException);
}

// Binding does two things: it writes the slot's values when the shader is the layer shader, and it
// gives the material a main texture under the sprite shader too. No layer texture can be found
// here, so the second step ends at the white fallback.
TEST_F(MapLayerMaterialsTest,
       BindingAMaterialRunsTheSlotOnlyForTheLayerShaderAndKeepsASolidColourWithoutATexture) {
    settings.slots[0] = std::make_shared<MapLayerSlot>();
    MapLayerMaterials layers;
    layers.Setup("FieldLayers", 40, 30);
    // This strength belongs to the binder's entry 0, not to slot 0 of the settings. It takes
    // effect when a layer texture is found, so the blend below stays at 1 instead of 0.3.
    auto strength = std::make_shared<MapLayerMaterials::LayerSettings>();
    strength->strength = 0.3f;
    layers.SetEntrySettings(0, strength);

    // The shader is told by the last part of its path, with either slash as separator, so this
    // mixed path still counts as FieldLayer.
    eng::Material* layerMaterial = eng::Material::Create("Shaders/Field\\FieldLayer");
    // The source texture's name gives the name to look for: "water" becomes "water_layer" in the
    // group.
    layerMaterial->SetTexture(MapLayerMaterials::kSourceTextureProperty,
                              eng::Texture2D::Create(2, 2, "water"));
    layers.BindMaterial(&settings, layerMaterial, 0);
    EXPECT_TRUE(layerMaterial->HasProperty(MapLayerMaterials::kMapWidthProperty));
    EXPECT_EQ(layerMaterial->GetTexture(MapLayerMaterials::kMainTextureProperty),
              DefaultColourTextures::Get(DefaultColourTextures::kWhite))
        << "the group holds no 'water_layer' texture";
    EXPECT_FLOAT_EQ(layerMaterial->GetFloat(MapLayerMaterials::kBlendProperty), 1.0f);
    EXPECT_EQ(layers.GetLoadedTexture(), nullptr);

    auto* renderer = eng::GameObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
    renderer->set_sharedMaterial(eng::Material::Create("Sprites/Default"));
    renderer->sharedMaterial()->SetTexture(MapLayerMaterials::kSourceTextureProperty,
                                           eng::Texture2D::Create(2, 2, "grass"));
    layers.BindRenderer(&settings, *renderer, 0);
    EXPECT_FALSE(renderer->material()->HasProperty(MapLayerMaterials::kMapWidthProperty))
        << "another shader gets no slot values";
    EXPECT_EQ(renderer->material()->GetTexture(MapLayerMaterials::kMainTextureProperty),
              DefaultColourTextures::Get(DefaultColourTextures::kWhite));

    // No source texture is set on this one, so there is no name to build the lookup from.
    eng::Material* noSource = eng::Material::Create("Sprites/Default");
    EXPECT_THROW(layers.BindMaterial(&settings, noSource, 0), eng::NullReferenceException);
}

TEST_F(MapLayerMaterialsTest, ALayerTextureFoundInTheGroupReplacesTheSolidColourWithTheSlotsStrength) {
    auto* loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
    // The registry is nested: the group named in Setup holds the layer texture's name, and that
    // leads to the asset path the loader knows.
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
        {"key": "FieldLayers", "value": {"entries": [
            {"key": "water_layer", "value": "field/layers/water_layer"}]}}]})"));
    // Loading takes time to finish, so the host runs until the texture has arrived and the binding
    // further down can find it.
    loader->LoadAs<eng::Texture2D>("field/layers/water_layer");
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoaded("field/layers/water_layer"); }, 10));
    auto* water = loader->Get<eng::Texture2D>("field/layers/water_layer");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->width(), 64);
    EXPECT_EQ(water->filterMode, eng::FilterMode::Point);

    MapLayerMaterials layers;
    layers.Setup("FieldLayers", 40, 30);
    auto strength = std::make_shared<MapLayerMaterials::LayerSettings>();
    strength->strength = 0.3f;
    layers.SetEntrySettings(0, strength);
    settings.slots[0] = std::make_shared<MapLayerSlot>();
    eng::Material* material = eng::Material::Create("Field/FieldLayer");
    material->SetTexture(MapLayerMaterials::kSourceTextureProperty, eng::Texture2D::Create(2, 2, "water"));
    layers.BindMaterial(&settings, material, 0);

    EXPECT_EQ(material->GetTexture(MapLayerMaterials::kMainTextureProperty), water);
    EXPECT_FLOAT_EQ(material->GetFloat(MapLayerMaterials::kBlendProperty), 0.3f) << "the slot's strength";
    EXPECT_EQ(layers.GetLoadedTexture(), water);
    // The modes are read from the loader's own texture, since the material holds that same object
    // and not a copy.
    EXPECT_EQ(water->wrapModeU, eng::TextureWrapMode::Repeat);
    EXPECT_EQ(water->wrapModeV, eng::TextureWrapMode::Clamp);

    // Another source the group does not name keeps the solid colour and the last texture found.
    eng::Material* grass = eng::Material::Create("Sprites/Default");
    grass->SetTexture(MapLayerMaterials::kSourceTextureProperty, eng::Texture2D::Create(2, 2, "grass"));
    layers.BindMaterial(&settings, grass, 0);
    EXPECT_EQ(grass->GetTexture(MapLayerMaterials::kMainTextureProperty),
              DefaultColourTextures::Get(DefaultColourTextures::kWhite));
    EXPECT_EQ(layers.GetLoadedTexture(), water);
}

// The first string of a triple is the asset path and the second the sprite names, separated by
// commas. A name's place in that list picks its property from the number list.
TEST_F(MapLayerMaterialsTest, SpriteNameListsBindByPositionAndTheAssetPathChoosesTheBinding) {
    eng::Material* material = eng::Material::Create("Sprites/Default");
    EXPECT_NO_THROW(MapLayerMaterials::BindSpriteTextures(*material, {1, 2}, {"", ",,", "decals"}))
        << "empty names are skipped";
    // In ",rock" the empty first name is skipped but still takes place 0, so rock is at place 1
    // while the list {1} ends at place 0. The missing property is reported before the sprite is
    // looked up, as rock is not loaded either.
    EXPECT_THROW(MapLayerMaterials::BindSpriteTextures(*material, {1}, {"", ",rock", "decals"}),
                 eng::IndexOutOfRangeException)
        << "the second name has no property";
    // Place 1 now has property 2, so the lookup of rock goes ahead and fails.
    EXPECT_THROW(MapLayerMaterials::BindSpriteTextures(*material, {1, 2}, {"", ",rock", "decals"}),
                 game::FileNotFoundException)
        << "a sprite that is not loaded";

    MapLayerMaterials layers;
    eng::Material* shared = eng::Material::Create("Sprites/Default");
    // The last part of the path picks the binding: layer_shared writes the shared lookup textures
    // and needs no mesh object.
    layers.BindByAssetPath(nullptr, *shared, {"objects/layer_shared", "", ""});
    EXPECT_EQ(shared->GetTexture("_LookupD"), DefaultColourTextures::Get(DefaultColourTextures::kFlatNormal))
        << "the shared table starts with the default lookups";
    eng::Material* other = eng::Material::Create("Sprites/Default");
    // A path with no binding leaves the material alone, so the sprite name in it is not looked up
    // and raises no error.
    layers.BindByAssetPath(nullptr, *other, {"objects/anything", "rock", "decals"});
    EXPECT_FALSE(other->HasProperty("_LookupD"));
    EXPECT_EQ(MapLayerMaterials::FinalSegment("a/b\\c"), "c");
    EXPECT_EQ(MapLayerMaterials::FinalSegment("plain"), "plain");
}

// Records what the sprite binder does to a mesh object: the copy it asks for, the callback it
// leaves and the number of refreshes.
class RecordingMesh : public game::MapMeshObject {
public:
    eng::Material* ReplaceMaterial(const eng::Material& source) override {
        made = eng::Material::CreateCopy(source);
        return made;
    }
    void SetMaterialCallback(std::function<void(eng::Material*)> value) override {
        callback = std::move(value);
    }
    void Refresh() override { ++refreshes; }

    eng::Material* made = nullptr;
    std::function<void(eng::Material*)> callback;
    int refreshes = 0;
};

TEST_F(MapLayerMaterialsTest, TheSpriteBinderHandsTheMeshObjectAMaterialMadeFromTheBoundOne) {
    eng::Material* material = eng::Material::Create("Sprites/Default");
    material->SetFloat("_Mark", 3.0f);
    RecordingMesh mesh;
    MapLayerMaterials layers;
    // Behind a backslash, layer_sprites selects the sprite binder. The sprite names are empty, so
    // nothing has to be loaded and the hand-over can be watched alone.
    layers.BindByAssetPath(&mesh, *material, {"objects\\layer_sprites", "", "decals"});
    ASSERT_NE(mesh.made, nullptr);
    EXPECT_NE(mesh.made, material);
    EXPECT_FLOAT_EQ(mesh.made->GetFloat("_Mark"), 3.0f);
    // Besides the copy, the mesh object gets a callback to keep and a single refresh, which lets
    // it take up the new material.
    EXPECT_TRUE(static_cast<bool>(mesh.callback));
    EXPECT_EQ(mesh.refreshes, 1);
    // Without a mesh object there is nothing to make a copy for, so the bound material itself
    // comes back.
    EXPECT_EQ(game::SpriteTextureBinder::Bind(nullptr, *material, {"", "", "decals"}), material);
}

TEST_F(MapLayerMaterialsTest, SolidTexturesArePointFilteredSquaresOfTheirColour) {
    eng::Texture2D* normal = DefaultColourTextures::Get(DefaultColourTextures::kFlatNormal);
    EXPECT_EQ(normal->width(), 32);
    EXPECT_EQ(normal->filterMode, eng::FilterMode::Point);
    // The pixel at 31, 31 is the last corner of the 32 by 32 square, so the colour reaches the
    // edge. As a normal it points straight out: 0.5 stands for no sideways tilt and 1 for full
    // depth.
    EXPECT_EQ(normal->GetPixel(31, 31), (eng::Color{0.5f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(DefaultColourTextures::Get(DefaultColourTextures::kFlatNormal), normal) << "made once";
    eng::Sprite* sprite = DefaultColourTextures::CreateSprite(DefaultColourTextures::kTransparent);
    EXPECT_EQ(sprite->texture(), DefaultColourTextures::Get(DefaultColourTextures::kTransparent));
    EXPECT_EQ(sprite->rect(), (eng::Rect{0.0f, 0.0f, 32.0f, 32.0f}));
}

// An owner that keeps what the slot set-up hands it.
class RecordingSlotOwner final : public game::MapLayerSlotOwner {
public:
    explicit RecordingSlotOwner(MapLayerSettings& value) : settings(value) {}
    MapLayerSettings* GetLayerSettings() override { return &settings; }
    void RegisterAnimator(std::shared_ptr<game::MaterialPropertyAnimator> animator) override {
        animators.push_back(std::move(animator));
    }
    void OnSlotFloat(std::int32_t slot, const std::string& name, float value) override {
        told.push_back(std::to_string(slot) + " " + name + " " + std::to_string(value));
    }
    void OnSlotColor(std::int32_t slot, const std::string& name, const eng::Color&) override {
        told.push_back(std::to_string(slot) + " " + name);
    }
    void OnMemberRegistered(game::GroupMember& member) override { members.push_back(&member); }
    // Callbacks left behind by the slot set-up watch this token and do nothing once it has
    // expired.
    std::weak_ptr<const void> GetLifetimeToken() const override { return token; }

    MapLayerSettings& settings;
    std::vector<std::shared_ptr<game::MaterialPropertyAnimator>> animators;
    // Holds one text per reported value; std::to_string writes six decimals, hence 0.937500 in the
    // expected text.
    std::vector<std::string> told;
    std::vector<game::GroupMember*> members;
    // The number inside is not used; what counts is whether a shared pointer still holds it.
    std::shared_ptr<const int> token = std::make_shared<const int>(0);
};

class CountedMember final : public game::GroupMember {
public:
    std::int32_t GetCategoryMask() const override { return 1; }
};

TEST_F(MapLayerMaterialsTest, AnOddSlotIsNotSetUp) {
    settings.slots[3] = std::make_shared<MapLayerSlot>();
    RecordingSlotOwner owner(settings);
    eng::Material* material = eng::Material::Create("Field/FieldLayer");
    // An odd slot is left as it was: no camera, no blend, no animator and nothing written. The
    // number range is still checked, as the call with 8 shows.
    MapLayerMaterials::SetupSlot(owner, material, 3);
    EXPECT_EQ(settings.slots[3]->useCamera, 0);
    EXPECT_EQ(settings.slots[3]->blend, nullptr);
    EXPECT_TRUE(owner.animators.empty());
    EXPECT_FALSE(material->HasProperty(MapLayerMaterials::kMapWidthProperty));
    EXPECT_THROW(MapLayerMaterials::SetupSlot(owner, material, 8), eng::IndexOutOfRangeException);
    EXPECT_NO_THROW(MapLayerMaterials::SetupSlot(owner, material, 6)) << "an empty slot is not set up";
    EXPECT_TRUE(owner.animators.empty());
}

TEST_F(MapLayerMaterialsTest, ASlotSetUpTakesItsCameraBlendsFourPairsAndRegistersOneAnimator) {
    // Slot 4 halves to field camera 2, so that camera gets a target of its own to be recognised
    // by.
    eng::RenderTexture* thirdTarget = eng::RenderTexture::Create(64, 64);
    game::CameraManager::Instance()->GetLayerCamera(2)->set_targetTexture(thirdTarget);
    auto slot = std::make_shared<MapLayerSlot>();
    slot->parameters = std::make_shared<game::LayerParameterSet>();
    slot->parameters->contrast = 1.5f;
    eng::Texture2D* lookupC = eng::Texture2D::Create(2, 2, "LookupC");
    slot->textureOverrides.emplace();
    (*slot->textureOverrides)["_LookupC"] = lookupC;
    // The brightness goes from 1 to 0.5 over 2 seconds.
    slot->animations.push_back({"_LayerBrightness", 1.0f, 0.5f, 2.0f});
    settings.slots[4] = slot;
    RecordingSlotOwner owner(settings);
    eng::Material* material = eng::Material::Create("Field/FieldLayer");

    MapLayerMaterials::SetupSlot(owner, material, 4);
    EXPECT_EQ(slot->useCamera, 1);
    ASSERT_NE(slot->blend, nullptr);
    ASSERT_EQ(slot->blend->entries.size(), 4u);
    const auto& pairs = MapLayerMaterials::SlotBlendPairs();
    // The entries follow the order of the pair table, which lets the checks below find contrast at
    // index 2.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(slot->blend->entries[i].property, pairs[i].first);
        EXPECT_EQ(slot->blend->entries[i].member, pairs[i].second);
    }
    const auto& contrast = slot->blend->entries[2];
    ASSERT_EQ(contrast.member, "contrast");
    EXPECT_EQ(contrast.defaultValue, std::optional<game::PropertyValue>(1.0f)) << "the map's default set";
    EXPECT_EQ(contrast.slotValue, std::optional<game::PropertyValue>(1.5f)) << "the slot's own set";
    EXPECT_EQ(slot->blend->entries[1].defaultValue, std::optional<game::PropertyValue>(0.75f));

    ASSERT_EQ(owner.animators.size(), 1u);
    EXPECT_EQ(owner.animators[0]->GetMaterial(), material);
    EXPECT_EQ(owner.animators[0]->GetSlot(), 4);
    EXPECT_TRUE(owner.animators[0]->IsAnimating()) << "the slot's animation started";
    EXPECT_EQ(material->GetTexture(MapLayerMaterials::kLayerSourceProperty), thirdTarget)
        << "slot 4 takes field camera 2 now that it uses its camera";
    EXPECT_EQ(material->GetTexture("_LookupC"), lookupC) << "the slot textures with the overrides";
    EXPECT_EQ(material->GetTexture("_LookupB"), MapLayerMaterials::DefaultTexture("_LookupB"));
    EXPECT_FLOAT_EQ(material->GetFloat("_LayerContrast"), 1.5f);

    // The animator's values reach the owner; the field's next registered object is handed over, until the
    // owner goes.
    host.SetFrameDuration(0.25);
    // The frame has to pass before the update so that the animator sees 0.25 seconds. The value is
    // then 1 - 0.5 * 0.25 / 2 = 0.9375.
    Frames(1);
    owner.animators[0]->Update();
    EXPECT_EQ(owner.told, std::vector<std::string>{"4 _LayerBrightness 0.937500"});
    auto* member = eng::GameObject::Create("Member")->AddComponent<CountedMember>();
    game::ObjectGroupRegistry::Instance().Register(member);
    EXPECT_EQ(owner.members, std::vector<game::GroupMember*>{member});
    // Dropping the token plays the part of the owner being destroyed. The object itself still
    // exists, so the test can check that neither the next member nor the next animated value
    // reaches it.
    owner.token.reset();
    game::ObjectGroupRegistry::Instance().Register(
        eng::GameObject::Create("Later")->AddComponent<CountedMember>());
    owner.animators[0]->Update();
    EXPECT_EQ(owner.members.size(), 1u);
    EXPECT_EQ(owner.told.size(), 1u);

    EXPECT_THROW(MapLayerMaterials::SetupSlot(owner, nullptr, 4), eng::NullReferenceException);
}

TEST_F(MapLayerMaterialsTest, ASlotUsingItsCameraWithoutTheCameraManagerIsAClearError) {
    auto slot = std::make_shared<MapLayerSlot>();
    slot->useCamera = 1;
    settings.slots[0] = slot;
    // DestroyImmediate removes the manager at once instead of at the end of the frame, so it is
    // already gone when the slot looks for its camera.
    eng::Object::DestroyImmediate(game::CameraManager::Instance()->gameObject());
    eng::Material* material = eng::Material::Create("Field/FieldLayer");
    EXPECT_THROW(
        MapLayerMaterials::ApplySlot(material, 0, &settings, MapLayerMaterials::SlotTextureNames(), true),
        eng::NullReferenceException);
}

}  // namespace
