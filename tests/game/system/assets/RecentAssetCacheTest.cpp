/*
 * Checks a cache that holds the sprites of up to eleven gallery pictures, together with two fixed
 * screen prefabs. A caller sets currentIndex, calls RequestCurrent and then runs WaitCurrentLoaded
 * as a coroutine. The request makes room and starts the load, and the wait records the sprite
 * under its record id, which is the index plus one. Keys stand in order of arrival, and the first
 * is the next to go.
 */
#include "game/system/assets/RecentAssetCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"

namespace {

using game::RecentAssetCache;
using Keys = std::vector<std::int32_t>;

// A picture table of thirteen rows (group "pics", names p1 to p13) over sprite files of the copy; row 14
// names a picture the registry lacks. The registry holds the pictures and the gallery's two screen prefabs.
class RecentAssetCacheTest : public CopiedDataTest {
protected:
    // Two more than the cache holds, so pictures remain to force an eviction.
    static constexpr int kPictures = 13;

    void SetUp() override {
        std::string rows = "id,assetGroup,assetName,labelKey\n";
        std::string entries;
        for (int id = 1; id <= kPictures; ++id) {
            const std::string name = "p" + std::to_string(id);
            rows += std::to_string(id) + ",pics," + name + ",label." + name + "\n";
            master_test::WriteFile(copy.root() / "pics" / (name + ".sprite.json"),
                                   R"({"x": 0, "y": 0, "width": 8, "height": 8})");
            // Adds a comma before all but the first entry; id 2 adds ,{"key": "p2", "value":
            // "pics/p2"}. Wrapping the first piece in std::string makes the plus signs join
            // strings.
            entries += std::string(entries.empty() ? "" : ",") + R"({"key": ")" + name +
                       R"(", "value": "pics/)" + name + R"("})";
        }
        // Added after the loop, so the record exists but its name is not among the registry
        // entries.
        rows += "14,pics,ghost,label.ghost\n";
        WriteTable("table82", rows);
        // The table has to be written before this reads it. A failure here ends the set-up and the
        // test body is not run.
        ASSERT_TRUE(LoadAll());
        for (const char* screen : {RecentAssetCache::kGridScreenName, RecentAssetCache::kDetailScreenName})
            eng::PrefabCatalog::Register(std::string("test/gallery/") + screen, [](eng::GameObject*) {});
        // The two screen addresses must equal those registered just above.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(
            R"({"entries": [{"key": "pics", "value": {"entries": [)" + entries + R"(]}},
                {"key": "gallery_screen", "value": {"entries": [
                    {"key": "grid", "value": "test/gallery/grid"},
                    {"key": "detail", "value": "test/gallery/detail"}]}}]})"));
    }
    // What a screen does to show the picture of the index: request it, then wait for it to the end.
    void Show(std::int32_t index) {
        cache.currentIndex = index;
        cache.RequestCurrent();
        const eng::Coroutine wait = loader->StartCoroutine(cache.WaitCurrentLoaded());
        ASSERT_TRUE(host.RunUntil([&] { return wait.IsFinished(); }, 30)) << "picture " << index;
    }
    // Takes a record id, not an index, and asks the loader rather than the cache, so that the two
    // can be compared.
    bool Loaded(int id) const { return loader->IsLoadedByName("pics", "p" + std::to_string(id)); }
    // Both ends are included: Range(2, 11) has ten keys.
    static Keys Range(int first, int last) {
        Keys keys;
        for (int key = first; key <= last; ++key)
            keys.push_back(key);
        return keys;
    }

    RecentAssetCache cache;
};

TEST_F(RecentAssetCacheTest, TheOldestPictureGoesOnlyWhenANewRequestFindsElevenHeld) {
    // Indexes 0 to 9 are the records 1 to 10.
    for (int index = 0; index < 10; ++index)
        Show(index);
    EXPECT_EQ(cache.RecentKeys(), Range(1, 10));
    cache.currentIndex = 10;
    cache.RequestCurrent();
    EXPECT_TRUE(Loaded(1)) << "ten held: an eleventh request evicts nothing";
    Show(10);
    EXPECT_EQ(cache.RecentKeys(), Range(1, 11));
    EXPECT_EQ(cache.LoadedSprites().size(), 11u);

    cache.currentIndex = 11;
    // The request takes key 1 out but does not add key 12 yet; that happens when the wait ends, as
    // the range up to 12 below shows.
    cache.RequestCurrent();
    EXPECT_EQ(cache.RecentKeys(), Range(2, 11)) << "the oldest goes before the new one has loaded";
    EXPECT_FALSE(cache.LoadedSprites().contains(1));
    // The cache forgets the picture at once, while the loader is checked one frame later.
    host.RunFrames(1);
    EXPECT_FALSE(Loaded(1));
    Show(11);
    EXPECT_EQ(cache.RecentKeys(), Range(2, 12));
    ASSERT_NE(cache.LoadedSprite(12), nullptr);
    // The same pointer is expected: the cache hands out the loader's sprite, not a copy.
    EXPECT_EQ(cache.LoadedSprite(12), loader->GetByName<eng::Sprite>("pics", "p12"));
}

TEST_F(RecentAssetCacheTest, AHitChangesNothingAndAPictureUnloadedElsewhereIsLoadedAgainInItsPlace) {
    for (int index = 0; index < 11; ++index)
        Show(index);
    // A hit: nothing evicted, the order kept, the wait ends on its first step.
    cache.currentIndex = 0;
    cache.RequestCurrent();
    // Key 1 is the oldest and stays first after the hit, so the order is that of arrival and not
    // of last use.
    EXPECT_EQ(cache.RecentKeys(), Range(1, 11));
    const eng::Coroutine hit = loader->StartCoroutine(cache.WaitCurrentLoaded());
    // No frame has run since the start, so the wait must have ended within StartCoroutine.
    EXPECT_TRUE(hit.IsFinished());

    // Picture 3 unloaded by someone else: still held by key, so its request evicts nothing though eleven are
    // held, and the wait takes its new sprite without a second key.
    loader->UnloadByName("pics", "p3");
    Show(2);
    EXPECT_TRUE(Loaded(3));
    EXPECT_EQ(cache.RecentKeys(), Range(1, 11));
    EXPECT_EQ(cache.LoadedSprite(3), loader->GetByName<eng::Sprite>("pics", "p3"));

    // A picture another path loaded is a hit too, and the wait records it.
    cache.ReleaseAll();
    loader->TryLoadByName<eng::Sprite>("pics", "p13", false);
    ASSERT_TRUE(host.RunUntil([&] { return Loaded(13); }, 30));
    Show(12);
    // With braces this is a list holding the key 13, not thirteen zeros.
    EXPECT_EQ(cache.RecentKeys(), Keys{13});
}

TEST_F(RecentAssetCacheTest, ReleaseAllUnloadsTheScreensAndEveryLoadedPictureOfTheTableEvenWhenEmpty) {
    cache.LoadFixedAssets();
    // Loaded past the cache, which holds no key for it. The release therefore has to go through
    // the records of the table and not just its own keys.
    loader->TryLoadByName<eng::Sprite>("pics", "p5", false);
    ASSERT_TRUE(host.RunUntil([&] { return cache.AreFixedAssetsLoaded() && Loaded(5); }, 30));
    EXPECT_NE(cache.GetFixedAsset<eng::GameObject>(RecentAssetCache::kScreenGroup, "detail"), nullptr);
    // Both numbers are moved off zero to show that the release resets the index but keeps the
    // maximum.
    cache.currentIndex = 4;
    cache.maxIndex = 12;

    cache.ReleaseAll();
    EXPECT_EQ(cache.currentIndex, 0);
    EXPECT_EQ(cache.maxIndex, 12);
    EXPECT_FALSE(cache.AreFixedAssetsLoaded());
    EXPECT_FALSE(Loaded(5)) << "a picture loaded by another path goes too";
    EXPECT_TRUE(cache.RecentKeys().empty());
}

TEST_F(RecentAssetCacheTest, APictureTheRegistryLacksEndsTheWaitWithOneErrorAndHoldsNothing) {
    // One good picture is held first, to show that the failures below leave it alone.
    Show(0);
    console().Clear();
    cache.currentIndex = 13;
    cache.RequestCurrent();
    // The failure is known right after the request, before a wait has started.
    EXPECT_TRUE(cache.IsCurrentFailed());
    EXPECT_FALSE(cache.IsCurrentLoaded());
    const eng::Coroutine wait = loader->StartCoroutine(cache.WaitCurrentLoaded());
    EXPECT_TRUE(wait.IsFinished());
    // Request and wait together log the error once.
    EXPECT_EQ(console().Count(eng::LogType::Error, "the picture of record 14 ('pics' / 'ghost') cannot load"),
              1u);
    EXPECT_EQ(cache.RecentKeys(), Keys{1});
    EXPECT_EQ(cache.LoadedSprites().size(), 1u);

    // An index past the table: no record to wait for, one error naming the id.
    cache.currentIndex = 40;
    cache.RequestCurrent();
    const eng::Coroutine none = loader->StartCoroutine(cache.WaitCurrentLoaded());
    EXPECT_TRUE(none.IsFinished());
    EXPECT_EQ(console().Count(eng::LogType::Error, "no picture record 41"), 1u);
    EXPECT_EQ(cache.RecentKeys(), Keys{1});
}

TEST_F(RecentAssetCacheTest, TheFixedAssetsAreServedOnlyAsListedGameObjects) {
    cache.LoadFixedAssets();
    ASSERT_TRUE(host.RunUntil([&] { return cache.AreFixedAssetsLoaded(); }, 30));
    // Clears the log so that the counts below belong to the three refused lookups, which fail on
    // the type, the group and the name in turn.
    console().Clear();
    EXPECT_EQ(cache.GetFixedAsset<eng::Sprite>(RecentAssetCache::kScreenGroup, "grid"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "Gallery: no assets of type Sprite"), 1u);
    // The picture is known to the registry, but its group is not on the cache's own list of fixed
    // assets.
    EXPECT_EQ(cache.GetFixedAsset<eng::GameObject>("pics", "p1"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "Gallery: no list for the group pics"), 1u);
    EXPECT_EQ(cache.GetFixedAsset<eng::GameObject>(RecentAssetCache::kScreenGroup, "menu"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "Gallery: the group gallery_screen does not list menu"),
              1u);
    // Refused lookups are not counted as failed loads.
    EXPECT_EQ(cache.FailedFixedAsset(), "");
}

}  // namespace
