/*
 * Checks the lookup of asset addresses by group and name through a shared registry, and the parser
 * that makes its store. Data goes from JSON text through RegistryTable::Parse into SetStore, and
 * lookups work only after that. Releasing the registry drops the store, so the text has to be
 * parsed and installed again.
 */
#include "game/system/assets/ObjectRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/RegistryTable.h"
#include "support/EngineTest.h"

namespace {

using game::ObjectRegistry;
using game::RegistryTable;

std::unique_ptr<game::RegistryStore> TwoGroups() {
    // The two groups use the two accepted forms: 'master' holds its entries as an object, 'sound'
    // as JSON text inside a string. The raw literal keeps the backslashes for the parser.
    return RegistryTable::Parse(R"({"entries": [
        {"key": "master", "value": {"entries": [{"key": "item", "value": "master/item"},
                                                {"key": "enemy", "value": "master/enemy"}]}},
        {"key": "sound", "value": "{\"entries\":[{\"key\":\"se_cursor\",\"value\":\"sound/cursor\"}]}"}
    ]})");
}

using ObjectRegistryTest = EngineTest;

TEST_F(ObjectRegistryTest, EveryLookupBeforeTheTableIsInstalledSaysTheStoreIsMissing) {
    ObjectRegistry& registry = ObjectRegistry::Instance();
    EXPECT_FALSE(registry.HasStore());
    EXPECT_THROW(registry.GetGroup("master"), eng::InvalidOperationException);
    // Even the yes-or-no questions throw, so a missing store is not mistaken for a missing group.
    EXPECT_THROW(registry.HasGroup("master"), eng::InvalidOperationException);
    EXPECT_THROW(registry.GetAddress("master", "item"), eng::InvalidOperationException);
    EXPECT_THROW(registry.Contains("master", "item"), eng::InvalidOperationException);
    EXPECT_THROW(registry.GetAllInGroup("master"), eng::InvalidOperationException);
    // Installing nothing is refused and leaves no store behind.
    registry.SetStore(TwoGroups());
    // A valid store went in first, so this also shows that the refused call drops the old one.
    EXPECT_THROW(registry.SetStore(nullptr), eng::ArgumentNullException);
    EXPECT_FALSE(registry.HasStore());
}

TEST_F(ObjectRegistryTest, AnUnknownGroupIsEmptyButAnUnknownNameInAKnownGroupIsAnError) {
    ObjectRegistry& registry = ObjectRegistry::Instance();
    registry.SetStore(TwoGroups());
    EXPECT_EQ(registry.GetAddress("master", "enemy"), "master/enemy");
    EXPECT_EQ(registry.GetAddress("sound", "se_cursor"), "sound/cursor");
    // An unknown group gives an empty address and no error, so a caller has to check for it.
    EXPECT_EQ(registry.GetAddress("maps", "anything"), "");
    EXPECT_FALSE(registry.HasGroup("maps"));
    EXPECT_TRUE(registry.GetAllInGroup("maps").empty());
    EXPECT_EQ(registry.GetAllInGroup("master"), (std::vector<std::string>{"item", "enemy"}));
    EXPECT_TRUE(registry.Contains("master", "item"));
    EXPECT_FALSE(registry.Contains("master", "Item"));  // names are case-sensitive
    EXPECT_FALSE(registry.Contains("maps", "item"));
    try {
        registry.GetAddress("master", "ghost");
        ADD_FAILURE() << "an unknown name resolved";
    } catch (const game::FileNotFoundException& e) {
        const std::string message = e.what();
        // The group must precede the name. A message without the group fails too, as npos exceeds
        // any position.
        EXPECT_LT(message.find("master"), message.find("ghost")) << message;
    }
}

TEST_F(ObjectRegistryTest, ReleaseDropsEverythingAndTheNextInstanceStartsEmpty) {
    ObjectRegistry::Instance().SetStore(TwoGroups());
    ObjectRegistry::Release();
    // The instance is fetched anew after the release instead of being kept in a reference.
    EXPECT_FALSE(ObjectRegistry::Instance().HasStore());
}

TEST_F(ObjectRegistryTest, TheRegistryTableKeepsFileOrderAndRefusesDuplicatesAndBadShapes) {
    const auto store = TwoGroups();
    EXPECT_EQ(store->groupNames(), (std::vector<std::string>{"master", "sound"}));
    EXPECT_EQ(store->Find("master")->entries().front().first, "item");
    // Empty text is a valid table without groups, unlike the cut-off text among the bad ones
    // below.
    EXPECT_EQ(RegistryTable::Parse("")->size(), 0u);

    // In the third text the outer JSON is sound and just the text inside the value is not, so
    // nested text has to be parsed at once and not at the first lookup.
    const std::vector<std::string> bad{
        R"({"entries": [{"key": "a", "value": {}}, {"key": "a", "value": {}}]})",             // group twice
        R"({"entries": [{"key": "a", "value": {"entries": [{"key": "x", "value": "1"},
                                                          {"key": "x", "value": "2"}]}}]})",  // name twice
        R"({"entries": [{"key": "a", "value": "{not json"}]})",
        R"({"entries": [{"key": 3, "value": {}}]})",
        R"({"entries": {"key": "a"}})",
        R"([1, 2])",
        R"({"entries": [)",
    };
    for (const std::string& text : bad)
        EXPECT_THROW(RegistryTable::Parse(text), eng::ArgumentException) << text;
}

}  // namespace
