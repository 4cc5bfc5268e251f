/*
 * Turns the outcome of a battle into character growth and a result object that describes it.
 * Callers obtain the rules through Selected, which installs the default when the selector is
 * empty. The default fills the summary, checks the party, and only then changes members one by
 * one, recording a before and after copy of each. FillSummary and RequireProgressEntries stand
 * apart from the default class so that other variants can use them too.
 */
#include "game/state/party/RewardRules.h"

#include <limits>
#include <string>

#include "game/core/log/Log.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/ProgressionRules.h"
#include "game/state/party/SaturatingMath.h"
#include "game/system/config/VariantImplSelector.h"

namespace game {

std::shared_ptr<BattleRewardResult> DefaultVariantImplB::GiveRewards(
    const std::vector<OwnedCharacter*>& party, std::int32_t points, std::int32_t money,
    const std::vector<Drop>& drops, const BattleReward* /*reward*/) const {
    auto result = std::make_shared<BattleRewardResult>();
    RewardRules::FillSummary(*result, points, money, drops);
    // Must stay ahead of the loop: it can throw, and once the loop has begun some members would
    // already have gained points.
    RewardRules::RequireProgressEntries(party);
    const std::int32_t cap = GameConstants::GetInt(OwnedCharacter::kValueCapKey);
    for (OwnedCharacter* character : party) {
        if (character == nullptr)
            continue;
        // A deep enough snapshot has to be taken before SetBonus and LevelUp, which change the
        // character in place.
        auto before = std::make_shared<OwnedCharacter>(*character);
        const PartyMemberStatus* status = character->GetParameters();
        if (points > 0 && status != nullptr && status->GetCurrentHp() > 0) {
            character->SetBonus(SaturatingMath::CappedSum(character->GetBonus(), points, cap));
            // Follows SetBonus because the level is worked out from the raised bonus.
            ProgressionRules::LevelUp(*character, ProgressionRules::ClockSeed());
            ++result->eligibleCount;
        }
        // Members who gained nothing still get an entry; only null ones are skipped. The reference
        // is used at once, as the next emplace_back may move the elements.
        MemberChange& change = result->changes.emplace_back();
        change.Init(std::move(before), std::make_shared<OwnedCharacter>(*character));
    }
    // Multiplied in 64 bits before capping: 1,000,000,000 points for 3 members make 3,000,000,000,
    // which is held at 2,147,483,647 instead of wrapping.
    result->total = SaturatingMath::CappedSum(0, static_cast<std::int64_t>(points) * result->eligibleCount,
                                              std::numeric_limits<std::int32_t>::max());
    return result;
}

void RewardRules::FillSummary(BattleRewardResult& result, std::int32_t points, std::int32_t money,
                              const std::vector<VariantImplB::Drop>& drops) {
    result.points = {points, money, 0};
    for (const VariantImplB::Drop& drop : drops) {
        const ContentRecord* record = RecordLookup::Find<ContentRecord>(drop.itemId);
        if (record == nullptr) {
            Log::Instance().Write(LogLevel::Battle, "RewardRules: the dropped item " +
                                                        std::to_string(drop.itemId) +
                                                        " has no record; the result leaves it out");
            continue;
        }
        result.items.push_back(record);
    }
}

void RewardRules::RequireProgressEntries(const std::vector<OwnedCharacter*>& party) {
    for (const OwnedCharacter* character : party)
        if (character != nullptr && character->GetParameters() != nullptr)
            MemberChange::RequireProgressEntry(*character);
}

VariantImplB& RewardRules::Selected() {
    VariantSelectorB& selector = VariantImplSelector::InstanceB();
    // The default is stored in the selector, which owns it, so later calls return the same object
    // until another is set.
    if (selector.Selected() == nullptr)
        selector.SetSelected(std::make_unique<DefaultVariantImplB>());
    return *selector.Selected();
}

}  // namespace game
