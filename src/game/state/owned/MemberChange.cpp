/*
 * Compares a character's state before and after and records what rose, changed or was gained. Init
 * drives the comparison: the raised flag kinds come first because the summary flags read them, and
 * the new entries are gathered last. Flags and learn entry values are compared as levels from the
 * curve look-up, not as raw numbers. With either side missing, the lists stay empty and the
 * queries answer false or 0; a missing active progress entry throws wherever a counter is needed.
 */
#include "game/state/owned/MemberChange.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/hooks/CharacterListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/ProgressEntry.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

// Flag kinds 8 and 9 are never reported as raised.
constexpr std::int32_t kUnlistedFlagKindA = 8;
constexpr std::int32_t kUnlistedFlagKindB = 9;
// The curve the progress value resolves on.
constexpr std::int32_t kProgressCurve = 101;

// The permanent bonuses compared: kinds 1 to 19 and 21.
constexpr std::int32_t kLastComparedBonus = 19;
constexpr ParameterKind kExtraComparedBonus = ParameterKind::StrikePower;

// A kind the character does not hold reads as 0, the same as one held but cleared, so a kind
// present on one side only can still be compared.
std::int32_t ResolvedFlag(const OwnedCharacter& character, std::int32_t kind) {
    const auto found = character.Flags().find(kind);
    const std::int32_t value = found != character.Flags().end() && found->second ? 1 : 0;
    return GameRules::ResolveValue(1, value, 1);
}

// A null pair takes the empty value, so a missing entry and an entry holding that value resolve to
// the same level.
std::int32_t ResolvedPairValue(const IdPairRecord* pair) {
    return GameRules::ResolveValue(1, pair != nullptr ? pair->GetValue() : MemberChange::EmptyPairValue(), 1);
}

// The place-by-place walks need an after list at least as long as before's.
void CheckAligned(const OwnedCharacter& before, const OwnedCharacter& after) {
    // A longer after list passes, since the walks stop at before's size: 2 entries before and 3
    // after is fine, 3 before and 2 after throws instead of reading past the end.
    if (after.Pairs().size() < before.Pairs().size())
        throw eng::ArgumentException(fmt::format(
            "MemberChange: character {} holds {} learn entries after and {} before; the lists must align",
            after.GetId(), after.Pairs().size(), before.Pairs().size()));
}

// Identity is the two ids alone; the value is left out, so an entry whose value moved still counts
// as the same one.
bool SameRecords(const IdPairRecord& a, const IdPairRecord& b) {
    return a.GetData().FirstId == b.GetData().FirstId && a.GetData().SecondId == b.GetData().SecondId;
}

// Any difference counts, a drop as much as a rise, and kind 20 is not looked at.
bool BonusesDiffer(const PartyMemberStatus& was, const PartyMemberStatus& now) {
    const auto differs = [&](ParameterKind kind) {
        return was.GetPermanentBonus(kind) != now.GetPermanentBonus(kind);
    };
    for (std::int32_t kind = 1; kind <= kLastComparedBonus; ++kind)
        if (differs(static_cast<ParameterKind>(kind)))
            return true;
    return differs(kExtraComparedBonus);
}

}  // namespace

void MemberChange::Init(std::shared_ptr<OwnedCharacter> beforeCharacter,
                        std::shared_ptr<OwnedCharacter> afterCharacter) {
    newPairs.clear();
    newIds.clear();
    raisedKinds.clear();
    before = std::move(beforeCharacter);
    after = std::move(afterCharacter);
    CollectRaisedFlags();
    ComputeFlags();
    CollectNewPairsAndIds();
}

void MemberChange::CollectRaisedFlags() {
    raisedKinds.clear();
    if (before == nullptr || after == nullptr)
        return;
    // A kind neither character holds reads 0 on both sides and cannot rise: the kinds of the two tables are
    // every kind that can.
    std::set<std::int32_t> kinds;
    for (const auto& [kind, set] : before->Flags())
        kinds.insert(kind);
    for (const auto& [kind, set] : after->Flags())
        kinds.insert(kind);
    // The set is ordered, so the raised kinds come out ascending and without repeats.
    for (std::int32_t kind : kinds) {
        if (kind == kUnlistedFlagKindA || kind == kUnlistedFlagKindB)
            continue;
        if (ResolvedFlag(*before, kind) < ResolvedFlag(*after, kind))
            raisedKinds.push_back(kind);
    }
}

void MemberChange::ComputeFlags() {
    if (before == nullptr || after == nullptr || before->GetParameters() == nullptr ||
        after->GetParameters() == nullptr)
        return;
    bonusChanged = BonusesDiffer(*before->GetParameters(), *after->GetParameters());
    // Throws when either character lacks its active progress entry, which leaves the assignments
    // below undone.
    counterAChanged =
        RequireProgressEntry(*before).GetCounterA() != RequireProgressEntry(*after).GetCounterA();
    // Relies on CollectRaisedFlags having run for the same two characters.
    flagRaised = !raisedKinds.empty();
    pairValueRaised = AnyPairValueRaised();
    pairEmptied = AnyPairEmptied();
    // Built from these two results alone; raised flags and learn entries do not set it.
    anyChange = bonusChanged || counterAChanged;
    levelValueRaised = IsLevelValueRaised();
}

void MemberChange::CollectNewPairsAndIds() {
    newPairs.clear();
    newIds.clear();
    if (before == nullptr || after == nullptr)
        return;
    const OwnedCharacter::PairList& was = before->Pairs();
    for (const std::shared_ptr<IdPairRecord>& pair : after->Pairs()) {
        if (pair == nullptr)
            continue;
        // Searches all of before's entries rather than the same place, so an entry that merely
        // moved is not reported as new.
        const bool held = std::any_of(was.begin(), was.end(), [&pair](const auto& old) {
            return old != nullptr && SameRecords(*old, *pair);
        });
        if (!held)
            newPairs.push_back(pair);
    }
    // Ids keep after's order and repeats: 3, 5 before and 3, 7, 7 after gives 7, 7.
    const OwnedCharacter::IdList& wasIds = before->IdListC();
    for (std::int32_t id : after->IdListC())
        if (std::find(wasIds.begin(), wasIds.end(), id) == wasIds.end())
            newIds.push_back(id);
    CheckAligned(*before, *after);
    // An entry that became empty keeps its ids and so escapes the search above. Before's object is
    // added, because after's may be null and no longer has the earlier value.
    for (std::size_t i = 0; i < was.size(); ++i)
        if (!IsEmptyPair(was[i].get()) && IsEmptyPair(after->Pairs()[i].get()))
            newPairs.push_back(was[i]);
}

bool MemberChange::IsLevelValueRaised() const {
    if (before == nullptr || after == nullptr)
        return false;
    // Each side resolves with its own progress id, so after a change of that id the levels of two
    // different groups are compared.
    const auto value = [](const OwnedCharacter& character) {
        return GameRules::ResolveValue(character.GetProgressId(),
                                       RequireProgressEntry(character).GetCounterB(), kProgressCurve);
    };
    return value(*before) < value(*after);
}

bool MemberChange::AnyPairValueRaised() const {
    if (before == nullptr || after == nullptr)
        return false;
    CheckAligned(*before, *after);
    for (std::size_t i = 0; i < before->Pairs().size(); ++i)
        if (ResolvedPairValue(before->Pairs()[i].get()) < ResolvedPairValue(after->Pairs()[i].get()))
            return true;
    return false;
}

bool MemberChange::AnyPairEmptied() const {
    if (before == nullptr || after == nullptr)
        return false;
    CheckAligned(*before, *after);
    for (std::size_t i = 0; i < before->Pairs().size(); ++i)
        if (!IsEmptyPair(before->Pairs()[i].get()) && IsEmptyPair(after->Pairs()[i].get()))
            return true;
    return false;
}

std::int32_t MemberChange::GetCounterBGain() const {
    if (before == nullptr || after == nullptr)
        return 0;
    // A plain counter difference, not levels: 120 before and 150 after gives 30, and a lower
    // counter after gives a negative gain.
    return RequireProgressEntry(*after).GetCounterB() - RequireProgressEntry(*before).GetCounterB();
}

std::int32_t MemberChange::GetCappedValueGain() const {
    if (before == nullptr || after == nullptr)
        return 0;
    return after->GetCappedValue() - before->GetCappedValue();
}

// The local pointer gives up its share on return, so the reference is valid only while another
// owner, such as the character, keeps the entry.
ProgressEntry& MemberChange::RequireProgressEntry(const OwnedCharacter& character) {
    const std::shared_ptr<ProgressEntry> entry = character.GetActiveProgressEntry();
    if (entry == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("MemberChange: character {} has no progress entry of its progress id {}",
                        character.GetId(), character.GetProgressId()));
    return *entry;
}

// Asks the hook at each call and falls back to 0 without one, so the meaning of empty follows the
// hook currently installed.
std::int32_t MemberChange::EmptyPairValue() {
    const CharacterListHook* hook = ServiceHub::Instance().Hook<CharacterListHook>();
    return hook != nullptr ? hook->EmptyPairValue() : 0;
}

bool MemberChange::IsEmptyPair(const IdPairRecord* pair) {
    return pair == nullptr || pair->GetValue() == EmptyPairValue();
}

}  // namespace game
