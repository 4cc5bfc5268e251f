/*
 * Checks the static helpers behind the item lists: how many items can move, the text and selection
 * of a row, which owned items are listed, and what the row views are told to show. Rows and views
 * are passed in as plain lists, so no screen object is created. Some tests use a row that logs its
 * calls, which makes the order of calls visible; the last uses real member rows. The item ids rely
 * on the sample data, where 11 is equipment, 17 an attachment, 22 an ability and 1 none of these.
 */
#include "game/ui/managers/ItemListScreenBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/PartyRules.h"
#include "game/ui/managers/EntrySelectFixture.h"
#include "game/ui/managers/ItemListRowView.h"
#include "game/ui/managers/StorageMemberRow.h"

namespace {

using game::ItemListScreenBase;
using game::ItemRowRecord;

// A row that records what the screen asked of it.
class RecordingRow final : public game::ItemListRowView {
public:
    void Mark(bool marked) override { calls.push_back(marked ? "mark" : "unmark"); }
    void Fill(const ItemRowRecord& record) override {
        calls.push_back("fill " + std::to_string(record.masterId));
    }
    void ShowEquipmentDetail(std::int32_t itemId, const game::EquipmentRecord* detail) override {
        // Logs the item id and then the id of the detail record, so "equipment 11 1" shows that
        // item 11 was resolved to equipment record 1.
        calls.push_back("equipment " + std::to_string(itemId) + " " + Id(detail));
    }
    void ShowAttachmentDetail(std::int32_t itemId, const game::Table11Record* detail) override {
        calls.push_back("attachment " + std::to_string(itemId) + " " + Id(detail));
    }
    void ShowAbilityDetail(std::int32_t itemId, const game::AbilityRecord* detail) override {
        calls.push_back("ability " + std::to_string(itemId) + " " + Id(detail));
    }
    void ClearDetail() override { calls.emplace_back("clear"); }
    void Hide() override { calls.emplace_back("hide"); }

    std::vector<std::string> calls;

    std::string TypeName() const override { return "RecordingRow"; }

private:
    // Gives "none" for a null record, so a missing detail shows up in the log instead of being
    // dereferenced.
    static std::string Id(const game::MasterRecord* record) {
        return record != nullptr ? std::to_string(record->GetId()) : "none";
    }
};

// Sets just the id and the two counts; the remaining fields keep their defaults.
ItemRowRecord Row(std::int32_t id, std::int32_t owned, std::int32_t held) {
    ItemRowRecord row;
    row.masterId = id;
    row.ownedCount = owned;
    row.heldCount = held;
    return row;
}

class ItemListScreenBaseTest : public EntrySelectFixture {};

TEST_F(ItemListScreenBaseTest, TheMovableCountIsTheSmallerOfTheRoomLeftAndTheCountNotHeld) {
    // The sample's storage limit is 99.
    struct Case {
        const char* what;
        // An empty optional becomes a null pointer in the call below, which is how the helper is
        // told that there is no row.
        std::optional<ItemRowRecord> row;
        std::optional<ItemRowRecord> other;
        std::int32_t expected;
    };
    // With 10 owned and 3 held, 7 can move. Another row at 20 leaves room for 79, so 7 stands; at
    // 95 it leaves 4, which is then the smaller. Without another row the whole limit is free, so
    // 120 is cut to 99.
    const Case cases[] = {
        {"no row", std::nullopt, Row(2, 5, 0), 0},
        {"equal counts", Row(1, 4, 4), std::nullopt, 0},
        {"the count not held", Row(1, 10, 3), Row(2, 20, 0), 7},
        {"the room left", Row(1, 10, 3), Row(2, 95, 0), 4},
        {"no other row", Row(1, 120, 0), std::nullopt, 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            ItemListScreenBase::GetMovableCount(c.row ? &*c.row : nullptr, c.other ? &*c.other : nullptr),
            c.expected)
            << c.what;
}

TEST_F(ItemListScreenBaseTest, PastTheEndTheRowTextIsEmptyAndNoRowIsSelected) {
    eng::GameObject* description = eng::GameObject::CreateUI("Description");
    // Starts inactive, so that the later check proves the calls turned it on.
    description->SetActive(false);
    auto* label = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
    std::vector<ItemRowRecord> rows{Row(1, 1, 0), Row(2, 1, 0)};
    rows[0].description = "Short";
    rows[0].extraText = "Long text";
    rows[1].description = "Other";
    // Starts selected, because only then does the last check show that selecting past the end
    // clears the old selection.
    rows[1].selected = true;

    ItemListScreenBase::SetRowText(0, rows, description, label, false);
    EXPECT_EQ(label->text(), "Short");
    // The last argument picks the text: false takes the description, true the extra text.
    ItemListScreenBase::SetRowText(0, rows, description, label, true);
    EXPECT_EQ(label->text(), "Long text");
    // Index 2 is one past the last row. The label still holds "Long text", so an empty result
    // shows that it was cleared and not just skipped.
    ItemListScreenBase::SetRowText(2, rows, description, label, true);
    EXPECT_TRUE(description->activeSelf());
    EXPECT_EQ(label->text(), "");

    EXPECT_EQ(ItemListScreenBase::SelectRow(2, rows), nullptr);
    EXPECT_FALSE(rows[0].selected);
    EXPECT_FALSE(rows[1].selected);
}

TEST_F(ItemListScreenBaseTest, TheStockLeavesOutEquipmentAndTheBagListsTheSecondList) {
    // Item 1 is plain stock and item 11 is equipment, so the list of ids below may hold only 1.
    // Neither call puts anything into the bag's list.
    game::PartyRules::AddItemById(1, 3);
    game::PartyRules::AddItemById(11, 1);
    std::vector<std::int32_t> ids;
    for (const ItemRowRecord& row : ItemListScreenBase::BuildStockViews())
        ids.push_back(row.masterId);
    EXPECT_EQ(ids, std::vector<std::int32_t>{1});
    EXPECT_TRUE(ItemListScreenBase::BuildBagViews().empty());
}

TEST_F(ItemListScreenBaseTest, RowsAreMarkedByTheirRecordAndShowTheDetailOfTheItemsKind) {
    auto* first = eng::GameObject::CreateUI("RowA")->AddComponent<RecordingRow>();
    auto* second = eng::GameObject::CreateUI("RowB")->AddComponent<RecordingRow>();
    const ItemRowRecord tonic = Row(1, 1, 0);
    // Views and records are paired by index. The null view is passed over although it has a
    // record, and the view with a null record is unmarked without being filled.
    ItemListScreenBase::MarkRows({first, nullptr, second}, {&tonic, &tonic, nullptr});
    EXPECT_EQ(first->calls, (std::vector<std::string>{"mark", "fill 1"}));
    EXPECT_EQ(second->calls, std::vector<std::string>{"unmark"});

    struct Case {
        std::int32_t itemId;
        const char* shown;
    };
    // Item 1 has a record but no detail of these kinds, and 999 has no record at all; both end in
    // "clear" followed by "hide".
    for (const Case& c : {Case{11, "equipment 11 1"}, Case{17, "attachment 17 1"}, Case{22, "ability 22 2"},
                          Case{1, "clear"}, Case{999, "clear"}}) {
        // Empties the log so that front() is the first call of this case and not one from an
        // earlier case.
        first->calls.clear();
        ItemListScreenBase::ShowEffectRows({first}, c.itemId);
        // Must be fatal, since front() on an empty vector is undefined.
        ASSERT_FALSE(first->calls.empty()) << c.itemId;
        EXPECT_EQ(first->calls.front(), c.shown) << c.itemId;
        if (std::string(c.shown) == "clear")
            EXPECT_EQ(first->calls, (std::vector<std::string>{"clear", "hide"})) << c.itemId;
    }
}

// The member rows beside a storage list: a row per member of a party of three (the fourth hidden), each
// comparing an equipment, an attachment or an ability with a mark, and nothing for another item or none.
TEST_F(ItemListScreenBaseTest, MemberRowsShowTheirMembersAndCompareOnlyEquipmentAttachmentsAndAbilities) {
    std::vector<game::StorageMemberRow*> rows;
    for (int i = 0; i < 4; ++i) {
        auto* row = eng::GameObject::CreateUI("Member")->AddComponent<game::StorageMemberRow>();
        // The root is the row's own object, so hiding a row can be seen on gameObject() below.
        row->root = row->gameObject();
        row->nameLabel = eng::GameObject::CreateUI("Name")->AddComponent<eng::Text>();
        row->fitMark = eng::GameObject::CreateUI("Fit")->AddComponent<eng::Text>();
        row->equippedPart = eng::GameObject::CreateUI("Equipped");
        row->Prepare();
        rows.push_back(row);
    }
    std::vector<std::shared_ptr<game::OwnedCharacter>> members;
    for (const char* name : {"Brann", "Cela", "Dorn"}) {
        members.push_back(std::make_shared<game::OwnedCharacter>());
        members.back()->SetName(name);
    }
    ItemListScreenBase::FillMemberRows(rows, members);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->gameObject()->activeSelf(), i < 3) << i;
        // The condition also keeps members[3] from being read: there are four rows but only three
        // members.
        EXPECT_EQ(rows[i]->nameLabel->text(), i < 3 ? members[i]->GetName() : "") << i;
    }
    // A vector of derived pointers does not convert to one of base pointers, so the elements are
    // copied one by one.
    const std::vector<game::ItemListRowView*> views(rows.begin(), rows.end());
    struct Case {
        std::int32_t itemId;
        bool compared;
    };
    // Items that are compared alternate with items that are not, so each mark shown must be taken
    // away again by the next case.
    for (const Case& c :
         {Case{11, true}, Case{1, false}, Case{17, true}, Case{0, false}, Case{22, true}, Case{999, false}}) {
        ItemListScreenBase::ShowEffectRows(views, c.itemId);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(rows[i]->IsFitShown(), c.compared) << c.itemId << " row " << i;
            // The new members have nothing equipped, so the equipped part stays off even for items
            // that are compared.
            EXPECT_FALSE(rows[i]->IsEquippedShown()) << c.itemId << " row " << i;
            EXPECT_TRUE(rows[i]->gameObject()->activeSelf()) << "the member stays shown";
        }
        EXPECT_FALSE(rows[3]->IsFitShown()) << "a row without a member compares nothing";
    }
}

}  // namespace
