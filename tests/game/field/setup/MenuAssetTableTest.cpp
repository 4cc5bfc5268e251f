/*
 * Checks how MenuAssetTable names, requests, hands out and unloads menu sprites, and what it logs
 * for assets it cannot give. The fixture creates a loader and installs a small registry parsed
 * from JSON before any request is made. Requests finish over later frames, so the tests poll with
 * SettlesWithin before they read a sprite. Entry and item requests are filed by id, and group
 * requests by group name, which is how entries of one group come to share one.
 */
#include "game/field/setup/MenuAssetTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "support/EngineTest.h"

namespace {

using game::MasterRecord;
using game::MenuAssetTable;
using game::setup::OverrideFlags;
using master_test::MakeRecord;

// A registry of sprite files of the sample: group "beast" holds an entry sprite and its group sprite with
// the second and fourth alternates; group "plain" only entry sprites; "bare" neither a group sprite nor
// alternates. The item group holds the item sprite.
constexpr const char* kRegistry = R"({"entries": [
    {"key": "beast", "value": {"entries": [
        {"key": "beast_view_icon", "value": "battle/enemies/mire_rat_body"},
        {"key": "beast_view2_icon", "value": "battle/enemies/thornling_body"},
        {"key": "beast_body_b", "value": "battle/enemies/ash_wisp_body"},
        {"key": "beast_body_d", "value": "battle/enemies/stone_beetle_body"}]}},
    {"key": "plain", "value": {"entries": [
        {"key": "plain_view_icon", "value": "battle/enemies/mire_rat_body"},
        {"key": "plain_body", "value": "battle/enemies/thornling_body"}]}},
    {"key": "bare", "value": {"entries": [
        {"key": "bare_view_icon", "value": "battle/enemies/mire_rat_body"}]}},
    {"key": "herb_front", "value": {"entries": [
        {"key": "icon", "value": "battle/enemies/lantern_shade_body"}]}}]})";

class MenuAssetTableTest : public EngineTest {
protected:
    MenuAssetTableTest() {
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        // The registry has to be in place before the first request, since the table consults it: a
        // group without a group sprite there gets no request.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(kRegistry));
    }
    // An entry whose own graphic override is the graphic record (id, group, base name).
    OverrideFlags& Entry(std::int32_t graphicId, const std::string& group, const std::string& name) {
        records.push_back(MakeRecord<game::BattleGraphicRecord>({{0, graphicId}}, {{0, group}, {1, name}}));
        // Points at the record itself, so it stays valid when the next push_back makes the vector
        // grow.
        const MasterRecord* graphic = records.back().get();
        // Columns 0 and 4 get the same number, so an entry's own id and its graphic override are
        // equal in these tests. The record has no enemy or location columns.
        records.push_back(MakeRecord<game::EnemyListEntryRecord>({{0, graphicId}, {4, graphicId}}));
        game::setup::CatalogueTables tables;
        // Ignores the id asked for and answers with this entry's graphic, so each entry has tables
        // of its own.
        tables.graphic = [graphic](std::int32_t) { return graphic; };
        entries.push_back(std::make_unique<OverrideFlags>(records.back().get(), tables));
        return *entries.back();
    }
    // The id differs but the group and name do not, so all items resolve to the single registry
    // group "herb_front".
    game::CatalogueItem Item(std::int32_t id) {
        records.push_back(MakeRecord<game::BattleGraphicRecord>({{0, id}}, {{0, "herb"}, {1, "front"}}));
        return game::CatalogueItem{id, records.back().get()};
    }
    // Tests the condition before each frame and once more after the last. A condition that already
    // holds costs no frame, and one that comes true on the final frame still counts.
    bool SettlesWithin(int frames, const std::function<bool()>& done) {
        for (int i = 0; i < frames && !done(); ++i)
            Frames(1);
        return done();
    }

    game::AssetLoader* loader;
    MenuAssetTable& table = MenuAssetTable::Instance();
    // Owns the records that entries and items point to. It is declared before entries so that it
    // is destroyed after them.
    std::vector<std::unique_ptr<MasterRecord>> records;
    std::vector<std::unique_ptr<OverrideFlags>> entries;
};

TEST_F(MenuAssetTableTest, EntriesOfOneGroupShareOneGroupRequestAndEachHasItsOwn) {
    OverrideFlags& first = Entry(1, "beast", "view");
    OverrideFlags& second = Entry(2, "beast", "view2");
    OverrideFlags& plain = Entry(3, "plain", "view");
    OverrideFlags& bare = Entry(4, "bare", "view");
    // The second entry is listed twice, yet four requests result: a repeated id adds none.
    for (OverrideFlags* entry : {&first, &second, &second, &plain, &bare})
        table.RequestEntrySprites(*entry);

    EXPECT_EQ(table.entrySpriteRequests.size(), 4u);
    // The count is checked before the lookups below, because indexing a map with a missing key
    // adds an empty request, and reading the name of that would crash.
    ASSERT_EQ(table.groupSpriteRequests.size(), 2u);  // "bare" holds no group sprite: not requested
    // The group sprite itself when the group holds it, else its last alternate that exists.
    EXPECT_EQ(table.groupSpriteRequests["plain"]->name, "plain_body");
    EXPECT_EQ(table.groupSpriteRequests["beast"]->name, "beast_body_d");
    EXPECT_EQ(table.entrySpriteRequests[2]->name, "beast_view2_icon");

    EXPECT_TRUE(SettlesWithin(10, [&] { return table.IsEntrySpriteReady(first); }));
    EXPECT_NE(table.GetEntrySprite(first), nullptr);
    EXPECT_TRUE(SettlesWithin(10, [&] { return table.GetGroupSprite(plain) != nullptr; }));
    EXPECT_EQ(table.GetGroupSprite(bare), nullptr) << "a group without its sprite has none to give";

    table.UnloadAll();
    EXPECT_TRUE(table.entrySpriteRequests.empty());
    EXPECT_TRUE(table.groupSpriteRequests.empty());
    // Emptying the two maps would not be enough; the loader must have let go of the asset as well.
    EXPECT_FALSE(loader->IsLoadedByName("beast", "beast_view_icon"));
}

TEST_F(MenuAssetTableTest, AnEntryNeverRequestedIsAnErrorNamingItsGraphicAndHasNoSprite) {
    OverrideFlags& entry = Entry(17, "beast", "view");
    // For an entry never requested the getter answers null, while the readiness check throws.
    // Polling for an entry therefore requires that it was requested first.
    EXPECT_EQ(table.GetEntrySprite(entry), nullptr);
    try {
        table.IsEntrySpriteReady(entry);
        FAIL() << "no error";
    } catch (const eng::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()), std::string(MenuAssetTable::kNotRequestedError) + "17");
    }
}

TEST_F(MenuAssetTableTest, NamingRulesFormatLowerCaseAndTakeTheLastAlternate) {
    OverrideFlags& entry = Entry(1, "Beast", "View");
    // Only the sprite name is lower-cased. The group keeps its case, so "Beast" comes back as
    // given.
    EXPECT_EQ(MenuAssetTable::GetEntrySpriteName(entry),
              (std::pair<std::string, std::string>{"Beast", "beast_view_icon"}));
    EXPECT_EQ(MenuAssetTable::GetGroupSpriteName(entry), "beast_body");
    // The marker text shows whether the call wrote to the string or left it alone.
    std::string name = "kept";
    MenuAssetTable::FindGroupSpriteName(Entry(2, "beast", "view"), name);
    EXPECT_EQ(name, "beast_body_d");
    name = "kept";
    // "plain" holds a group sprite but no alternates, so the search leaves the caller's string
    // unchanged.
    MenuAssetTable::FindGroupSpriteName(Entry(3, "plain", "view"), name);
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(MenuAssetTable::GetItemSpriteGroup(Item(5)), "herb_front");
}

TEST_F(MenuAssetTableTest, SyncItemSpritesKeepsListedItemsAndForgetsTheOthers) {
    const std::vector<game::CatalogueItem> items{Item(1), Item(2)};
    // A null list counts as ready, as there is nothing to wait for.
    EXPECT_TRUE(table.AreItemSpritesReady(nullptr));
    EXPECT_TRUE(table.AreItemSpritesReady(&items));  // items without requests count as ready

    table.SyncItemSprites(items);
    // Holding the old request keeps it alive, so its address cannot be reused by the replacement.
    // Without that, the later inequality could fail by chance.
    const std::shared_ptr<game::AssetLoadRequest> firstRequest = table.itemSpriteRequests[1];
    EXPECT_FALSE(table.AreItemSpritesReady(&items));
    ASSERT_TRUE(SettlesWithin(10, [&] { return table.AreItemSpritesReady(&items); }));
    EXPECT_NE(table.GetItemSprite(items[0]), nullptr);

    // The same list again unloads nothing and replaces every request.
    table.SyncItemSprites(items);
    EXPECT_NE(table.itemSpriteRequests[1], firstRequest);
    // The sprite must still be loaded straight after the second sync, before any frame has run,
    // which shows that listed items were not unloaded.
    EXPECT_TRUE(loader->IsLoadedByName("herb_front", "icon"));
    ASSERT_TRUE(SettlesWithin(10, [&] { return table.AreItemSpritesReady(&items); }));

    // An empty list unloads and forgets every item request.
    table.SyncItemSprites({});
    EXPECT_TRUE(table.itemSpriteRequests.empty());
    EXPECT_FALSE(loader->IsLoadedByName("herb_front", "icon"));
}

TEST_F(MenuAssetTableTest, GettersOutsideTheListsLogAndAnswerNull) {
    // A listed prefab the data folder lacks: one error naming it.
    console().Clear();
    EXPECT_EQ(table.Get<eng::GameObject>(MenuAssetTable::kMenuGroup, "catalogue_list"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "catalogue_screens/catalogue_list is not loaded"), 1u);
    // The counts start again here. The three requests that follow log one error each and are not
    // cleared between, which gives the total of 3 at the end.
    console().Clear();
    EXPECT_EQ(table.Get<eng::GameObject>(MenuAssetTable::kMenuGroup, "elsewhere"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "does not list elsewhere"), 1u);
    // A marker graphic asked for as a prefab: the prefab list does not hold its group.
    EXPECT_EQ(table.Get<eng::GameObject>(MenuAssetTable::kMarkerGroup, "marker_a"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "no list for the group catalogue_markers"), 1u);
    // The same group and name as before, but the type asked for has no list at all, so the error
    // is about the type and not the group.
    EXPECT_EQ(table.Get<eng::Object>(MenuAssetTable::kMarkerGroup, "marker_a"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "no assets of type Object"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Error), 3u);  // one line per request
}

}  // namespace
