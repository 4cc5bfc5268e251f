/*
 * Plays a party member's turn automatically by replaying the actions its character remembers. Act
 * passes its gates and hands over to PlanAndSubmit, which adapts each remembered action to the
 * present battle, checks that it may still be used, and takes either it or a default attack or
 * guard. The plan is gathered completely before anything is submitted. Along the way
 * NormaliseTargetType raises chooseAfresh_, and the next TargetsForAction uses it up, so an action
 * has to be adapted before PrepareAction picks its targets. Apart from the turn itself, OnHitA may
 * submit a counter.
 */
#include "game/battle/ai/AutoBattleBehaviour.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/battle/ai/AiRecords.h"
#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/ai/BehaviourSeams.h"
#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/EffectHandler.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// Int columns of a command record. Ailing reads column 18 of condition records through the same
// scope constant, so changing that constant affects two different record types.
constexpr int kAutoBattleBehaviourKindColumn = 4;
constexpr int kAutoBattleBehaviourSideColumn = 7;
constexpr int kAutoBattleBehaviourScopeColumn = 18;
// Column of a menu command holding the id of the ability it stands for; ListsAbility compares
// ability ids with it, not with the menu command's own id.
constexpr int kAbilityColumn = 8;
// Column of a menu command naming the command that replaces the remembered one in
// ApplyMenuSubstitute; 0 means there is no replacement.
constexpr int kSubstituteColumn = 19;
// The variant id under which AdjustForVariant6 works and DefaultAction looks at the owner's
// conditions; in other variants both leave conditions 607 and 670 out of account.
constexpr std::int32_t kVariant = 6;

// The ids the rules give a meaning.
constexpr std::int32_t kBasicAttack = 1;
constexpr std::int32_t kGuardCommand = 2;
// While the owner holds condition 607, its default action is command 218 under menu command 26
// instead of the basic attack.
constexpr std::int32_t kTurnedAttackCondition = 607;
constexpr std::int32_t kTurnedAttackMenu = 26;
constexpr std::int32_t kTurnedAttackCommand = 218;
// While the owner holds condition 670 and no exempt condition, its default action is to guard.
constexpr std::int32_t kGuardingCondition = 670;
// In variant 6 a remembered sub action is turned into command 17 under menu command 25, aimed at
// the owner itself.
constexpr std::int32_t kSubActionMenu = 25;
constexpr std::int32_t kSubActionCommand = 17;
// Menu command 20 counts in two places: listing it can make commands of kind 613 usable, and an
// action remembered under it is redrawn from kSubstitutions.
constexpr std::int32_t kDrawMenu = 20;
constexpr std::int32_t kRepeatedSubKind = 14;
constexpr std::int32_t kBlockedKind = 612;
// Condition 515 on the first target lifts the block that keeps a command of kind 612 from being
// substituted.
constexpr std::int32_t kAutoBattleBehaviourSplitCondition = 515;
// Accessory slots and the effect code whose effect set grants and displaces menu commands.
constexpr std::array<std::int32_t, 2> kAccessorySlots{5, 6};
constexpr std::int32_t kMenuCommandEffect = 61;
constexpr int kWeaponCommandLinkColumn = 20;
constexpr int kArmourCommandLinkColumn = 15;
constexpr std::int32_t kWeaponKind = 2;
constexpr std::int32_t kArmourKind = 3;
// The command an item names for the probe: its weapon record's int 19, else its armour record's int 14.
constexpr int kProbeWeaponCommandColumn = 19;
constexpr int kProbeArmourCommandColumn = 14;
// Effect kinds the probe answers.
constexpr std::int32_t kRestoresHp = 4;
constexpr std::int32_t kRestoresMp = 6;
// Battle-wide effect 3 keeps units it does not hold from acting automatically.
constexpr std::int32_t kHoldingEffect = 3;

bool Holds(const BattleUnit* unit, std::int32_t conditionId) {
    return BattleUtility::UnitHasConditionMatching(unit, conditionId);
}

// Whether the unit is one of this battle's: a remembered action may name units of an earlier battle, which
// no longer exist and must not be read.
bool IsInBattle(const BattleUnit* unit) {
    // A null entry counts as gone, so UnitsInBattle drops it and AnyTargetGone reports it.
    if (unit == nullptr)
        return false;
    // The pointer is only compared, not dereferenced, which is what allows a unit of an earlier
    // battle to be tested. Removed units still count as belonging to this battle.
    BattleManager& battle = BattleManager::Instance();
    for (const std::vector<BattleUnit*>* units :
         {&battle.GetRoster().PartyUnits(), &battle.GetRoster().EnemyUnits(),
          &battle.GetRoster().RemovedUnits()})
        if (std::find(units->begin(), units->end(), unit) != units->end())
            return true;
    return false;
}

// Order and duplicates are kept; the result may be empty, and a rebuilt action then starts without
// targets.
AiBehaviourBase::UnitList UnitsInBattle(const AiBehaviourBase::UnitList& units) {
    AiBehaviourBase::UnitList kept;
    for (BattleUnit* unit : units)
        if (IsInBattle(unit))
            kept.push_back(unit);
    return kept;
}

// A unit is ailing when at least one of its conditions has 1 or 3 in int 18. A unit without a
// status is not ailing, so one such foe is enough to make AllEnemiesAiling false.
bool Ailing(const BattleUnit* unit) {
    BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
    if (status == nullptr)
        return false;
    const auto& conditions = status->GetConditions();
    return std::any_of(conditions.begin(), conditions.end(), [](const ConditionRecord* record) {
        return record != nullptr && (record->GetInt(kAutoBattleBehaviourScopeColumn) == 1 ||
                                     record->GetInt(kAutoBattleBehaviourScopeColumn) == 3);
    });
}

bool ListsAbility(const OwnedCharacter& character, std::int32_t abilityId) {
    const auto& menu = character.LinkedRecords();
    return std::any_of(menu.begin(), menu.end(), [abilityId](const MasterRecord* command) {
        return command != nullptr && command->GetInt(kAbilityColumn) == abilityId;
    });
}

// Compares the menu command's own id, where ListsAbility compares the ability behind it.
bool ListsMenuCommand(const OwnedCharacter& character, std::int32_t menuCommandId) {
    const auto& menu = character.LinkedRecords();
    return std::any_of(menu.begin(), menu.end(), [menuCommandId](const MasterRecord* command) {
        return command != nullptr && command->GetId() == menuCommandId;
    });
}

// An ability is learned when a pair's first record has its id; the menu plays no part here, so an
// ability can be learned without being listed.
bool HasLearned(const OwnedCharacter& character, std::int32_t abilityId) {
    const auto& entries = character.Pairs();
    return std::any_of(entries.begin(), entries.end(),
                       [abilityId](const std::shared_ptr<IdPairRecord>& entry) {
                           return entry != nullptr && entry->GetFirst() != nullptr &&
                                  entry->GetFirst()->GetId() == abilityId;
                       });
}

std::int32_t IdOf(const MasterRecord* record) {
    return record == nullptr ? 0 : record->GetId();
}

// The menu command an equipped item grants and the one it displaces (0 for none), through the effect set
// its weapon (int 20) or armour (int 15) record names, when that set's first effect is of code 61.
std::pair<std::int32_t, std::int32_t> MenuCommandLink(const OwnedItem& item) {
    // Stays 0 for an item of another kind or one without its detail record, and the lookups below
    // are then skipped.
    std::int32_t link = 0;
    if (item.GetKind() == kWeaponKind && item.GetKindTwoDetail() != nullptr)
        link = item.GetKindTwoDetail()->GetInt(kWeaponCommandLinkColumn);
    else if (item.GetKind() == kArmourKind && item.GetKindThreeDetail() != nullptr)
        link = item.GetKindThreeDetail()->GetInt(kArmourCommandLinkColumn);
    if (link == 0)
        return {0, 0};
    const EffectSetRecord* set = RecordLookup::Find<EffectSetRecord>(link);
    if (set == nullptr)
        return {0, 0};
    const EffectKindRecord* kind = RecordLookup::Find<EffectKindRecord>(set->GetInt(1));
    if (kind == nullptr || kind->GetEffectCode() != kMenuCommandEffect)
        return {0, 0};
    // The set keeps the displaced id in int 2 and the granted id in int 3, so they are swapped
    // here: int 2 = 7 and int 3 = 9 give {9, 7}. Callers unpack granted first.
    return {set->GetInt(3), set->GetInt(2)};
}

}  // namespace

AutoBattleBehaviour::AutoBattleBehaviour() {
    // At most kExemptCount ids are taken over. A shorter set leaves the later slots at their
    // initial value, and HoldsExemptCondition skips slots that are 0.
    const RuleDataTables::IdList members = RuleDataTables::GetIdSet(kExemptSet);
    for (std::size_t i = 0; i < kExemptCount && i < members.size(); ++i)
        exemptIds_[i] = members[i];
}

// The gates run from the cheapest to the plan itself, and each one that fails ends the call
// without submitting an action. The menu is closed before the later gates, so it closes even when
// one of them then stops the turn.
void AutoBattleBehaviour::Act() {
    if (!BattleCommandFlow::IsInputEnabled())
        return;
    if (BehaviourSeams::MenuCurrentView() != nullptr)
        BehaviourSeams::CloseMenu();
    BattleUnit& owner = RequireOwner("AutoBattleBehaviour::Act");
    const BattleSeams& seams = BattleSeams::Current();
    // An unset seam counts as no effect being active, so the owner may act.
    if (seams.isEffectActive && seams.isEffectActive(kHoldingEffect)) {
        // With effect 3 active the owner must be shown to be in it: a missing seam or missing
        // parameters count as not held and stop the turn.
        const bool holdsOwner = seams.isUnitInEffect && owner.GetParameters() != nullptr &&
                                seams.isUnitInEffect(kHoldingEffect, *owner.GetParameters());
        if (!holdsOwner)
            return;
    }
    if (AreFoesSettled())
        return;
    PlanAndSubmit();
}

void AutoBattleBehaviour::ActAlt() {
    CancelIfHalted();
}

// The attacker, command and item play no part; the counter is aimed at the first unit of the list.
void AutoBattleBehaviour::OnHitA(const UnitList& targets, BattleUnit* /*attacker*/,
                                 const MasterRecord* /*command*/, const MasterRecord* /*item*/) {
    TryCounter(targets);
}

// Each remembered entry goes through the same steps in order: skip, rebuild, substitute, variant 6
// rules, then the checks that choose between replay and default. The later steps read the command
// and target type the earlier ones leave behind, so the order matters.
void AutoBattleBehaviour::PlanAndSubmit() {
    BattleUnit& owner = RequireOwner("AutoBattleBehaviour::PlanAndSubmit");
    OwnedCharacter& character = RequireCharacter("AutoBattleBehaviour::PlanAndSubmit");
    // A copy of the list: the actions are the character's own, the list may change while the plan is made.
    const RememberedActions::ActionList remembered = character.GetRememberedActions().GetActions();
    std::vector<ActionPtr> chosen;
    const auto add = [&chosen](ActionPtr action) {
        // DefaultAction gives null without a foe and PrepareAction gives null without an ally to
        // help. Such results are dropped here, so a turn may submit fewer actions than were
        // remembered, or none.
        if (action != nullptr)
            chosen.push_back(std::move(action));
    };
    // With nothing remembered the plan is a single default action, unless all foes are ailing. The
    // loop below then has no entries to visit.
    if (remembered.empty()) {
        if (AllEnemiesAiling())
            return;
        add(ReplaceAttackIfNotInMenu(DefaultAction()));
    }
    for (const ActionPtr& entry : remembered) {
        if (entry == nullptr)
            continue;
        // Sub actions of kind 14 are left out before their actor is looked at, so they neither
        // throw nor bring in a default action.
        if (entry->isSubAction && entry->subKind == kRepeatedSubKind)
            continue;
        const BattleUnit* rememberedActor = entry->actor;
        if (rememberedActor == nullptr)
            throw eng::NullReferenceException(fmt::format(
                "AutoBattleBehaviour::PlanAndSubmit: a remembered action of character {} has no actor",
                character.GetId()));
        ActionPtr action = entry;
        // An actor of an earlier battle is gone as much as a target is: the action is rebuilt for the owner.
        if (!IsInBattle(rememberedActor) || AnyTargetGone(*entry)) {
            // The owner becomes the actor and only targets still in this battle are kept.
            // Commands, items, kind, target type, source and repeat count come from the remembered
            // entry, which itself is not changed by the rebuild.
            action = BattleAction::InitWithItems(&owner, UnitsInBattle(entry->targets), entry->sourceRecord,
                                                 entry->commands.get(), entry->usedItems.get(), entry->kind,
                                                 entry->targetType, entry->commandSource, 0, 0,
                                                 entry->repeatCount);
            // The flag is not among the arguments above, yet AdjustForVariant6 and
            // IsActionStillValid both decide by it, so it is copied by hand. NormaliseTargetType
            // then also asks for a fresh choice of targets, and the items are looked up again in
            // the present stock.
            action->specialFlagB = entry->specialFlagB;
            NormaliseTargetType(*action);
            *action->usedItems = RemapItems(*action->usedItems);
        }
        // Has to come before AdjustForVariant6, which branches on the kind of the action's first
        // command and must see the substitute.
        ApplyMenuSubstitute(action);
        action = AdjustForVariant6(action);
        if (action == nullptr)
            continue;
        // When all foes are ailing, an action aimed at side 3 or 5 ends the whole plan. Nothing
        // has been submitted yet, so actions already chosen in this loop are dropped too and
        // chosenActions_ keeps its former value.
        if (AllEnemiesAiling()) {
            const std::int32_t side = GetTargetSide(*action);
            if (side == 3 || side == 5)
                return;
        }
        // A remembered actor that is not in this battle was this character's own unit. Whatever actor the
        // adapted action names, the owner replays it (PrepareAction), so the owner's character is compared.
        const OwnedCharacter* rememberedCharacter =
            IsInBattle(rememberedActor) ? CharacterOf(rememberedActor) : &character;
        const std::int32_t rememberedProgress =
            rememberedCharacter == nullptr ? 0 : rememberedCharacter->GetProgressId();
        const std::int32_t actingProgress = character.GetProgressId();
        // An action remembered by a character with another progress id is not replayed; a default
        // action takes its place and the loop goes on with the next entry.
        if (rememberedProgress != actingProgress) {
            add(ReplaceAttackIfNotInMenu(DefaultAction()));
        } else if (!IsMenuCommandAvailable(*action)) {
            add(ReplaceAttackIfNotInMenu(DefaultAction()));
            // Once a menu command is no longer available, one default action closes the plan and
            // the remaining entries are not looked at. The other two fallbacks let the loop
            // continue.
            break;
        } else if (IsActionStillValid(*action)) {
            add(PrepareAction(action));
        } else {
            add(ReplaceAttackIfNotInMenu(DefaultAction()));
        }
    }
    // Submitting waits until the loop is over, because the loop can still give up the whole plan.
    for (const ActionPtr& action : chosen)
        SubmitAction(action);
    chosenActions_ = std::move(chosen);
}

// Builds the action that is really submitted: the command is swapped for its learned replacement
// where there is one, the targets are chosen for the present battle, and the owner is the actor
// whoever was remembered.
AiBehaviourBase::ActionPtr AutoBattleBehaviour::PrepareAction(const ActionPtr& action) {
    BattleUnit& owner = RequireOwner("AutoBattleBehaviour::PrepareAction");
    if (action == nullptr)
        throw eng::NullReferenceException("AutoBattleBehaviour::PrepareAction: the action is null");
    // ResolveCommand is asked only about a command that passes CanUseCommand; an action without a
    // command, such as a usable item, keeps its list as it is.
    if (const MasterRecord* command = action->GetFirstCommand(); command != nullptr && CanUseCommand(command))
        action->commands =
            std::make_shared<BattleAction::CommandList>(BattleAction::CommandList{ResolveCommand(command)});
    UnitList targets;
    // A single-target action on side 1 that restores HP (effect kind 4) or MP (effect kind 6) goes
    // to the ally who needs it most, not to the remembered one. Other effects take the usual
    // targets.
    if (GetTargetSide(*action) == 1 && action->targetType == BattleAction::kOnePartyUnit) {
        const std::int32_t effect = ProbeEffectKind(*action);
        if (effect == kRestoresHp || effect == kRestoresMp) {
            BattleUnit* ally = effect == kRestoresHp ? MostWoundedAlly() : AllyMostInNeedOfMp();
            // Both searches fall back to a random active unit, so null means that the party has no
            // active unit.
            if (ally == nullptr)
                return nullptr;
            targets = {ally};
        } else {
            targets = TargetsForAction(*action);
        }
    } else {
        targets = TargetsForAction(*action);
    }
    ActionPtr prepared = BattleAction::InitWithItems(
        &owner, targets, action->sourceRecord, action->commands.get(), action->usedItems.get(), action->kind,
        action->targetType, action->commandSource, 0, 0, action->repeatCount);
    // InitWithItems does not receive this mark, so the one set by AdjustForVariant6 would be lost
    // without the copy.
    prepared->substituted = action->substituted;
    prepared->autoPrepared = true;
    return prepared;
}

// In variant 6 the conditions are tried in order. An owner with 607 uses command 218 even if it
// also holds 670; one with 670 alone guards; one with 670 and an exempt condition attacks. Without
// a foe the attacks give null, while guarding still works.
AiBehaviourBase::ActionPtr AutoBattleBehaviour::DefaultAction() {
    BattleUnit& owner = RequireOwner("AutoBattleBehaviour::DefaultAction");
    BattleUnit* foe =
        BattleUtility::PickRandomMatching(RequireRoster("AutoBattleBehaviour::DefaultAction").GetEnemyList());
    const auto attack = [&owner, foe]() -> ActionPtr {
        return foe == nullptr ? nullptr : BattleUtility::CreateAttackAction(&owner, foe, 0);
    };
    if (ConfigManager::GetVariantId() != kVariant)
        return attack();
    if (Holds(&owner, kTurnedAttackCondition))
        return foe == nullptr ? nullptr
                              : CommandAction(kTurnedAttackMenu, kTurnedAttackCommand, {foe},
                                              BattleAction::kOneEnemyUnit);
    if (!Holds(&owner, kGuardingCondition) || HoldsExemptCondition(&owner))
        return attack();
    return GuardSelf();
}

// Lets everything through except the basic attack (ability 1). That one stays if the character's
// menu lists it or the actor holds an exempt condition, and otherwise becomes a guard.
AiBehaviourBase::ActionPtr AutoBattleBehaviour::ReplaceAttackIfNotInMenu(ActionPtr action) {
    if (action == nullptr)
        return nullptr;
    const MasterRecord* first = action->GetFirstCommand();
    if (first == nullptr || first->GetId() != kBasicAttack)
        return action;
    // An actor of an earlier battle must not be read, so the owner stands in for it.
    const BattleUnit* actor = IsInBattle(action->actor) ? action->actor : GetOwner();
    // The owner must have a character or RequireCharacter throws. Another actor may have none, and
    // then only its exempt conditions can save the attack.
    const OwnedCharacter* character = actor == GetOwner()
                                          ? &RequireCharacter("AutoBattleBehaviour::ReplaceAttackIfNotInMenu")
                                          : CharacterOf(actor);
    if (character != nullptr && ListsAbility(*character, kBasicAttack))
        return action;
    if (HoldsExemptCondition(actor))
        return action;
    // The guard is performed by the owner, even when the attack named another actor.
    return GuardSelf();
}

// Outside variant 6 the action comes back untouched. Inside it, the order is: partnered actions,
// sub actions, the branch for the command's kind, then the restriction of the menu command, and
// last the check of the basic attack.
AiBehaviourBase::ActionPtr AutoBattleBehaviour::AdjustForVariant6(ActionPtr action) {
    if (action == nullptr || ConfigManager::GetVariantId() != kVariant)
        return action;
    BattleUnit& owner = RequireOwner("AutoBattleBehaviour::AdjustForVariant6");
    if (action->specialFlagB) {
        // A partnered action needs the character's partner foe, which the characters do not name yet: the
        // default action stands in for it.
        return ReplaceAttackIfNotInMenu(DefaultAction());
    }
    if (action->isSubAction) {
        // The steps below work on this new action, so they read menu command 25 and command 17,
        // not what was remembered.
        action = CommandAction(kSubActionMenu, kSubActionCommand, {&owner}, BattleAction::kPassedIn);
    }
    const bool turned = Holds(&owner, kTurnedAttackCondition);
    const MasterRecord* menu = action->sourceRecord;
    // A holder of 607 is restricted for menu commands with int 12 = 53 and int 11 = 5; a holder of
    // 670 without 607 for those with int 13 = 78. It is applied after the branches below, so a
    // restricted action still passes through them first.
    const bool restricted =
        (turned && menu != nullptr && menu->GetInt(12) == 53 && menu->GetInt(11) == 5) ||
        (!turned && Holds(&owner, kGuardingCondition) && menu != nullptr && menu->GetInt(13) == 78);
    const MasterRecord* command = action->GetFirstCommand();
    const std::int32_t kind = command == nullptr ? 0 : command->GetInt(kAutoBattleBehaviourKindColumn);
    // Also true for an empty target list, and a null target counts as unable to act. The branches
    // using it then ask for new targets.
    const auto noneCanAct = [&action] {
        return std::none_of(action->targets.begin(), action->targets.end(), [](const BattleUnit* target) {
            return target != nullptr && !BattleUtility::IsUnitUnableToAct(target);
        });
    };
    if (kind == 602) {
        if (IdOf(command) == 255)
            return ReplaceAttackIfNotInMenu(DefaultAction());
        if (noneCanAct())
            NormaliseTargetType(*action);
    } else if (kind == 601 && command->GetInt(2) == 13) {
        if (noneCanAct()) {
            NormaliseTargetType(*action);
            // Overrides the type NormaliseTargetType has just set; what stays from that call is
            // the request for a fresh choice of targets.
            action->targetType = BattleAction::kSingleScope;
        }
    } else if (kind == 615 && command->GetInt(2) == 13) {
        if (noneCanAct())
            NormaliseTargetType(*action);
    } else if (kind == 613 || IdOf(menu) == kDrawMenu) {
        // The chances are copied in table order, so the drawn index can be used directly on
        // kSubstitutions to find the command.
        std::array<float, kSubstitutions.size()> chances{};
        std::transform(kSubstitutions.begin(), kSubstitutions.end(), chances.begin(),
                       [](const Substitution& entry) { return entry.chance; });
        const int drawn = RandomUtil::PickWeightedFloat(chances, false);
        action->commands = std::make_shared<BattleAction::CommandList>(BattleAction::CommandList{
            &AiRecords::RequireAbility(kSubstitutions[static_cast<std::size_t>(drawn)].commandId,
                                       "AutoBattleBehaviour::AdjustForVariant6")});
        action->targetType = BattleAction::kNoTarget;
        // PrepareAction carries this mark over to the submitted action.
        action->substituted = true;
    } else if (kind == 620 || (kind == 604 && !turned)) {
        // Kind 620 is given up for the default action in any case, kind 604 only while the owner
        // does not hold condition 607.
        return ReplaceAttackIfNotInMenu(DefaultAction());
    } else if (kind == 504 && IdOf(command) == 141) {
        NormaliseTargetType(*action);
    }
    // Replaces whatever the branches made of the action. DefaultAction may give null here, which
    // the following call passes on and PlanAndSubmit skips.
    if (restricted)
        action = DefaultAction();
    return ReplaceAttackIfNotInMenu(std::move(action));
}

// Replaces the action by a new one for the owner with the command named in the menu command's int
// 19. The menu command itself is kept, so IsMenuCommandAvailable still judges the remembered
// choice.
void AutoBattleBehaviour::ApplyMenuSubstitute(ActionPtr& action) {
    if (action == nullptr || action->sourceRecord == nullptr)
        return;
    const std::int32_t substitute = action->sourceRecord->GetInt(kSubstituteColumn);
    // A command of kind 612 keeps its own form unless its first target holds condition 515.
    if (substitute == 0 || IsBlockedKind612(*action))
        return;
    BattleAction::CommandList commands{
        &AiRecords::RequireAbility(substitute, "AutoBattleBehaviour::ApplyMenuSubstitute")};
    action = std::make_shared<BattleAction>(&RequireOwner("AutoBattleBehaviour::ApplyMenuSubstitute"),
                                            UnitsInBattle(action->targets), action->sourceRecord, &commands,
                                            0, 0, 0, 0, 1, false);
    // The substitute brings its own side and scope, so the targets have to be chosen again; this
    // call raises the flag for that.
    NormaliseTargetType(*action);
}

// Fits a target type of 1 to 4 to the side the action really aims at: 1 and 3 are treated as
// single, 2 and 4 as group types. On side 1, type 3 becomes kOnePartyUnit. On side 3, type 2
// becomes kWholeEnemySide if the first command's scope is 4 and kScope16 if not. Other types stay
// as they are.
void AutoBattleBehaviour::NormaliseTargetType(BattleAction& action) {
    const std::int32_t side = GetTargetSide(action);
    std::int32_t& type = action.targetType;
    if (side == 1 || side == 2) {
        if (type == 1 || type == 3)
            type = BattleAction::kOnePartyUnit;
        else if (type == 2 || type == 4)
            type = BattleAction::kWholeParty;
    } else if (type == 1 || type == 3) {
        type = BattleAction::kOneEnemyUnit;
    } else if (type == 2 || type == 4) {
        const MasterRecord* first = action.GetFirstCommand();
        type = first != nullptr && first->GetInt(kAutoBattleBehaviourScopeColumn) == 4
                   ? BattleAction::kWholeEnemySide
                   : BattleAction::kScope16;
    }
    // Raised even when the type did not change, so calling this method is also the way to ask for
    // new targets.
    chooseAfresh_ = true;
}

bool AutoBattleBehaviour::IsMenuCommandAvailable(const BattleAction& action) const {
    const std::int32_t menu = IdOf(action.sourceRecord);
    const auto listed = [menu](const auto& ids) {
        return std::find(ids.begin(), ids.end(), menu) != ids.end();
    };
    // Only menu commands in one of the two tables depend on equipment; all others are available
    // without looking at it.
    if (!listed(kDefaultMenuCommandIds) && !listed(kEquipmentMenuCommandIds))
        return true;
    const OwnedCharacter* character = IsInBattle(action.actor) ? CharacterOf(action.actor) : nullptr;
    if (character == nullptr)
        character = &RequireCharacter("AutoBattleBehaviour::IsMenuCommandAvailable");
    // The first accessory in slot 5 or 6 that grants or displaces the menu command decides, and on
    // one item the grant is tested before the displacement.
    for (const auto& [slot, item] : character->Equipment()) {
        if (item == nullptr ||
            std::find(kAccessorySlots.begin(), kAccessorySlots.end(), slot) == kAccessorySlots.end())
            continue;
        const auto [granted, displaced] = MenuCommandLink(*item);
        if (granted != 0 && granted == menu)
            return true;
        if (displaced != 0 && displaced == menu)
            return false;
    }
    // Without a deciding accessory, an id from the default table is available, while one found
    // only in the equipment table needs an item that grants it.
    return listed(kDefaultMenuCommandIds);
}

bool AutoBattleBehaviour::IsActionStillValid(const BattleAction& action) const {
    // A partnered action skips both the command checks and the battle's usability check.
    if (action.specialFlagB)
        return true;
    // These checks concern actions with command source 1; an item action (source 2) goes straight
    // to the battle's own check.
    if (action.commandSource == 1 &&
        (!CanUseCommand(action.GetFirstCommand()) ||
         !CanUseCommandNow(&RequireCharacter("AutoBattleBehaviour::IsActionStillValid"),
                           action.sourceRecord)))
        return false;
    // The battle's full usability check, the one the task factory makes before an action plays (the
    // actor's conditions, the counts of its items, the variant's own word).
    return BattleUtility::CanRunAction(action, true);
}

// A command is usable when it is listed in the menu, learned, or has a learned replacement further
// along its chain. A null command passes, so the caller must handle the absence of a command
// itself.
bool AutoBattleBehaviour::CanUseCommand(const MasterRecord* command) const {
    if (command == nullptr)
        return true;
    const OwnedCharacter& character = RequireCharacter("AutoBattleBehaviour::CanUseCommand");
    if (ConfigManager::RestrictsCommandsToMenu(character.GetCharacterId()) &&
        command->GetInt(kAutoBattleBehaviourKindColumn) == 613 && ListsMenuCommand(character, kDrawMenu))
        return true;
    if (ListsAbility(character, command->GetId()) || HasLearned(character, command->GetId()))
        return true;
    return FollowReplacementChain(GetOwner(), command->GetId()) > 0;
}

// Prefers the command itself if learned, then the learned replacement. If that replacement has no
// ability record, the original command is kept.
const MasterRecord* AutoBattleBehaviour::ResolveCommand(const MasterRecord* command) const {
    if (command == nullptr)
        return nullptr;
    if (HasLearned(RequireCharacter("AutoBattleBehaviour::ResolveCommand"), command->GetId()))
        return command;
    if (const std::int32_t next = FollowReplacementChain(GetOwner(), command->GetId()); next > 0)
        if (const AbilityRecord* replacement = AiRecords::Ability(next))
            return replacement;
    return command;
}

// Gives the nearest learned replacement, or 0. The starting command itself is not tested. With a
// chain 10, 11, 12 and both 11 and 12 learned, command 10 gives 11; with only 12 learned it gives
// 12. Without a character the answer is 0.
std::int32_t AutoBattleBehaviour::FollowReplacementChain(const BattleUnit* unit, std::int32_t commandId) {
    const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
    // Seeded with the starting command, so a chain such as 10, 11, 10 is caught on its return to
    // 10 and the walk cannot go on forever.
    std::set<std::int32_t> visited{commandId};
    std::int32_t next = NextInChain(commandId);
    while (next != 0) {
        if (!visited.insert(next).second) {
            eng::Debug::LogWarning(
                fmt::format("AutoBattleBehaviour: the replacement chain of command {} comes back to command "
                            "{}; the chain "
                            "ends there with no replacement",
                            commandId, next));
            return 0;
        }
        if (character != nullptr && HasLearned(*character, next))
            return next;
        next = NextInChain(next);
    }
    return 0;
}

// The first entry with the key wins. No current run or no entry gives 0, which ends the walk in
// FollowReplacementChain.
std::int32_t AutoBattleBehaviour::NextInChain(std::int32_t commandId) {
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr)
        return 0;
    for (const BattleContextData::ChainEntry& entry : run->battle.replacementChain)
        if (entry.keyId == commandId)
            return entry.nextId;
    return 0;
}

// True for an empty list as well: with no foes left, PlanAndSubmit makes no default action for an
// empty memory and stops at an action aimed at side 3 or 5.
bool AutoBattleBehaviour::AllEnemiesAiling() const {
    const UnitList& foes = BattleManager::Instance().GetEnemyUnits();
    return std::all_of(foes.begin(), foes.end(), Ailing);
}

bool AutoBattleBehaviour::AnyTargetGone(const BattleAction& action) {
    // The battle test must come first: it stops HasLostView from being called on a null or long
    // gone unit. An action without targets has none gone.
    return std::any_of(action.targets.begin(), action.targets.end(),
                       [](const BattleUnit* target) { return !IsInBattle(target) || target->HasLostView(); });
}

// The first command's side takes precedence; an item's own side is used only for source 2 without
// a command. With neither the side is 0, which NormaliseTargetType handles like a foe side.
std::int32_t AutoBattleBehaviour::GetTargetSide(const BattleAction& action) {
    if (const MasterRecord* first = action.GetFirstCommand())
        return first->GetInt(kAutoBattleBehaviourSideColumn);
    if (action.commandSource == 2)
        if (const OwnedItem* item = action.GetFirstItem())
            return item->GetSideValue();
    return 0;
}

// Only the first item is carried over, exchanged for the stock item with the same id in this
// battle. If the stock has none, the list is empty.
AutoBattleBehaviour::ItemList AutoBattleBehaviour::RemapItems(const ItemList& items) {
    if (items.empty() || items.front() == nullptr)
        return {};
    std::shared_ptr<OwnedItem> current =
        BattleManager::Instance().GetCounterTable().FindStockItem(items.front()->GetId());
    return current == nullptr ? ItemList{} : ItemList{current};
}

// Picks by the lowest current HP, not by the share that is missing: 30 of 40 HP comes before 50 of
// 500. On a tie the earlier unit stays. With everyone at full HP a random active unit is taken.
BattleUnit* AutoBattleBehaviour::MostWoundedAlly() const {
    const UnitList active = RequireRoster("AutoBattleBehaviour::MostWoundedAlly").GetActivePartyUnits();
    BattleUnit* mostWounded = nullptr;
    for (BattleUnit* unit : active) {
        const BattleUnitStatus* status = unit->GetParameters();
        if (status == nullptr || status->GetCurrentHp() >= status->GetMaxHp())
            continue;
        if (mostWounded == nullptr || status->GetCurrentHp() < mostWounded->GetParameters()->GetCurrentHp())
            mostWounded = unit;
    }
    if (mostWounded != nullptr || active.empty())
        return mostWounded;
    return active[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(active.size())))];
}

BattleUnit* AutoBattleBehaviour::AllyMostInNeedOfMp() const {
    const UnitList active = RequireRoster("AutoBattleBehaviour::AllyMostInNeedOfMp").GetActivePartyUnits();
    if (active.empty())
        return nullptr;
    BattleUnit* neediest = nullptr;
    // Mode 0 compares current MP and mode 1 compares charges. In another mode no unit is singled
    // out and the random choice below applies.
    const std::int32_t rule = ConfigManager::GetAbilityCostMode();
    if (rule == 0) {
        for (BattleUnit* unit : active) {
            const BattleUnitStatus* status = unit->GetParameters();
            if (status == nullptr || status->GetCurrentMp() >= status->GetMaxMp())
                continue;
            if (neediest == nullptr || status->GetCurrentMp() < neediest->GetParameters()->GetCurrentMp())
                neediest = unit;
        }
    } else if (rule == 1) {
        std::int32_t least = 0;
        for (BattleUnit* unit : active) {
            const auto* status = dynamic_cast<const PartyMemberStatus*>(unit->GetParameters());
            // A unit is passed over only when all its charge kinds are full; one kind below its
            // maximum makes it a candidate.
            if (status == nullptr ||
                std::none_of(kChargeKinds.begin(), kChargeKinds.end(), [status](ChargeKind kind) {
                    return status->GetCurrentCharges(kind) < status->GetChargeMaximum(kind);
                }))
                continue;
            const std::int32_t total = TotalKindCount(*status);
            // The null test covers the first candidate, because least starts at 0 and no total
            // could be below that.
            if (neediest == nullptr || total < least) {
                neediest = unit;
                least = total;
            }
        }
    }
    if (neediest != nullptr)
        return neediest;
    return active[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(active.size())))];
}

// Answers the effect kind of the action's first handler, or 0 when it cannot be determined.
// PrepareAction treats 0 like any effect that restores neither HP nor MP.
std::int32_t AutoBattleBehaviour::ProbeEffectKind(const BattleAction& action) {
    // The probe works on a copy: an item action is asked as the command its item names (a weapon's int 19,
    // else an armour's int 14); a usable item names none and is asked through its own effect set.
    BattleAction probe = action;
    if (action.commandSource == 2) {
        const OwnedItem* item = action.GetFirstItem();
        const EquipmentRecord* weapon = item == nullptr ? nullptr : item->GetKindTwoDetail();
        const MasterRecord* armour = item == nullptr ? nullptr : item->GetKindThreeDetail();
        const std::int32_t named = weapon != nullptr   ? weapon->GetInt(kProbeWeaponCommandColumn)
                                   : armour != nullptr ? armour->GetInt(kProbeArmourCommandColumn)
                                                       : 0;
        // A new list is set instead of clearing the old one, because the copied action shares its
        // command list with the original through the pointer.
        probe.commands = std::make_shared<BattleAction::CommandList>();
        if (const AbilityRecord* command = AiRecords::Ability(named))
            probe.commands->push_back(command);
    }
    // The first handler is set up on the first target as the appliers set it up; without a target there
    // is nobody to measure the effect on.
    BattleUnit* target = probe.targets.empty() ? nullptr : probe.targets.front();
    if (target == nullptr || target->GetParameters() == nullptr)
        return 0;
    ActionTaskProvider::HandlerList handlers =
        ActionTaskProvider::GetEffectHandlersForAction(probe, probe.targetType);
    if (handlers.empty() || handlers.front() == nullptr)
        return 0;
    BattleUtility::BuildActionCalcInfo(probe);
    // Only the first handler is asked, so an action with several effects is judged by the first
    // one alone.
    EffectHandler& handler = *handlers.front();
    handler.Setup(&probe.GetActorParameter(), target->GetParameters(), probe.GetFirstCommand(),
                  probe.GetFirstItem());
    return handler.GetResult()->GetKind();
}

AiBehaviourBase::UnitList AutoBattleBehaviour::TargetsForAction(const BattleAction& action) {
    UnitList targets = BuildCommandTargets(&action, chooseAfresh_, false);
    // The request holds for one choice only; left standing, it would also make the next action of
    // the plan choose afresh.
    chooseAfresh_ = false;
    return targets;
}

// True for a command of kind 612 whose first target does not hold condition 515;
// ApplyMenuSubstitute then leaves the action as it is.
bool AutoBattleBehaviour::IsBlockedKind612(const BattleAction& action) {
    const MasterRecord* first = action.GetFirstCommand();
    if (first == nullptr || first->GetInt(kAutoBattleBehaviourKindColumn) != kBlockedKind)
        return false;
    const BattleUnit* target = action.targets.empty() ? nullptr : action.targets.front();
    return !Holds(target, kAutoBattleBehaviourSplitCondition);
}

// Adds up the charges left over all kinds: 2 of one kind, 1 of another and none elsewhere give 3.
// A status that is not a party member's gives 0.
std::int32_t AutoBattleBehaviour::TotalKindCount(const CharacterParameter& status) {
    const auto* member = dynamic_cast<const PartyMemberStatus*>(&status);
    if (member == nullptr)
        return 0;
    std::int32_t total = 0;
    for (const ChargeKind kind : kChargeKinds)
        total += member->GetCurrentCharges(kind);
    return total;
}

void AutoBattleBehaviour::TryCounter(const UnitList& units) {
    if (units.empty())
        return;
    // The answer is null when the roll fails or the owner may not counter, and then nothing is
    // submitted.
    if (ActionPtr counter = AiTargetRules::TryCounterAttack(GetOwner(), units.front()))
        SubmitAction(std::move(counter));
}

// Guarantees a party unit with its character or throws; the operation name goes into the message
// so that the failing caller can be found.
OwnedCharacter& AutoBattleBehaviour::RequireCharacter(const char* operation) const {
    BattleUnit& owner = RequireOwner(operation);
    OwnedCharacter* character = owner.IsPartyUnit() ? owner.GetCharacter() : nullptr;
    if (character == nullptr)
        throw eng::InvalidCastException(
            fmt::format("{}: the owner unit in slot {} is not a party member's unit with its character",
                        operation, owner.GetSlotIndex()));
    return *character;
}

// The lenient counterpart of RequireCharacter: it answers null instead of throwing, for actors who
// need not be party members.
OwnedCharacter* AutoBattleBehaviour::CharacterOf(const BattleUnit* unit) {
    return unit != nullptr && unit->IsPartyUnit() ? unit->GetCharacter() : nullptr;
}

bool AutoBattleBehaviour::HoldsExemptCondition(const BattleUnit* unit) const {
    // Slots holding 0 are unused and must not be looked up as a condition id.
    return std::any_of(exemptIds_.begin(), exemptIds_.end(),
                       [unit](std::int32_t id) { return id != 0 && Holds(unit, id); });
}

// Builds an action of the owner from a menu command and an ability, whose ids come from separate
// tables: 26 with 218, for example. The action carries no items and repeats once.
AiBehaviourBase::ActionPtr AutoBattleBehaviour::CommandAction(std::int32_t menuCommandId,
                                                              std::int32_t abilityId, const UnitList& targets,
                                                              std::int32_t targetType) const {
    constexpr const char* kOperation = "AutoBattleBehaviour::CommandAction";
    BattleAction::CommandList commands{&AiRecords::RequireAbility(abilityId, kOperation)};
    return std::make_shared<BattleAction>(&RequireOwner(kOperation), targets,
                                          &AiRecords::RequireCommand(menuCommandId, kOperation), &commands, 0,
                                          targetType, 0, 0, 1, false);
}

AiBehaviourBase::ActionPtr AutoBattleBehaviour::GuardSelf() const {
    BattleUnit& owner = RequireOwner("AutoBattleBehaviour::GuardSelf");
    // Id 2 serves both as the menu command and as the ability, and the owner is its own target.
    return CommandAction(kGuardCommand, kGuardCommand, {&owner}, BattleAction::kPassedIn);
}

}  // namespace game
