/*
 * Exercises the record panel, its name label and icon strip, and the keyed item list on a small
 * content table loaded by the fixture. ShowRecord looks a record up by id, names it on the label,
 * takes its targetId as the panel's key, and passes the icon numbers for that key to OnIcons,
 * whose answer it returns. Those numbers come from a provider set on the hub's EntryIconRule hook.
 * That hook is shared by the tests, so it is emptied again in TearDown.
 */
#include "game/battle/windows/BattleRecordWidgets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/EntryIconRule.h"
#include "game/data/hooks/EntryIconRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/IconStrip.h"

namespace {

using game::BattleRecordPanel;
using game::IconStrip;
using game::KeyedItem;
using game::KeyedItemList;
using game::RecordNameLabel;

// Icons for a key: the key and the key times ten.
class KeyIcons final : public game::EntryIconRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Answers two numbers for any key, so key 4 gives {4, 40}.
    std::optional<std::vector<std::int32_t>> GetIcons(std::int32_t key) const override {
        return std::vector<std::int32_t>{key, key * 10};
    }
};

// A panel that records what reaches its value and icon operations and answers the icon count plus 100.
class RecordingPanel final : public BattleRecordPanel {
public:
    std::vector<std::int32_t> values;
    std::vector<std::vector<std::int32_t>> iconLists;

protected:
    // Stores the value without calling the base operation, so a test sees how often and with what
    // it was called.
    void OnValue(std::int32_t shown) override { values.push_back(shown); }
    // SetIcons still fills the strip, so ShownIcons works on this panel too. The base of 100 shows
    // that ShowRecord returns this operation's answer: two icons give 102, an empty list gives
    // 100.
    std::int32_t OnIcons(const std::vector<std::int32_t>& numbers) override {
        iconLists.push_back(numbers);
        SetIcons(numbers);
        return 100 + static_cast<std::int32_t>(numbers.size());
    }
};

// An item that counts its resets.
class CountingItem final : public KeyedItem {
public:
    int resets = 0;
    void ResetItem() override { ++resets; }
};

// Three content records (icon keys 4, 7 and 0) and a panel with a name label and a strip of three icons.
class BattleRecordWidgetsTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // The table has to be written before LoadAll reads it. The targetId column is what ends up
        // as the panel's key, so showing record 2 sets key 7.
        WriteTable("content",
                   "id,nameKey,text1,detailKey,int01,contentKind,targetId\n"
                   "1,item.first,,,0,1,4\n"
                   "2,item.second,,,0,1,7\n"
                   "3,item.third,,,0,1,0\n");
        // A fatal failure here ends SetUp, and gtest then skips the test body, which would
        // otherwise use a null panel.
        ASSERT_TRUE(LoadAll());
        game::MessageTable* messages =
            eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent("item.first", "Whetstone");
        messages->AddIfAbsent("item.second", "Lantern");
        eng::GameObject* object = eng::GameObject::CreateUI("Panel");
        panel = object->AddComponent<RecordingPanel>();
        panel->nameView = object->AddComponent<RecordNameLabel>();
        // The label sits on an object of its own, so hiding it leaves the panel's object active.
        panel->nameView->label = eng::GameObject::CreateUI("Name")->AddComponent<eng::Text>();
        panel->iconRow = object->AddComponent<IconStrip>();
        for (int i = 0; i < 3; ++i)
            panel->iconRow->icons.push_back(
                IconStrip::Icon{eng::GameObject::CreateUI("Icon"), {}, {}, 0, false, {}});
    }
    void TearDown() override {
        // The hub is a single shared instance. A provider left in it would still answer in the
        // next test and break the expectation that there are no icons without one.
        game::ServiceHub::Instance().GetSideHook<game::EntryIconRule>().SetProvider(nullptr);
        CopiedDataTest::TearDown();
    }
    // Lists the numbers of the active icons in strip order; a number still held by a hidden icon
    // is not counted.
    std::vector<std::int32_t> ShownIcons() const {
        std::vector<std::int32_t> shown;
        for (const IconStrip::Icon& icon : panel->iconRow->icons)
            if (icon.object->activeSelf())
                shown.push_back(icon.number);
        return shown;
    }
    eng::Text& Name() const { return *panel->nameView->label; }
    static const game::MasterRecord* Record(std::int32_t id) {
        return game::MasterData::Instance()->Get<game::ContentRecord>(id);
    }

    RecordingPanel* panel = nullptr;
};

TEST_F(BattleRecordWidgetsTest, APanelNamesItsRecordAndHandsTheVariantsIconsToItsIconOperation) {
    // OnIcons is reached even without a provider, with an empty list: 100 + 0 = 100.
    EXPECT_EQ(panel->ShowRecord(2), 100) << "no icons without a provider";
    EXPECT_EQ(Name().text(), "Lantern");
    EXPECT_EQ(panel->key, 7);

    game::ServiceHub::Instance().GetSideHook<game::EntryIconRule>().SetProvider(std::make_shared<KeyIcons>());
    EXPECT_EQ(panel->ShowRecord(1), 102);
    EXPECT_EQ(Name().text(), "Whetstone");
    EXPECT_EQ(panel->key, 4);
    EXPECT_EQ(ShownIcons(), (std::vector<std::int32_t>{4, 40}));

    // An id without a record answers none and leaves the panel as it was.
    EXPECT_EQ(panel->ShowRecord(99), std::nullopt);
    EXPECT_EQ(Name().text(), "Whetstone");
    EXPECT_EQ(panel->key, 4);
    EXPECT_EQ(ShownIcons(), (std::vector<std::int32_t>{4, 40}));
    // One list came from record 2 (empty) and one from record 1; the unknown id 99 never reached
    // OnIcons.
    EXPECT_EQ(panel->iconLists.size(), 2u);
}

TEST_F(BattleRecordWidgetsTest, ClearResetsTheNameAndIconsThenHandsOnTheValue) {
    game::ServiceHub::Instance().GetSideHook<game::EntryIconRule>().SetProvider(std::make_shared<KeyIcons>());
    panel->ShowRecord(1);
    // Colour and value are set by hand so that Clear has one thing to restore and one to pass on.
    Name().set_color(game::UiColorTable::GetColor(10));
    panel->value = 5;
    panel->Clear();
    EXPECT_EQ(Name().text(), "");
    // Resetting the label hides it, as the end of this test shows, so Clear has to activate it
    // again afterwards.
    EXPECT_TRUE(Name().gameObject()->activeSelf()) << "shown again after the reset";
    EXPECT_EQ(Name().color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    EXPECT_TRUE(ShownIcons().empty());
    // A single entry proves that ShowRecord did not call OnValue; only Clear did.
    EXPECT_EQ(panel->values, (std::vector<std::int32_t>{5}));

    // The plain panel's icon operation shows the icons and answers how many show (capped by the row).
    auto* plain = eng::GameObject::CreateUI("Plain")->AddComponent<BattleRecordPanel>();
    EXPECT_EQ(plain->ShowRecord(2), 0) << "no label and no icon row: nothing to show, no fault";
    plain->iconRow = panel->iconRow;
    // Record 1 gives {4, 40}, and both fit in the borrowed row of three, so the answer is 2.
    EXPECT_EQ(plain->ShowRecord(1), 2);
    plain->Clear();

    // The name label alone: a reset hides it.
    panel->nameView->Reset();
    EXPECT_FALSE(Name().gameObject()->activeSelf());
}

TEST_F(BattleRecordWidgetsTest, AKeyedListShowsTheFirstItemOfEachEntryAndItsButtonRunsTheBoundCallback) {
    auto* list = eng::GameObject::CreateUI("List")->AddComponent<KeyedItemList>();
    list->button = list->gameObject()->AddComponent<eng::Button>();
    std::vector<CountingItem*> items;
    for (const std::int32_t key : {1, 2, 2, 3}) {
        auto* item = eng::GameObject::CreateUI("Item")->AddComponent<CountingItem>();
        item->key = key;
        items.push_back(item);
        list->items.emplace_back(item);
    }
    // A null entry in the list must be skipped by both ShowMatching and Bind.
    list->items.emplace_back(nullptr);
    const auto shown = [&items] {
        std::vector<bool> flags;
        for (const CountingItem* item : items)
            flags.push_back(item->gameObject()->activeSelf());
        return flags;
    };

    // Items are matched by the record's id, not its targetId: record 2 has target 7, yet the items
    // with key 2 answer. Of those two, only the first shows.
    list->ShowMatching({Record(2), Record(2)});
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false}))
        << "two entries of one record: one item";
    // The null record is skipped, and the flags follow the order of the items, not of the records
    // passed in.
    list->ShowMatching({Record(3), nullptr, Record(1)});
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, true}));
    list->ShowMatching({});
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));

    int firstCalls = 0;
    int secondCalls = 0;
    list->Bind([&] { ++firstCalls; });
    list->Bind([&] { ++secondCalls; });
    // Each Bind resets every item once, so two calls make 2; a reset in ShowMatching would raise
    // the count.
    for (const CountingItem* item : items)
        EXPECT_EQ(item->resets, 2);
    list->button->Click();
    EXPECT_EQ(firstCalls, 0) << "the listener is replaced, not added";
    EXPECT_EQ(secondCalls, 1);
    // Binding null also removes the earlier callback, so the next click leaves both counts alone.
    list->Bind(nullptr);
    list->button->Click();
    EXPECT_EQ(secondCalls, 1);
}

}  // namespace
