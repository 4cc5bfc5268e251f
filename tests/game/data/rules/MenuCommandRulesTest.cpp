/*
 * Checks the rules that decide whether a character may use a menu command, with FakeUser supplying
 * each answer about the character. A command's key leads through table87 to a category, and
 * table80 links that category to a group, which must match one of the character's command sets.
 * Use also needs the character, the entry, the usable flag and the cost to allow it. The two
 * fixtures differ in when they load: one in SetUp, the other inside the test, after the test has
 * written its own table.
 */
#include "game/data/rules/MenuCommandRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/data/rules/MenuCommandUser.h"

namespace {

class MenuCommandRulesTest : public CopiedDataTest {};

using game::MenuCommandRules;

// A character whose every answer a test sets; by default it can use anything and pays with 10 points.
class FakeUser final : public game::MenuCommandUser {
public:
    bool IsDisabled() const override { return disabled; }
    bool CanExecute(const game::MasterRecord*, const game::MasterRecord*) const override { return executes; }
    bool IsBlocked(std::int32_t id) const override { return id == blockedId; }
    std::vector<const game::MasterRecord*> CommandSets() const override { return sets; }
    std::int32_t CostRule() const override { return rule; }
    std::int32_t CurrentPoints() const override { return points; }
    std::int32_t CostFor(std::int32_t baseCost) const override { return baseCost * costFactor; }
    // When the kind does not match, count is left untouched, so a caller may read it only after
    // true.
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
    // Multiplies the base cost: with 3, a command of cost 4 needs 12 points, more than the default
    // 10.
    std::int32_t costFactor = 1;
    std::int32_t chargeKind = 3;
    std::int32_t charges = 0;
};

// Category 1 has key 4; link rows join group 5 to category 1 and group 6 to category 2.
class CommandSetRulesTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // Both tables must be written before LoadAll. Key 4 gives category 1, which table80 links
        // to group 5; group 6 belongs to category 2.
        WriteTable("table87", "header\n1,4,1\n2,6,3\n");
        WriteTable("table80", "header\n1,6,2,0,0\n2,5,1,0,0\n");
        ASSERT_TRUE(LoadAll());
        // Column 7 holds the group of a set: 6 for setA and 5 for setB. The one that fits comes
        // second, so a look-up that simply took the first set would fail.
        setA = master_test::MakeRecord<game::AbilityRecord>({{0, 100}, {7, 6}});
        setB = master_test::MakeRecord<game::AbilityRecord>({{0, 101}, {7, 5}});
        // The user holds raw pointers; the fixture's shared pointers keep the records alive for
        // the whole test.
        user.sets = {setA.get(), setB.get()};
    }
    // A command of category key 4 (category 1) with a cost in its value column.
    std::shared_ptr<game::AbilityRecord> Command(std::int32_t usable, std::int32_t chargeKind = 3) const {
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
    // Key 9 has no row in table87, so the search ends without a category although both sets are
    // present.
    const auto unknown = master_test::MakeRecord<game::AbilityRecord>({{0, 31}, {4, 9}});
    user.sets = {setA.get(), setB.get()};
    EXPECT_EQ(MenuCommandRules::FindCommandSet(user, unknown.get()), nullptr) << "no category has key 9";
}

TEST_F(CommandSetRulesTest, UseIsRefusedByEachCheckInTurn) {
    struct Case {
        const char* what;
        std::function<void(FakeUser&)> change;
        std::int32_t usable;
        bool expected;
    };
    // Each case changes one thing from a state that passes, so a refusal can come only from that
    // check. The command costs 4: 3 points are too few, and a factor of 3 raises the cost to 12
    // against 10 points.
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
        // A fresh copy for each case keeps one change from leaking into the next; the copied set
        // pointers still refer to the fixture's records.
        FakeUser changed = user;
        c.change(changed);
        const auto command = Command(c.usable);
        // The last argument is the entry's id, which IsBlocked is asked about. It is 77 here and
        // differs from the command's own id, 30.
        EXPECT_EQ(MenuCommandRules::CanUseWithCommandSet(&changed, command.get(), 77), c.expected) << c.what;
    }
    EXPECT_FALSE(MenuCommandRules::CanUseWithCommandSet(nullptr, Command(1).get(), 0)) << "no character";
    EXPECT_FALSE(MenuCommandRules::CanUseWithCommandSet(&user, nullptr, 0)) << "no command";
}

TEST_F(CommandSetRulesTest, TheCostRuleChoosesPointsChargesOrNothing) {
    const auto command = Command(1, 3);
    user.rule = 1;
    // With no points at all, the success below can come only from the charges.
    user.points = 0;
    user.charges = 4;
    EXPECT_TRUE(MenuCommandRules::CanPayCost(user, command.get())) << "4 charges pay a cost of 4";
    user.charges = 3;
    EXPECT_FALSE(MenuCommandRules::CanPayCost(user, command.get()));
    // The character now has 9 charges of kind 2, but the command asks for kind 3, so ChargesOf
    // answers false and the count does not matter.
    user.chargeKind = 2;
    user.charges = 9;
    EXPECT_FALSE(MenuCommandRules::CanPayCost(user, command.get())) << "no charges recorded for kind 3";
    // Neither points nor matching charges are left at this stage, so only the rule itself can let
    // the command pass.
    user.rule = 2;
    EXPECT_TRUE(MenuCommandRules::CanPayCost(user, command.get())) << "another rule pays everything";
}

TEST_F(MenuCommandRulesTest, ACommandsCategoryIsTheFirstCategoryRowOfItsKind) {
    // Rows 1 and 3 share key 4, so the order decides between 1 and 2. The row with key -1 has
    // category 7, which tells a look-up for a null record apart from the -1 of a failed search.
    WriteTable("table87", "header\n1,4,1\n2,6,3\n3,4,2\n4,-1,7\n");
    ASSERT_TRUE(LoadAll());
    const auto kind = [](int value) {
        return master_test::MakeRecord<game::AbilityRecord>({{0, 1}, {4, value}});
    };
    // The record made by kind lives until the end of the whole statement, so the raw pointer stays
    // valid during the call.
    EXPECT_EQ(game::MenuCommandRules::GetCategory(kind(4).get()), 1) << "the first row of key 4";
    EXPECT_EQ(game::MenuCommandRules::GetCategory(kind(6).get()), 3);
    EXPECT_EQ(game::MenuCommandRules::GetCategory(kind(9).get()), -1) << "no row: -1";
    EXPECT_EQ(game::MenuCommandRules::GetCategory(nullptr), 7) << "a missing record looks for key -1";
}

}  // namespace
