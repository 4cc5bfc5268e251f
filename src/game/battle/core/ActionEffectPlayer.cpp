/*
 * Carries one action through its effect entries, from building them to the end of their display.
 * The constructor builds the entries from the command or the used item and binds them to two
 * shared result tables; Start computes, applies and shows; IsFinished is then polled until the
 * entries are done and the message has stayed long enough. ActionEffectBuilder makes the entry
 * lists and also keeps a static history of recorded values, whose latest key is dropped when an
 * action finishes. The player only points to the action, which must outlive it.
 */
#include "game/battle/core/ActionEffectPlayer.h"

#include <algorithm>
#include <climits>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/battle/core/ActionTaskFactory.h"
#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleRules.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/UserSettings.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

constexpr int kEffectDefinitionColumn = 29;
constexpr std::int32_t kPlainEntryKind = 1;

constexpr auto ColumnOrZero = &MasterRecord::IntOrZero;

// Answers an empty key for a null record or one without a string in column 0, which the
// constructor takes as an effect without a minimum duration.
std::string NameKeyOf(const MasterRecord* record) {
    if (record == nullptr)
        return {};
    try {
        return record->GetString(0);
    } catch (const eng::IndexOutOfRangeException&) {
        return {};
    }
}

void AppendFollowEntries(ActionResultHandler::EntryList& entries, BattleAction& action, bool item) {
    // Gathered apart because adding to the list during the walk could invalidate its iterators.
    // Only the original entries are asked: A and B bringing A1 and B1 give A, B, A1, B1, and A1 is
    // not asked for more.
    ActionResultHandler::EntryList follow;
    for (auto& entry : entries) {
        auto more = item ? entry->GetItemFollowEntries(action) : entry->GetCommandFollowEntries(action);
        for (auto& added : more)
            follow.push_back(std::move(added));
    }
    for (auto& added : follow)
        entries.push_back(std::move(added));
}

}  // namespace

ActionEffectPlayer::ActionEffectPlayer(BattleAction& action)
    : targetResults_(std::make_shared<ResultMap>()),
      secondaryResults_(std::make_shared<ResultMap>()),
      action_(&action) {
    // Commands take precedence: used items count only when the action has no command.
    if (action.commands != nullptr && !action.commands->empty())
        entries_ = ActionEffectBuilder::BuildForCommand(action);
    else if (action.usedItems != nullptr && !action.usedItems->empty())
        entries_ = ActionEffectBuilder::BuildForItem(action);
    // An intercepted action is cut down to a single entry: its first, or a plain one when there is
    // none to keep.
    if (action.intercepted) {
        ActionResultHandler::EntryList kept;
        if (!entries_.empty() && entries_.front() != nullptr)
            kept.push_back(std::move(entries_.front()));
        else
            kept.push_back(ActionTaskFactoryRegistry::Instance().Get().CreateEffectEntry(kPlainEntryKind));
        entries_ = std::move(kept);
    }
    // Nulls have to go before the loop below calls into each entry. The order of the rest is kept,
    // which matters because Start lets only the front entry compute.
    entries_.erase(std::remove(entries_.begin(), entries_.end(), nullptr), entries_.end());
    for (auto& entry : entries_) {
        // Every entry gets the same two tables, so what the front entry computes is there for the
        // others. Setup comes first because the next two calls work on a bound entry.
        entry->Setup(action, targetResults_, secondaryResults_);
        // A forced basic attack's one applier takes the plain attack's values.
        entry->SetDefaultValues();
        entry->Init();
    }
    // Read after the entries are built, since building from an item may have given the action its
    // command.
    const MasterRecord* command = action.GetFirstCommand();
    const std::string nameKey = NameKeyOf(command);
    const RunContext* context = SharedContext::GetCurrent();
    if (!nameKey.empty() && context != nullptr) {
        const auto& timed = context->battle.timedEffectNames;
        if (std::find(timed.begin(), timed.end(), nameKey) != timed.end())
            minDuration_ = MinDurationFor(static_cast<float>(GameConstants::GetInt(kTimingKeyConstant)),
                                          ReadEffectSpeedIndex());
    }
}

float ActionEffectPlayer::SpeedFactorOf(std::int32_t speedIndex) {
    // The index comes from the saved settings, which may hold anything: it is read within 0 to 4.
    const std::int32_t index = std::clamp(speedIndex, 0, static_cast<std::int32_t>(kSpeedFactors.size()) - 1);
    return kSpeedFactors[static_cast<std::size_t>(index)];
}

// A higher factor shortens the wait: a timing of 3 at a factor of 2 gives 1.5. The result is
// compared with summed frame times in IsFinished.
float ActionEffectPlayer::MinDurationFor(float timing, std::int32_t speedIndex) {
    return timing / SpeedFactorOf(speedIndex);
}

// Without settings the middle one of the five speeds is used. The saved value is returned
// unchecked; SpeedFactorOf brings it into range.
std::int32_t ActionEffectPlayer::ReadEffectSpeedIndex() {
    constexpr std::int32_t kDefaultIndex = 2;
    const auto& settings = UserDataManager::Instance().GetSettings();
    return settings == nullptr ? kDefaultIndex : settings->GetOptionD();
}

const std::shared_ptr<ActionEffectPlayer::ResultMap>& ActionEffectPlayer::GetTargetResults() const {
    // The table exists even without entries, but nothing would ever fill it, so asking for it then
    // is an error.
    if (entries_.empty())
        throw eng::InvalidOperationException(
            "ActionEffectPlayer::GetTargetResults: the action has no effect entry");
    return targetResults_;
}

// Answers null for a unit without a result. The table keeps ownership, so the pointer is good only
// while that entry stays in it.
ActionResult* ActionEffectPlayer::GetResult(BattleUnit* unit) const {
    const auto found = targetResults_->find(unit);
    return found == targetResults_->end() ? nullptr : found->second.get();
}

void ActionEffectPlayer::Start() {
    if (entries_.empty())
        return;
    // Only the front entry computes; the others work from the shared tables.
    entries_.front()->Prepare();
    // Every entry applies before the first one shows, so each display meets the state left by all
    // of them. The show steps then run as a pair per entry: both of A's, then both of B's.
    for (auto& entry : entries_)
        entry->Start();
    for (auto& entry : entries_) {
        entry->ShowFirst();
        entry->ShowSecond();
    }
}

bool ActionEffectPlayer::IsHitFrameReached() const {
    return std::all_of(entries_.begin(), entries_.end(),
                       [](const auto& entry) { return entry->IsHitFrameReached(); });
}

bool ActionEffectPlayer::IsEnded() const {
    return std::all_of(entries_.begin(), entries_.end(),
                       [](const auto& entry) { return !entry->HasEndTest() || entry->IsEnded(); });
}

bool ActionEffectPlayer::IsFinished() {
    // The loop goes on past an unfinished entry on purpose: some appliers advance their loading
    // and effects inside IsDone, so stopping early would hold back the later ones.
    bool allDone = true;
    for (auto& entry : entries_)
        if (entry->HasDoneTest() && !entry->IsDone())
            allDone = false;
    const MasterRecord* command = action_->GetFirstCommand();
    if (command != nullptr &&
        BattleRules::Current().HoldsMessageForEffect(ColumnOrZero(command, kEffectDefinitionColumn))) {
        // The wait runs alongside the entries, not after them, and counts one frame per call, so
        // this must be polled once a frame. With a minimum of 1.0, entries done at 0.4 still wait
        // until 1.0; entries done at 1.5 finish then, with the message already closed from 1.0 on.
        waitElapsed_ += eng::Time::deltaTime();
        if (waitElapsed_ < minDuration_)
            return false;
        CloseMessage();
    }
    if (!allDone)
        return false;
    CloseMessage();
    ActionEffectBuilder::ForgetRecentKey();
    return true;
}

void ActionEffectPlayer::HandOver() {
    BattleRules::Current().RunResultStep(*action_);
}

// Does everything in one call and never polls, so work that an applier does in its done test does
// not happen here, nor does the clean-up at the end of IsFinished.
void ActionEffectPlayer::ApplyNow(BattleAction& action) {
    ActionEffectPlayer player(action);
    player.Start();
    player.HandOver();
}

void ActionEffectPlayer::Close() {
    constexpr std::int32_t kActionEffectPlayerVariantSix = 6;
    if (ConfigManager::GetVariantId() == kActionEffectPlayerVariantSix)
        BattleRules::Current().CloseEffects(*action_);
}

void ActionEffectPlayer::Pause() {
    // Only the front entry is paused, and only while it has control; Resume makes the same test
    // afresh.
    if (!entries_.empty() && entries_.front()->HasControl())
        entries_.front()->Pause();
}

void ActionEffectPlayer::Resume() {
    if (!entries_.empty() && entries_.front()->HasControl())
        entries_.front()->Resume();
}

void ActionEffectPlayer::CloseMessage() {
    BattleLoopSeams::MenuSetPanelActive(false);
}

// --- the builder ----------------------------------------------------------------------------------------

ActionResultHandler::EntryList ActionEffectBuilder::BuildForDefinition(std::int32_t definitionId) {
    return ActionTaskProvider::GetResultAppliers(definitionId);
}

ActionResultHandler::EntryList ActionEffectBuilder::BuildForCommand(BattleAction& action) {
    auto entries = BuildForDefinition(ColumnOrZero(action.GetFirstCommand(), kEffectDefinitionColumn));
    AppendFollowEntries(entries, action, false);
    return entries;
}

ActionResultHandler::EntryList ActionEffectBuilder::BuildForItem(BattleAction& action) {
    ActionResultHandler::EntryList entries;
    if (action.GetFirstItem() == nullptr)
        return entries;
    // Without a command id, or with one the tables lack, the list stays empty, and the follow step
    // then has no entry to ask, so the result is empty too.
    if (const std::int32_t commandId = action.GetFirstItemCommandId(); commandId != 0) {
        if (const AbilityRecord* command = RecordLookup::Find<AbilityRecord>(commandId)) {
            // A new list is made instead of adding to the old one, which copies of the action may
            // share.
            action.commands = std::make_shared<BattleAction::CommandList>(BattleAction::CommandList{command});
            entries = BuildForDefinition(ColumnOrZero(command, kEffectDefinitionColumn));
        }
    }
    AppendFollowEntries(entries, action, true);
    return entries;
}

// Made on first use. The reset hook empties the map but leaves the object in place, so references
// to it stay valid.
ActionEffectBuilder::History& ActionEffectBuilder::GetHistory() {
    static History history;
    ENG_REGISTER_STATIC_RESET([] { history.clear(); });
    return history;
}

std::int32_t& ActionEffectBuilder::RecentKey() {
    static std::int32_t key = 0;
    ENG_REGISTER_STATIC_RESET([] { key = 0; });
    return key;
}

void ActionEffectBuilder::Record(std::int32_t key, std::int32_t slot, std::int32_t value) {
    constexpr std::size_t kKept = 2;
    RecentKey() = key;
    auto& values = GetHistory()[key][slot];
    // A full slot starts over instead of dropping its oldest value: recording 5, 7 and 9 leaves 5,
    // then 5 and 7, then 9 alone.
    if (values.size() >= kKept)
        values.clear();
    values.push_back(value);
}

// Compares the number of values kept, not the values themselves, and only for slot 2. After 5 and
// 7 were recorded there, asking for 2 is true and asking for 7 is false. Looking up with find
// keeps a question from creating empty entries.
bool ActionEffectBuilder::HasValue(std::int32_t key, std::int32_t slot, std::int32_t value) {
    constexpr std::int32_t kCountedSlot = 2;
    if (slot != kCountedSlot)
        return false;
    const History& history = GetHistory();
    const auto found = history.find(key);
    if (found == history.end())
        return false;
    const auto kept = found->second.find(slot);
    return kept != found->second.end() && static_cast<std::int32_t>(kept->second.size()) == value;
}

// Answers the sum of what the slot holds: 12 after 5 and 7, then 9 once a third value of 9 has
// restarted it. A key or slot without values throws instead of giving 0.
std::int32_t ActionEffectBuilder::GetValue(std::int32_t key, std::int32_t slot) {
    const History& history = GetHistory();
    const auto found = history.find(key);
    if (found == history.end() || !found->second.contains(slot))
        throw eng::KeyNotFoundException(
            fmt::format("ActionEffectBuilder::GetValue: nothing kept for key {} slot {}", key, slot));
    // Summed in 64 bits so that the range test sees the true total: 2147483647 and 1 give
    // 2147483648, which is reported as an overflow instead of wrapping.
    std::int64_t sum = 0;
    for (std::int32_t value : found->second.at(slot))
        sum += value;
    if (sum > INT32_MAX || sum < INT32_MIN)
        throw eng::OverflowException(
            fmt::format("ActionEffectBuilder::GetValue: the values of key {} overflow", key));
    return static_cast<std::int32_t>(sum);
}

void ActionEffectBuilder::ForgetRecentKey() {
    // Drops all slots of the key last recorded. The key itself is remembered, so a second call
    // finds nothing to erase and changes nothing.
    GetHistory().erase(RecentKey());
}

}  // namespace game
