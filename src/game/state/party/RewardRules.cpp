#include "game/state/party/RewardRules.h"

#include <algorithm>
#include <string>

#include "engine/platform/DateTime.h"
#include "game/core/log/Log.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/GrowthRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/VictoryResult.h"
#include "game/state/party/SaturatingMath.h"
#include "game/system/config/VariantImplSelector.h"

namespace game {

namespace {

// The clock's milliseconds (0 to 999): the growth rules' seed.
std::int32_t ClockSeed() {
    // The engine's clock, so that a run that sets "now" grows its characters alike.
    return eng::DateTime::Now().millisecond();
}

std::int32_t NaturalValue(const OwnedCharacter& character, std::int32_t kind) {
    const PartyMemberStatus* status = character.GetParameters();
    return status == nullptr ? 0 : status->GetNaturalValue(static_cast<ParameterKind>(kind));
}

bool HasPair(const OwnedCharacter& character, const IdPairRecord* pair) {
    const OwnedCharacter::PairList& pairs = character.Pairs();
    return std::any_of(pairs.begin(), pairs.end(), [pair](const auto& held) { return held.get() == pair; });
}

}  // namespace

MemberResult DefaultVariantImplB::CompareMember(std::shared_ptr<OwnedCharacter> before,
                                                std::shared_ptr<OwnedCharacter> after) {
    MemberResult member;
    for (std::int32_t kind : DefaultVariantImplB::ComparedKinds()) {
        const std::int32_t old = NaturalValue(*before, kind);
        const std::int32_t now = NaturalValue(*after, kind);
        member.changed = member.changed || old != now;
        if (now > old)
            member.raisedKinds.push_back(kind);
    }
    // The copy made before the growth holds copies of the pairs; the ones the growth added are new objects
    // at the end of the list.
    const std::size_t held = before->Pairs().size();
    const OwnedCharacter::PairList& pairs = after->Pairs();
    if (pairs.size() != held)
        member.changed = true;
    for (std::size_t i = held; i < pairs.size(); ++i)
        if (pairs[i] != nullptr && !HasPair(*before, pairs[i].get()))
            member.gainedEntries.push_back(pairs[i]);
    // Progress entries are compared place by place; an entry only one side has is not compared.
    const OwnedCharacter::ProgressList& was = before->ProgressEntries();
    const OwnedCharacter::ProgressList& now = after->ProgressEntries();
    for (std::size_t i = 0; i < std::min(was.size(), now.size()); ++i)
        if (was[i] != nullptr && now[i] != nullptr &&
            GameRules::EntryLevelOf(*now[i]) > GameRules::EntryLevelOf(*was[i]))
            member.entryLevelRose = true;
    member.gradeRaised = GameRules::GradeOf(*after) > GameRules::GradeOf(*before);
    member.before = std::move(before);
    member.after = std::move(after);
    return member;
}

const std::vector<std::int32_t>& DefaultVariantImplB::ComparedKinds() {
    static const std::vector<std::int32_t> kinds{1, 2, 3, 4, 5, 6, 7};
    return kinds;
}

std::shared_ptr<VictoryResult> DefaultVariantImplB::GiveRewards(const std::vector<OwnedCharacter*>& party,
                                                                std::int32_t points, std::int32_t money,
                                                                const std::vector<Drop>& drops) const {
    auto result = std::make_shared<VictoryResult>();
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
    const std::int32_t cap = GameConstants::GetInt(OwnedCharacter::kValueCapKey);
    for (OwnedCharacter* character : party) {
        if (character == nullptr)
            continue;
        auto before = std::make_shared<OwnedCharacter>(*character);
        const PartyMemberStatus* status = character->GetParameters();
        if (points > 0 && status != nullptr && status->GetCurrentHp() > 0) {
            character->SetBonus(SaturatingMath::CappedSum(character->GetBonus(), points, cap));
            GrowthRules::Apply(*character, ClockSeed());
        }
        result->members.push_back(
            CompareMember(std::move(before), std::make_shared<OwnedCharacter>(*character)));
    }
    return result;
}

VariantImplB& RewardRules::Selected() {
    VariantSelectorB& selector = VariantImplSelector::InstanceB();
    if (selector.Selected() == nullptr)
        selector.SetSelected(std::make_unique<DefaultVariantImplB>());
    return *selector.Selected();
}

}  // namespace game
