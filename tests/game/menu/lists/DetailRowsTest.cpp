/*
 * Checks two list helpers against a small content table: a row that turns a record id into a name
 * and a set of icons, and a group that switches parts on and off by id. The row's path runs from
 * the record to its name key, then to the message table for the label, and from the record's
 * target id through the icon hook to the strip. The group test needs none of that data and builds
 * its own parts.
 */
#include "game/menu/lists/DetailRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/EntryIconRule.h"
#include "game/data/hooks/EntryIconRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/IconStrip.h"

namespace {

using game::IconStrip;
using game::lists::DetailLabel;
using game::lists::PartSwitchGroup;
using game::lists::RecordIconRow;
using game::lists::SwitchablePart;

// Icons for a key: the key and the key times ten.
class KeyIcons final : public game::EntryIconRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Two numbers come from one key, so key 4 gives 4 and 40. A test can tell from them which
    // record's key reached the provider.
    std::optional<std::vector<std::int32_t>> GetIcons(std::int32_t key) const override {
        return std::vector<std::int32_t>{key, key * 10};
    }
};

// Two content records (the second's icon key 7) and a row with a label and a strip of three icons.
class DetailRowsTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // The targetId column is what the row reports as its icon key: 4 for record 1 and 7 for
        // record 2. The table has to be written before LoadAll reads it.
        WriteTable("content",
                   "id,nameKey,text1,detailKey,int01,contentKind,targetId\n"
                   "1,item.first,,,0,1,4\n"
                   "2,item.second,,,0,1,7\n");
        // A fatal assertion needs a function returning void, so it works here but not in a
        // constructor. If it fails, GoogleTest skips the test body.
        ASSERT_TRUE(LoadAll());
        game::MessageTable* messages =
            eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent("item.first", "Whetstone");
        messages->AddIfAbsent("item.second", "Lantern");
        eng::GameObject* object = eng::GameObject::CreateUI("Row");
        row = object->AddComponent<RecordIconRow>();
        row->label = object->AddComponent<DetailLabel>();
        row->label->text = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
        row->icons = object->AddComponent<IconStrip>();
        for (int i = 0; i < 3; ++i)
            row->icons->icons.push_back(
                IconStrip::Icon{eng::GameObject::CreateUI("Icon"), {}, {}, 0, false, {}});
    }
    // Lists the numbers of the active icons in strip order. With three icons in the strip, a
    // result of two numbers also proves that the third is hidden.
    std::vector<std::int32_t> ShownIcons() const {
        std::vector<std::int32_t> shown;
        for (const IconStrip::Icon& icon : row->icons->icons)
            if (icon.object->activeSelf())
                shown.push_back(icon.number);
        return shown;
    }

    RecordIconRow* row = nullptr;
};

TEST_F(DetailRowsTest, ARowNamesItsRecordAndShowsTheIconsTheVariantGivesForItsKey) {
    row->recordId = 2;
    row->Reset();
    EXPECT_EQ(row->label->text->text(), "Lantern");
    EXPECT_TRUE(row->label->text->gameObject()->activeSelf());
    EXPECT_EQ(row->iconKey(), 7);
    EXPECT_TRUE(ShownIcons().empty()) << "no icons without a provider";

    // Set after the first checks because they need the hook without a provider. The row picks it
    // up at the next ShowRecord, with no new setup.
    game::ServiceHub::Instance().GetSideHook<game::EntryIconRule>().SetProvider(std::make_shared<KeyIcons>());
    row->ShowRecord(1);
    EXPECT_EQ(row->label->text->text(), "Whetstone");
    EXPECT_EQ(ShownIcons(), (std::vector<std::int32_t>{4, 40}));

    row->ShowRecord(99);
    EXPECT_EQ(row->label->text->text(), "Whetstone") << "an id without a record changes nothing";
    EXPECT_EQ(row->iconKey(), 4);
    EXPECT_EQ(ShownIcons(), (std::vector<std::int32_t>{4, 40}));

    // Reset takes its id from recordId, while ShowRecord gets one as an argument. With the unknown
    // id 99, ShowRecord left Whetstone and its icons standing, but Reset clears first and then has
    // nothing to fill in.
    row->recordId = 99;
    row->Reset();
    EXPECT_EQ(row->label->text->text(), "") << "a reset empties the row before it looks the record up";
    EXPECT_TRUE(ShownIcons().empty());
    EXPECT_EQ(row->label->text->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
}

// A part that counts its resets.
class CountingPart final : public SwitchablePart {
public:
    // Ends at 1 after two ShowOnly calls and one ResetAll, which also shows that switching parts
    // does not reset them.
    int resets = 0;
    void ResetPart() override { ++resets; }
};

TEST_F(DetailRowsTest, AGroupShowsOnlyTheFirstPartOfEachEntryAndSkipsEntriesWithoutOne) {
    auto* group = eng::GameObject::CreateUI("Group")->AddComponent<PartSwitchGroup>();
    std::vector<CountingPart*> parts;
    // Id 2 appears twice so that the test can tell the first match from a later one.
    for (const std::int32_t id : {1, 2, 2, 3}) {
        auto* part = eng::GameObject::CreateUI("Part")->AddComponent<CountingPart>();
        part->matchId = id;
        parts.push_back(part);
        group->parts.emplace_back(part);
    }
    // An entry without a part: ShowOnly and ResetAll both have to pass over it.
    group->parts.emplace_back(nullptr);
    const auto shown = [&parts] {
        std::vector<bool> flags;
        for (const CountingPart* part : parts)
            flags.push_back(part->gameObject()->activeSelf());
        return flags;
    };

    // The order of the ids does not matter and 9 matches nothing. Of the parts 1, 2, 2, 3 the
    // second and fourth are shown; the third also has id 2 but comes after the first match.
    group->ShowOnly({3, 2, 9});
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true}));
    group->ShowOnly({});
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));

    // The empty list above has hidden all four parts, so this also checks that a reset reaches
    // inactive ones.
    group->ResetAll();
    for (const CountingPart* part : parts)
        EXPECT_EQ(part->resets, 1);
}

}  // namespace
