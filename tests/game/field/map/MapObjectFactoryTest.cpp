/*
 * Checks the tables of textures, sprites, shaders, materials and prefabs that MapObjectFactory
 * keeps, and the scene objects it builds from them. The lookup tests fill a table, apply an entry
 * and read the outcome from the material in slot 2. The creation tests pass a Part to CreateObject
 * and inspect the object that comes back. A map has to be selected before it can be given
 * textures, and ResetForMap drops some tables while others outlive it. The two later fixtures
 * build on the first by adding a shared shader or a full set of prefabs and pictures.
 */
#include "game/field/map/MapObjectFactory.h"

#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/core/Find.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/field/render/MapObjectLayerView.h"
#include "game/field/render/TileLayerMesh.h"
#include "support/EngineTest.h"

namespace {

using game::MapObjectFactory;

class MapObjectFactoryTest : public EngineTest {
protected:
    MapObjectFactoryTest() {
        for (std::size_t slot = 0; slot < 3; ++slot)
            registry.SetMaterial(slot, eng::Material::Create("Field/MapLayer"));
        // The textures are made by the field initialisers below, which run before this body, so
        // fallback already exists here.
        registry.SetDefaultTexture(fallback);
    }

    // ApplyLayerTexture puts its picture on the material in slot 2, so this is where the tests see
    // which texture was chosen.
    eng::Texture* LayerTexture() const {
        return registry.GetMaterial(2)->GetTexture(MapObjectFactory::kTextureProperty);
    }

    // Fills in just the name and kind, the two values the layer tests vary. Kind 1 is an image
    // layer and kind 2 a point entry.
    static game::MapTileEntry Entry(const std::string& name, std::int32_t kind) {
        game::MapTileEntry entry;
        entry.name = name;
        entry.kind = kind;
        return entry;
    }

    MapObjectFactory registry;
    eng::Texture2D* fallback = eng::Texture2D::Create(4, 4, "fallback");
    eng::Texture2D* water = eng::Texture2D::Create(4, 4, "water");
    eng::Texture2D* lava = eng::Texture2D::Create(4, 4, "lava");
};

TEST_F(MapObjectFactoryTest, ANamePresentKeepsItsFirstAssetInEveryTableButTheMapsOwn) {
    auto* first = eng::TextAsset::Create("a", "first");
    auto* second = eng::TextAsset::Create("b", "second");
    // Each of these tables gets two assets under one name. The second add is ignored without an
    // error, so the order of adding decides which one is used.
    registry.AddSharedTexture("tiles", water);
    registry.AddSharedTexture("tiles", lava);
    registry.AddTileTexture("tile_texture_1", water);
    registry.AddTileTexture("tile_texture_1", lava);
    registry.AddImage("pics/sea.png", first);
    registry.AddImage("pics/sea.png", second);
    registry.AddPairedAsset("pair", first);
    registry.AddPairedAsset("pair", second);
    EXPECT_EQ(registry.GetSharedTexture("tiles"), water);
    EXPECT_EQ(registry.GetTileTexture("tile_texture_1"), water);
    EXPECT_EQ(registry.GetImage("pics/sea.png"), first);
    EXPECT_EQ(registry.GetPairedAsset("pair"), first);
    // An unknown name gives null and does not throw.
    EXPECT_EQ(registry.GetImage("pics/none.png"), nullptr);

    // A map's own texture of a name is replaced.
    registry.SelectMap(2);
    // The texture goes into the table of the current map, which is why SelectMap(2) comes first
    // and the lookup asks for map 2.
    registry.SetMapTexture("sea", water);
    registry.SetMapTexture("sea", lava);
    EXPECT_EQ(registry.GetMapTexture(2, "sea"), lava);
}

TEST_F(MapObjectFactoryTest, AnImageLayerShowsItsMapsTextureOrTheDefaultAndOtherEntriesChangeNothing) {
    registry.SelectMap(2);
    registry.SetMapTexture("sea", water);
    registry.ApplyLayerTexture(Entry("sea", 1));
    EXPECT_EQ(LayerTexture(), water);
    // A missing name must set the default and not just leave the material alone, or the sea
    // picture of the layer before would stay on show.
    registry.ApplyLayerTexture(Entry("sky", 1));
    EXPECT_EQ(LayerTexture(), fallback) << "the map has no texture of that name";
    // The texture is swapped for lava first. If the point entry below were wrongly applied, the
    // material would show lava instead of the default.
    registry.SetMapTexture("sea", lava);
    registry.ApplyLayerTexture(Entry("sea", 2));
    EXPECT_EQ(LayerTexture(), fallback) << "a point entry is no image layer";

    // Another map has a table of its own; selecting a map again keeps its table.
    registry.SelectMap(3);
    EXPECT_EQ(registry.GetCurrentMapId(), 3);
    // Map 3 has no "sea" of its own, and the one in map 2 is not borrowed, so the default appears.
    registry.ApplyLayerTexture(Entry("sea", 1));
    EXPECT_EQ(LayerTexture(), fallback);
    registry.SelectMap(2);
    // Lava was set before the switch to map 3, so seeing it again shows that selecting map 2 did
    // not start an empty table.
    registry.ApplyLayerTexture(Entry("sea", 1));
    EXPECT_EQ(LayerTexture(), lava);
}

TEST_F(MapObjectFactoryTest, ResetForgetAndReleaseEachDropTheirOwnPart) {
    registry.SelectMap(2);
    registry.SetMapTexture("sea", water);
    registry.ApplyLayerTexture(Entry("sea", 1));
    registry.AddImage("pics/sea.png", water);
    registry.AddPairedAsset("pair", water);
    registry.AddSharedTexture("tiles", water);
    // The list comes back by reference, so the test adds to the registry's own list, and the reset
    // has to empty it.
    registry.GetKeptObjects().emplace_back(water);

    // Drops what belongs to the map being left: images, paired assets, kept objects and the
    // picture on the layer material. Shared textures and the tables of the maps survive it.
    registry.ResetForMap();
    EXPECT_EQ(LayerTexture(), fallback);
    EXPECT_EQ(registry.ImageCount(), 0u);
    EXPECT_EQ(registry.PairedAssetCount(), 0u);
    EXPECT_TRUE(registry.GetKeptObjects().empty());
    EXPECT_EQ(registry.GetSharedTexture("tiles"), water) << "the shared textures stay";
    EXPECT_EQ(registry.GetMapTexture(2, "sea"), water) << "the maps' own tables stay";

    // Removes the table of map 2 but not the selection, so the current id still names a map that
    // has no table.
    registry.ForgetMap(2);
    EXPECT_FALSE(registry.HasMapTable(2));
    EXPECT_EQ(registry.GetCurrentMapId(), 2);

    // Taken before Release, since the registry gives out no materials afterwards. The Ref reads as
    // false once its material is destroyed, and one frame runs before the check to leave room for
    // a delayed destruction.
    eng::Ref<eng::Material> material = registry.GetMaterial(0);
    registry.Release();
    Frames(1);
    EXPECT_FALSE(material) << "the registry's materials are destroyed";
    EXPECT_EQ(registry.GetMaterial(2), nullptr);
    EXPECT_EQ(registry.GetDefaultTexture(), nullptr);
    EXPECT_EQ(registry.GetSharedTexture("tiles"), nullptr);
    EXPECT_FALSE(registry.GetCurrentMapId().has_value());
    EXPECT_TRUE(eng::Alive(water)) << "the textures are not the registry's to destroy";
}

TEST_F(MapObjectFactoryTest, AMapTextureNeedsACurrentMap) {
    // Without a selected map there is no table to write to, so the call throws. The check after it
    // makes sure the failure did not create a table for map 0.
    EXPECT_THROW(registry.SetMapTexture("sea", water), eng::InvalidOperationException);
    EXPECT_FALSE(registry.HasMapTable(0));
}

}  // namespace

namespace {

class MapObjectFactoryPartsTest : public MapObjectFactoryTest {
protected:
    // Runs after the base constructor and replaces the material in slot 2. The shader it starts
    // with, "Field/MapShared", is the default that ApplyShader and ResetForMap are expected to
    // bring back.
    MapObjectFactoryPartsTest() { registry.SetMaterial(2, eng::Material::Create("Field/MapShared")); }
    const std::string& SharedShader() const { return registry.GetMaterial(2)->shader(); }
};

TEST_F(MapObjectFactoryPartsTest, FirstTextureAndSpriteStayWhileAShaderOfANameIsReplaced) {
    registry.AddTexture("banner", water);
    registry.AddTexture("banner", lava);
    EXPECT_EQ(registry.GetTexture("banner"), water);
    eng::Sprite* flame = eng::Sprite::Create("flame");
    registry.AddSprite(7, flame);
    // The id is taken, so this sprite is ignored and the first one stays.
    registry.AddSprite(7, eng::Sprite::Create("other"));
    EXPECT_EQ(registry.GetSprite(7), flame);

    registry.AddShader("lamp", "Field/Glow");  // key 0 has no table yet: nothing
    EXPECT_EQ(registry.GetShaderTable(0), nullptr);
    registry.SelectShaderTable(3);
    registry.AddShader("lamp", "Field/Glow");
    // Shaders work the other way round from textures and sprites: the later one replaces the
    // earlier.
    registry.AddShader("lamp", "Field/Flicker");
    ASSERT_NE(registry.GetShaderTable(3), nullptr);
    EXPECT_EQ(registry.GetShaderTable(3)->at("lamp"), "Field/Flicker");

    // Only single objects switch the shared shader; one without a shader of its name gets the default back.
    registry.ApplyShader({"lamp", 0.0f, 1, 0, {}});
    // Table 3 is still selected, and its "lamp" is now the flicker shader.
    EXPECT_EQ(SharedShader(), "Field/Flicker");
    // Kinds 2 and 3 use a name that has no shader. Had they been treated like kind 1, the shared
    // shader would have gone back to the default.
    for (std::int32_t kind : {2, 3}) {
        registry.ApplyShader({"other", 0.0f, kind, 0, {}});
        EXPECT_EQ(SharedShader(), "Field/Flicker") << kind;
    }
    registry.ApplyShader({"other", 0.0f, 1, 0, {}});
    EXPECT_EQ(SharedShader(), "Field/MapShared");
    registry.RemoveShaderTable(3);
    EXPECT_EQ(registry.GetShaderTable(3), nullptr);

    // Moves the shared shader away from its default, so that the reset has something to undo.
    registry.SetSharedShader("Field/Glow");
    registry.AddExtra(water);
    registry.ResetForMap();
    EXPECT_EQ(SharedShader(), "Field/MapShared");
    EXPECT_EQ(registry.GetTexture("banner"), nullptr);
    EXPECT_EQ(registry.GetSprite(7), nullptr);
    EXPECT_TRUE(registry.GetExtras().empty());
}

TEST_F(MapObjectFactoryPartsTest, ATileLayerPartBecomesANamedLayerMesh) {
    // The two slots get different shaders, so the renderer's material tells which slot it came
    // from: slot 0 for the default suffix, slot 1 for "tile_b".
    registry.GetMaterial(0)->set_shader("Field/TileA");
    registry.GetMaterial(1)->set_shader("Field/TileB");
    eng::GameObject* plain = registry.CreateObject({"ground", 349.0f, 2, 0, {}}, {}, "", nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name(), "ground_layer") << "the default suffix";
    auto* mesh = plain->GetComponent<game::TileLayerMesh>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(plain->GetComponent<eng::MeshRenderer>()->sharedMaterial()->shader(), "Field/TileA");

    // Passing the first layer's component makes the second object use the same mesh, with only the
    // name and material differing.
    eng::GameObject* shared = registry.CreateObject({"ground", 349.0f, 2, 0, {}}, {}, "tile_b", mesh);
    EXPECT_EQ(shared->name(), "ground_tile_b");
    EXPECT_EQ(shared->GetComponent<eng::MeshRenderer>()->sharedMaterial()->shader(), "Field/TileB");
    EXPECT_EQ(shared->GetComponent<game::TileLayerMesh>()->GetMesh(), mesh->GetMesh());
    // A part of kind 4 gives null and no error, so callers have to check the result.
    EXPECT_EQ(registry.CreateObject({"ground", 0.0f, 4, 0, {}}, {}, "", nullptr), nullptr);
}

}  // namespace

namespace {

using game::MapObjectLayerView;

// Placed parts: each prefab an object layer whose renderers are its children, the factory's materials named
// by their role, a sprite and an animation entry with pictures of their own.
class MapObjectFactoryPlacedTest : public MapObjectFactoryTest {
protected:
    MapObjectFactoryPlacedTest() {
        // Each prefab has its own x and y, so the position of a built object tells which prefab it
        // was copied from. The single prefab has one renderer and the other two have two each, to
        // match the number of materials for their role.
        registry.SetObject(MapObjectFactory::kSinglePrefab, Prefab("single", 1, {3.0f, 4.0f, 0.0f}));
        registry.SetObject(MapObjectFactory::kUnnamedPrefab, Prefab("unnamed", 2, {5.0f, 6.0f, 0.0f}));
        registry.SetObject(MapObjectFactory::kNamedPrefab, Prefab("named", 2, {7.0f, 8.0f, 0.0f}));
        // The shader is named after the role, so a list of shader names shows which materials were
        // picked.
        for (const char* name : {MapObjectFactory::kSinglePlain, MapObjectFactory::kSingleAnimated})
            registry.AddSingleMaterial(name, eng::Material::Create(std::string("Field/") + name));
        // Each element points to the first of two names and carries no length, which is why the
        // inner loop has a fixed bound of 2.
        for (const char* const* pair : {MapObjectFactory::kUnnamedPlain, MapObjectFactory::kUnnamedAnimated,
                                        MapObjectFactory::kNamedPlain, MapObjectFactory::kNamedAnimated})
            for (std::size_t i = 0; i < 2; ++i)
                registry.AddPartMaterial(pair[i], eng::Material::Create(std::string("Field/") + pair[i]));
        // The three possible pictures are kept apart: the sprite shows water, the animation entry
        // lava, and "banner" is the fallback texture. A wrong choice of source therefore shows at
        // once.
        eng::Sprite* sprite = eng::Sprite::Create("lamp");
        sprite->set_texture(water);
        registry.AddSprite(4, sprite);
        auto* entry = eng::GameObject::Create("flame_entry")->AddComponent<eng::MeshRenderer>();
        entry->material()->SetTexture(MapObjectFactory::kTextureProperty, lava);
        registry.AddAnimationEntry("flame", entry);
        registry.AddTexture("banner", fallback);
    }

    // Builds a root with the given number of renderer children and lists them in the view in
    // creation order. That order matters, because materials are matched to renderers by index. The
    // depth passed in is 0 and is later replaced by the depth of the part.
    static eng::GameObject* Prefab(const std::string& name, int renderers, const eng::Vector3& at) {
        eng::GameObject* root = eng::GameObject::Create(name);
        root->transform()->set_localPosition(at);
        auto* view = root->AddComponent<MapObjectLayerView>();
        for (int i = 0; i < renderers; ++i) {
            eng::GameObject* child = eng::GameObject::Create(name + std::to_string(i));
            child->transform()->SetParent(root->transform(), false);
            view->renderers.emplace_back(child->AddComponent<eng::MeshRenderer>());
        }
        return root;
    }

    // Makes a part named "lantern" at depth 149 with sprite 4, kind pair 0 and value 12. It names
    // the animation "flame" even when the count is 0, so a still part must go by the count and not
    // by the name.
    static MapObjectFactory::Part PlacedPart(std::int32_t kind, std::int32_t animationCount,
                                             std::int32_t setupNumber, const std::string& textureName) {
        MapObjectFactory::Part part{"lantern", 149.0f, kind, 4, {}};
        part.data = {0, 12, animationCount, "flame", textureName, setupNumber};
        return part;
    }

    // Keeps the order of the materials, so comparing the lists also checks which renderer gets
    // which material.
    static std::vector<std::string> Shaders(const MapObjectLayerView& view) {
        std::vector<std::string> shaders;
        for (const eng::Ref<eng::Material>& material : view.GetSetup().materials)
            shaders.push_back(material->shader());
        return shaders;
    }
};

TEST_F(MapObjectFactoryPlacedTest, PlacedPartsTakeTheirPrefabPictureFramesAndMaterials) {
    struct Case {
        std::int32_t kind;
        std::int32_t animationCount;
        std::int32_t setupNumber;
        std::string textureName;
        eng::Texture* picture;
        std::int32_t frames;
        std::vector<std::string> shaders;
    };
    // An animation count above 0 takes the picture and materials of the animated set, and for kind
    // 3 a texture name switches from the unnamed to the named prefab. Frames are 5 except for
    // animated parts with set-up 0, which get 1: count 2 with set-up 0 gives lava and 1 frame,
    // while set-up 3 gives lava and 5.
    const std::vector<Case> cases{
        {1, 0, 0, "", water, 5, {"Field/single_plain"}},
        {1, 2, 0, "", lava, 1, {"Field/single_animated"}},
        {1, 2, 3, "", lava, 5, {"Field/single_animated"}},
        {3, 0, 0, "", water, 5, {"Field/unnamed_plain_a", "Field/unnamed_plain_b"}},
        {3, 2, 0, "", lava, 1, {"Field/unnamed_animated_a", "Field/unnamed_animated_b"}},
        {3, 0, 0, "banner", water, 5, {"Field/named_plain_a", "Field/named_plain_b"}},
        {3, 2, 1, "banner", lava, 5, {"Field/named_animated_a", "Field/named_animated_b"}},
    };
    for (const Case& c : cases) {
        // The checks below are the same lines for each case, so a failure needs these values to
        // show which case it belongs to.
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.kind << ", animation " << c.animationCount << ", set-up "
                     << c.setupNumber << ", texture '" << c.textureName << "'");
        eng::GameObject* object =
            registry.CreateObject(PlacedPart(c.kind, c.animationCount, c.setupNumber, c.textureName),
                                  {320.0f, 180.0f}, "", nullptr);
        ASSERT_NE(object, nullptr);
        const auto* view = object->GetComponent<MapObjectLayerView>();
        ASSERT_NE(view, nullptr);
        const MapObjectLayerView::Setup& setup = view->GetSetup();
        EXPECT_EQ(setup.texture.get(), c.picture);
        EXPECT_EQ(setup.frames, c.frames);
        EXPECT_EQ(setup.pairValue, 10) << "kind pair 0 is (5, 10)";
        EXPECT_EQ(setup.value, 12);
        EXPECT_EQ(view->kind, c.kind);
        EXPECT_EQ(view->GetViewSize(), eng::Vector2(320.0f, 180.0f));
        EXPECT_EQ(Shaders(*view), c.shaders);
        // The named texture is passed on beside the main picture and does not replace it: a still
        // "banner" part still shows water.
        EXPECT_EQ(setup.extraTexture.get(), c.textureName.empty() ? nullptr : fallback);
        EXPECT_EQ(view->animationEntry.get() != nullptr, c.animationCount > 0);
        // Only a named animated part (the last case) marks its entry's material as animated.
        const bool namedAnimated = !c.textureName.empty() && c.animationCount > 0;
        // The entry is one object used by the whole loop, and nothing in this test sets the value
        // back to 0. The named animated case therefore has to stay last in the list, or a case
        // after it could read 1.
        EXPECT_EQ(
            registry.GetAnimationEntry("flame")->material()->GetFloat(MapObjectFactory::kAnimatedProperty),
            namedAnimated ? 1.0f : 0.0f);
        // Each renderer draws its own copy of its material, showing the picture.
        ASSERT_EQ(view->renderers.size(), c.shaders.size());
        for (std::size_t i = 0; i < view->renderers.size(); ++i) {
            eng::Material* drawn = view->renderers[i]->material();
            // Drawing with a copy keeps a picture set on one object from showing on others that
            // use the same registered material.
            EXPECT_NE(drawn, setup.materials[i].get());
            EXPECT_EQ(drawn->GetTexture(MapObjectFactory::kTextureProperty), c.picture);
        }
        // Kind 1 takes its depth locally, kind 3 in the world; both keep the prefab's x and y.
        const eng::Vector3 at =
            c.kind == 1 ? object->transform()->localPosition() : object->transform()->position();
        // For example, the "banner" parts come from the named prefab at (7, 8, 0) and take depth
        // 149, which gives (7, 8, 149).
        EXPECT_EQ(at, c.kind == 1 ? eng::Vector3(3.0f, 4.0f, 149.0f)
                                  : (c.textureName.empty() ? eng::Vector3(5.0f, 6.0f, 149.0f)
                                                           : eng::Vector3(7.0f, 8.0f, 149.0f)));
    }
}

TEST_F(MapObjectFactoryPlacedTest, APartMissingWhatItDrawsWithIsRefusedNamingItAndLeavesNoObject) {
    // Each part lacks one thing: sprite 9 was not added, no animation entry is called "smoke", and
    // kind pair 3 is out of range. The animation count of 1 matters for the second, since a still
    // part does not need an entry.
    MapObjectFactory::Part noSprite = PlacedPart(1, 0, 0, "");
    noSprite.spriteId = 9;
    MapObjectFactory::Part noEntry = PlacedPart(3, 1, 0, "");
    noEntry.data.animationName = "smoke";
    MapObjectFactory::Part badPair = PlacedPart(1, 0, 0, "");
    badPair.data.kindPairIndex = 3;
    // Counted before the failing calls, so views that already exist do not matter; only a
    // half-built object left behind would change the number.
    const std::size_t before = eng::FindObjectsOfType<MapObjectLayerView>().size();
    for (const MapObjectFactory::Part& part : {noSprite, noEntry}) {
        try {
            registry.CreateObject(part, {}, "", nullptr);
            ADD_FAILURE() << "no error for " << part.name;
        } catch (const eng::InvalidOperationException& error) {
            EXPECT_NE(std::string(error.what()).find("'lantern'"), std::string::npos) << error.what();
        }
    }
    // A bad pair index gives a different exception type from a missing asset, so it is checked
    // apart from the loop.
    EXPECT_THROW(registry.CreateObject(badPair, {}, "", nullptr), eng::IndexOutOfRangeException);
    // A part of kind 3 without a texture name needs this prefab. With the slot emptied, creating
    // one has to throw instead of copying from null.
    registry.SetObject(MapObjectFactory::kUnnamedPrefab, nullptr);
    EXPECT_THROW(registry.CreateObject(PlacedPart(3, 0, 0, ""), {}, "", nullptr),
                 eng::InvalidOperationException);
    // Checked after all four failures, so it covers each point at which creation can stop in this
    // test.
    EXPECT_EQ(eng::FindObjectsOfType<MapObjectLayerView>().size(), before);
}

}  // namespace
