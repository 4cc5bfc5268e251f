#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/data/master/ProgressEntry.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/VictoryResult.h"
#include "game/state/party/RewardRules.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::ParameterKind;

// The default reward rules on the sample's four characters.
class RewardRulesTest : public party_test::SamplePartyTest {
protected:
    void SetUp() override {
        SamplePartyTest::SetUp();
        CreateSampleParty();
        for (const auto& character : game::UserDataManager::Instance().Characters())
            members.push_back(character.get());
        ASSERT_EQ(members.size(), 4u);
    }
    static std::int32_t Level(const game::OwnedCharacter& character) {
        return character.GetParameters()->GetNaturalValue(ParameterKind::Level);
    }

    std::vector<game::OwnedCharacter*> members;
};

TEST_F(RewardRulesTest, StandingMembersGainThePointsAndTheResultTellsWhatRose) {
    members[2]->GetParameters()->SetCurrentHp(0);
    std::vector<std::int32_t> levels;
    std::vector<std::int32_t> values;
    for (const auto* member : members) {
        levels.push_back(Level(*member));
        values.push_back(member->GetCappedValue());
    }

    const auto result = game::RewardRules::GiveRewards(members, 5, 40, {});
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->points[0], 5);
    EXPECT_EQ(result->points[1], 40);
    ASSERT_EQ(result->members.size(), members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE("member " + std::to_string(i));
        const game::MemberResult& member = result->members[i];
        const std::int32_t gain = i == 2 ? 0 : 5;
        EXPECT_EQ(members[i]->GetCappedValue(), values[i] + gain) << "the fallen member gains nothing";
        EXPECT_EQ(member.before->GetCappedValue(), values[i]) << "the copy from before the growth";
        EXPECT_EQ(member.after->GetCappedValue(), values[i] + gain) << "the copy from after it";
        EXPECT_EQ(Level(*member.before), levels[i]);
        EXPECT_EQ(Level(*member.after), Level(*members[i]));
        const bool rose = Level(*members[i]) > levels[i];
        const bool levelListed = std::count(member.raisedKinds.begin(), member.raisedKinds.end(),
                                            static_cast<std::int32_t>(ParameterKind::Level)) == 1;
        EXPECT_EQ(levelListed, rose);
        EXPECT_TRUE(member.changed || !rose);
        for (std::int32_t kind : member.raisedKinds)
            EXPECT_TRUE(kind != 8 && kind != 9) << kind;
    }
}

TEST_F(RewardRulesTest, TheGainStopsAtTheCap) {
    const auto result = game::RewardRules::GiveRewards(members, 2000000000, 0, {});
    ASSERT_NE(result, nullptr);
    const std::int32_t cap = members[0]->GetCappedValue();
    const auto again = game::RewardRules::GiveRewards(members, 2000000000, 0, {});
    EXPECT_EQ(members[0]->GetCappedValue(), cap) << "no overflow past the cap";
    EXPECT_EQ(again->members[0].after->GetCappedValue() - again->members[0].before->GetCappedValue(), 0);
}

TEST_F(RewardRulesTest, NoPointsChangeNobodyAndOnlyKnownDropsAreListed) {
    std::vector<std::int32_t> bonuses;
    for (const auto* member : members)
        bonuses.push_back(member->GetBonus());
    const auto result = game::RewardRules::GiveRewards(members, 0, 0, {{1, 3}, {987654, 1}, {1, 1}});
    ASSERT_NE(result, nullptr);
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i]->GetBonus(), bonuses[i]);
        EXPECT_FALSE(result->members[i].changed);
        EXPECT_TRUE(result->members[i].raisedKinds.empty());
    }
    ASSERT_EQ(result->items.size(), 2u) << "the item without a record left out";
    EXPECT_EQ(result->items[0]->GetId(), 1);
    EXPECT_EQ(result->items[1]->GetId(), 1);
}

TEST_F(RewardRulesTest, AnEmptyPartyStillGetsTheTotals) {
    const auto result = game::RewardRules::GiveRewards({}, 12, 7, {});
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->members.empty());
    EXPECT_EQ(result->points[0], 12);
    EXPECT_EQ(result->points[1], 7);
}

TEST_F(RewardRulesTest, TheResultTellsWhetherAJobLevelOrTheGradeRose) {
    struct Case {
        const char* name;
        std::int32_t counterGain;
        std::size_t extraEntries;
        bool entryLevelRose;
        bool gradeRaised;
    };
    // The sample's job curves: 10 more progress (or entries) from 0 reach level 2, 5 more stay at level 1.
    const std::vector<Case> cases{
        {"nothing grew", 0, 0, false, false},
        {"a counter grew within its level", 5, 0, false, false},
        {"a counter reached the next level", 10, 0, true, false},
        {"the entries reached the next grade", 0, 10, false, true},
    };
    game::OwnedCharacter& member = *members[0];
    ASSERT_FALSE(member.ProgressEntries().empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = std::make_shared<game::OwnedCharacter>(member);
        before->ProgressEntries().front()->SetCounterB(0);
        before->Pairs().clear();
        auto after = std::make_shared<game::OwnedCharacter>(*before);
        after->ProgressEntries().front()->SetCounterB(c.counterGain);
        after->Pairs().resize(c.extraEntries);
        const game::MemberResult result = game::DefaultVariantImplB::CompareMember(before, after);
        EXPECT_EQ(result.entryLevelRose, c.entryLevelRose);
        EXPECT_EQ(result.gradeRaised, c.gradeRaised);
    }
}

}  // namespace
