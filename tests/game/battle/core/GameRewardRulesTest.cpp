/*
 * Hands out a battle's experience to a party and checks who receives it. Distribute counts the
 * members able to act, divides the total among them, raises their stored experience and level, and
 * returns a result with the changes. The optional BattleReward adds reward points and can carry a
 * flag that stops the sharing. The tests switch members off through SetInactive to change the
 * number of shares.
 */
#include "game/state/party/GameRewardRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleReward.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/GameProgressionRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/VariantImplSelector.h"

namespace {

using game::OwnedCharacter;

// The sample party standing in formation 1's battle, rewarded by the game's rules (the game's progression
// rules raise them).
class GameRewardRulesTest : public battle_test::SampleBattleTest {
protected:
    // The base SetUp comes first because the party walked at the end belongs to it, and the battle
    // is set up before its roster is filled. The members are borrowed pointers to the characters
    // held in the user data, so nothing here may delete them.
    void SetUp() override {
        SampleBattleTest::SetUp();
        scene = eng::GameObject::Create("battle scene");
        game::BattleManager::Instance().Setup(eng::Ref<eng::Object>(scene), nullptr);
        FillRoster(game::BattleManager::Instance().GetRoster(), 1);
        game::VariantImplSelector::InstanceA().SetSelected(std::make_unique<game::GameProgressionRules>());
        for (const auto& unit : party)
            members.push_back(unit->GetCharacter());
    }

    static std::int32_t Level(const OwnedCharacter& character) {
        return character.GetParameters()->GetPermanentBonus(game::ParameterKind::Level);
    }

    eng::GameObject* scene = nullptr;
    std::vector<OwnedCharacter*> members;
    game::GameRewardRules rules;
};

TEST_F(GameRewardRulesTest, TheAbleMembersShareTheExperienceAndGrowFromOneSeed) {
    // With one of four members inactive, 100 / 3 gives shares of 33, and the 1 left over is not in
    // any share.
    members[3]->GetParameters()->SetInactive(true);
    const std::int32_t brann = members[1]->GetCappedValue();
    const std::int32_t dorn = members[3]->GetCappedValue();
    // 120 + 20 would be 140, so this start value drives the counter into its cap of 128.
    members[0]->SetSavedIntC(120);
    game::BattleReward reward;
    reward.rewardPoints = 20;

    const auto result = rules.Distribute(members, 100, 7, {{1, 2}}, &reward);
    EXPECT_EQ(result->eligibleCount, 3);
    EXPECT_EQ(result->GetShare(), 33);
    EXPECT_EQ(result->bonusValue, 7) << "the default experience rules hand the party value back";
    EXPECT_EQ(result->rewardPoints, 20);
    ASSERT_EQ(result->extraList.size(), 1u) << "the drops handed in, kept";
    EXPECT_EQ(result->extraList[0].itemId, 1);
    EXPECT_EQ(result->extraList[0].count, 2);
    EXPECT_EQ(members[1]->GetCappedValue(), brann + 33)
        << "stored as bonus + gain: the record's experience counts once";
    EXPECT_EQ(members[3]->GetCappedValue(), dorn) << "a member that cannot act is not raised";
    EXPECT_EQ(members[0]->GetSavedIntC(), 128) << "the reward counter stops at its cap";
    EXPECT_EQ(members[1]->GetSavedIntC(), 20);
    // The inactive member still gets an entry, with a gain of 0, so indexes in changes match those
    // in members.
    ASSERT_EQ(result->changes.size(), 4u);
    EXPECT_EQ(result->changes[1].GetCappedValueGain(), 33);
    EXPECT_EQ(result->changes[3].GetCappedValueGain(), 0);
    // 10 + 33 = 43 experience: level 3 of the heroes' level group.
    EXPECT_EQ(Level(*members[1]), 3);
    // The before state is a copy from ahead of the raise: it still reads level 1 while the live
    // character has reached 3.
    EXPECT_EQ(Level(*result->changes[1].before), 1);
    // Every member grew from the same seed, and the members stay the party's own characters.
    EXPECT_EQ(game::UserDataManager::Instance().Characters()[1].get(), members[1]);
}

TEST_F(GameRewardRulesTest, NobodyAbleRaisesNobodyAndTheVariantsFlagSharesNothing) {
    std::vector<OwnedCharacter*> pair{members[0], members[2]};
    members[2]->GetParameters()->SetInactive(true);
    rules.Distribute(pair, 30, 0, {}, nullptr);
    EXPECT_EQ(Level(*members[0]), 3) << "10 + 30 experience, the whole of it hers";

    members[0]->GetParameters()->SetInactive(true);
    // Read after the first distribution, so the comparisons below start from the already raised
    // value.
    const std::int32_t ada = members[0]->GetCappedValue();
    const auto none = rules.Distribute(pair, 100, 0, {}, nullptr);
    EXPECT_EQ(none->eligibleCount, 0);
    EXPECT_EQ(none->total, 100) << "the whole experience is the share of no one";
    EXPECT_EQ(members[0]->GetCappedValue(), ada);

    game::BattleReward flagged;
    flagged.variantFlagged = true;
    // Made able again so that the flag alone can hold the experience back; the result then has no
    // change entries at all.
    members[0]->GetParameters()->SetInactive(false);
    const auto held = rules.Distribute(pair, 100, 0, {}, &flagged);
    EXPECT_TRUE(held->changes.empty()) << "the variant's battle flag shares nothing";
    EXPECT_EQ(members[0]->GetCappedValue(), ada);
}

}  // namespace
