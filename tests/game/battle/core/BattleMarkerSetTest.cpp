/*
 * Follows battle markers from being asked for to being placed. Each test calls Setup, which starts
 * the prefab load, then AddMarker with a record id, then ticks the set with an engine frame after
 * each tick until its pending list is empty. Loads run across frames, so a marker leaves the
 * pending list some ticks after it was added. One test takes the path where prefab and sprite
 * arrive, the other the two ways an asset can be lacking.
 */
#include "game/battle/core/BattleMarkerSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "support/EngineTest.h"

namespace {

using game::BattleMarkerSet;

// A registry with the marker prefab and two sprite groups: "fx" holds the marker sprite (the sample's title
// logo), "nowhere" names a sprite that does not load. Marker records 7 and 8 name them in their text 0.
class BattleMarkerSetTest : public EngineTest {
protected:
    // The prefab factory, the registry store and the loader are all in place before a test body
    // runs, because Setup starts the prefab request at once.
    BattleMarkerSetTest() {
        eng::PrefabCatalog::Register("battle/marker", [](eng::GameObject* root) {
            // The renderer is wired by hand, as the tests read the shown sprite through this
            // pointer.
            auto* marker = root->AddComponent<game::BattleMarker>();
            marker->spriteRenderer = root->AddComponent<eng::SpriteRenderer>();
        });
        auto store = std::make_unique<game::RegistryStore>();
        store->AddGroup(BattleMarkerSet::kPrefabGroup).Add(BattleMarkerSet::kPrefabName, "battle/marker");
        store->AddGroup("fx").Add(BattleMarkerSet::kSpriteName, "ui/title/title_logo");
        store->AddGroup("nowhere").Add(BattleMarkerSet::kSpriteName, "ui/none/none");
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        // Integer 0 is the id the lookup below compares, so 7 leads to group "fx" and 8 to
        // "nowhere".
        records.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, 7}}, {{0, "fx"}}));
        records.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, 8}}, {{0, "nowhere"}}));
        // Reads the list at each call and answers null for an unknown id such as 99.
        markers.SetRecordLookup([this](std::int32_t id) -> const game::MasterRecord* {
            for (const auto& record : records)
                if (record->GetId() == id)
                    return record.get();
            return nullptr;
        });
        parent = eng::GameObject::Create("enemy root");
    }

    // Ticks once per frame until nothing is pending (or the limit).
    int TickUntilPlaced(int limit = 120) {
        // A result equal to the limit counts as a time-out in the callers' ASSERT_LT, even if the
        // last tick emptied the list.
        int frames = 0;
        while (!markers.GetPendingMarkers().empty() && frames < limit) {
            markers.Tick();
            Frames(1);
            ++frames;
        }
        return frames;
    }

    // Declared before the marker set, so destroyed after it: the lookup hands out raw pointers
    // into these records.
    std::vector<std::unique_ptr<game::EnemyRecord>> records;
    BattleMarkerSet markers;
    eng::GameObject* parent = nullptr;
};

TEST_F(BattleMarkerSetTest, MarkersArePlacedUnderTheParentOnceThePrefabAndTheirSpriteAreLoaded) {
    markers.Setup(eng::Ref<eng::Object>(parent));
    ASSERT_NE(markers.GetPrefabRequest(), nullptr);
    EXPECT_EQ(markers.GetPrefabRequest()->state, game::AssetLoadRequest::kLoading) << "started at set-up";

    // Three calls leave one pending entry: the second 7 is a duplicate, and 99 has no record and
    // leaves a console line instead.
    markers.AddMarker(7);
    markers.AddMarker(7);
    markers.AddMarker(99);
    EXPECT_EQ(markers.GetPendingMarkers().size(), 1u) << "one per id; an id without a record is dropped";
    EXPECT_TRUE(console().Contains("id 99"));
    // No engine frame has run since Setup, so this tick finds the loads still open.
    markers.Tick();
    EXPECT_TRUE(markers.GetMarkersById().empty()) << "nothing is placed before the assets arrive";

    ASSERT_LT(TickUntilPlaced(), 120);
    ASSERT_EQ(markers.GetMarkersById().count(7), 1u);
    game::BattleMarker* marker = markers.GetMarkersById().at(7).get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->parent(), parent->transform());
    ASSERT_TRUE(marker->spriteRenderer);
    EXPECT_NE(marker->spriteRenderer->sprite(), nullptr) << "the record's sprite is shown";
    // The pending list is empty by now, so only a look at the placed markers can turn this repeat
    // away.
    markers.AddMarker(7);
    EXPECT_TRUE(markers.GetPendingMarkers().empty()) << "a placed id is not asked for again";
}

TEST_F(BattleMarkerSetTest, AMarkerWhoseSpriteDoesNotLoadIsPlacedBlankAndOneWithoutPrefabIsNamed) {
    markers.Setup(eng::Ref<eng::Object>(parent));
    markers.AddMarker(8);
    ASSERT_LT(TickUntilPlaced(), 120);
    ASSERT_EQ(markers.GetMarkersById().count(8), 1u) << "the load ended, so the marker waits no longer";
    EXPECT_EQ(markers.GetMarkersById().at(8)->spriteRenderer->sprite(), nullptr);

    // A set whose prefab never loads (the group lacks the name): the marker is not placed, and says so.
    BattleMarkerSet bare;
    // Any id gets the first record, whose group "fx" has a loadable sprite, so the prefab is the
    // one asset lacking.
    bare.SetRecordLookup([this](std::int32_t) { return records.front().get(); });
    auto store = std::make_unique<game::RegistryStore>();
    store->AddGroup(BattleMarkerSet::kPrefabGroup).Add(BattleMarkerSet::kPrefabName, "battle/missing");
    store->AddGroup("fx").Add(BattleMarkerSet::kSpriteName, "ui/title/title_logo");
    // The new store must be set before Setup, which resolves the prefab name through the registry.
    game::ObjectRegistry::Instance().SetStore(std::move(store));
    bare.Setup(eng::Ref<eng::Object>(parent));
    bare.AddMarker(7);
    // A loop of its own, since TickUntilPlaced ticks the fixture's set. Running out of frames
    // shows up as a pending list that is not empty.
    for (int frame = 0; frame < 60 && !bare.GetPendingMarkers().empty(); ++frame) {
        bare.Tick();
        Frames(1);
    }
    // Both containers empty means the marker was given up, not placed; the console line names it.
    EXPECT_TRUE(bare.GetPendingMarkers().empty());
    EXPECT_TRUE(bare.GetMarkersById().empty());
    EXPECT_TRUE(console().Contains("marker 7 is not placed"));
}

}  // namespace
