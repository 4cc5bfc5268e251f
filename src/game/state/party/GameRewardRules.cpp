/*
 * Shares a battle's experience among the members able to act and records what became of each
 * member. GiveRewards calls Distribute and then fills in the summary on the same result.
 * Distribute settles who can act before it changes anyone, then takes the members in order: copy,
 * gain, level-up or foe learning, second copy. The progression rules read the experience from the
 * member itself, so the gain has to be stored before they run.
 */
#include "game/state/party/GameRewardRules.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "game/core/log/Log.h"
#include "game/data/master/GameConstants.h"
#include "game/state/owned/BattleReward.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/ProgressionRules.h"
#include "game/state/party/RewardRules.h"
#include "game/state/party/SaturatingMath.h"
#include "game/system/config/VariantImplSelector.h"

namespace game {

namespace {

// A character without parameters counts as level 0, which keeps the log line from dereferencing
// null.
std::int32_t RewardLevelOf(const OwnedCharacter& character) {
    const PartyMemberStatus* status = character.GetParameters();
    return status != nullptr ? status->GetPermanentBonus(ParameterKind::Level) : 0;
}

}  // namespace

std::shared_ptr<BattleRewardResult> GameRewardRules::GiveRewards(const std::vector<OwnedCharacter*>& party,
                                                                 std::int32_t points, std::int32_t money,
                                                                 const std::vector<Drop>& drops,
                                                                 const BattleReward* reward) const {
    std::shared_ptr<BattleRewardResult> result = Distribute(party, points, points, drops, reward);
    // This also runs when Distribute returned early, so the totals and drops are shown even when
    // no member was changed.
    RewardRules::FillSummary(*result, points, money, drops);
    return result;
}

std::shared_ptr<BattleRewardResult> GameRewardRules::Distribute(const std::vector<OwnedCharacter*>& members,
                                                                std::int32_t experience,
                                                                std::int32_t partyValue,
                                                                const std::vector<Drop>& extraList,
                                                                const BattleReward* reward) const {
    // The seed is drawn once, before the loop, so the result can name the one seed that all the
    // level-ups used.
    const std::int32_t seed = ProgressionRules::ClockSeed();
    const VariantImplC& experienceRules = VariantImplSelector::GetSelectedC();
    auto outcome = std::make_shared<BattleRewardResult>();
    outcome->extraList = extraList;
    outcome->total = experience;
    outcome->bonusValue = experienceRules.GetPartyBonus(members, partyValue);
    outcome->rewardPoints = reward != nullptr ? reward->rewardPoints : 0;
    outcome->seed = seed;

    RewardRules::RequireProgressEntries(members);
    // Ability to act is settled for the whole party first. The share depends on the count, and a
    // level-up within the loop cannot change who receives one.
    std::vector<bool> able;
    for (const OwnedCharacter* member : members)
        able.push_back(member != nullptr && member->GetParameters() != nullptr &&
                       !BattleUtility::IsUnableToAct(member->GetParameters(), nullptr));
    outcome->eligibleCount = static_cast<std::int32_t>(std::count(able.begin(), able.end(), true));
    // A flagged reward returns the totals and the count but no member changes: nobody gains
    // experience or learns from foes.
    if (reward != nullptr && reward->variantFlagged)
        return outcome;

    // A party none of whom can act shares the whole experience (with nobody).
    const std::int32_t share = experience / std::max(outcome->eligibleCount, 1);
    const std::int32_t valueCap = GameConstants::GetInt(OwnedCharacter::kValueCapKey);
    for (std::size_t i = 0; i < members.size(); ++i) {
        OwnedCharacter* member = members[i];
        if (member == nullptr)
            continue;
        // The copy must come before any change, since both the log line and the result compare
        // against it.
        auto before = std::make_shared<OwnedCharacter>(*member);
        if (able[i]) {
            // The share is a whole-number division: 1000 experience among 3 able members gives 333
            // each, and the 1 left over goes to nobody.
            const std::int32_t gain = experienceRules.GetGain(*member, share);
            member->SetBonus(SaturatingMath::CappedSum(member->GetBonus(), gain, valueCap));
            // With a cap of 128, a counter at 120 that takes 20 points ends at 128.
            member->SetSavedIntC(
                SaturatingMath::CappedSum(member->GetSavedIntC(), outcome->rewardPoints, counterCap));
            ProgressionRules::LevelUp(*member, seed, reward);
            Log::Instance().Write(
                LogLevel::General,
                fmt::format("Rewards: {} gains {} experience: {} -> {}, level {} -> {}", member->GetName(),
                            gain, before->GetCappedValue(), member->GetCappedValue(), RewardLevelOf(*before),
                            RewardLevelOf(*member)));
        } else {
            ProgressionRules::LearnEnemySkills(*member, reward);
        }
        // Null members add no entry, so positions in the changes can differ from positions in the
        // party. The reference is used up before the next entry is added, which could move the
        // list's storage.
        MemberChange& change = outcome->changes.emplace_back();
        change.Init(std::move(before), std::make_shared<OwnedCharacter>(*member));
    }
    return outcome;
}

}  // namespace game
