#include "game/state/party/RewardRules.h"

#include <limits>
#include <string>

#include "engine/platform/DateTime.h"
#include "game/core/log/Log.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/owned/GrowthRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/SaturatingMath.h"
#include "game/system/config/VariantImplSelector.h"

namespace game {

namespace {

// The clock's milliseconds (0 to 999): the growth rules' seed.
std::int32_t ClockSeed() {
    // The engine's clock, so that a run that sets "now" grows its characters alike.
    return eng::DateTime::Now().millisecond();
}

}  // namespace

std::shared_ptr<BattleRewardResult> DefaultVariantImplB::GiveRewards(
    const std::vector<OwnedCharacter*>& party, std::int32_t points, std::int32_t money,
    const std::vector<Drop>& drops) const {
    auto result = std::make_shared<BattleRewardResult>();
    result->points = {points, money, 0};
    for (const Drop& drop : drops) {
        const ContentRecord* record = RecordLookup::Find<ContentRecord>(drop.itemId);
        if (record == nullptr) {
            Log::Instance().Write(LogLevel::Battle, "RewardRules: the dropped item " +
                                                        std::to_string(drop.itemId) +
                                                        " has no record; the result leaves it out");
            continue;
        }
        result->items.push_back(record);
    }
    // Every member is compared through its active progress entry: one without it stops the rewards before
    // anyone has changed.
    for (const OwnedCharacter* character : party)
        if (character != nullptr && character->GetParameters() != nullptr)
            MemberChange::RequireProgressEntry(*character);
    const std::int32_t cap = GameConstants::GetInt(OwnedCharacter::kValueCapKey);
    for (OwnedCharacter* character : party) {
        if (character == nullptr)
            continue;
        auto before = std::make_shared<OwnedCharacter>(*character);
        const PartyMemberStatus* status = character->GetParameters();
        if (points > 0 && status != nullptr && status->GetCurrentHp() > 0) {
            character->SetBonus(SaturatingMath::CappedSum(character->GetBonus(), points, cap));
            GrowthRules::Apply(*character, ClockSeed());
            ++result->eligibleCount;
        }
        MemberChange& change = result->changes.emplace_back();
        change.Init(std::move(before), std::make_shared<OwnedCharacter>(*character));
    }
    result->total = SaturatingMath::CappedSum(0, static_cast<std::int64_t>(points) * result->eligibleCount,
                                              std::numeric_limits<std::int32_t>::max());
    return result;
}

VariantImplB& RewardRules::Selected() {
    VariantSelectorB& selector = VariantImplSelector::InstanceB();
    if (selector.Selected() == nullptr)
        selector.SetSelected(std::make_unique<DefaultVariantImplB>());
    return *selector.Selected();
}

}  // namespace game
