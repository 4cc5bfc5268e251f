/*
 * Turns unlock flags into a rotating choice of battle formations. Set-up indexes the members of
 * all definitions by id, then collects those whose flag is set into groups by key; a later unlock
 * sets the flag and extends the same groups, so the two stay in step. Picking walks the sorted
 * keys and draws one member of the group it lands on. Set-up reads the definitions several times,
 * so a custom definitionSource has to be in place before it. The area methods keep separate state,
 * which decides when the music needs a refresh.
 */
#include "game/field/render/EncounterPool.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/platform/DateTime.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace render {

void EncounterGroup::Add(const std::shared_ptr<EncounterPoolMember>& member) {
    if (std::find(members.begin(), members.end(), member) == members.end())
        members.push_back(member);
}

}  // namespace render

namespace {

// Guards each cast to size_t before unlocked_ is indexed: a flag index of -1 would otherwise
// become a huge position. The count is cast to a signed type so that the comparison stays signed.
bool InFlagRange(std::int32_t index) {
    return index >= 0 && index < static_cast<std::int32_t>(EncounterPool::kFlagCount);
}

}  // namespace

EncounterPool& EncounterPool::Instance() {
    return eng::Engine::Current().Service<EncounterPool>();
}

// A null result, from the source or for want of a current run, counts as no definitions at all:
// the callers then build an empty index and no groups.
const std::vector<EncounterPoolDefinition>* EncounterPool::Definitions() const {
    if (definitionSource)
        return definitionSource();
    const RunContext* context = SharedContext::GetCurrent();
    return context != nullptr ? &context->encounterPoolGroups : nullptr;
}

void EncounterPool::Initialize(const std::vector<std::int32_t>* flags, std::int32_t key) {
    current_ = nullptr;
    // With kind -1 IsSpecialArea is false whatever map flag is still stored, until SetArea is
    // called.
    areaKind_ = -1;
    BuildIndex();
    LoadFlags(flags);
    // Each set-up starts the draws afresh from the clock, so a reloaded game does not repeat its picks.
    eng::Random::InitState(eng::DateTime::Now().millisecond());
    const auto* definitions = Definitions();
    definitionCount_ = definitions != nullptr ? static_cast<std::int32_t>(definitions->size()) : 0;
    // The stored key counts as already served: the next pick starts the search one above it.
    currentKey_ = key;
}

// The current key, the area and the definition count survive. With the index gone, Unlock and
// UnlockFormation do nothing until BuildIndex has run again.
void EncounterPool::Clear() {
    unlocked_.fill(false);
    if (memberIndex_ != nullptr) {
        for (auto& [id, ref] : *memberIndex_)
            ref.member.reset();
        memberIndex_.reset();
    }
    if (groups_ != nullptr) {
        for (auto& [key, group] : *groups_)
            group.Clear();
        groups_.reset();
    }
    orderedKeys_.clear();
    current_ = nullptr;
}

void EncounterPool::BuildIndex() {
    memberIndex_ = std::make_unique<std::map<std::int32_t, MemberRef>>();
    const auto* definitions = Definitions();
    if (definitions == nullptr)
        return;
    for (const EncounterPoolDefinition& definition : *definitions)
        for (const auto& member : definition.members) {
            if (member == nullptr)
                continue;
            // An object id is assigned and an alias only inserted, so an object id also wins over
            // an alias entered earlier. If member A claims alias 7 and a later member B has object
            // id 7, then 7 leads to B.
            const MemberRef ref{definition.key, member};
            (*memberIndex_)[member->objectId] = ref;
            if (member->aliasIds.has_value())
                for (std::int32_t alias : *member->aliasIds)
                    memberIndex_->emplace(alias, ref);
        }
}

void EncounterPool::LoadFlags(const std::vector<std::int32_t>* flags) {
    if (flags != nullptr && flags->size() == kFlagCount) {
        for (std::size_t i = 0; i < kFlagCount; ++i)
            unlocked_[i] = (*flags)[i] == 1;
    } else if (flags != nullptr) {
        eng::Debug::LogWarning(fmt::format("The encounter pool's flags ({} values, not {}) are ignored",
                                           flags->size(), kFlagCount));
    }
    // The groups are rebuilt even when the flags were refused or null, from the flags already
    // held. Members with a flag index out of range are left out, and a key gets a group only once
    // one of its members is unlocked.
    groups_ = std::make_unique<std::map<std::int32_t, render::EncounterGroup>>();
    if (const auto* definitions = Definitions())
        for (const EncounterPoolDefinition& definition : *definitions)
            for (const auto& member : definition.members)
                if (member != nullptr && InFlagRange(member->flagIndex) &&
                    unlocked_[static_cast<std::size_t>(member->flagIndex)])
                    (*groups_)[definition.key].Add(member);
    RebuildKeys();
}

std::vector<std::int32_t> EncounterPool::ExportFlags() const {
    std::vector<std::int32_t> flags(kFlagCount, 0);
    for (std::size_t i = 0; i < kFlagCount; ++i)
        flags[i] = unlocked_[i] ? 1 : 0;
    return flags;
}

void EncounterPool::AddToGroup(std::int32_t key, const std::shared_ptr<EncounterPoolMember>& member) {
    if (groups_ == nullptr)
        return;
    // Has to be asked before the next line, because operator[] creates the missing group. The key
    // list changes only when a group is new.
    const bool created = !groups_->contains(key);
    (*groups_)[key].Add(member);
    if (created)
        RebuildKeys();
}

// Works for alias ids too, since an alias entry refers to the same member and group. Repeating an
// unlock changes nothing, as Add skips a member it already holds.
void EncounterPool::Unlock(std::int32_t objectId) {
    if (memberIndex_ == nullptr)
        return;
    auto found = memberIndex_->find(objectId);
    if (found == memberIndex_->end() || found->second.member == nullptr)
        return;
    const MemberRef& ref = found->second;
    if (!InFlagRange(ref.member->flagIndex))
        return;
    unlocked_[static_cast<std::size_t>(ref.member->flagIndex)] = true;
    AddToGroup(ref.groupKey, ref.member);
}

void EncounterPool::UnlockFormation(std::int32_t formationId) {
    if (memberIndex_ == nullptr)
        return;
    std::vector<std::int32_t> ids;
    // Alias entries fail the comparison of objectId with id, so a member is listed once, under its
    // own id.
    for (const auto& [id, ref] : *memberIndex_)
        if (ref.member != nullptr && ref.member->encounterId == formationId && ref.member->objectId == id)
            ids.push_back(id);
    for (std::int32_t id : ids)
        Unlock(id);
}

std::int32_t EncounterPool::NextKey(std::int32_t wanted) const {
    if (orderedKeys_.empty())
        return wanted;
    // The binary search relies on orderedKeys_ being ascending. With keys 2, 5 and 9, a wanted 6
    // gives 9, and a wanted 10 runs past the end and gives 2.
    auto found = std::lower_bound(orderedKeys_.begin(), orderedKeys_.end(), wanted);
    return found != orderedKeys_.end() ? *found : orderedKeys_.front();
}

const FormationRecord* EncounterPool::PickNext() {
    // The key moves on even if no formation is found afterwards. While no group is unlocked,
    // NextKey hands back its argument, so each call raises the key by one.
    currentKey_ = NextKey(currentKey_ + 1);
    current_ = nullptr;
    const render::EncounterGroup* group = FindGroup(currentKey_);
    if (group != nullptr && !group->members.empty()) {
        // The result is used directly as an index, which relies on Range excluding its upper
        // bound.
        const int pick = eng::Random::Range(0, static_cast<int>(group->members.size()));
        const std::int32_t id = group->members[static_cast<std::size_t>(pick)]->encounterId;
        if (MasterData::HasInstance())
            current_ = MasterData::Instance()->Get<FormationRecord>(id);
    }
    return current_;
}

bool EncounterPool::IsSpecialArea() const {
    return IsSpecialAreaKind(areaKind_) && areaMapSpecial_.has_value() && *areaMapSpecial_ == 1;
}

void EncounterPool::SetArea(std::int32_t kind, std::optional<std::int32_t> mapSpecialFlag) {
    areaKind_ = kind;
    areaMapSpecial_ = mapSpecialFlag;
}

// Without a sound manager there is nothing to start, and that counts as success, as does a table
// entry whose value is already set.
bool EncounterPool::EnsureAreaMusic() {
    if (!SoundManager::HasInstance() || SoundManager::GetTableEntryValue(SoundKind::Music, kAreaMusicId))
        return true;
    return SoundManager::Instance()->PlayTableEntry(kAreaMusicId) != nullptr;
}

void EncounterPool::RefreshAreaMusic(std::int32_t mapType, const std::function<void()>& refreshMusic) const {
    if (mapType != 1 || !refreshMusic)
        return;
    // The checks run from left to right, so the instance is used only once it is known to exist.
    // Without one the music counts as not playing.
    const bool playing = SoundManager::HasInstance() && SoundManager::Instance()->IsMusicChannelActive(0) &&
                         SoundManager::Instance()->GetMusicChannelSoundId(0) == kAreaMusicId;
    // Refreshes in two cases: a special area without its music, and its music still playing
    // outside one. When both sides agree, the callback is left alone.
    if (IsSpecialArea() != playing)
        refreshMusic();
}

bool EncounterPool::IsUnlocked(std::int32_t flagIndex) const {
    return InFlagRange(flagIndex) && unlocked_[static_cast<std::size_t>(flagIndex)];
}

const render::EncounterGroup* EncounterPool::FindGroup(std::int32_t key) const {
    if (groups_ == nullptr)
        return nullptr;
    auto found = groups_->find(key);
    return found != groups_->end() ? &found->second : nullptr;
}

// Iterating the map yields the keys in ascending order without duplicates, which is what NextKey's
// search needs.
void EncounterPool::RebuildKeys() {
    orderedKeys_.clear();
    if (groups_ != nullptr)
        for (const auto& [key, group] : *groups_)
            orderedKeys_.push_back(key);
}

}  // namespace game
