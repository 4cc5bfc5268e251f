/*
 * Builds the actions that a repeat command stands for, by copying what the party submitted
 * earlier. BuildRepeatActions walks the submitted actions from newest to oldest and hands each
 * candidate to CopyAction, which either refuses it or returns a new action performed by the given
 * actor. If nothing can be copied, CreateFallbackAction makes a basic action on a random opponent.
 * The results are then marked as sub-actions, and those whose command has no effect set are
 * stripped of their commands. The history itself is only read.
 */
#include "game/battle/time/RepeatCommandExpansion.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

constexpr int kIdColumn = 0;
constexpr int kRepeatCommandExpansionKindColumn = 4;
constexpr int kTargetRuleColumn = 20;
constexpr int kEffectSetColumn = 29;

// The repeat guard: a unit holding it repeats what others never do, and falls back on its own command.
constexpr std::int32_t kGuardCondition = 607;
constexpr std::int32_t kGuardedEntry = 26;
constexpr std::int32_t kGuardedKind = 604;
constexpr std::int32_t kGuardedFallbackCommand = 218;
constexpr std::int32_t kPlainEntry = 1;
constexpr std::int32_t kPlainCommandWithoutEntry = 1;
// The partner part and the leading part of a linked two-part action.
constexpr std::int32_t kPartnerPart = 13;
constexpr std::int32_t kLeadingPart = 14;
// Kinds repeated as the newest kind-603 action instead.
constexpr std::array<std::int32_t, 2> kRedirectKinds{637, 638};
constexpr std::int32_t kRedirectTargetKind = 603;
// The member who, transformed (condition 616), repeats the newest kind-625 action instead.
constexpr std::int32_t kSpecialMember = 12;
constexpr std::int32_t kTransformCondition = 616;
constexpr std::int32_t kTransformedKind = 625;
constexpr std::int32_t kNeverRepeatedKind = 620;
constexpr std::int32_t kSelfTargetRule = 5;
constexpr std::int32_t kSelfScope = 5;
constexpr std::int32_t kKeepsItemsKind = 609;
constexpr std::int32_t kRepeatCommandExpansionKeepsSourceKind = 623;
constexpr std::int32_t kStrippedSource = 2;
constexpr std::int32_t kOpponentTargetType = 3;
constexpr std::int32_t kPartyTargetType = 1;
// These limits are applied when the excluded ids are read: ids after the eighth entry or the
// thirteenth command in their sets exclude nothing.
constexpr std::size_t kExcludedEntryCount = 8;
constexpr std::size_t kExcludedCommandCount = 13;

std::int32_t FirstKind(const BattleAction& action) {
    const MasterRecord* first = action.GetFirstCommand();
    // The -1 for an action without commands matches none of the kinds above, so callers need no
    // separate test.
    return first == nullptr ? -1 : first->GetInt(kRepeatCommandExpansionKindColumn);
}

bool HoldsCondition(const BattleUnit* unit, std::int32_t conditionId) {
    const BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
    return parameters != nullptr && BattleUtility::HasCondition(parameters->Conditions(), conditionId);
}

// A party member's number; none for a unit without character data.
std::optional<std::int32_t> MemberNumber(const BattleUnit* unit) {
    const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
    if (character == nullptr)
        return std::nullopt;
    return character->GetCharacterId();
}

// The first ids of a game-data set, at most `count` of them.
RuleDataTables::IdList FirstIdsOf(std::int32_t set, std::size_t count) {
    // The list is a local copy, so shortening it leaves the rule data untouched.
    RuleDataTables::IdList ids = RuleDataTables::GetIdSet(set);
    if (ids.size() > count)
        ids.resize(count);
    return ids;
}

bool Contains(const RuleDataTables::IdList& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

const BattleAction* NewestOfKind(const BattleActionQueue::ActionList& history, std::int32_t kind) {
    // The whole history is searched, so the result can be newer than the action that led to the
    // search. The pointer returned is still owned by the history.
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        if (*it != nullptr && FirstKind(**it) == kind)
            return it->get();
    return nullptr;
}

}  // namespace

bool RepeatCommandExpansion::IsRepeatCommand(const BattleAction& action) {
    return FirstKind(action) == kRepeatCommandKind;
}

RepeatCommandExpansion::ActionList RepeatCommandExpansion::BuildRepeatActions(BattleUnit* actor) {
    ActionList result;
    // The condition is read from the unit that repeats, not from the one that first performed the
    // action.
    const bool guarded = HoldsCondition(actor, kGuardCondition);
    const BattleActionQueue::ActionList& history =
        BattleManager::Instance().GetActionQueue().GetSubmittedPartyActions();

    ActionPtr copy;
    const BattleUnit* leader = nullptr;
    std::int32_t position = 0;
    // The index is signed so that the loop can end below 0; an empty history starts at -1 and goes
    // straight to the fallback.
    for (std::int32_t n = static_cast<std::int32_t>(history.size()) - 1; n >= 0; --n) {
        const BattleAction* candidate = history[static_cast<std::size_t>(n)].get();
        if (candidate == nullptr)
            continue;
        const bool guardedOnly = (candidate->sourceRecord != nullptr &&
                                  candidate->sourceRecord->GetInt(kIdColumn) == kGuardedEntry) ||
                                 FirstKind(*candidate) == kGuardedKind;
        if (guardedOnly && !guarded)
            continue;
        // A partner part is not repeated on its own; it is only added by the later search for a
        // leading part.
        if (candidate->subKind == kPartnerPart)
            continue;
        const std::int32_t kind = FirstKind(*candidate);
        // The redirects chain: a kind 637 action is first replaced by the newest kind 603 one, and
        // if that one's actor is member 12 under condition 616, by the newest kind 625 one. Either
        // search may find nothing; CopyAction then gets null, refuses it, and the walk goes on to
        // the next older action.
        if (std::find(kRedirectKinds.begin(), kRedirectKinds.end(), kind) != kRedirectKinds.end())
            candidate = NewestOfKind(history, kRedirectTargetKind);
        if (candidate != nullptr && MemberNumber(candidate->actor) == kSpecialMember &&
            HoldsCondition(candidate->actor, kTransformCondition))
            candidate = NewestOfKind(history, kTransformedKind);
        // The place passed on is that of the action being scanned, even when a redirect has
        // swapped the candidate.
        copy = CopyAction(actor, candidate, n);
        if (copy != nullptr) {
            leader = candidate->actor;
            position = n;
            break;
        }
    }
    // Remembered because leader and position are only set for a copied action; a fallback must not
    // start the partner search.
    const bool fromHistory = copy != nullptr;
    if (copy == nullptr)
        copy = CreateFallbackAction(actor);
    // An empty list means that nothing could be copied and no opponent was able to act, so the
    // caller must accept zero actions.
    if (copy == nullptr)
        return result;
    result.push_back(copy);

    // A leading part brings the same member's newest earlier partner part, which plays first.
    if (fromHistory && copy->subKind == kLeadingPart) {
        const std::optional<std::int32_t> leaderMember = MemberNumber(leader);
        // For a leading part at place 5 the search runs from 4 down to 0. Members are compared by
        // character number, and two units without character data count as equal because both
        // numbers are empty. A partner that cannot be copied is passed over for an older one.
        for (std::int32_t n = position - 1; n >= 0; --n) {
            const BattleAction* partner = history[static_cast<std::size_t>(n)].get();
            if (partner == nullptr || MemberNumber(partner->actor) != leaderMember ||
                partner->subKind != kPartnerPart)
                continue;
            if (ActionPtr partnerCopy = CopyAction(actor, partner, n)) {
                result.insert(result.begin(), std::move(partnerCopy));
                break;
            }
        }
    }

    for (const ActionPtr& action : result) {
        action->isSubAction = true;
        const MasterRecord* first = action->GetFirstCommand();
        // Actions without a command, such as item uses, and commands with an effect set keep
        // everything they were copied with.
        if (first == nullptr || first->GetInt(kEffectSetColumn) != 0)
            continue;
        if (first->GetInt(kRepeatCommandExpansionKindColumn) != kRepeatCommandExpansionKeepsSourceKind)
            action->ClearSourceRecord();
        // The action gets a new empty list, so any other holder of the old one keeps its commands.
        // It is not set to null because CopyAction reads `commands` without a null test.
        action->commands = std::make_shared<BattleAction::CommandList>();
        action->commandSource = kStrippedSource;
    }
    return result;
}

// Returns a new action for the actor, or null when the source may not be repeated, which tells the
// caller to try an older one. The position only limits how far back a substituted command is
// searched. Any source given must have both its command list and its item list, though either may
// be empty.
RepeatCommandExpansion::ActionPtr RepeatCommandExpansion::CopyAction(BattleUnit* actor,
                                                                     const BattleAction* source,
                                                                     std::int32_t position) {
    if (source == nullptr)
        return nullptr;
    // An action of a foe is refused, while one without an actor passes.
    if (source->actor != nullptr && !source->actor->IsPartyUnit())
        return nullptr;
    if (source->sourceRecord != nullptr &&
        Contains(FirstIdsOf(kExcludedEntrySet, kExcludedEntryCount), source->sourceRecord->GetInt(kIdColumn)))
        return nullptr;
    // When a shield changed who was hit, the targets chosen before it are used, so the repeat aims
    // at the original choice.
    BattleAction::UnitList targets =
        source->shieldedTargets.empty() ? source->targets : source->targetsBeforeShield;
    const MasterRecord* first = source->GetFirstCommand();
    if (first != nullptr) {
        if (Contains(FirstIdsOf(kExcludedCommandSet, kExcludedCommandCount), first->GetInt(kIdColumn)) ||
            first->GetInt(kRepeatCommandExpansionKindColumn) == kNeverRepeatedKind)
            return nullptr;
        // The source's targets would name the first performer; a self-targeting command must
        // instead land on the unit that repeats it.
        if (first->GetInt(kTargetRuleColumn) == kSelfTargetRule)
            targets = {actor};
    }

    ActionPtr copy;
    if (!source->commands->empty()) {
        const std::int32_t firstId = first == nullptr ? 0 : first->GetInt(kIdColumn);
        // Each key holds a pair: the command it applies to and the earlier command to repeat in
        // its place. Keys missing from the constants are skipped.
        for (const char* key : kSubstitutionKeys) {
            if (!GameConstants::Contains(key) || GameConstants::GetInt(key) != firstId)
                continue;
            // The earlier command's latest use before this place, as the executed actions remember it.
            const std::int32_t earlierId = GameConstants::GetInt2(key);
            const auto executed = ActionHistory::Entries();
            // The start is capped by both lists: place 6 with four executed actions starts at 3,
            // place 2 starts at 1. As p is always below position, the nested CopyAction calls get
            // ever smaller places and must end.
            for (std::int32_t p =
                     std::min<std::int32_t>(position - 1, static_cast<std::int32_t>(executed->size()) - 1);
                 p >= 0; --p) {
                const BattleAction* logged = (*executed)[static_cast<std::size_t>(p)].action.get();
                const MasterRecord* loggedFirst = logged == nullptr ? nullptr : logged->GetFirstCommand();
                if (loggedFirst == nullptr || loggedFirst->GetInt(kIdColumn) != earlierId)
                    continue;
                // A logged action that is refused does not end the search. If no older use can be
                // copied for any key, the command itself is copied below.
                if (ActionPtr substituted = CopyAction(actor, logged, p))
                    return substituted;
            }
        }
        copy = std::make_shared<BattleAction>(actor, targets, source->sourceRecord, source->commands.get(), 0,
                                              0, 0, 0, source->repeatCount, true);
        // Only this kind carries its items over, in a list of its own, so later changes to the
        // copy's items do not reach the source's list.
        if (first != nullptr && first->GetInt(kRepeatCommandExpansionKindColumn) == kKeepsItemsKind)
            copy->usedItems = std::make_shared<BattleAction::ItemList>(*source->usedItems);
    } else if (!source->usedItems->empty()) {
        copy = BattleAction::InitFromItem(actor, targets, source->sourceRecord, source->usedItems.get(), 0, 0,
                                          0, true);
        const OwnedItem* item = source->GetFirstItem();
        // Self-use items get the same treatment as self-targeting commands: the target becomes the
        // repeating unit.
        if (item != nullptr && item->GetBattleScope() == kSelfScope)
            copy->SetTargets({actor});
    } else {
        // With neither commands nor items there is nothing to repeat.
        return nullptr;
    }
    copy->carriedFlag = source->carriedFlag;
    return copy;
}

RepeatCommandExpansion::ActionPtr RepeatCommandExpansion::CreateFallbackAction(BattleUnit* actor) {
    const bool guarded = HoldsCondition(actor, kGuardCondition);
    // A guarded actor gets entry 26 with the fixed command 218. Others get entry 1 with the
    // command that entry names, or command 1 when the entry is missing.
    const CommandRecord* entry = RecordLookup::Find<CommandRecord>(guarded ? kGuardedEntry : kPlainEntry);
    std::int32_t commandId = kGuardedFallbackCommand;
    if (!guarded)
        commandId =
            entry == nullptr ? kPlainCommandWithoutEntry : entry->GetInt(BattleAction::kSourceCommandColumn);
    BattleAction::CommandList commands;
    // If the ability record is missing the list stays empty, and the action is still built without
    // a command.
    if (const AbilityRecord* command = RecordLookup::Find<AbilityRecord>(commandId))
        commands.push_back(command);

    BattleManager& battle = BattleManager::Instance();
    const bool party = actor != nullptr && actor->IsPartyUnit();
    std::vector<BattleUnit*> able;
    // Candidates come from the opposite side; a null actor counts as a foe here and so aims at the
    // party.
    for (BattleUnit* unit : party ? battle.GetEnemyUnits() : battle.GetPartyUnits())
        if (unit != nullptr && !BattleUtility::IsUnableToAct(unit->GetParameters(), nullptr))
            able.push_back(unit);
    // This must come before the random pick, which has no valid index in an empty list.
    if (able.empty())
        return nullptr;
    BattleUnit* target =
        able[static_cast<std::size_t>(RandomUtil::Range(static_cast<std::int32_t>(able.size())))];
    // The target type follows the actor's side just as the candidate list does, 3 for a party
    // actor and 1 otherwise, so the two choices must be changed together.
    return std::make_shared<BattleAction>(actor, BattleAction::UnitList{target}, entry, &commands, 0,
                                          party ? kOpponentTargetType : kPartyTargetType, 0, 0, 1, false);
}

}  // namespace game
