/*
 * Checks the comparisons used to sort party members and record entries. Three tier keys rank a
 * character by class kind, and for kind 1 also by job; equal tiers fall back to the place in a
 * reference list built from the character table, and characters outside that list compare by order
 * number. The entry comparisons take records and table positions directly and need no character.
 * Comparisons return a negative, zero or positive int, so the tests look at signs or sort a whole
 * party.
 */
#include "game/state/party/CharacterOrdering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/RulesProviderA.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"

namespace {

using game::CharacterOrdering;

// A party member's status asks the rules slot for its parameters.
class PlainRules final : public game::RulesProviderA {
public:
    std::int32_t VariantId() const override { return 0; }
};

// The sample's party: Ada class kind 1 in job 1 (her growth row names job 1), Brann 2, Cela 3, Dorn 4;
// the townsfolk (5 to 7) have class kind 0. Added: character 8, kind 2 with Brann's maximum HP, after every
// other row of the table.
class CharacterOrderingTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // The sample's hall hirelings (characters 13 to 33) are left out: this test's own record 8 stands for
        // a character beside the heroes.
        LeaveOutRows("character", 13, 33);
        Append("character",
               "8,0,2,1,10,0,2,chara.brann,0,95,15,0,0,0,0,0,0,0,0,10,8,15,7,6,7,9,6,7,12,6,9,6,"
               "13,0,11,12,10,4,0,0,0,0,0,0,0,0,2,0,0\n");
        // The rows are changed before this load, since the reference list and the records come
        // from the loaded tables.
        ASSERT_TRUE(LoadAll());
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA,
                                                 std::make_shared<PlainRules>());
    }
    void TearDown() override {
        // The hub is one instance for the process, so the provider is taken out again and can't
        // reach a later test.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, nullptr);
    }

    // A stored character of the record, with the order number it joined with.
    std::shared_ptr<game::OwnedCharacter> Character(std::int32_t recordId, std::int32_t order) {
        // The character is not put into any store. A record id without a row, such as 99, leaves
        // it without record and job, which is how the tests get a character with no record.
        auto character = std::make_shared<game::OwnedCharacter>();
        character->SetId(order);
        if (const auto* record = data->Get<game::CharacterRecord>(recordId)) {
            character->SetCharacterRecord(record, true);
            character->SetProgressId(record->GetProgressId());
        }
        return character;
    }
    using Compare = int (CharacterOrdering::*)(const game::OwnedCharacter&,
                                               const game::OwnedCharacter&) const;
    // Takes the list by value, so the caller's party keeps its joining order for the next sort.
    // The sort is stable, so if a comparison wrongly answered 0 the joining order would show
    // through in the names.
    std::vector<std::string> Sorted(std::vector<std::shared_ptr<game::OwnedCharacter>> list,
                                    Compare compare) {
        const CharacterOrdering ordering;
        std::stable_sort(list.begin(), list.end(),
                         [&](const auto& a, const auto& b) { return (ordering.*compare)(*a, *b) < 0; });
        std::vector<std::string> names;
        for (const auto& character : list)
            names.push_back(character->GetName());
        return names;
    }
};

TEST_F(CharacterOrderingTest, EachKindHasItsTierUnderTheThreeKeys) {
    struct Case {
        const char* what;
        std::int32_t record;
        std::int32_t progress;
        std::int32_t a, b, c;
    };
    // Lower tiers sort first. Kind 2 has 1, 1, 0: second under A and B, first under C. Ada appears
    // twice because her tiers depend on her job: 0, 2, 2 in job 1, but 3, 3, 3 in job 3. Tier 4 is
    // the common last place for whatever the table doesn't cover.
    const Case cases[] = {
        {"kind 1 whose growth row names job 1", 1, 1, 0, 2, 2},
        {"kind 1 in a job no growth row of hers names", 1, 3, 3, 3, 3},
        {"kind 2", 2, 2, 1, 1, 0},
        {"kind 3", 3, 3, 2, 0, 1},
        {"kind 4, outside the table", 4, 4, 4, 4, 4},
        {"a townsman of kind 0", 5, 1, 4, 4, 4},
        {"no character record", 99, 1, 4, 4, 4},
    };
    for (const Case& c : cases) {
        auto character = Character(c.record, 1);
        // Replaces the job Character took from the record, so the same record can be tried in
        // different jobs.
        character->SetProgressId(c.progress);
        EXPECT_EQ(CharacterOrdering::TierA(*character), c.a) << c.what;
        EXPECT_EQ(CharacterOrdering::TierB(*character), c.b) << c.what;
        EXPECT_EQ(CharacterOrdering::TierC(*character), c.c) << c.what;
    }
    // A missing record reads as kind 0, the same as a townsman, and is not an error.
    EXPECT_EQ(CharacterOrdering::MasterKind(*Character(99, 1)), 0);
}

TEST_F(CharacterOrderingTest, TheTierKeysSortByTierFirstAndByTheTableOrderWithinATier) {
    // Joined in the reverse of the table's order, and the added kind-2 character first of all.
    const std::vector<std::shared_ptr<game::OwnedCharacter>> party{
        Character(8, 1), Character(4, 2), Character(3, 3), Character(2, 4), Character(1, 5)};
    party[0]->SetName("Extra");
    for (const auto& [index, name] :
         std::vector<std::pair<int, std::string>>{{1, "Dorn"}, {2, "Cela"}, {3, "Brann"}, {4, "Ada"}})
        party[static_cast<std::size_t>(index)]->SetName(name);
    // The tiers are Ada 0, Brann and Extra 1, Cela 2, Dorn 4. Brann joined fourth and Extra first,
    // so only the table place can put Brann ahead.
    EXPECT_EQ(Sorted(party, &CharacterOrdering::CompareByTierA),
              (std::vector<std::string>{"Ada", "Brann", "Extra", "Cela", "Dorn"}))
        << "the two kind-2 characters by their places in the table, not by when they joined";
    // Under B Cela has tier 0 and Ada 2, so the two change sides around the kind 2 pair. Under C
    // that pair has tier 0 and leads.
    EXPECT_EQ(Sorted(party, &CharacterOrdering::CompareByTierB),
              (std::vector<std::string>{"Cela", "Brann", "Extra", "Ada", "Dorn"}));
    EXPECT_EQ(Sorted(party, &CharacterOrdering::CompareByTierC),
              (std::vector<std::string>{"Brann", "Extra", "Cela", "Ada", "Dorn"}));
}

TEST_F(CharacterOrderingTest, ACharacterOutsideTheReferenceListIsOrderedByOrderNumbersOnly) {
    const CharacterOrdering ordering;
    EXPECT_EQ(ordering.referenceIds(), (std::vector<std::int32_t>{1, 2, 3, 4, 8, 9, 10, 11, 12, 34}))
        << "the table's characters with a class kind, in table order (the four heroes, the added row in the "
           "place of the hall's hireling 8, the other evening hirelings, the sparring master's hand and the "
           "scout)";
    // Maren is a townswoman of kind 0 and so not in the reference list. Her order number 8 lies
    // between Ada's 7 and Brann's 9, which makes her compare differently with each of them.
    const auto ada = Character(1, 7);
    const auto brann = Character(2, 9);
    const auto maren = Character(5, 8);
    EXPECT_LT(ordering.CompareByReferenceOrder(*ada, *brann), 0);
    EXPECT_GT(ordering.CompareByReferenceOrder(*brann, *ada), 0);
    EXPECT_GT(ordering.CompareByReferenceOrder(*maren, *ada), 0) << "order number 8 after 7";
    EXPECT_LT(ordering.CompareByReferenceOrder(*maren, *brann), 0) << "order number 8 before 9";
    // Neither character is in the list and both have order number 8, so nothing is left to tell
    // them apart.
    EXPECT_EQ(ordering.CompareByReferenceOrder(*maren, *Character(6, 8)), 0);
}

// An entry is compared by its linked record and the table position its query gives it.
TEST_F(CharacterOrderingTest, EntriesCompareByColumnOneOrByValueWithTheTablePositionBreakingTies) {
    const auto* ada = data->Get<game::CharacterRecord>(1);    // value (maximum HP) 120
    const auto* brann = data->Get<game::CharacterRecord>(2);  // 95
    const auto* extra = data->Get<game::CharacterRecord>(8);  // 95
    const auto* maren = data->Get<game::CharacterRecord>(5);  // int 1 5, value 0
    // The heroes have 0 in column 1 against Maren's 5. Ada and Brann tie, and this comparison has
    // no position to break the tie.
    EXPECT_LT(CharacterOrdering::CompareByColumn1(ada, maren), 0);
    EXPECT_EQ(CharacterOrdering::CompareByColumn1(ada, brann), 0);
    EXPECT_LT(CharacterOrdering::CompareByColumn1(nullptr, maren), 0) << "no record counts as column 0";

    // 120 against 95 decides before the positions are looked at, and the descending form turns the
    // sign round.
    EXPECT_GT(CharacterOrdering::CompareByValue(ada, 1, brann, 2), 0);
    EXPECT_LT(CharacterOrdering::CompareByValueDescending(ada, 1, brann, 2), 0);
    for (const auto compare :
         {&CharacterOrdering::CompareByValue, &CharacterOrdering::CompareByValueDescending}) {
        // Descending is therefore not the ascending result negated: only the value part is
        // reversed. With 95 on both sides, position 7 comes after 3 in either form.
        EXPECT_GT(compare(brann, 7, extra, 3), 0) << "equal values: the smaller position first, either way";
        EXPECT_EQ(compare(brann, 3, extra, 3), 0);
    }
    // The value 0 is below 95, so the missing record comes first in ascending order whatever the
    // positions say.
    EXPECT_LT(CharacterOrdering::CompareByValue(nullptr, 9, brann, 1), 0) << "no record has value 0";
}

}  // namespace
