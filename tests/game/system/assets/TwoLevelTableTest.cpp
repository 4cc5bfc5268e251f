// Lookups over two-level tables: typed values, the seven asset tables, loaded assets and nested sets.

#include "game/system/assets/TwoLevelTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "support/EngineTest.h"

namespace {

using game::TwoLevelTable;

class TwoLevelTableTest : public EngineTest {};

TEST_F(TwoLevelTableTest, ANestedValueIsFoundOnlyUnderBothKeysAndOnlyAsItsOwnType) {
    // The raw pointer is kept beside the table's Ref so that each lookup can be compared with the
    // very object stored, not merely with something non-null.
    eng::TextAsset* text = eng::TextAsset::Create("notes", "hello");
    TwoLevelTable::AssetTable table;
    table["field_common"]["notes"] = eng::Ref<eng::Object>(text);
    EXPECT_EQ(TwoLevelTable::GetNested<eng::TextAsset>(&table, "field_common", "notes"), text);
    EXPECT_EQ(TwoLevelTable::GetNested<eng::Sprite>(&table, "field_common", "notes"), nullptr)
        << "a value of another type answers null";
    EXPECT_EQ(TwoLevelTable::GetNested<eng::TextAsset>(&table, "field_common", "other"), nullptr);
    EXPECT_EQ(TwoLevelTable::GetNested<eng::TextAsset>(&table, "other", "notes"), nullptr);
    EXPECT_EQ(TwoLevelTable::GetNested<eng::TextAsset>(nullptr, "field_common", "notes"), nullptr);
    EXPECT_TRUE(TwoLevelTable::ContainsNested(&table, "field_common", "notes"));
    EXPECT_FALSE(TwoLevelTable::ContainsNested(&table, "field_common", "other"));
    // The value type is spelled out here because a bare nullptr gives the compiler nothing to
    // deduce it from; the two calls above deduce it from &table.
    EXPECT_FALSE(TwoLevelTable::ContainsNested<eng::Ref<eng::Object>>(nullptr, "field_common", "notes"));
}

TEST_F(TwoLevelTableTest, ATypedLookupTakesTheTableOfItsTypeAndATypeOutsideTheSevenLogs) {
    eng::TextAsset* text = eng::TextAsset::Create("notes", "hello");
    TwoLevelTable::TypedTableSet set;
    // Each slot gets its own empty table, so index 1 can be dereferenced below and the GameObject
    // lookup meets an empty table rather than a null pointer.
    for (auto& table : set.tables)
        table = std::make_shared<TwoLevelTable::AssetTable>();
    (*set.tables[1])["g"]["n"] = eng::Ref<eng::Object>(text);
    EXPECT_EQ(TwoLevelTable::GetTyped<eng::TextAsset>(set, "g", "n"), text);
    EXPECT_EQ(TwoLevelTable::GetTyped<eng::GameObject>(set, "g", "n"), nullptr) << "the game objects' table";
    // This count has to come before the Mesh lookup, because the console keeps adding up. It shows
    // that a plain miss, such as the GameObject one, logs nothing; only a type with no table of
    // its own is an error.
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);
    EXPECT_EQ(TwoLevelTable::GetTyped<eng::Mesh>(set, "g", "n"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "Mesh"), 1u) << "the error names the type";
}

TEST_F(TwoLevelTableTest, ALoadedAssetNeedsItsGroupAndNameInTheTable) {
    std::ifstream in(testing_support::SampleDataRoot() / "registry.json", std::ios::binary);
    std::stringstream registry;
    registry << in.rdbuf();
    // The registry store is put in place before the loader is asked for an asset by group and
    // name.
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(registry.str()));
    auto* loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
    loader->TryLoadByName<eng::TextAsset>("ui_text_pages", "credits_english", false);
    // The load finishes over later frames, so up to 10 are run. The check is fatal because the
    // lookups below mean nothing until the asset is loaded.
    ASSERT_TRUE(
        host.RunUntil([&] { return loader->IsLoadedByName("ui_text_pages", "credits_english"); }, 10));
    TwoLevelTable::AssetTable table;
    // Indexing alone inserts the group and the name with an empty Ref. The table therefore only
    // lists the pair, and the object returned below has to come from the loaded assets, not from
    // the table's value.
    table["ui_text_pages"]["credits_english"];
    eng::Object* asset = TwoLevelTable::GetLoadedAsset(&table, "ui_text_pages", "credits_english");
    ASSERT_NE(dynamic_cast<eng::TextAsset*>(asset), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);

    // The first miss has a listed group but an unlisted name, the second an unlisted group. Both
    // errors stay in the console, and each count is still 1 because it searches for text that only
    // its own message holds.
    EXPECT_EQ(TwoLevelTable::GetLoadedAsset(&table, "ui_text_pages", "credits_german"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "'credits_german' of group 'ui_text_pages'"), 1u);
    EXPECT_EQ(TwoLevelTable::GetLoadedAsset(&table, "elsewhere", "credits_english"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "group 'elsewhere'"), 1u);
}

TEST_F(TwoLevelTableTest, ANestedSetMergesRecordsOfOneKeyAndRefusesANameListedTwice) {
    EXPECT_EQ(TwoLevelTable::BuildNestedSet(nullptr), nullptr);
    // Key "a" comes in two records, {x, y} and {z}, which merge into one entry of 3 names, so
    // three records give 2 keys. The name "x" may stand under both "a" and "b": names need to be
    // unique only within a key.
    const std::vector<game::NestedEntryRecord> records{{"a", {"x", "y"}}, {"b", {"x"}}, {"a", {"z"}}};
    const auto set = TwoLevelTable::BuildNestedSet(&records);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->size(), 2u);
    EXPECT_EQ(set->at("a").size(), 3u);
    EXPECT_TRUE(TwoLevelTable::ContainsNested(set.get(), "a", "z"));
    EXPECT_TRUE(TwoLevelTable::ContainsNested(set.get(), "b", "x"));
    EXPECT_FALSE(TwoLevelTable::ContainsNested(set.get(), "b", "y"));
    // Merging these two records would put "x" under "a" a second time, which throws instead of
    // being quietly dropped.
    const std::vector<game::NestedEntryRecord> twice{{"a", {"x"}}, {"a", {"x"}}};
    EXPECT_THROW(TwoLevelTable::BuildNestedSet(&twice), eng::ArgumentException);
}

TEST_F(TwoLevelTableTest, TheTypeFilterTakesTheTenthListsElementsOfTheType) {
    // The filter is a template that reads the holder's lists, so a local struct will do. It is
    // sized to ten lists because index 9, the last, is the one read.
    struct Holder {
        std::vector<std::vector<eng::Ref<eng::Object>>> lists =
            std::vector<std::vector<eng::Ref<eng::Object>>>(10);
    } holder;
    eng::TextAsset* a = eng::TextAsset::Create("a", "");
    eng::TextAsset* b = eng::TextAsset::Create("b", "");
    // A game object sits between the two text assets: the result must skip it and keep the order
    // a, b. The text asset put in list 0 below must not turn up.
    holder.lists[9] = {eng::Ref<eng::Object>(a), eng::Ref<eng::Object>(eng::GameObject::Create("x")),
                       eng::Ref<eng::Object>(b)};
    holder.lists[0] = {eng::Ref<eng::Object>(eng::TextAsset::Create("c", ""))};
    EXPECT_EQ(game::TypedListFilter::OfTypeInSlot9<eng::TextAsset>(holder),
              (std::vector<eng::TextAsset*>{a, b}));
}

}  // namespace
