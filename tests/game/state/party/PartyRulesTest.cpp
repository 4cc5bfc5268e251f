/*
 * Checks the inventory rules: adding and removing by id or kind, money, storage, and the parameter
 * text of equipment. The fixture adds records for the odd cases to a copy of the sample tables,
 * loads them with small limits and empties the shared user data. Each item test sets the store's
 * lists directly, calls PartyRules and compares counts, money and logged errors. The text tests
 * also load the message tables before they create entries, because the text is built at creation,
 * and install hook providers to change values or allow lines with 0.
 */
#include "game/state/party/PartyRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "game/data/hooks/EffectValueProvider.h"
#include "game/data/hooks/ItemDisplayProvider.h"
#include "game/data/hooks/PartyWideProvider.h"
#include "game/data/hooks/RecordListProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/AchievementTracker.h"

namespace {

using game::OwnedItem;
using game::OwnedItemData;
using game::PartyRules;
using game::UserDataManager;

// Catalogue ids of the fixture. The sample's: items 1-4 (kind 1), equipment 11-16 (kind 2), 17 (kind 3),
// abilities 21-29 (kind 4), money 90. Added here: an item of the second list, a kind-3 piece with every
// value 0, a kind-3 piece without its detail record, a kind-6 and a kind-9 record, and a kind-7 record.
constexpr std::int32_t kTonic = 1;
constexpr std::int32_t kDraught = 2;
// Its catalogue record is of kind 2 and links to equipment 1. The hooks below work with either id:
// the bonus hook with 1, the display hook with 11.
constexpr std::int32_t kRulesSword = 11;
constexpr std::int32_t kKnife = 13;
constexpr std::int32_t kCharm = 17;
constexpr std::int32_t kPlainCharm = 18;
constexpr std::int32_t kBrokenCharm = 19;
constexpr std::int32_t kSecondListItem = 5;
constexpr std::int32_t kSlash = 21;
constexpr std::int32_t kMoney = 90;
constexpr std::int32_t kRegistered = 91;
constexpr std::int32_t kOtherKind = 70;

// Small limits that a few copies can reach. Storage holds less than the owned list, so a count can
// fit one and not the other.
constexpr std::int32_t kCap = 10;
constexpr std::int32_t kStorage = 5;
constexpr std::int32_t kMoneyCap = 1000;

// Allows lines with a value of 0 for a single catalogue id; with the initial 0 it allows them for
// none of the fixture's items.
class ZeroLines final : public game::ItemDisplayProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool ShowZeroValueAlt(std::int32_t id) const override { return id == shownId; }
    std::int32_t shownId = 0;
};

class EffectValues final : public game::EffectValueProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // The factor makes the hook's result differ from its input: parameter 3 gives 30.
    std::int32_t ValueFor(std::int32_t parameter) const override { return parameter * 10; }
};

// The two answers are independent. ValueFor changes the value that goes into the text, while the
// list decides which entries a refresh rebuilds. The list starts empty.
class Bonuses final : public game::RecordListProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Takes 20 from equipment 1, the sword's detail record, and nothing from others.
    std::int32_t ValueFor(std::int32_t id) const override { return id == 1 ? -20 : 0; }
    std::vector<std::int32_t> GetList() const override { return listed; }
    std::vector<std::int32_t> listed;
};

class PartyRulesTest : public PartyDataTest {
protected:
    void SetUp() override {
        const auto sample = testing_support::SampleDataRoot();
        // The last two fields are the kind and the id of the detail record. Item 19 points to
        // detail 99, which is not there, and item 20 to equipment 7, added below.
        AppendTable("content",
                    "5,item.second,,item.second.detail,0,1,5\n"
                    "18,equip.plain_charm,,equip.plain_charm.detail,0,3,2\n"
                    "19,equip.broken_charm,,equip.broken_charm.detail,0,3,99\n"
                    "20,equip.seventh,,equip.seventh.detail,0,2,7\n"
                    "70,other.thing,,other.thing.detail,0,7,1\n"
                    "91,registered.thing,,registered.thing.detail,0,9,7\n");
        // The pairs are column and value. Item 5 gets 2 in column 2, which sends it to the second
        // list.
        AppendTable("item", party_test::Line<game::ItemRecord>({{0, 5}, {2, 2}}) + "\n");
        // The detail record of the plain charm: only its id is set, so no parameter has a value to
        // show.
        AppendTable("table11", party_test::Line<game::Table11Record>({{0, 2}}) + "\n");
        // Equipment 7 carries effect set 50, of type 62 with first parameter 3.
        AppendTable("effect_set", party_test::Line<game::EffectSetRecord>({{0, 50}, {1, 62}, {2, 3}}) + "\n");
        // Column 20 is the link from the equipment to effect set 50.
        AppendTable("equipment", party_test::Line<game::EquipmentRecord>({{0, 7}, {20, 50}}) + "\n");
        // Kind 15 has a zero-mode row of its own.
        AppendTable("table62", "14,15,3\n");
        // The messages are copied too, so that a test can edit a message file without touching the
        // sample.
        std::filesystem::copy(sample / "message", copy.root() / "message",
                              std::filesystem::copy_options::recursive);
        Load({{"MaxItemCount", kCap}, {"StorageCapacity", kStorage}, {"MaxMoney", kMoneyCap}});
        UserDataManager::Instance().Clear();
    }

    // Starts from the sample's table each time, not from the copy. Two calls for one table would
    // lose the first call's lines, so put all rows of a table into one call. The sample's file has
    // to end with a line break.
    void AppendTable(const std::string& name, const std::string& lines) {
        WriteTable(
            name,
            master_test::ReadFile(testing_support::SampleDataRoot() / "master" / (name + ".csv")) + lines);
    }
    // Call it before creating entries whose text matters. The assertions end only this helper, so
    // a test that goes on after a failed load will show further failures.
    void LoadMessages() {
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        // Drives the loading coroutine until it ends, with a bound so that a stuck load fails the
        // test instead of hanging it.
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 20));
        ASSERT_TRUE(messages->IsLoaded()) << messages->LoadError();
    }

    static UserDataManager& Store() { return UserDataManager::Instance(); }
    // Returns a copy, so a list kept from before a call still shows the old state afterwards.
    static std::vector<OwnedItemData> Items() { return Store().StoredItemsA(); }
    static std::vector<OwnedItemData> SecondItems() { return Store().StoredItemsB(); }
    static std::vector<OwnedItemData> Stored() { return Store().StoredItemsC(); }
    // Gives -1 for no entry, which sets it apart from an entry that is kept with 0 copies.
    static std::int32_t CountIn(const std::vector<OwnedItemData>& list, std::int32_t id) {
        const auto it =
            std::find_if(list.begin(), list.end(), [id](const OwnedItemData& d) { return d.ItemId == id; });
        return it == list.end() ? -1 : it->Count;
    }
    // The error entries other than the game's own labelled lines ("[General] ..."), which a reached
    // achievement writes.
    std::size_t Errors() {
        const auto& entries = console().entries();
        return static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(), [](const eng::LogEntry& e) {
                // rfind with position 0 only matches at the start, so this keeps the errors whose
                // text does not begin with a bracket.
                return e.type == eng::LogType::Error && e.text.rfind('[', 0) != 0;
            }));
    }
    // Searches entries of every type, from the whole log and not just from the latest call.
    bool LogHas(const std::string& text) {
        const auto& entries = console().entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.text.find(text) != std::string::npos; });
    }

    // Null unless the test has called LoadMessages.
    game::MessageTable* messages = nullptr;
};

// --- items
// --------------------------------------------------------------------------------------------------

TEST_F(PartyRulesTest, AddingMergesIntoTheFirstEntryAndCapsItsCount) {
    struct Case {
        const char* what;
        std::int32_t before;  // -1: no entry yet
        std::int32_t added;
        std::int32_t after;
    };
    const std::vector<Case> cases{
        {"cap - 2 plus 5 is the cap", kCap - 2, 5, kCap},
        {"a new entry above the cap is made at the cap", -1, kCap + 7, kCap},
        {"a plain merge", 3, 4, 7},
        {"a huge add does not wrap below the cap", 5, std::numeric_limits<std::int32_t>::max(), kCap},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty list, so the size check proves that the add merged into
        // the entry and made no second one.
        Store().StoredItemsA().clear();
        if (c.before >= 0)
            Store().StoredItemsA().push_back({kTonic, c.before});
        // The last case would wrap in 32 bits: 5 + 2147483647 becomes -2147483644, which is below
        // the cap and would pass a plain comparison. The expected 10 needs a wider sum or a check
        // made beforehand.
        PartyRules::AddItemById(kTonic, c.added);
        EXPECT_EQ(CountIn(Items(), kTonic), c.after) << c.what;
        EXPECT_EQ(Items().size(), 1u) << c.what;
    }
    // An item whose use record says so goes to the second list; equipment to the first.
    PartyRules::AddItemById(kSecondListItem, 2);
    PartyRules::AddItemById(kCharm, 1);
    // The entry must be in exactly one list, hence the -1 check on the first.
    EXPECT_EQ(CountIn(SecondItems(), kSecondListItem), 2);
    EXPECT_EQ(CountIn(Items(), kSecondListItem), -1);
    EXPECT_EQ(CountIn(Items(), kCharm), 1);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(PartyRulesTest, RemovingTakesCopiesFromTheFirstListThatHasTheItemAndDropsAnEmptyEntry) {
    struct Case {
        std::int32_t removed;
        std::int32_t left;  // -1: the entry is gone
    };
    // Taking 5 of 3 ends like taking 3 of 3: the entry goes, and no negative count remains.
    for (const Case& c : std::vector<Case>{{2, 1}, {3, -1}, {5, -1}}) {
        // The draught stands first, so the removal has to find the tonic by its id and not by its
        // position.
        Store().StoredItemsA() = {{kDraught, 1}, {kTonic, 3}};
        PartyRules::RemoveItemById(kTonic, c.removed);
        EXPECT_EQ(CountIn(Items(), kTonic), c.left) << "removing " << c.removed << " of 3";
        EXPECT_EQ(CountIn(Items(), kDraught), 1);
    }
    Store().StoredItemsB() = {{kSecondListItem, 2}};
    // The first list has no such item, so the search goes on to the second.
    PartyRules::RemoveItemById(kSecondListItem, 2);
    EXPECT_TRUE(SecondItems().empty());

    const std::vector<OwnedItemData> before = Items();
    PartyRules::RemoveItemById(kRulesSword, 1);
    EXPECT_EQ(Items(), before) << "not owned";
    EXPECT_TRUE(LogHas("owns no item of kind 2 linked to 1"));
    // This single error is the one for the sword; removing more copies than owned, above, wrote
    // none.
    EXPECT_EQ(Errors(), 1u);
}

TEST_F(PartyRulesTest, MoneyAndRegisteredIdsGoThroughTheirOwnKinds) {
    // For money the count is the amount, and no item entry is made, as the empty list further down
    // shows.
    PartyRules::AddItemById(kMoney, 300);
    EXPECT_EQ(Store().GetMoney(), 300) << "a kind-5 record adds money";
    EXPECT_EQ(Store().GetMoneyEarnedTotal(), 300);

    PartyRules::AddItemById(kRegistered, 5);
    // The count of 5 and the second call make no difference: a registered id is either listed or
    // not.
    PartyRules::AddItemById(kRegistered, 5);
    EXPECT_EQ(Store().IntListA(), (std::vector<std::int32_t>{kRegistered})) << "listed once";
    // Removing by kind 9 finds the record by its linked id.
    PartyRules::RemoveItemByKind(9, 7, 1);
    EXPECT_TRUE(Store().IntListA().empty());
    EXPECT_TRUE(Items().empty());

    // Comes after the check for an empty item list, because it adds an entry for the ability.
    PartyRules::AddItemById(kSlash, 1);
    EXPECT_EQ(Store().HeldAbilityItemIds(), (std::vector<std::int32_t>{kSlash})) << "a kind-4 entry";
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(PartyRulesTest, MoneyIsCappedWithoutWrappingAndOnlyGainsCount) {
    auto* tracker = eng::GameObject::Create("Tracker")->AddComponent<game::AchievementTracker>();
    // The goal of 100000 lies far above the money cap, so only the huge gain below can reach it.
    tracker->AddRecord({"gold", game::AchievementTracker::kGainKind, 0, 100000, 0});

    Store().SetMoney(20);
    // A negative amount goes through unchecked: 20 - 50 leaves -30. SpendMoney, further down,
    // behaves differently and stops at 0.
    PartyRules::AddMoney(-50);
    EXPECT_EQ(Store().GetMoney(), -30) << "no floor at 0";
    EXPECT_EQ(Store().GetMoneyEarnedTotal(), 0);
    PartyRules::AddMoney(0);
    EXPECT_EQ(Store().GetMoney(), -30);
    EXPECT_EQ(tracker->Records()[0].progress, 0) << "a loss is reported but progress never falls";

    Store().SetMoney(kMoneyCap - 1);
    // Five below the largest value, so that any larger gain would overflow the total if it were
    // added in 32 bits.
    Store().SetMoneyEarnedTotal(std::numeric_limits<std::int32_t>::max() - 5);
    // The purse has room for 1 only, yet the earned total and the progress both end at the largest
    // value. Neither is limited by the money cap.
    PartyRules::AddMoney(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Store().GetMoney(), kMoneyCap) << "the sum is taken wide, then capped";
    EXPECT_EQ(Store().GetMoneyEarnedTotal(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(tracker->Records()[0].progress, std::numeric_limits<std::int32_t>::max());

    Store().SetMoney(20);
    // Spending more than there is empties the purse and logs one error; nothing is refused.
    PartyRules::SpendMoney(50);
    EXPECT_EQ(Store().GetMoney(), 0);
    // The achievement reached above writes a labelled line of its own, which Errors leaves out of
    // this count.
    EXPECT_EQ(Errors(), 1u);
    PartyRules::SpendMoney(5);
    EXPECT_EQ(Errors(), 2u);
    Store().SetMoney(20);
    PartyRules::SpendMoney(20);
    EXPECT_EQ(Store().GetMoney(), 0);
    EXPECT_EQ(Errors(), 2u) << "spending exactly what there is is no error";
}

TEST_F(PartyRulesTest, StorageHoldsUpToItsCapacityAndKeepsAnEmptiedEntry) {
    Store().StoredItemsA() = {{kTonic, 8}};
    // Moves 5 of 8: storage is full at 5 and 3 stay owned.
    EXPECT_TRUE(PartyRules::StoreItem(kTonic, kStorage)) << "filling storage exactly";
    EXPECT_EQ(CountIn(Stored(), kTonic), kStorage);
    EXPECT_EQ(CountIn(Items(), kTonic), 3);
    // 5 + 1 is above the capacity, and a store that does not fit is refused whole, not filled up
    // in part.
    EXPECT_FALSE(PartyRules::StoreItem(kTonic, 1)) << "one more copy does not fit";
    EXPECT_EQ(CountIn(Items(), kTonic), 3);
    EXPECT_FALSE(PartyRules::StoreItem(kTonic, 4)) << "more than owned";
    EXPECT_FALSE(PartyRules::StoreItem(kDraught, 1)) << "not owned";
    EXPECT_FALSE(PartyRules::StoreItem(0, 1));

    // 3 + 5 is 8 and stays under the cap of 10, so everything comes back.
    EXPECT_TRUE(PartyRules::RetrieveItem(kTonic, kStorage));
    EXPECT_EQ(CountIn(Items(), kTonic), 8);
    // 0 and not -1: unlike the owned list, storage keeps the entry when its last copy leaves.
    EXPECT_EQ(CountIn(Stored(), kTonic), 0) << "the emptied entry stays";
    EXPECT_TRUE(PartyRules::StoreItem(kTonic, 2));
    EXPECT_EQ(Stored().size(), 1u) << "and the next store reuses it";
    EXPECT_EQ(CountIn(Stored(), kTonic), 2);

    // A refused store leaves the entry it made for the id.
    Store().StoredItemsA().push_back({kDraught, kStorage + 1});
    // 6 copies are owned but only 5 fit. The count of 0 checked next, instead of -1, shows the
    // entry made before the refusal.
    EXPECT_FALSE(PartyRules::StoreItem(kDraught, kStorage + 1));
    EXPECT_EQ(CountIn(Stored(), kDraught), 0);
    EXPECT_EQ(CountIn(Items(), kDraught), kStorage + 1);
}

TEST_F(PartyRulesTest, RetrievingMovesOnlyWhatFitsUnderTheCapAndLeavesTheRestStored) {
    // With 9 owned and a cap of 10 there is room for one copy.
    Store().StoredItemsA() = {{kTonic, kCap - 1}};
    Store().StoredItemsC() = {{kTonic, 4}, {kSecondListItem, 3}};
    // Succeeds although only one of the four copies moves: 9 becomes 10 and 4 becomes 3. True here
    // means that something moved, not that everything did.
    EXPECT_TRUE(PartyRules::RetrieveItem(kTonic, 4));
    EXPECT_EQ(CountIn(Items(), kTonic), kCap);
    EXPECT_EQ(CountIn(Stored(), kTonic), 3) << "copies above the cap stay stored";

    EXPECT_FALSE(PartyRules::RetrieveItem(kTonic, 1)) << "no room under the cap";
    EXPECT_EQ(CountIn(Stored(), kTonic), 3);
    EXPECT_EQ(CountIn(Items(), kTonic), kCap);
    // Asking for more than is stored fails outright; only the cap leads to a partial move.
    EXPECT_FALSE(PartyRules::RetrieveItem(kTonic, 4)) << "more than stored";

    // The owned count that matters is the one in the list the item goes to.
    EXPECT_TRUE(PartyRules::RetrieveItem(kSecondListItem, 3));
    EXPECT_EQ(CountIn(SecondItems(), kSecondListItem), 3);
    EXPECT_EQ(CountIn(Stored(), kSecondListItem), 0);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(PartyRulesTest, NegativeCountsMoveNothingInEitherDirection) {
    // Both lists have copies, so a negative count treated as a move in the opposite direction
    // would change them.
    Store().StoredItemsA() = {{kTonic, 3}};
    Store().StoredItemsC() = {{kTonic, 2}};
    EXPECT_FALSE(PartyRules::StoreItem(kTonic, -2));
    EXPECT_FALSE(PartyRules::RetrieveItem(kTonic, -2));
    EXPECT_EQ(CountIn(Items(), kTonic), 3);
    EXPECT_EQ(CountIn(Stored(), kTonic), 2);
}

TEST_F(PartyRulesTest, BadIdsAndKindsAreErrorsNamingTheIdAndChangeNothing) {
    Store().StoredItemsA() = {{kTonic, 2}};
    Store().SetMoney(40);
    Store().SetMoneyEarnedTotal(40);
    // Run after each bad call, so a side effect is reported with the call that caused it.
    const auto unchanged = [&](const char* what) {
        EXPECT_EQ(Items(), (std::vector<OwnedItemData>{{kTonic, 2}})) << what;
        EXPECT_TRUE(SecondItems().empty()) << what;
        EXPECT_TRUE(Stored().empty()) << what;
        EXPECT_TRUE(Store().IntListA().empty()) << what;
        EXPECT_EQ(Store().GetMoney(), 40) << what;
        EXPECT_EQ(Store().GetMoneyEarnedTotal(), 40) << what;
    };
    PartyRules::AddItemById(4242, 1);
    EXPECT_TRUE(LogHas("no catalogue record has the id 4242")) << "an unknown id";
    unchanged("unknown id");
    PartyRules::AddItemById(kOtherKind, 1);
    EXPECT_TRUE(LogHas("catalogue record 70 is of kind 7")) << "a kind the rules do not take";
    unchanged("other kind");
    // The catalogue record exists and its kind is accepted; only the detail record it names is
    // missing. The error names both ids.
    PartyRules::AddItemById(kBrokenCharm, 1);
    EXPECT_TRUE(LogHas("catalogue record 19 names the kind-3 equipment 99")) << "a missing detail record";
    unchanged("missing detail");
    PartyRules::RemoveItemById(4243, 1);
    EXPECT_TRUE(LogHas("no catalogue record has the id 4243"));
    unchanged("unknown id removed");
    // One error for each of the four bad calls.
    EXPECT_EQ(Errors(), 4u);
}

TEST_F(PartyRulesTest, ClearingTheInventoryKeepsStorageAndRegisteredIds) {
    Store().StoredItemsA() = {{kTonic, 2}};
    Store().StoredItemsB() = {{kSecondListItem, 1}};
    Store().StoredItemsC() = {{kDraught, 1}};
    Store().IntListA() = {kRegistered};
    Store().SetMoney(50);
    Store().SetMoneyEarnedTotal(70);
    // Deliberately not sorted, so the check shows that the order is kept as given.
    const std::vector<std::int32_t> order{4, 2, 1};
    PartyRules::SetTrackedIds(order);
    EXPECT_EQ(Store().UniqueIdsA(), order);
    EXPECT_TRUE(PartyRules::HasItem(kTonic));

    // Empties both owned lists and the tracked ids and resets both money figures. Storage and
    // registered ids have to survive, so the two checks near the end expect them unchanged.
    PartyRules::ClearInventory();
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(SecondItems().empty());
    EXPECT_TRUE(Store().UniqueIdsA().empty());
    EXPECT_EQ(Store().GetMoney(), 0);
    EXPECT_EQ(Store().GetMoneyEarnedTotal(), 0);
    EXPECT_EQ(Stored(), (std::vector<OwnedItemData>{{kDraught, 1}}));
    EXPECT_EQ(Store().IntListA(), (std::vector<std::int32_t>{kRegistered}));
    EXPECT_FALSE(PartyRules::HasItem(kTonic));
}

// --- description text
// -----------------------------------------------------------------------------------------

TEST_F(PartyRulesTest, EquipmentDescriptionsListTheParametersItChangesInTheFixedOrder) {
    LoadMessages();
    const auto* charm = data->Get<game::ContentRecord>(kCharm);
    const std::shared_ptr<OwnedItem> entry = PartyRules::CreateOwnedItem(charm, 1);
    ASSERT_NE(entry, nullptr);
    // A negative value takes the negative template and shows its absolute value.
    EXPECT_EQ(entry->GetParameterText(), "Defence +1\r\nMagic Defence +4\r\nSpeed -1\r\nWhile equipped.");
    // Building the text for an existing entry gives the same result as the text stored at
    // creation.
    EXPECT_EQ(PartyRules::BuildEntryDescription(*entry), entry->GetParameterText());

    // Every value 0 and no mode-2 or mode-3 rows: only the closing text.
    const auto* plain = data->Get<game::ContentRecord>(kPlainCharm);
    // The leading line break remains even when no parameter line stands before the closing text.
    EXPECT_EQ(PartyRules::CreateOwnedItem(plain, 1)->GetParameterText(), "\r\nWhile equipped.");

    const std::shared_ptr<OwnedItem> knife =
        PartyRules::CreateOwnedItem(data->Get<game::ContentRecord>(kKnife), 1);
    // Parameters with the value 0 are left out, and the others keep the fixed order.
    EXPECT_EQ(knife->GetParameterText(), "Attack +9\r\nAccuracy +10\r\nSpeed +2\r\nWhile equipped.");
    EXPECT_EQ(PartyRules::CreateOwnedItem(data->Get<game::ContentRecord>(kTonic), 1)->GetParameterText(), "")
        << "items have no parameter text";
}

TEST_F(PartyRulesTest, ZeroLinesNeedAZeroModeRowAndTheDisplayRulesConsent) {
    LoadMessages();
    // The arguments are the parameter kind, its value and the catalogue id, which the display
    // rules are asked about when the value is 0.
    EXPECT_EQ(PartyRules::BuildParameterLine(11, 3, kRulesSword), "Defence +3\r\n");
    EXPECT_EQ(PartyRules::BuildParameterLine(10, -2, kRulesSword), "Attack -2\r\n");
    // The absolute value of the smallest 32-bit number does not fit in 32 bits, so the digits must
    // come from a wider type.
    EXPECT_EQ(PartyRules::BuildParameterLine(10, std::numeric_limits<std::int32_t>::min(), kRulesSword),
              "Attack -2147483648\r\n");
    EXPECT_EQ(PartyRules::BuildParameterLine(15, 3, kRulesSword), "Resolve +3\r\n")
        << "any display mode shows a value";
    EXPECT_EQ(PartyRules::BuildParameterLine(2, 3, kRulesSword), "") << "a kind without a display row";
    // Kind 15 has the zero-mode row from the fixture, but that is only half of the condition.
    EXPECT_EQ(PartyRules::BuildParameterLine(15, 0, kRulesSword), "")
        << "the display rules have not said yes";

    auto zeros = std::make_shared<ZeroLines>();
    // The display rules get the catalogue id 11, not the id of the equipment record.
    zeros->shownId = kRulesSword;
    game::ServiceHub::Instance().InstallProvider(zeros);
    EXPECT_EQ(PartyRules::BuildParameterLine(15, 0, kRulesSword), "Resolve +0\r\n");
    EXPECT_EQ(PartyRules::BuildParameterLine(15, 0, kKnife), "") << "they said yes for the sword only";
    // The other half: consent for the sword is there, but the row is not.
    EXPECT_EQ(PartyRules::BuildParameterLine(10, 0, kRulesSword), "") << "attack has no zero-mode row";

    // The bonus hook takes the sword's attack below 0, which counts as 0: no attack line, while its resolve
    // of 0 is listed, and so is its magic evasion of 0 (the sample's row of magic evasion has mode 2).
    game::ServiceHub::Instance().InstallProvider(std::make_shared<Bonuses>());
    // Both providers are active here: one removes the attack value, the other allows the lines
    // with 0.
    EXPECT_EQ(PartyRules::CreateOwnedItem(data->Get<game::ContentRecord>(kRulesSword), 1)->GetParameterText(),
              "Magic Evasion +0\r\nResolve +0\r\nWhile equipped.");
}

TEST_F(PartyRulesTest, TheEffectValueHookGivesMagicEvasionForEffectsOfType62) {
    LoadMessages();
    // Catalogue record 20 leads to equipment 7 and from there to effect set 50, of type 62 with
    // parameter 3.
    const auto* seventh = data->Get<game::ContentRecord>(20);
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(PartyRules::CreateOwnedItem(seventh, 1)->GetParameterText(), "\r\nWhile equipped.")
        << "without a provider the value is 0";
    game::ServiceHub::Instance().InstallProvider(std::make_shared<EffectValues>());
    // The hook is given parameter 3 and answers 30.
    EXPECT_EQ(PartyRules::CreateOwnedItem(seventh, 1)->GetParameterText(),
              "Magic Evasion +30\r\nWhile equipped.");
}

TEST_F(PartyRulesTest, RefreshingRebuildsOnlyTheEntriesWhoseEquipmentHasABonus) {
    LoadMessages();
    const auto sword = PartyRules::CreateOwnedItem(data->Get<game::ContentRecord>(kRulesSword), 1);
    const auto knife = PartyRules::CreateOwnedItem(data->Get<game::ContentRecord>(kKnife), 1);
    // A marker text: whatever still reads "old" afterwards was not rebuilt.
    sword->SetParameterText("old");
    knife->SetParameterText("old");
    const std::vector<std::shared_ptr<OwnedItem>> entries{sword, knife};
    PartyRules::RefreshDescriptions(entries);
    EXPECT_EQ(sword->GetParameterText(), "old") << "the hook lists nothing";

    auto bonuses = std::make_shared<Bonuses>();
    // This is the id of the equipment record the sword links to, not the sword's catalogue id 11.
    bonuses->listed = {1};
    game::ServiceHub::Instance().InstallProvider(bonuses);
    PartyRules::RefreshDescriptions(entries);
    // The bonus of -20 brings attack to 0, so its line goes. The zero lines of the earlier test
    // are absent because no display rules are installed here.
    EXPECT_EQ(sword->GetParameterText(), "\r\nWhile equipped.");
    EXPECT_EQ(knife->GetParameterText(), "old");
}

TEST_F(PartyRulesTest, MissingTemplatesReadAsTheTablesMissTextAndNoMessageTablesAsNoText) {
    // Created before LoadMessages on purpose, to cover the state without message tables.
    const auto* charm = data->Get<game::ContentRecord>(kCharm);
    EXPECT_EQ(PartyRules::CreateOwnedItem(charm, 1)->GetParameterText(), "") << "no message tables";

    // Messages without the templates: each missing one reads as the empty text (with its warning).
    const auto system = copy.root() / "message" / "english" / "system.txt";
    std::string kept;
    std::istringstream lines(master_test::ReadFile(system));
    // Drops the lines that begin with the template prefix. getline removes the line break, so it
    // is put back for each line kept.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("item.parameter.", 0) != 0)
            kept += line + "\n";
    // Has to happen before LoadMessages, which reads the edited file. Only the copy changes.
    master_test::WriteFile(system, kept);
    LoadMessages();
    EXPECT_EQ(PartyRules::CreateOwnedItem(charm, 1)->GetParameterText(), "");
    // Missing templates give warnings, which this count does not include.
    EXPECT_EQ(Errors(), 0u);
}

}  // namespace
