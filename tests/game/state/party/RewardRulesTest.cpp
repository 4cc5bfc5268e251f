/*
 * Runs the default reward rules on a sample party of four and compares the members and the
 * returned result with values noted beforehand. GiveRewards changes the members in place and also
 * returns copies from before and after, so the tests read both sides. They cover a fallen member,
 * the cap, zero points, unknown drops, an empty party and a failure that must leave the members
 * unchanged. The last test turns to how the rules object is chosen, which rests on registration
 * and selector state shared across the process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/RewardRules.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/VariantImplSelector.h"

namespace {

using game::ParameterKind;

// A reward class written for whatever variant the build reports.
class VariantRewards final : public game::VariantImplB {
public:
    // Reading the id from ConfigManager at each call makes this class match the current variant
    // without the test knowing its number.
    std::int32_t VariantId() const override { return game::ConfigManager::GetVariantId(); }
    std::shared_ptr<game::BattleRewardResult> GiveRewards(const std::vector<game::OwnedCharacter*>&,
                                                          std::int32_t, std::int32_t,
                                                          const std::vector<Drop>&,
                                                          const game::BattleReward*) const override {
        // The selection test looks at the type of the chosen object and never asks it for rewards,
        // so no result is needed.
        return nullptr;
    }
};

// The default reward rules on the sample's four characters.
class RewardRulesTest : public party_test::SamplePartyTest {
protected:
    void SetUp() override {
        // The base setup comes first because CreateSampleParty and the character list build on it.
        SamplePartyTest::SetUp();
        CreateSampleParty();
        for (const auto& character : game::UserDataManager::Instance().Characters())
            members.push_back(character.get());
        // The tests index members directly, up to members[2]. A fatal failure in SetUp keeps the
        // test body from running, so a short list is not indexed.
        ASSERT_EQ(members.size(), 4u);
    }
    static std::int32_t Level(const game::OwnedCharacter& character) {
        return character.GetParameters()->GetNaturalValue(ParameterKind::Level);
    }

    // Plain pointers to characters that UserDataManager holds; they are usable only while those
    // characters exist.
    std::vector<game::OwnedCharacter*> members;
};

TEST_F(RewardRulesTest, StandingMembersGainThePointsAndTheResultTellsWhatRose) {
    // Zero HP makes the third member the fallen one, the case the loop below singles out with i ==
    // 2.
    members[2]->GetParameters()->SetCurrentHp(0);
    // Levels and values must be noted before GiveRewards, which raises the members themselves.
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
    ASSERT_EQ(result->changes.size(), members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE("member " + std::to_string(i));
        const game::MemberChange& member = result->changes[i];
        const std::int32_t gain = i == 2 ? 0 : 5;
        EXPECT_EQ(members[i]->GetCappedValue(), values[i] + gain) << "the fallen member gains nothing";
        EXPECT_EQ(member.before->GetCappedValue(), values[i]) << "the copy from before the growth";
        EXPECT_EQ(member.after->GetCappedValue(), values[i] + gain) << "the copy from after it";
        EXPECT_EQ(Level(*member.before), levels[i]);
        EXPECT_EQ(Level(*member.after), Level(*members[i]));
        EXPECT_EQ(member.GetCappedValueGain(), gain);
        // Whether 5 points lift a level depends on the sample data, so the expectation is worked
        // out from the levels and holds either way.
        const bool rose = Level(*members[i]) > levels[i];
        EXPECT_EQ(member.anyChange, rose)
            << "the level is a permanent bonus: a member that rose gets its page";
        EXPECT_EQ(member.bonusChanged, rose);
        EXPECT_TRUE(member.raisedKinds.empty()) << "no flag changes in a battle";
    }
    EXPECT_EQ(result->eligibleCount, 3);
    // Three standing members at 5 points each make 15; the second amount, 40, is not part of this
    // total.
    EXPECT_EQ(result->total, 15);
    EXPECT_EQ(result->GetShare(), 5) << "each standing member's share is the points";
}

TEST_F(RewardRulesTest, TheGainStopsAtTheCap) {
    // Two grants of 2000000000 add up to 4000000000, beyond the 32-bit maximum of 2147483647, so a
    // plain sum would overflow before any cap applied.
    const auto result = game::RewardRules::GiveRewards(members, 2000000000, 0, {});
    ASSERT_NE(result, nullptr);
    // The cap is read back after the first grant, so the test does not depend on its number; the
    // second grant must then add 0.
    const std::int32_t cap = members[0]->GetCappedValue();
    const auto again = game::RewardRules::GiveRewards(members, 2000000000, 0, {});
    EXPECT_EQ(members[0]->GetCappedValue(), cap) << "no overflow past the cap";
    EXPECT_EQ(again->changes[0].after->GetCappedValue() - again->changes[0].before->GetCappedValue(), 0);
}

TEST_F(RewardRulesTest, NoPointsChangeNobodyAndOnlyKnownDropsAreListed) {
    std::vector<std::int32_t> bonuses;
    for (const auto* member : members)
        bonuses.push_back(member->GetBonus());
    // The first and last drops name the same known id and stay two entries, neither merged nor
    // multiplied by the 3 in the first one.
    const auto result = game::RewardRules::GiveRewards(members, 0, 0, {{1, 3}, {987654, 1}, {1, 1}});
    ASSERT_NE(result, nullptr);
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i]->GetBonus(), bonuses[i]);
        EXPECT_FALSE(result->changes[i].anyChange);
        EXPECT_TRUE(result->changes[i].raisedKinds.empty());
    }
    ASSERT_EQ(result->items.size(), 2u) << "the item without a record left out";
    EXPECT_EQ(result->items[0]->GetId(), 1);
    EXPECT_EQ(result->items[1]->GetId(), 1);
}

TEST_F(RewardRulesTest, AnEmptyPartyStillGetsTheTotals) {
    const auto result = game::RewardRules::GiveRewards({}, 12, 7, {});
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->changes.empty());
    EXPECT_EQ(result->points[0], 12);
    EXPECT_EQ(result->points[1], 7);
}

TEST_F(RewardRulesTest, AMemberWithoutItsProgressEntryStopsTheRewardsBeforeAnyoneGains) {
    std::vector<std::int32_t> bonuses;
    for (const auto* member : members)
        bonuses.push_back(member->GetBonus());
    // The broken member is third in the list. Rules that checked and paid one member at a time
    // would already have raised the first two when the exception came, which the closing loop
    // would catch.
    members[2]->SetProgressId(987);
    try {
        game::RewardRules::GiveRewards(members, 5, 0, {});
        // Reached only when nothing was thrown. The try block stands in place of EXPECT_THROW so
        // that the message can be searched for the character's id.
        ADD_FAILURE() << "rewarded";
    } catch (const eng::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("character " + std::to_string(members[2]->GetId())),
                  std::string::npos)
            << error.what();
    }
    for (std::size_t i = 0; i < members.size(); ++i)
        EXPECT_EQ(members[i]->GetBonus(), bonuses[i]) << "member " << i;
}

// The game has no class of contract B, so a won battle reaches the default rather than a null selector.
TEST_F(RewardRulesTest, TheDefaultStandsInOnlyWhenNoClassMatchesTheVariant) {
    // This half must run before the registration below, while no class matches: the selector
    // throws, yet Selected still returns the default.
    game::VariantImplSelector::InitB();
    EXPECT_THROW(game::VariantImplSelector::GetSelectedB(), eng::NullReferenceException);
    EXPECT_NE(dynamic_cast<game::DefaultVariantImplB*>(&game::RewardRules::Selected()), nullptr);

    game::VariantTypes<game::VariantImplB>::Register<VariantRewards>();
    // The selector is initialised again after the registration so that the choice is made with the
    // new class in place.
    game::VariantImplSelector::InitB();
    EXPECT_NE(dynamic_cast<VariantRewards*>(&game::RewardRules::Selected()), nullptr);
}

}  // namespace
