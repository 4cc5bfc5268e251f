/*
 * Checks the rules MenuCommandRules applies to a menu command: which category and command set it
 * belongs to, whether a character may use, select or pay for it, and how a query's entries are
 * merged into a character's lists. FakeUser plays the character and answers from plain fields, so
 * a test can change one answer and see which check refuses. CommandSetRulesTest writes small
 * category and link tables and gives the user two command sets; EntryRulesTest adds gates and
 * entries on top. The last tests load no tables and build their records in memory.
 */
#include "game/state/owned/MenuCommandRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/data/rules/MenuCommandUser.h"
#include "game/state/owned/OwnedCharacter.h"

namespace {

class MenuCommandRulesTest : public CopiedDataTest {};

using game::MenuCommandRules;

// A character whose every answer a test sets; by default it can use anything and pays with 10 points.
class FakeUser final : public game::MenuCommandUser {
public:
    bool IsDisabled() const override { return disabled; }
    bool CanExecute(const game::MasterRecord*, const game::MasterRecord*) const override { return executes; }
    // Always a list of one id; the default -1 is the id of none of the records below.
    std::vector<std::int32_t> BlockedIds() const override { return {blockedId}; }
    std::vector<const game::MasterRecord*> CommandSets() const override { return sets; }
    std::int32_t CostRule() const override { return rule; }
    std::int32_t CurrentPoints() const override { return points; }
    // With costFactor 3 a base cost of 4 becomes 12, more than the default 10 points.
    std::int32_t CostFor(std::int32_t baseCost) const override { return baseCost * costFactor; }
    bool UsesEquipmentLinks() const override { return links; }
    // Looks the set up by pointer and ignores the entries already held; a set without an answer
    // gives an empty list, which for the merge means nothing found.
    std::vector<std::shared_ptr<game::IdPairRecord>> QueryEntries(
        const game::MasterRecord* set,
        const std::vector<std::shared_ptr<game::IdPairRecord>>&) const override {
        const auto found = answers.find(set);
        return found != answers.end() ? found->second : std::vector<std::shared_ptr<game::IdPairRecord>>{};
    }
    // Returns false and leaves count untouched for any kind but chargeKind, so the caller has to
    // check the result before it reads count.
    bool ChargesOf(std::int32_t kind, std::int32_t& count) const override {
        if (kind != chargeKind)
            return false;
        count = charges;
        return true;
    }

    bool disabled = false;
    bool executes = true;
    std::int32_t blockedId = -1;
    std::vector<const game::MasterRecord*> sets;
    std::int32_t rule = 0;
    std::int32_t points = 10;
    std::int32_t costFactor = 1;
    std::int32_t chargeKind = 3;
    std::int32_t charges = 0;
    bool links = false;
    std::map<const game::MasterRecord*, std::vector<std::shared_ptr<game::IdPairRecord>>> answers;
};

// Category 1 has key 4; link rows join group 5 to category 1 and group 6 to category 2.
class CommandSetRulesTest : public CopiedDataTest {
protected:
    void SetUp() override {
        WriteTable("table87",
                   "header\n"
                   "1,4,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                   "2,6,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
        // In a link row the second column is the group and the third its target: group 6 goes with
        // 2, group 5 with 1.
        WriteTable("table80", "header\n1,6,2,0,0\n2,5,1,0,0\n");
        ASSERT_TRUE(LoadAll());
        // Column 7 holds the set's group. The set that does not fit category 1 comes first in
        // user.sets, so finding setB proves that setA was passed over.
        setA = master_test::MakeRecord<game::AbilityRecord>({{0, 100}, {7, 6}});
        setB = master_test::MakeRecord<game::AbilityRecord>({{0, 101}, {7, 5}});
        user.sets = {setA.get(), setB.get()};
    }
    // A command of category key 4 (category 1) with a cost in its value column.
    std::shared_ptr<game::AbilityRecord> Command(std::int32_t usable, std::int32_t chargeKind = 3) const {
        // The two 4s differ in meaning: column 4 holds the category key, kValueColumn the cost.
        // Column 2 is the charge kind and column 28 the usable flag.
        return master_test::MakeRecord<game::AbilityRecord>(
            {{0, 30}, {2, chargeKind}, {4, 4}, {28, usable}, {game::RecordValueSelector::kValueColumn, 4}});
    }

    FakeUser user;
    std::shared_ptr<game::AbilityRecord> setA;
    std::shared_ptr<game::AbilityRecord> setB;
};

TEST_F(CommandSetRulesTest, TheCommandSetIsTheFirstOfTheCharactersSetsLinkedToTheCategory) {
    const auto command = Command(1);
    EXPECT_EQ(MenuCommandRules::FindCommandSet(user, command.get()), setB.get())
        << "group 5 links category 1";
    user.sets = {setA.get()};
    EXPECT_EQ(MenuCommandRules::FindCommandSet(user, command.get()), nullptr) << "group 6 links category 2";
    const auto unknown = master_test::MakeRecord<game::AbilityRecord>({{0, 31}, {4, 9}});
    user.sets = {setA.get(), setB.get()};
    EXPECT_EQ(MenuCommandRules::FindCommandSet(user, unknown.get()), nullptr) << "no category has key 9";
}

TEST_F(CommandSetRulesTest, UseIsRefusedByEachCheckInTurn) {
    // Each case departs from the passing first one in a single answer, so a refusal can only come
    // from the check named.
    struct Case {
        const char* what;
        std::function<void(FakeUser&)> change;
        std::int32_t usable;
        bool expected;
    };
    const std::vector<Case> cases{
        {"every check passes", [](FakeUser&) {}, 1, true},
        {"a disabled character", [](FakeUser& u) { u.disabled = true; }, 1, false},
        {"conditions forbid the command", [](FakeUser& u) { u.executes = false; }, 1, false},
        {"the entry is blocked", [](FakeUser& u) { u.blockedId = 77; }, 1, false},
        {"the usable flag is 0", [](FakeUser&) {}, 0, false},
        {"too few points", [](FakeUser& u) { u.points = 3; }, 1, false},
        {"the variant's cost is higher", [](FakeUser& u) { u.costFactor = 3; }, 1, false},
        {"no command set fits", [](FakeUser& u) { u.sets.clear(); }, 1, false},
    };
    for (const Case& c : cases) {
        FakeUser changed = user;
        c.change(changed);
        const auto command = Command(c.usable);
        // 77 is the entry's id that is held against BlockedIds. The points cases turn on a cost of
        // 4: 3 points are too few, and at factor 3 the cost of 12 exceeds 10.
        EXPECT_EQ(MenuCommandRules::CanUseWithCommandSet(&changed, command.get(), 77), c.expected) << c.what;
    }
    EXPECT_FALSE(MenuCommandRules::CanUseWithCommandSet(nullptr, Command(1).get(), 0)) << "no character";
    EXPECT_FALSE(MenuCommandRules::CanUseWithCommandSet(&user, nullptr, 0)) << "no command";
}

TEST_F(CommandSetRulesTest, TheCostRuleChoosesPointsChargesOrNothing) {
    const auto command = Command(1, 3);
    // Rule 1 pays with charges of the command's kind, here 3; points are 0, so a check that still
    // read points would refuse.
    user.rule = 1;
    user.points = 0;
    user.charges = 4;
    EXPECT_TRUE(MenuCommandRules::CanPayCost(user, command.get())) << "4 charges pay a cost of 4";
    user.charges = 3;
    EXPECT_FALSE(MenuCommandRules::CanPayCost(user, command.get()));
    // Only kind 2 is recorded now, so ChargesOf(3) returns false and the 9 charges do not count.
    user.chargeKind = 2;
    user.charges = 9;
    EXPECT_FALSE(MenuCommandRules::CanPayCost(user, command.get())) << "no charges recorded for kind 3";
    user.rule = 2;
    EXPECT_TRUE(MenuCommandRules::CanPayCost(user, command.get())) << "another rule pays everything";
}

TEST_F(MenuCommandRulesTest, ACommandsCategoryIsTheFirstCategoryRowOfItsKind) {
    // Rows 1 and 3 share key 4 with categories 1 and 2, so the table's order decides. Row 4 has
    // key -1, which turns the lookup of a missing record into category 7 instead of the -1 for no
    // row.
    WriteTable("table87",
               "header\n"
               "1,4,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
               "2,6,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
               "3,4,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
               "4,-1,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
    ASSERT_TRUE(LoadAll());
    const auto kind = [](int value) {
        return master_test::MakeRecord<game::AbilityRecord>({{0, 1}, {4, value}});
    };
    EXPECT_EQ(game::MenuCommandRules::GetCategory(kind(4).get()), 1) << "the first row of key 4";
    EXPECT_EQ(game::MenuCommandRules::GetCategory(kind(6).get()), 3);
    EXPECT_EQ(game::MenuCommandRules::GetCategory(kind(9).get()), -1) << "no row: -1";
    EXPECT_EQ(game::MenuCommandRules::GetCategory(nullptr), 7) << "a missing record looks for key -1";
}

// Gate 5 refuses blocked entries (its first effect is 28), gate 6 does not.
class EntryRulesTest : public CommandSetRulesTest {
protected:
    // effect_set has to be written before the base SetUp, which calls LoadAll; written later, the
    // gates would be absent from the loaded data.
    void SetUp() override {
        WriteTable("effect_set", "header\n5,28,0,0,0,0,0,0,0,0,0,0,0\n6,3,0,0,0,0,0,0,0,0,0,0,0\n");
        CommandSetRulesTest::SetUp();
        item = master_test::MakeRecord<game::AbilityRecord>({{0, 77}});
    }
    // An entry of a category-1 command (cost 4) behind the gate, taught by item 77.
    std::shared_ptr<game::IdPairRecord> Entry(std::int32_t gate) {
        // IdPairRecord gets plain pointers, so commands keeps each record alive. Growing the
        // vector moves the shared pointers, not the records, and earlier entries stay valid.
        commands.push_back(master_test::MakeRecord<game::AbilityRecord>(
            {{0, 30}, {4, 4}, {28, 1}, {29, gate}, {game::RecordValueSelector::kValueColumn, 4}}));
        return std::make_shared<game::IdPairRecord>(commands.back().get(), item.get(), 0);
    }

    std::shared_ptr<game::AbilityRecord> item;
    std::vector<std::shared_ptr<game::AbilityRecord>> commands;
};

TEST_F(EntryRulesTest, SelectingAnEntryChecksItsGateTheBlockedListTheLinksAndThenTheCost) {
    // The cases without links pass nullptr as set and can still succeed; with links the set's
    // group has to target the command's category.
    struct Case {
        const char* what;
        std::function<void(FakeUser&)> change;
        std::int32_t gate;
        const game::MasterRecord* set;
        bool ignoreCost;
        bool expected;
    };
    // Gate 0 and gate 9 differ: a command that names no gate is refused, while one whose gate id
    // has no row in effect_set passes even with its item blocked. Of the gates here, 5 alone,
    // whose first effect is 28, makes the blocked list count.
    const std::vector<Case> cases{
        {"every check passes", [](FakeUser&) {}, 6, nullptr, false, true},
        {"a command without a gate", [](FakeUser&) {}, 0, nullptr, false, false},
        {"conditions forbid the command", [](FakeUser& u) { u.executes = false; }, 6, nullptr, false, false},
        {"blocked behind gate kind 28", [](FakeUser& u) { u.blockedId = 77; }, 5, nullptr, false, false},
        {"blocked behind another gate kind", [](FakeUser& u) { u.blockedId = 77; }, 6, nullptr, false, true},
        {"a missing gate record does not refuse", [](FakeUser& u) { u.blockedId = 77; }, 9, nullptr, false,
         true},
        {"too few points", [](FakeUser& u) { u.points = 3; }, 6, nullptr, false, false},
        {"too few points, the cost ignored", [](FakeUser& u) { u.points = 3; }, 6, nullptr, true, true},
        {"links: group 5 targets category key 4", [](FakeUser& u) { u.links = true; }, 6, setB.get(), false,
         true},
        {"links: group 6 targets category key 6", [](FakeUser& u) { u.links = true; }, 6, setA.get(), false,
         false},
    };
    for (const Case& c : cases) {
        FakeUser changed = user;
        c.change(changed);
        const auto entry = Entry(c.gate);
        EXPECT_EQ(MenuCommandRules::CanSelectEntry(&changed, c.set, entry.get(), c.ignoreCost), c.expected)
            << c.what;
    }
    const auto entry = Entry(6);
    EXPECT_FALSE(MenuCommandRules::CanSelectEntry(nullptr, nullptr, entry.get(), false)) << "no character";
    EXPECT_FALSE(MenuCommandRules::CanSelectEntry(&user, nullptr, nullptr, false)) << "no entry";
    const game::IdPairRecord noCommand(nullptr, item.get(), 0);
    EXPECT_FALSE(MenuCommandRules::CanSelectEntry(&user, nullptr, &noCommand, false)) << "no command";
}

TEST_F(EntryRulesTest, AnOwnedEntryIsUsedWithItsSecondRecordsIdAndRefusedWhenThatIsBlocked) {
    const auto entry = Entry(6);
    EXPECT_TRUE(MenuCommandRules::CanUseOwnedEntry(&user, setB.get(), entry.get()));
    EXPECT_FALSE(MenuCommandRules::CanUseOwnedEntry(&user, nullptr, entry.get())) << "no command set";
    // Gate 6 lets a blocked entry through in CanSelectEntry, but here the blocked id refuses it
    // all the same.
    user.blockedId = 77;
    EXPECT_FALSE(MenuCommandRules::CanUseOwnedEntry(&user, setB.get(), entry.get())) << "its item is blocked";
    // Blocking 0 frees 77 again; the same command without a second record is then refused, as its
    // id reads as 0.
    user.blockedId = 0;
    const game::IdPairRecord untaught(entry->GetFirst(), nullptr, 0);
    EXPECT_FALSE(MenuCommandRules::CanUseOwnedEntry(&user, setB.get(), &untaught))
        << "no second record reads id 0, which is blocked";
    EXPECT_FALSE(MenuCommandRules::CanUseOwnedEntry(nullptr, setB.get(), entry.get()));
}

TEST(MenuCommandColumnsTest, AColumnIsSetOnlyWhenItIsOneOfColumnsOneToTwentyTwoAndHoldsOne) {
    // Column 0 holds 1 and column 23 holds 1, yet both are refused, so the range 1 to 22 is
    // checked apart from the value.
    const auto record =
        master_test::MakeRecord<game::AbilityRecord>({{0, 1}, {1, 1}, {2, 2}, {22, 1}, {23, 1}});
    EXPECT_TRUE(MenuCommandRules::IsColumnSet(record.get(), 1));
    EXPECT_TRUE(MenuCommandRules::IsColumnSet(record.get(), 22));
    EXPECT_FALSE(MenuCommandRules::IsColumnSet(record.get(), 2)) << "2 is not 1";
    EXPECT_FALSE(MenuCommandRules::IsColumnSet(record.get(), 23)) << "past column 22 reads 0";
    EXPECT_FALSE(MenuCommandRules::IsColumnSet(record.get(), 0));
    EXPECT_FALSE(MenuCommandRules::IsColumnSet(nullptr, 1));
}

TEST(MenuCommandEntriesTest, AnEntryWithTheSecondIdIsFoundAmongTheLearnEntries) {
    const auto ability = master_test::MakeRecord<game::AbilityRecord>({{0, 3}});
    const auto book = master_test::MakeRecord<game::AbilityRecord>({{0, 40}});
    game::OwnedCharacter character;
    // The null place has to be skipped, and the entry without a second record must not pass for id
    // 0, unlike in CanUseOwnedEntry, where that id reads as 0.
    character.Pairs() = {nullptr, std::make_shared<game::IdPairRecord>(ability.get(), nullptr, 0),
                         std::make_shared<game::IdPairRecord>(ability.get(), book.get(), 0)};
    EXPECT_TRUE(MenuCommandRules::HasEntryWithSecondId(&character, 40));
    EXPECT_FALSE(MenuCommandRules::HasEntryWithSecondId(&character, 3)) << "the first record's id";
    EXPECT_FALSE(MenuCommandRules::HasEntryWithSecondId(&character, 0)) << "no second record is no id";
    EXPECT_FALSE(MenuCommandRules::HasEntryWithSecondId(nullptr, 40));
}

TEST(MenuCommandEntriesTest, MergingTheQueryReplacesInPlaceAndAppendsOnlyNewSecondRecords) {
    using Ptr = std::shared_ptr<game::IdPairRecord>;
    std::vector<std::shared_ptr<game::AbilityRecord>> records;
    const auto record = [&records](std::int32_t id, std::int32_t listed) {
        // Column 3 decides whether the merge lists an ability: entries whose first record holds 0
        // there are left out.
        records.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, id}, {3, listed}}));
        return records.back().get();
    };
    const game::MasterRecord* magic = record(12, 0);
    const game::MasterRecord* arts = record(13, 0);
    const game::MasterRecord* fire = record(1, 1);
    const game::MasterRecord* ice = record(2, 1);
    const game::MasterRecord* bolt = record(3, 1);
    const game::MasterRecord* hidden = record(4, 0);
    const game::MasterRecord* quake = record(5, 1);
    const game::MasterRecord* bookA = record(50, 0);
    const game::MasterRecord* bookB = record(51, 0);
    const game::MasterRecord* bookC = record(52, 0);
    const game::MasterRecord* bookD = record(53, 0);
    const auto entry = [](const game::MasterRecord* first, const game::MasterRecord* second) {
        return std::make_shared<game::IdPairRecord>(first, second, 0);
    };
    game::OwnedCharacter character;
    character.LinkedRecords() = {magic, arts};
    // The same two records as newFire but another object, so comparing pointers shows that the new
    // object took the old one's place.
    const Ptr oldFire = entry(fire, bookA);
    character.PairGroups()[magic] = {nullptr, oldFire};
    const Ptr newFire = entry(fire, bookA);
    const Ptr iceEntry = entry(ice, bookB);
    const Ptr boltEntry = entry(bolt, bookC);
    const Ptr boltAgain = entry(bolt, bookC);
    FakeUser view;
    // The hidden entry carries bookC ahead of boltEntry and is dropped without using that record
    // up, so boltEntry still gets in; boltAgain then repeats bookC and stays out.
    view.answers[magic] = {newFire, iceEntry, entry(hidden, bookC), boltEntry, boltAgain};
    view.answers[arts] = {entry(hidden, bookA)};

    MenuCommandRules::MergeQueryResults(character, view);
    EXPECT_EQ(character.PairGroups().at(magic), (std::vector<Ptr>{nullptr, newFire, iceEntry, boltEntry}))
        << "Fire is replaced in its place, the hidden entry (int 3 0) and a repeated second record stay out";
    EXPECT_FALSE(character.PairGroups().contains(arts)) << "a query left empty stores no list";

    // A kept list as long as the query only has its entries replaced: Quake's new second record stays out.
    const Ptr iceAgain = entry(ice, bookB);
    // Four entries against a list of four places, the null one included. iceAgain replaces the
    // entry with the same records, and Fire and Bolt stay though the query no longer names them.
    view.answers[magic] = {iceAgain, entry(quake, bookD), entry(quake, bookD), entry(quake, bookD)};
    MenuCommandRules::MergeQueryResults(character, view);
    EXPECT_EQ(character.PairGroups().at(magic), (std::vector<Ptr>{nullptr, newFire, iceAgain, boltEntry}));

    // A set without a list takes the query's entries.
    view.answers[arts] = {iceEntry};
    // arts had no list until now, since its first query held nothing but a hidden entry.
    MenuCommandRules::MergeQueryResults(character, view);
    EXPECT_EQ(character.PairGroups().at(arts), (std::vector<Ptr>{iceEntry}));
}

}  // namespace
