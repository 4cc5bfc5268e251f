/*
 * Tests how the asset store turns addresses into objects: texts, prefabs, sprites, textures,
 * materials and atlases. Most tests write small files below a data folder of their own, load them
 * by address and check that a second load returns the same object. Prefabs are the exception, as
 * they come from builders registered in the catalog. Broken input must raise an error that names
 * the file, while a missing address gives null. The later tests also count live engine objects, to
 * show that releasing or refusing an atlas leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/EngineTest.h"

// The tests sit in the engine's namespace rather than importing it, so nothing leaks into the sources
// compiled with this one.
namespace eng {
namespace fs = std::filesystem;

namespace {

// Creates missing parent folders first, since opening a stream does not. Binary mode keeps the
// bytes exactly as given, which the byte order mark and line ending checks rely on.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test its own store over a data folder inside the engine's persistent root, with one
// file placed beside that folder to stand for everything out of reach.
class AssetStoreTest : public EngineTest {
protected:
    AssetStoreTest() : root(engine().persistentRoot() / "data"), store(root) {
        WriteFile(root / "master" / "item.csv", "\xEF\xBB\xBFid,name\n1,Herb Tonic\n");
        WriteFile(root / "notes.txt", "plain");
        WriteFile(engine().persistentRoot() / "secret.txt", "outside");
    }
    // Declared before the store, because members are initialised in this order and the store is
    // built from root.
    fs::path root;
    AssetStore store;
};

TEST_F(AssetStoreTest, TextHasTheByteOrderMarkStrippedAndBytesKeepIt) {
    TextAsset* asset = store.LoadText("master/item.csv");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->text(), "id,name\n1,Herb Tonic\n");
    // The UTF-8 mark is three bytes long; it stays in bytes and is missing from text.
    EXPECT_EQ(asset->bytes().size(), asset->text().size() + 3);
    EXPECT_EQ(asset->name(), "item");
    // Loaded once: the same object comes back.
    EXPECT_EQ(store.LoadText("master/item.csv"), asset);
}

TEST_F(AssetStoreTest, AnAddressMayLeaveOutTheExtension) {
    // Finds item.csv: the store looks for a file whose name fits the address once an extension is
    // added.
    ASSERT_NE(store.LoadText("master/item"), nullptr);
    EXPECT_EQ(store.LoadText("notes")->text(), "plain");
    EXPECT_EQ(store.LoadText("master/none"), nullptr);
}

TEST_F(AssetStoreTest, NoAddressReachesOutsideTheDataFolder) {
    const std::string outside = (engine().persistentRoot() / "secret.txt").string();
    // Covers a step up, a step up from inside a subfolder with the extension left out, an absolute
    // path, an empty address, and one with a null character in it. The length of 9 is needed for
    // the last, as the string would otherwise end at the null.
    for (const std::string& address : {std::string("../secret.txt"), std::string("master/../../secret"),
                                       outside, std::string(""), std::string("master/\0x", 9)}) {
        EXPECT_FALSE(store.Exists(address)) << address;
        EXPECT_EQ(store.LoadText(address), nullptr) << address;
    }
    // The link itself lies in the data folder, so checking the address text is not enough; the
    // place it leads to counts.
    fs::create_symlink(engine().persistentRoot() / "secret.txt", root / "link.txt");
    EXPECT_EQ(store.LoadText("link.txt"), nullptr);
    // A link that stays inside the folder is fine.
    fs::create_symlink(root / "notes.txt", root / "alias.txt");
    ASSERT_NE(store.LoadText("alias.txt"), nullptr);
}

TEST_F(AssetStoreTest, ReleasedAssetsReadAsNullAndReloadFromDisk) {
    // Held in a Ref, which reads as null once its object is released; a raw pointer would dangle.
    Ref<TextAsset> first = store.LoadText("notes");
    store.Release("notes");
    EXPECT_FALSE(first);
    // Changed after the release, so the new text can only come from reading the file again.
    WriteFile(root / "notes.txt", "changed");
    EXPECT_EQ(store.LoadText("notes")->text(), "changed");
}

// Counts its wake-ups: a prefab's behaviours must not wake while it is an asset.
class WakeCounter : public MonoBehaviour {
public:
    void Awake() override { ++wakes; }
    // Shared by all instances and kept between tests, so each test that uses it sets it to 0
    // first.
    static inline int wakes = 0;
};

TEST_F(AssetStoreTest, APrefabIsBuiltOnceAsAnInactiveKeptRootThatNothingWakes) {
    WakeCounter::wakes = 0;
    int builds = 0;
    // The builder receives the prefab's root and fills it in. It counts its own runs, which is how
    // the test tells a cached prefab from a rebuilt one.
    PrefabCatalog::Register("ui/cursor", [&builds](GameObject* prefabRoot) {
        ++builds;
        prefabRoot->AddComponent<WakeCounter>();
        GameObject* arrow = GameObject::Create("Arrow");
        arrow->transform()->SetParent(prefabRoot->transform(), false);
        arrow->AddComponent<WakeCounter>();
    });
    // An address can be registered once, and a null builder is refused with an exception type of
    // its own.
    EXPECT_THROW(PrefabCatalog::Register("ui/cursor", [](GameObject*) {}), ArgumentException);
    EXPECT_THROW(PrefabCatalog::Register("ui/other", nullptr), ArgumentNullException);

    GameObject* prefab = store.LoadPrefab("ui/cursor");
    ASSERT_NE(prefab, nullptr);
    // The name is the last part of the address.
    EXPECT_EQ(prefab->name(), "cursor");
    EXPECT_FALSE(prefab->activeSelf());
    EXPECT_EQ(prefab->transform()->childCount(), 1);
    EXPECT_EQ(prefab->scene().handle, SceneManager::KeepScene().handle) << "kept across scene loads";
    // Asking by kind, or for any kind, reaches the same cached object as LoadPrefab.
    EXPECT_EQ(store.Load("ui/cursor", AssetKind::GameObject), prefab) << "built once";
    EXPECT_EQ(store.Load("ui/cursor", AssetKind::Any), prefab);
    EXPECT_EQ(builds, 1);
    // Both counters, on the root and on the child, stay asleep because the root is inactive.
    EXPECT_EQ(WakeCounter::wakes, 0);
    EXPECT_EQ(store.LoadPrefab("ui/none"), nullptr);

    Ref<GameObject> kept = prefab;
    store.Release("ui/cursor");
    EXPECT_FALSE(kept) << "released with its children";
}

TEST_F(AssetStoreTest, ACopyOfAPrefabIsBuiltAgainUnderItsParentAndWakesThere) {
    WakeCounter::wakes = 0;
    PrefabCatalog::Register("ui/menu", [](GameObject* prefabRoot) {
        prefabRoot->AddComponent<WakeCounter>();
        GameObject* row = GameObject::Create("Row");
        row->transform()->SetParent(prefabRoot->transform(), false);
        row->AddComponent<WakeCounter>();
    });
    // Prefabs come from the catalog and not from files, so the engine's own store can load this
    // one without the test's data folder.
    GameObject* prefab = engine().assets().LoadPrefab("ui/menu");
    ASSERT_NE(prefab, nullptr);
    GameObject* anchor = GameObject::Create("Anchor");

    // Runs the builder again below the new parent, instead of copying the prefab's objects.
    GameObject* copy = PrefabCatalog::Instantiate(prefab, anchor->transform());
    EXPECT_EQ(copy->name(), "menu(Clone)");
    EXPECT_EQ(copy->transform()->parent(), anchor->transform());
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->transform()->childCount(), 1);
    // One wake for the root and one for Row; a higher number would mean that the prefab had woken
    // too.
    EXPECT_EQ(WakeCounter::wakes, 2) << "the copy's components woke; the prefab's did not";
    EXPECT_FALSE(prefab->activeSelf());
    EXPECT_NE(PrefabCatalog::Instantiate(prefab, nullptr), copy) << "every call makes a new copy";

    // An ordinary object is refused like a null one, because it was not built from a registered
    // address.
    EXPECT_THROW(PrefabCatalog::Instantiate(anchor, nullptr), ArgumentException) << "no prefab";
    EXPECT_THROW(PrefabCatalog::Instantiate(nullptr, nullptr), ArgumentException);
}

TEST_F(AssetStoreTest, ASpriteComesFromItsSpriteFileAndAKindMismatchIsAnError) {
    // pivotX is left out on purpose and pivotY is 0, so the default and an explicit zero are told
    // apart.
    WriteFile(root / "ui" / "icon.sprite.json", R"({"x":4,"y":8,"width":16,"height":24,"pivotY":0})");
    WriteFile(root / "ui" / "broken.sprite.json", "{\"x\":");
    Sprite* icon = store.LoadSprite("ui/icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "icon");
    EXPECT_EQ(icon->rect(), Rect(4, 8, 16, 24));
    EXPECT_EQ(icon->pivot(), Vector2(0.5f, 0.0f)) << "a pivot left out is the centre";
    EXPECT_EQ(icon->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(store.Load("ui/icon", AssetKind::Any), icon) << "a sprite file decides the kind";
    EXPECT_EQ(store.LoadSprite("ui/none"), nullptr);
    // Caught by hand and not with EXPECT_THROW, because the message has to be looked at as well.
    try {
        store.LoadSprite("ui/broken");
        ADD_FAILURE() << "a broken sprite file read";
    } catch (const FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("ui/broken.sprite.json"), std::string::npos) << e.what();
    }
    // The address exists but holds another kind. That is an error and not null, and the message
    // names the kind found.
    try {
        store.Load("ui/icon", AssetKind::Text);
        ADD_FAILURE() << "a sprite was taken for a text";
    } catch (const InvalidCastException& e) {
        EXPECT_NE(std::string(e.what()).find("Sprite"), std::string::npos) << e.what();
    }
}

TEST_F(AssetStoreTest, ATextureComesFromItsTextureFileAndABadSizeOrFilterIsAnErrorNamingTheFile) {
    // The filter mode is given as 0 here and left out in the next file, to check Point against the
    // default, Bilinear.
    WriteFile(root / "layers" / "water.texture.json", R"({"width":64,"height":32,"filterMode":0})");
    WriteFile(root / "layers" / "plain.texture.json", R"({"width":8,"height":8})");
    Texture2D* water = store.LoadTexture("layers/water");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->name(), "water");
    EXPECT_EQ(water->width(), 64);
    EXPECT_EQ(water->height(), 32);
    EXPECT_EQ(water->filterMode, FilterMode::Point);
    // The description carries no pixels, so the texture starts out fully transparent.
    EXPECT_EQ(water->GetPixel(3, 3), Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(store.Load("layers/water", AssetKind::Texture), water) << "read once";
    EXPECT_EQ(store.Load("layers/plain", AssetKind::Any), store.LoadTexture("layers/plain"))
        << "a texture file decides the kind";
    EXPECT_EQ(store.LoadTexture("layers/plain")->filterMode, FilterMode::Bilinear);
    EXPECT_EQ(store.LoadTexture("layers/none"), nullptr);

    // A sprite cut from the texture answers its corners' texture coordinates.
    Sprite* cell = Sprite::Create("cell", Rect(16, 8, 16, 8));
    cell->set_texture(water);
    // The corners are divided by the texture's 64 by 32: (16 / 64, 8 / 32) is (0.25, 0.25), and
    // the far corner (32 / 64, 16 / 32) is (0.5, 0.5).
    const std::vector<Vector2> uv = cell->uv();
    ASSERT_EQ(uv.size(), 4u);
    EXPECT_EQ(uv.front(), Vector2(0.25f, 0.25f));
    EXPECT_EQ(uv.back(), Vector2(0.5f, 0.5f));

    // Each entry breaks one rule. The one named long has few pixels in total, so it must be
    // refused for the length of one side, apart from the overall size that stops huge.
    const struct {
        const char* file;
        const char* text;
    } bad[] = {{"zero", R"({"width":0,"height":4})"},
               {"negative", R"({"width":4,"height":-1})"},
               // Its pixels would take gigabytes.
               {"huge", R"({"width":40000,"height":40000})"},
               {"long", R"({"width":4097,"height":1})"},
               {"filter", R"({"width":4,"height":4,"filterMode":7})"},
               {"broken", R"({"width":)"}};
    for (const auto& c : bad) {
        // Each case gets a file of its own, so the name in the message can be matched to the case.
        WriteFile(root / "layers" / (std::string(c.file) + ".texture.json"), c.text);
        try {
            store.LoadTexture(std::string("layers/") + c.file);
            ADD_FAILURE() << c.file << " read";
        } catch (const FormatException& e) {
            // The message must hold the address with its full suffix, and not just the address
            // that was asked for.
            EXPECT_NE(std::string(e.what()).find(std::string("layers/") + c.file + ".texture.json"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST_F(AssetStoreTest, AMaterialComesFromItsMaterialFileAndIsHandedOutOnce) {
    WriteFile(root / "ui" / "tint.material.json", R"({"shader":"UI/SpriteTint"})");
    Material* tint = store.LoadMaterial("ui/tint");
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->name(), "tint");
    EXPECT_EQ(tint->shader(), "UI/SpriteTint");
    EXPECT_EQ(store.Load("ui/tint", AssetKind::Material), tint) << "read once";
    // The reverse lookup gives back the address without the file suffix.
    EXPECT_EQ(store.AddressOf(tint), std::optional<std::string>("ui/tint"));
    EXPECT_EQ(store.LoadMaterial("ui/none"), nullptr);
    WriteFile(root / "ui" / "plain.material.json", R"({"shader":"UI/Default"})");
    EXPECT_EQ(store.Load("ui/plain", AssetKind::Any), store.LoadMaterial("ui/plain"))
        << "a material file decides the kind";
    try {
        store.Load("ui/tint", AssetKind::Sprite);
        ADD_FAILURE() << "a material was taken for a sprite";
    } catch (const InvalidCastException& e) {
        EXPECT_NE(std::string(e.what()).find("Material"), std::string::npos) << e.what();
    }

    // The shader name is required: leaving it out, giving an empty one and cutting the JSON short
    // all end in the same exception type.
    const struct {
        const char* file;
        const char* text;
    } bad[] = {{"noshader", R"({})"}, {"emptyshader", R"({"shader":""})"}, {"broken", R"({"shader":)"}};
    for (const auto& c : bad) {
        WriteFile(root / "ui" / (std::string(c.file) + ".material.json"), c.text);
        try {
            store.LoadMaterial(std::string("ui/") + c.file);
            ADD_FAILURE() << c.file << " read";
        } catch (const FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("ui/") + c.file + ".material.json"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST_F(AssetStoreTest, AnAtlasIsReadFromItsDescriptionWhenAskedForAsOne) {
    // The plain .json ending does not mark the file as an atlas, so the kind asked for decides how
    // it is read.
    WriteFile(root / "chars" / "hero.json",
              R"({"sprites":[{"name":"down_0","x":0,"y":0,"width":16,"height":24}]})");
    // The entry has no name, which an atlas needs to find its sprites.
    WriteFile(root / "chars" / "broken.json", R"({"sprites":[{"x":0}]})");
    Object* asset = store.Load("chars/hero", AssetKind::SpriteAtlas);
    auto* atlas = dynamic_cast<SpriteAtlas*>(asset);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->name(), "hero");
    EXPECT_EQ(atlas->spriteCount(), 1u);
    EXPECT_EQ(store.LoadAtlas("chars/hero"), atlas) << "read once";
    EXPECT_EQ(store.LoadAtlas("chars/none"), nullptr);
    EXPECT_THROW(store.LoadAtlas("chars/broken"), FormatException);
    // With the atlas already loaded, asking for the same address as text is a kind mismatch, even
    // though the file itself is readable text.
    EXPECT_THROW(store.Load("chars/hero", AssetKind::Text), InvalidCastException);
}

TEST_F(AssetStoreTest, AReleasedOrRefusedAtlasLeavesNoneOfItsSpritesBehind) {
    // The sprites an atlas read stayed engine objects after the atlas was released, one set more for each
    // time it was read again; a refused atlas kept the sprites made before the entry that refused it.
    WriteFile(root / "chars" / "hero.json",
              R"({"sprites":[{"name":"down_0","width":16,"height":24},{"name":"up_0","width":16}]})");
    // The first entry is good and the second has an empty name, so the refusal comes after one
    // sprite has already been made.
    WriteFile(root / "chars" / "late.json", R"({"sprites":[{"name":"down_0"},{"name":""}]})");
    // Taken after the fixture is set up, so the checks below compare differences and do not depend
    // on how many objects the engine itself keeps.
    const std::size_t before = engine().liveObjectCount();
    // The second round would show leftovers of the first, because its count starts from the same
    // number.
    for (int round = 0; round < 2; ++round) {
        SpriteAtlas* atlas = store.LoadAtlas("chars/hero");
        ASSERT_NE(atlas, nullptr);
        EXPECT_EQ(engine().liveObjectCount(), before + 3) << "the atlas and its two sprites";
        // GetSprite makes a new sprite for the caller, so it outlives the atlas and has to be
        // destroyed separately.
        Sprite* copy = atlas->GetSprite("up_0");
        store.Release("chars/hero");
        EXPECT_EQ(engine().liveObjectCount(), before + 1) << "the copy handed out is the caller's";
        ASSERT_TRUE(Alive(copy));
        // Brings the count back to the starting number for the next round.
        Object::DestroyImmediate(copy);
    }
    EXPECT_THROW(store.LoadAtlas("chars/late"), FormatException);
    // The sprite made before the bad entry has to be gone as well.
    EXPECT_EQ(engine().liveObjectCount(), before);

    // An atlas of sprites it was given leaves them to their owner.
    Sprite* owned = Sprite::Create("owned", Rect(0, 0, 8, 8));
    // Releasing an atlas destroys the sprites it read from a file, but not those passed to Create;
    // the test therefore destroys this one itself.
    SpriteAtlas::Release(SpriteAtlas::Create("given", {owned}));
    EXPECT_TRUE(Alive(owned));
    Object::DestroyImmediate(owned);
}

}  // namespace

}  // namespace eng
