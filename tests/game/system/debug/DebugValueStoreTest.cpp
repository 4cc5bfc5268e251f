/*
 * Stores debug switches by key in one shared store and reads them through typed accessors. The
 * accessors take the store as a pointer, and there are two kinds of "not set": with a null pointer
 * each switch gives its own default, while an existing store without the key gives false, zero or
 * an empty result. The store and the developer setting are shared by the whole process, so two
 * tests check that nothing carries over from one run to the next.
 */
#include "game/system/debug/DebugValueStore.h"

#include <gtest/gtest.h>

#include <string>

#include "game/system/debug/DebugOptions.h"
#include "game/system/debug/DeveloperSettings.h"
#include "support/EngineTest.h"

namespace {

using game::DebugOptions;
using game::DebugValueStore;

class DebugValueStoreTest : public EngineTest {};

TEST_F(DebugValueStoreTest, WithoutAReaderEachSwitchAnswersItsDefault) {
    // The defaults differ from switch to switch, so each one is checked on its own.
    EXPECT_TRUE(DebugOptions::GetFlag1(nullptr));
    EXPECT_TRUE(DebugOptions::GetFlag2(nullptr));
    EXPECT_FALSE(DebugOptions::GetFlag3(nullptr));
    EXPECT_FALSE(DebugOptions::GetFlag4(nullptr));
    EXPECT_TRUE(DebugOptions::GetFlag5(nullptr));
    EXPECT_EQ(DebugOptions::GetNumber1(nullptr), 0);
    EXPECT_EQ(DebugOptions::GetNumber2(nullptr), 0);
    EXPECT_TRUE(DebugOptions::GetList1(nullptr).empty());
    DebugOptions::SetFlag3(nullptr, true);  // no writer: nothing happens
}

TEST_F(DebugValueStoreTest, AFreshStoreAnswersItsOwnMissingValuesNotTheDefaults) {
    DebugValueStore& store = DebugValueStore::Instance();
    // Flag 1 and flag 5 are true without a store but false here, so passing an empty store is not
    // the same as passing null.
    EXPECT_FALSE(DebugOptions::GetFlag1(&store));
    EXPECT_FALSE(DebugOptions::GetFlag5(&store));
    EXPECT_FALSE(store.GetText("anything").has_value());
    EXPECT_EQ(store.GetFloat("anything"), 0.0f);
    EXPECT_FALSE(store.Get<int>("anything").has_value());

    DebugOptions::IdList first = DebugOptions::GetList1(&store);
    // Changes only the caller's list; the next read must still come back empty.
    first.push_back(3);
    EXPECT_TRUE(DebugOptions::GetList1(&store).empty()) << "a missing list is a new list each time";
}

TEST_F(DebugValueStoreTest, SwitchesKeepTheirLastValueUnderTheirOwnKeys) {
    DebugValueStore& store = DebugValueStore::Instance();
    DebugOptions::SetNumber1(&store, 5);
    // Overwrites the 5. Number 2 gets a different value, so a key shared by both would show in the
    // reads below.
    DebugOptions::SetNumber1(&store, 7);
    DebugOptions::SetNumber2(&store, 9);
    DebugOptions::SetFlag1(&store, true);
    DebugOptions::SetList2(&store, {1, 2});
    EXPECT_EQ(DebugOptions::GetNumber1(&store), 7);
    EXPECT_EQ(DebugOptions::GetNumber2(&store), 9);
    EXPECT_TRUE(DebugOptions::GetFlag1(&store));
    EXPECT_FALSE(DebugOptions::GetFlag2(&store));
    EXPECT_EQ(DebugOptions::GetList2(&store), (DebugOptions::IdList{1, 2}));
    EXPECT_TRUE(DebugOptions::GetList1(&store).empty());

    store.SetText("note", "x");
    EXPECT_EQ(store.GetText("note"), std::optional<std::string>("x"));
    // Puts an int under the key that held a text. Reading it as a string now throws; the empty
    // optional is kept for a key that is not there.
    store.Set("note", 4);
    EXPECT_THROW(store.Get<std::string>("note"), eng::InvalidCastException);
}

TEST_F(DebugValueStoreTest, TheStoreStartsEmptyInEachRun) {
    // Has force only when it runs after the test above, which leaves flag 1 set to true.
    EXPECT_FALSE(DebugOptions::GetFlag1(&DebugValueStore::Instance()));
}

TEST_F(DebugValueStoreTest, DeveloperToolsAreOffUntilTurnedOn) {
    EXPECT_FALSE(game::DeveloperSettings::IsEnabled());
    game::DeveloperSettings::SetEnabled(true);
    EXPECT_TRUE(game::DeveloperSettings::IsEnabled());

    using game::DeveloperSettings;
    // The answer has three states: on, off, and nullopt for text that is neither, so a caller can
    // tell "off" from an unreadable or empty setting.
    EXPECT_EQ(DeveloperSettings::ParseSetting("1"), true);
    EXPECT_EQ(DeveloperSettings::ParseSetting("ON"), true);
    EXPECT_EQ(DeveloperSettings::ParseSetting("off"), false);
    EXPECT_EQ(DeveloperSettings::ParseSetting(""), std::nullopt);
    EXPECT_EQ(DeveloperSettings::ParseSetting("maybe"), std::nullopt);
}

TEST_F(DebugValueStoreTest, DeveloperToolsAreOffAgainInTheNextRun) {
    // The test before this one leaves the setting on, so it must have been reset in between.
    EXPECT_FALSE(game::DeveloperSettings::IsEnabled());
}

}  // namespace
