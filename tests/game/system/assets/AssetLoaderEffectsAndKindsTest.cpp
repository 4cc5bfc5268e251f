/*
 * Covers what the asset loader does at both ends of an asset's life. When a load finishes, a game
 * object whose address holds the effects marker has its particle meshes coloured from the mesh
 * colour table, matched by mesh name. On release, the loader gives back its own reference for the
 * kinds that can be released and leaves components alone. Both halves feed the loader with
 * ready-made objects through a load task that needs no data file; the release tests also write the
 * asset system's reference counts by hand, so that there is something to give back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/MeshColourTable.h"
#include "game/system/assets/SteppedLoadTask.h"
#include "support/EngineTest.h"

namespace {

using game::AssetLoader;
using game::MeshColourTable;

// A load that is done as soon as it starts, with an object made by the test: the asset system only loads
// data files so far, and effect prefabs are built in code.
class ReadyLoad final : public game::SteppedLoadTask {
public:
    ReadyLoad(std::string address, eng::Object* result) : address_(std::move(address)), result_(result) {}
    const std::string& GetAddress() const override { return address_; }
    eng::Object* GetResult() const override { return result_.get(); }
    std::string GetError() const override { return {}; }

private:
    std::string address_;
    eng::Ref<eng::Object> result_;
};

// The two lists differ in length and hold alpha values of 0 and 128, so the comparisons below also
// notice a lost alpha or leftover entries.
const std::vector<eng::Color32> kSparkColours{{255, 200, 0, 255}, {255, 0, 0, 0}};
const std::vector<eng::Color32> kSmokeColours{{90, 90, 90, 128}};

// A mesh hands out eng::Color values; building the vector from iterators converts each one to
// Color32, so that it can be compared with the table's lists. The tests depend on this round trip
// giving the same bytes back, for example 128 for 128.
std::vector<eng::Color32> ColoursOf(const eng::Mesh* mesh) {
    return {mesh->colors().begin(), mesh->colors().end()};
}

class AssetLoaderEffectsTest : public EngineTest {
protected:
    AssetLoaderEffectsTest() {
        loader = eng::GameObject::Create("Loader")->AddComponent<AssetLoader>();
        // Set anew for each test, because the table is a singleton and one of the tests replaces
        // the colours of "spark".
        MeshColourTable::Instance().Set("spark", kSparkColours);
        MeshColourTable::Instance().Set("smoke", kSmokeColours);
    }

    // Root: a spark emitter, an emitter without a mesh, one with a mesh the table does not know, and an
    // inactive child with a smoke emitter.
    struct Effect {
        eng::GameObject* root;
        eng::Mesh* spark;
        eng::Mesh* smoke;
        eng::Mesh* ember;
    };
    Effect MakeEffect() {
        Effect effect{eng::GameObject::Create("Fire"), eng::Mesh::Create("spark"), eng::Mesh::Create("smoke"),
                      eng::Mesh::Create("ember")};
        // Three emitters sit on one object, so a scan that took only the first component would
        // miss some. The one without a mesh comes second, so skipping it must not end the scan:
        // the child's "smoke" mesh still has to be reached.
        effect.root->AddComponent<eng::ParticleSystem>()->set_rendererMesh(effect.spark);
        effect.root->AddComponent<eng::ParticleSystem>();
        effect.root->AddComponent<eng::ParticleSystem>()->set_rendererMesh(effect.ember);
        eng::GameObject* child = eng::GameObject::Create("Smoke");
        child->transform()->SetParent(effect.root->transform());
        child->AddComponent<eng::ParticleSystem>()->set_rendererMesh(effect.smoke);
        child->SetActive(false);
        return effect;
    }

    // Takes a ready object through the loader's normal path: the request is registered under its
    // address, then started, and two frames let the loader pick up the result. A failed ASSERT in
    // here leaves only this helper, not the calling test, which is why the callers check IsLoaded
    // themselves.
    void FinishLoad(const std::string& address, eng::Object* result) {
        auto request = std::make_shared<ReadyLoad>(address, result);
        loader->SetLoading(address, request);
        ASSERT_TRUE(request->Start(loader));
        Frames(2);
    }

    AssetLoader* loader;
};

TEST_F(AssetLoaderEffectsTest, AnEffectPrefabsParticleMeshesGetTheTablesDataWhenItLoads) {
    const Effect effect = MakeEffect();
    FinishLoad("prefabs/effects/fire", effect.root);

    ASSERT_TRUE(loader->IsLoaded("prefabs/effects/fire"));
    EXPECT_EQ(ColoursOf(effect.spark), kSparkColours);
    EXPECT_EQ(ColoursOf(effect.smoke), kSmokeColours) << "inactive children are scanned too";
    EXPECT_TRUE(effect.ember->colors().empty()) << "a mesh the table does not know is left alone";
}

TEST_F(AssetLoaderEffectsTest, OnlyAPrefabWhoseAddressHoldsTheMarkerAfterItsStartIsScanned) {
    struct Case {
        std::string address;
        bool scanned;
    };
    // The marker behaves as "effects/" found at an index above 0. In "prefabs/effects/fire" it is
    // at 8 and in "xeffects/fire" at 1, so no separator is needed before it; in "effects/fire" it
    // is at 0, which is refused.
    const std::vector<Case> cases = {
        {"prefabs/effects/fire", true}, {"xeffects/fire", true},
        {"effects/fire", false},  // the marker at the very start does not count
        {"prefabs/fire", false},        {"prefabs/effects", false},  // the marker's separator is part of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(AssetLoader::HasMeshScanMarker(c.address), c.scanned);
        // A new effect for each case, since a mesh coloured by an earlier case would make an
        // unscanned one look scanned.
        const Effect effect = MakeEffect();
        FinishLoad(c.address, effect.root);
        ASSERT_TRUE(loader->IsLoaded(c.address));
        // Compares two truths, so the unscanned cases also fail if the colours do arrive.
        EXPECT_EQ(ColoursOf(effect.spark) == kSparkColours, c.scanned);
    }
}

TEST_F(AssetLoaderEffectsTest, OnlyAGameObjectItselfIsScanned) {
    // A particle system component loaded on its own is no prefab: it is kept, its mesh untouched.
    const Effect effect = MakeEffect();
    // The address holds the marker and the table knows the "spark" mesh, so the kind of the loaded
    // object is all that prevents the scan.
    eng::ParticleSystem* particles = effect.root->GetComponent<eng::ParticleSystem>();
    FinishLoad("prefabs/effects/spark-only", particles);

    EXPECT_TRUE(loader->IsLoaded("prefabs/effects/spark-only"));
    EXPECT_TRUE(effect.spark->colors().empty());
}

TEST_F(AssetLoaderEffectsTest, TheTableAppliesStoredColoursByMeshNameOnly) {
    MeshColourTable& table = MeshColourTable::Instance();
    eng::Mesh* spark = eng::Mesh::Create("spark");
    eng::Mesh* other = eng::Mesh::Create("Spark");
    // Given a colour of its own first, so that an Apply that cleared the mesh before finding no
    // entry would be noticed.
    other->set_colors({eng::Color(0, 0, 1, 1)});
    EXPECT_TRUE(table.Apply(spark));
    EXPECT_EQ(ColoursOf(spark), kSparkColours);
    EXPECT_FALSE(table.Apply(other)) << "names are matched exactly";
    EXPECT_EQ(other->colors(), std::vector<eng::Color>{eng::Color(0, 0, 1, 1)}) << "and its colours stay";
    EXPECT_FALSE(table.Apply(nullptr));

    // The same mesh goes from two colours to one, so Apply must replace the whole list rather than
    // overwrite its start.
    table.Set("spark", kSmokeColours);
    EXPECT_TRUE(table.Apply(spark));
    EXPECT_EQ(ColoursOf(spark), kSmokeColours) << "a later Set replaces the colours";
}

// The asset system holds one reference per load; recording the object as loaded stands in for a load of
// kinds the data folder does not provide yet.
void RecordAsLoaded(eng::Object* asset, const std::string& address) {
    auto& state = eng::Engine::Current().Service<eng::AddressablesState>();
    // Each call adds one reference, so recording the same asset twice stands for two holders.
    ++state.referenceCounts[address];
    // ReleaseAsset is given only the object, so the asset system needs this entry to get from the
    // instance ID back to the address whose count it lowers.
    state.addressOf[asset->GetInstanceID()] = address;
}

class AssetLoaderReleaseTest : public EngineTest {};

TEST_F(AssetLoaderReleaseTest, ReleaseHandsTheReleasableKindsToTheAssetSystem) {
    struct Case {
        std::string kind;
        eng::Object* asset;
        bool released;
    };
    eng::GameObject* prefab = eng::GameObject::Create("Prefab");
    const std::vector<Case> cases = {
        {"material", eng::Material::Create("UI/Default", "Glow"), true},
        {"font", eng::Font::Create("Body", 28, 1.25f), true},
        {"render texture (a kind of texture)", eng::RenderTexture::Create(4, 4), true},
        {"game object", prefab, true},
        {"mesh", eng::Mesh::Create("spark"), true},
        {"sprite", eng::Sprite::Create("icon"), true},
        {"component", prefab->AddComponent<eng::ParticleSystem>(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // One address per kind keeps the counts apart: each starts at 1 and ends at 0 if released,
        // or stays at 1 for the component.
        const std::string address = "assets/" + c.kind;
        RecordAsLoaded(c.asset, address);
        AssetLoader::ReleaseAsset(c.asset);
        EXPECT_EQ(eng::Addressables::ReferenceCount(address), c.released ? 0 : 1);
    }
    // Nothing is checked afterwards; the test passes if the call returns normally.
    AssetLoader::ReleaseAsset(nullptr);
}

TEST_F(AssetLoaderReleaseTest, UnloadingALoadedMaterialOrFontReleasesIt) {
    AssetLoader* loader = eng::GameObject::Create("Loader")->AddComponent<AssetLoader>();
    eng::Material* material = eng::Material::Create("UI/Default", "Glow");
    eng::Font* font = eng::Font::Create("Body");
    // The pair type is spelled out because a braced list in a range-for needs elements of one
    // type; Material and Font pointers both become eng::Object pointers here.
    for (auto [address, asset] : {std::pair<std::string, eng::Object*>{"materials/glow", material},
                                  std::pair<std::string, eng::Object*>{"fonts/body", font}}) {
        SCOPED_TRACE(address);
        RecordAsLoaded(asset, address);
        // The count is now 2. The first Unload brings it to 1, and the second must leave it there,
        // or the other holder would lose its asset.
        RecordAsLoaded(asset, address);  // a second holder elsewhere
        auto request = std::make_shared<ReadyLoad>(address, asset);
        loader->SetLoading(address, request);
        ASSERT_TRUE(request->Start(loader));
        Frames(2);
        ASSERT_TRUE(loader->IsLoaded(address));

        loader->Unload(address);
        EXPECT_FALSE(loader->IsLoaded(address));
        EXPECT_EQ(eng::Addressables::ReferenceCount(address), 1) << "the loader's reference only";
        loader->Unload(address);  // not loaded any more: nothing more is released
        EXPECT_EQ(eng::Addressables::ReferenceCount(address), 1);
    }
}

}  // namespace
