/*
 * Checks how a key guide strip fills its row of items and its separate extra item. The fixture
 * installs variant rules backed by a plain map, so a test adds its items, stores a request list
 * under an argument, calls the strip and reads back text keys and action ids. An empty text key
 * stands for a hidden item. Items have to be added before the strip is refreshed, because the
 * constructor creates the strip without them.
 */
#include "game/menu/lists/BattleKeyGuideStrip.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/system/input/GuideListRule.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/KeyGuideFixture.h"

namespace {

using game::InputAction;
using game::MessageRequest;
using game::lists::BattleKeyGuideStrip;

// Variant rules naming guide list `argument` as given; any other argument names none.
class GuideListRules final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    // The result points into the map, so it stays valid while that argument's node exists; adding
    // lists for other arguments does not move it.
    const game::VariantRuleObject* GetRuleObject16(std::int32_t value) const override {
        const auto it = lists.find(value);
        return it == lists.end() ? nullptr : &it->second;
    }
    std::map<std::int32_t, game::GuideListRule> lists;
};

MessageRequest Guide(const std::string& text, std::int32_t action) {
    return MessageRequest(text, 0, {&InputAction::FromId(action)});
}

// Keeps the order of the entry's keys, so comparisons also fail when the right keys come in the
// wrong order.
std::vector<std::int32_t> ActionIds(const game::KeyGuideEntry& entry) {
    std::vector<std::int32_t> ids;
    for (const InputAction* key : entry.keys())
        ids.push_back(key->Id());
    return ids;
}

class BattleKeyGuideStripTest : public key_guide_test::KeyGuideFixture {
protected:
    BattleKeyGuideStripTest() {
        // The fixture keeps its own reference, typed as the concrete class, so SetList can still
        // edit the map after the hub has received the rules.
        rules = std::make_shared<GuideListRules>();
        game::ServiceHub::Instance().SetVariantRules(rules);
        strip = key_guide_test::Child(root, "Strip")->AddComponent<BattleKeyGuideStrip>();
    }
    // The hub is a shared instance, so the rules are removed here to keep them from reaching the
    // next test.
    ~BattleKeyGuideStripTest() override { game::ServiceHub::Instance().SetVariantRules(nullptr); }

    void AddItems(int count) {
        for (int i = 0; i < count; ++i)
            strip->entries.emplace_back(key_guide_test::MakeEntry(strip->gameObject(), "Item"));
        strip->extraEntry = key_guide_test::MakeEntry(strip->gameObject(), "Extra");
    }
    // Creates the argument's list on first use and replaces its requests on a later call, which
    // lets one test refresh twice with different lists.
    void SetList(std::int32_t argument, std::vector<MessageRequest> requests) {
        rules->lists[argument].requests = std::move(requests);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& entry : strip->entries)
            texts.push_back(entry->textKey());
        return texts;
    }

    std::shared_ptr<GuideListRules> rules;
    BattleKeyGuideStrip* strip = nullptr;
};

TEST_F(BattleKeyGuideStripTest, RefreshFillsTheItemsFromTheVariantListAndHidesThoseBeyondIt) {
    AddItems(4);
    SetList(0, {Guide("guide.a", 0), Guide("guide.b", 1)});
    strip->Refresh();
    // Two requests on four items: items 0 and 1 take the texts, items 2 and 3 read back empty.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"guide.a", "guide.b", "", ""}));
    EXPECT_EQ(ActionIds(*strip->entries[1]), std::vector<std::int32_t>{1});
    EXPECT_EQ(strip->entries[0]->view->mainLabel->color(),
              game::UiColorTable::GetColor(BattleKeyGuideStrip::kItemColour))
        << "a filled item takes the strip's colour";
    EXPECT_EQ(strip->extraEntry->textKey(), game::MessageKeys::At(game::MessageKeys::ResultOk));
    EXPECT_EQ(ActionIds(*strip->extraEntry), std::vector<std::int32_t>{12});

    // A longer list shows only as many requests as there are items.
    SetList(0, {Guide("1", 0), Guide("2", 0), Guide("3", 0), Guide("4", 0), Guide("5", 0), Guide("6", 0)});
    strip->Refresh();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(BattleKeyGuideStripTest, RefreshForShowsTheArgumentsListAndLeavesTheExtraItem) {
    AddItems(3);
    SetList(0, {Guide("zero.a", 0), Guide("zero.b", 0), Guide("zero.c", 0)});
    SetList(2, {Guide("two.a", 4)});
    strip->Refresh();
    // Refresh has just filled the extra item, so a different text is put there; if RefreshFor
    // rewrote the item, this text would be lost.
    strip->extraEntry->Show(Guide("extra.other", 5), false);

    strip->RefreshFor(2);
    // All three items held "zero" texts before, so the two empty strings show that leftovers from
    // the longer list are cleared.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"two.a", "", ""}));
    EXPECT_EQ(strip->extraEntry->textKey(), "extra.other") << "RefreshFor does not touch the extra item";

    // A variant that names no list for the argument hides every item.
    strip->RefreshFor(7);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(strip->extraEntry->textKey(), "extra.other");
}

TEST_F(BattleKeyGuideStripTest, DefaultRulesNameNoListSoOnlyTheExtraItemShows) {
    // Undoes the constructor's registration for this test; the destructor's later reset to null
    // then changes nothing.
    game::ServiceHub::Instance().SetVariantRules(nullptr);
    AddItems(2);
    strip->ResetPanel(game::MessageKeys::At(game::MessageKeys::ResultOk), 12);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(strip->extraEntry->textKey(), game::MessageKeys::At(game::MessageKeys::ResultOk));
}

TEST_F(BattleKeyGuideStripTest, TheFixedGuideShowsTheBattleKeysOnItemsZeroToSix) {
    AddItems(8);
    strip->ShowFixedGuide();
    // Pairs a message id with the expected action ids, by item index. Item 1 expects two keys, 8
    // then 9, and the ids skip from 256 at item 5 to 259 at item 6.
    const std::pair<std::int32_t, std::vector<std::int32_t>> expected[] = {
        {251, {12}}, {252, {8, 9}}, {253, {10}}, {254, {11}}, {255, {10}}, {256, {11}}, {259, {3}}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(strip->entries[i]->textKey(), game::MessageKeys::At(expected[i].first)) << "item " << i;
        EXPECT_EQ(ActionIds(*strip->entries[i]), expected[i].second) << "item " << i;
    }
    EXPECT_EQ(strip->entries[7]->textKey(), "") << "the eighth item is not the fixed guide's";
}

TEST_F(BattleKeyGuideStripTest, TheFixedGuideOnAShortStripSkipsTheItemsItLacks) {
    AddItems(3);
    // Leaves a gap in the middle: item 2 must still be filled after the empty reference. Texts()
    // dereferences every entry, so this test reads items 0 and 2 directly.
    strip->entries[1] = eng::Ref<game::KeyGuideEntry>();
    strip->ShowFixedGuide();
    EXPECT_EQ(strip->entries[0]->textKey(), game::MessageKeys::At(251));
    EXPECT_EQ(strip->entries[2]->textKey(), game::MessageKeys::At(253));
}

}  // namespace
