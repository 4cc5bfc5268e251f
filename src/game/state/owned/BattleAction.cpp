/*
 * Assembles a battle action from an actor, targets, a source record, commands and items, and
 * settles the values that depend on one another. The constructor and the Init builders follow the
 * same path: store the inputs, settle target type and sub-kind, let the variant rule replace a
 * party unit's basic attack, then turn the actor. That order matters, because the variant rule
 * reads the kind and command source and may overwrite the source, commands, target type and
 * targets. Later setters replace single parts and do not run the variant rule again.
 */
#include "game/state/owned/BattleAction.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// The basic attack: source record 1, or a lone command 1.
constexpr std::int32_t kBasicAttackId = 1;
// Build variant 5: an attack the character's commands do not list becomes source record 2's command on
// the actor itself.
constexpr std::int32_t kSelfCommandVariant = 5;
constexpr std::int32_t kSelfCommandSource = 2;
// Build variant 6: an attacker holding condition 607 uses command 218 of source record 26.
constexpr std::int32_t kSeriesVariant = 6;
constexpr std::int32_t kTurnedAttackCondition = 607;
constexpr std::int32_t kTurnedAttackSource = 26;
constexpr std::int32_t kTurnedAttackCommand = 218;
// Build variant 6's sub-kinds: source 18 gives 3; source 31 a series of 13 then 14.
constexpr std::int32_t kSourceGivingKind3 = 18;
constexpr std::int32_t kSeriesSource = 31;
constexpr std::int32_t kHandOneSlot = 1;
constexpr std::int32_t kHandTwoSlot = 2;
constexpr std::int32_t kWeaponItemKind = 2;

// A missing record reads as 0 in any column, so an action without a command has scope 0 and its
// target type is derived from the units alone.
std::int32_t ColumnOf(const MasterRecord* record, int column) {
    return record == nullptr ? 0 : record->GetInt(column);
}

// Target lists may hold null entries, so a list that is not empty can still name no unit.
bool AnyNonNull(const BattleAction::UnitList& units) {
    return std::any_of(units.begin(), units.end(), [](const BattleUnit* unit) { return unit != nullptr; });
}

std::size_t CountNonNull(const BattleAction::UnitList& units) {
    return static_cast<std::size_t>(
        std::count_if(units.begin(), units.end(), [](const BattleUnit* unit) { return unit != nullptr; }));
}

bool IsParty(const BattleUnit* unit) {
    return unit != nullptr && unit->IsPartyUnit();
}

// An action's commands are AbilityRecord rows, while its source is a CommandRecord row. The two
// kinds of id must not be mixed, though both use 1 for the basic attack.
const AbilityRecord* CommandRecordOf(std::int32_t id) {
    if (!MasterData::HasInstance())
        return nullptr;
    return MasterData::Instance()->Get<AbilityRecord>(id);
}

const CommandRecord* SourceRecordOf(std::int32_t id) {
    if (!MasterData::HasInstance())
        return nullptr;
    return MasterData::Instance()->Get<CommandRecord>(id);
}

// A new list holding the command record of the id, or nothing when there is none.
std::shared_ptr<BattleAction::CommandList> ListOfCommand(std::int32_t id) {
    auto list = std::make_shared<BattleAction::CommandList>();
    if (const AbilityRecord* record = CommandRecordOf(id))
        list->push_back(record);
    return list;
}

// The item kind alone is not enough: an item of kind 2 without its kind-two detail does not count
// as a weapon.
bool HoldsWeapon(const OwnedCharacter& character, std::int32_t slot) {
    const auto& equipment = character.Equipment();
    if (!equipment.contains(slot))
        return false;
    const std::shared_ptr<OwnedItem>& item = equipment.at(slot);
    return item != nullptr && item->GetKind() == kWeaponItemKind && item->GetKindTwoDetail() != nullptr;
}

}  // namespace

// Both lists start out empty but not null, which lets the Init builders copy into them through the
// pointer.
BattleAction::BattleAction()
    : commands(std::make_shared<CommandList>()), usedItems(std::make_shared<ItemList>()) {}

BattleAction::BattleAction(BattleUnit* actorUnit, const UnitList& givenTargets, const MasterRecord* source,
                           const CommandList* commandList, std::int32_t actionKind, std::int32_t type,
                           std::int32_t hand, std::int32_t givenSubKind, std::int32_t repeat, bool subAction)
    : BattleAction() {
    if (commandList == nullptr)
        throw eng::NullReferenceException(
            fmt::format("BattleAction: the command list of an action from source record {} is null",
                        ColumnOf(source, 0)));
    actor = actorUnit;
    sourceRecord = source;
    // Copied, so later changes to the caller's list do not reach this action. An empty list is
    // accepted; only a null one throws.
    commands = std::make_shared<CommandList>(*commandList);
    kind = actionKind;
    attackHand = hand;
    repeatCount = repeat;
    isSubAction = subAction;

    const MasterRecord* first = GetFirstCommand();
    const std::int32_t scope = ColumnOf(first, kScopeColumn);
    // Scope 13 needs exactly one real unit. Given {A, null} the list is taken as it is; given {A,
    // B} or no unit at all, the targets stay empty and the type is forced to kSingleScope.
    if (scope == 13) {
        if (CountNonNull(givenTargets) == 1)
            targets = givenTargets;
        else
            type = kSingleScope;
    } else if (AnyNonNull(givenTargets)) {
        // A list of nulls only is dropped, so the type derivation below sees an empty list and
        // goes by scope and side.
        targets = givenTargets;
    }
    // Set before the variant rule runs, since that rule applies only to command source 1.
    commandSource = 1;
    // A type named by the caller is kept unless it clashes with the command's scope. For example,
    // kScope16 with a scope 4 command and two given targets becomes kWholeEnemySide, but with one
    // target it stays kScope16.
    if (type == kNoTarget)
        type = DeriveTargetType(&targets, scope, ColumnOf(first, kSideColumn));
    else if (type == kWholeEnemySide && scope == 16)
        type = kScope16;
    else if (type == kScope16 && scope == 4 && givenTargets.size() > 1)
        type = kWholeEnemySide;
    targetType = type;
    // DeriveSubKind may also set the follow-up mode; a sub-kind given by the caller skips that as
    // well.
    subKind = givenSubKind == 0 ? DeriveSubKind(source, repeat) : givenSubKind;
    ApplyVariantAttackRule();
    FaceTargets();
}

std::shared_ptr<BattleAction> BattleAction::InitFromItem(BattleUnit* actor, const UnitList& targets,
                                                         const MasterRecord* sourceRecord,
                                                         const ItemList* usedItems, std::int32_t kind,
                                                         std::int32_t targetType, std::int32_t attackHand,
                                                         bool isSubAction) {
    auto action = std::make_shared<BattleAction>();
    action->actor = actor;
    action->targets = targets;
    action->sourceRecord = sourceRecord;
    if (usedItems != nullptr)
        *action->usedItems = *usedItems;
    action->kind = kind;
    action->attackHand = attackHand;
    action->isSubAction = isSubAction;
    const OwnedItem* item = action->GetFirstItem();
    const std::int32_t battleScope = item == nullptr ? 0 : item->GetBattleScope();
    // This derivation uses the item's field scope outside a battle, whereas the correction after
    // it looks at the battle scope in both cases.
    if (targetType == kNoTarget)
        targetType = TargetTypeForItem(targets, item);
    if (targetType == kScope16 && targets.size() > 1 && battleScope == 4)
        targetType = kWholeEnemySide;
    action->targetType = targetType;
    // The commands come from the source record, not from the item. Without a source record, or
    // when its command id has no record, the list stays empty.
    if (sourceRecord != nullptr)
        action->commands = ListOfCommand(sourceRecord->GetInt(kSourceCommandColumn));
    // An action that found no command gets source 2, which also keeps the variant rule away from
    // it. This must therefore be settled before the rule runs.
    action->commandSource = action->commands->empty() ? 2 : 1;
    action->subKind = 0;
    action->ApplyVariantAttackRule();
    action->FaceTargets();
    return action;
}

// Takes commands and items together. Either list may be null and then counts as empty, and the
// command source is the caller's value, not worked out from the lists.
std::shared_ptr<BattleAction> BattleAction::InitWithItems(
    BattleUnit* actor, const UnitList& targets, const MasterRecord* sourceRecord, const CommandList* commands,
    const ItemList* usedItems, std::int32_t kind, std::int32_t targetType, std::int32_t commandSource,
    std::int32_t attackHand, std::int32_t subKind, std::int32_t repeatCount) {
    auto action = std::make_shared<BattleAction>();
    action->actor = actor;
    action->targets = targets;
    action->sourceRecord = sourceRecord;
    if (commands != nullptr)
        *action->commands = *commands;
    if (usedItems != nullptr)
        *action->usedItems = *usedItems;
    action->kind = kind;
    action->commandSource = commandSource;
    action->attackHand = attackHand;
    action->repeatCount = repeatCount;
    const MasterRecord* first = action->GetFirstCommand();
    const OwnedItem* item = action->GetFirstItem();
    const std::int32_t scope = ColumnOf(first, kScopeColumn);
    if (targetType == kNoTarget)
        targetType = TargetTypeForCommand(targets, first);
    // Here a battle scope of 4 on the first item is enough to turn kScope16 into the whole enemy
    // side, even when the command has another scope.
    if (targetType == kWholeEnemySide && scope == 16)
        targetType = kScope16;
    else if (targetType == kScope16 && targets.size() > 1 &&
             (scope == 4 || (item != nullptr && item->GetBattleScope() == 4)))
        targetType = kWholeEnemySide;
    action->targetType = targetType;
    action->subKind = subKind == 0 ? action->DeriveSubKind(sourceRecord, repeatCount) : subKind;
    action->ApplyVariantAttackRule();
    action->FaceTargets();
    return action;
}

// The target type is taken over without being derived again. A missing command list throws, but a
// missing item list is replaced by an empty one.
std::shared_ptr<BattleAction> BattleAction::InitCopy(const BattleAction* other) {
    if (other == nullptr)
        throw eng::NullReferenceException("BattleAction::InitCopy: the action to copy is null");
    if (other->commands == nullptr)
        throw eng::NullReferenceException(
            fmt::format("BattleAction::InitCopy: the action from source record {} has no command list",
                        ColumnOf(other->sourceRecord, 0)));
    auto action = std::make_shared<BattleAction>();
    action->actor = other->actor;
    action->targets = other->targets;
    action->sourceRecord = other->sourceRecord;
    // The copy shares the command and item lists with the other action. SetCommand and SetUsedItem
    // put a new list in place instead of editing the old one, so using them on one action does not
    // change the other.
    action->commands = other->commands;
    action->usedItems = other->usedItems != nullptr ? other->usedItems : std::make_shared<ItemList>();
    action->kind = other->kind;
    action->targetType = other->targetType;
    action->attackHand = other->attackHand;
    action->repeatCount = other->repeatCount;
    // Worked out from the shared command list, not copied, so it can differ from the other
    // action's value.
    action->commandSource = action->commands->empty() ? 2 : 1;
    action->subKind = other->subKind == 0 ? action->DeriveSubKind(action->sourceRecord, action->repeatCount)
                                          : other->subKind;
    action->ApplyVariantAttackRule();
    action->FaceTargets();
    return action;
}

// The type is derived afresh from the first command's scope and side and the new units, so a type
// the caller passed when building the action is lost.
void BattleAction::SetTargets(const UnitList& units) {
    targets = units;
    const MasterRecord* first = GetFirstCommand();
    targetType = DeriveTargetType(&targets, ColumnOf(first, kScopeColumn), ColumnOf(first, kSideColumn));
    FaceTargets();
}

// Only the list changes; the target type stays as it was. A null unit gives a list with one null
// entry, which FaceTargets skips.
void BattleAction::SetTarget(BattleUnit* unit) {
    targets = UnitList{unit};
    FaceTargets();
}

// The actor is notified after the new command is in place but before the target type is derived,
// so its handler sees the new command with the old type. A null record leaves a list holding one
// null entry, and GetFirstCommand then returns null.
std::int32_t BattleAction::SetCommand(const MasterRecord* record, bool notify) {
    commands = std::make_shared<CommandList>(CommandList{record});
    if (notify && actor != nullptr)
        actor->OnActionSelected(*this);
    targetType = TargetTypeForCommand(targets, record);
    FaceTargets();
    return targetType;
}

void BattleAction::SetUsedItem(std::shared_ptr<OwnedItem> item) {
    usedItems = std::make_shared<ItemList>(ItemList{std::move(item)});
}

// The unit becomes the only target, while the linked unit and list are just stored and have no
// effect on target type or facing.
void BattleAction::SetLinks(BattleUnit* unit, BattleUnit* linked, std::shared_ptr<UnitList> linkedList) {
    linkedUnit = linked;
    linkedUnits = std::move(linkedList);
    SetTarget(unit);
}

// Drops the actor and the targets; the source, commands, items and target type can still be read
// afterwards.
void BattleAction::Clear() {
    actor = nullptr;
    targets.clear();
}

// Without an actor, or when the actor has no parameters, the battle activity's defaults stand in,
// so a caller gets a reference in either case.
BattleUnitStatus& BattleAction::GetActorParameter() const {
    if (actor != nullptr)
        if (BattleUnitStatus* parameters = actor->GetParameters())
            return *parameters;
    return BattleActivity::Instance().GetDefaultParameters();
}

std::int32_t BattleAction::GetAttackHand() const {
    if (attackHand != 0)
        return attackHand;
    if (actor == nullptr || !actor->IsPartyUnit() || actor->GetCharacter() == nullptr)
        return kHandOneSlot;
    const OwnedCharacter& character = *actor->GetCharacter();
    // Hand 2 is chosen only when slot 1 holds no weapon and slot 2 does. Weapons in both slots, or
    // in neither, give hand 1.
    if (!HoldsWeapon(character, kHandOneSlot) && HoldsWeapon(character, kHandTwoSlot))
        return kHandTwoSlot;
    return kHandOneSlot;
}

std::int32_t BattleAction::GetEffectId() const {
    if (effectId != 0)
        return effectId;
    // The effect-overriding condition behaviours come with the battle units; until then an actor's
    // actions override nothing.
    if (actor != nullptr)
        return 0;
    return ColumnOf(GetFirstCommand(), kEffectColumn);
}

BattleUnit::Reactions* BattleAction::GetActorReactionPlayer() const {
    return actor == nullptr ? nullptr : actor->GetReactions();
}

const MasterRecord* BattleAction::GetFirstCommand() const {
    return commands == nullptr || commands->empty() ? nullptr : commands->front();
}

const OwnedItem* BattleAction::GetFirstItem() const {
    return usedItems == nullptr || usedItems->empty() ? nullptr : usedItems->front().get();
}

std::int32_t BattleAction::GetFirstItemCommandId() const {
    constexpr int kItemCommandColumn = 19;
    constexpr int kAlternateCommandColumn = 14;
    const OwnedItem* item = GetFirstItem();
    if (item == nullptr)
        return 0;
    // The kind-one detail takes precedence: when it exists its column is returned even if it is 0,
    // and the extra record is not consulted.
    if (item->GetKindOneDetail() != nullptr)
        return item->GetKindOneDetail()->GetInt(kItemCommandColumn);
    if (item->GetExtraRecord() != nullptr)
        return item->GetExtraRecord()->GetInt(kAlternateCommandColumn);
    return 0;
}

// Works in two steps. Scopes 2, 4, 13 and 16 fix the type whatever the units are; for any other
// scope the units decide, and scope and side matter only while no unit is listed.
std::int32_t BattleAction::DeriveTargetType(const UnitList* units, std::int32_t scope, std::int32_t side) {
    switch (scope) {
        case 2:
            return kWholeParty;
        case 4:
            return kWholeEnemySide;
        case 13:
            return kSingleScope;
        case 16:
            return kScope16;
        default:
            break;
    }
    // Checked only here, so a null list is accepted for the four fixed scopes above.
    if (units == nullptr)
        throw eng::NullReferenceException(fmt::format(
            "BattleAction::DeriveTargetType: the target array is null (scope {}, side {})", scope, side));
    // Sides 1 and 2 mean the party, any other value the enemy. With no units, scope 8 and side 1
    // give kWholeParty, while scope 8 and side 0 give kWholeEnemySide.
    const bool partySide = side == 1 || side == 2;
    if (units->empty()) {
        switch (scope) {
            case 1:
            case 5:
                return kOnePartyUnit;
            case 12:
                return kWholeParty;
            case 3:
                return kOneEnemyUnit;
            case 6:
            case 7:
            case 14:
                return partySide ? kOnePartyUnit : kOneEnemyUnit;
            case 8:
                return partySide ? kWholeParty : kWholeEnemySide;
            case 9:
                return kBothSides;
            default:
                return kNoTarget;
        }
    }
    // A null entry counts as not being in the party, so a single null gives kOneEnemyUnit.
    if (units->size() == 1)
        return IsParty(units->front()) ? kOnePartyUnit : kOneEnemyUnit;
    // At least two entries remain at this point. Testing the empty list earlier matters, because
    // all_of is true for an empty range. A party unit next to a null entry matches neither test
    // and gives kBothSides.
    if (std::all_of(units->begin(), units->end(), IsParty))
        return kWholeParty;
    if (std::none_of(units->begin(), units->end(), IsParty))
        return kWholeEnemySide;
    return kBothSides;
}

std::int32_t BattleAction::TargetTypeForCommand(const UnitList& units, const MasterRecord* command) {
    return DeriveTargetType(&units, ColumnOf(command, kScopeColumn), ColumnOf(command, kSideColumn));
}

// An item has separate scopes for battle and field; whether a battle is active at the time of the
// call decides which one is used.
std::int32_t BattleAction::ItemScope(const OwnedItem* item) {
    if (item == nullptr)
        return 0;
    return BattleActivity::Instance().IsActive() ? item->GetBattleScope() : item->GetFieldScope();
}

std::int32_t BattleAction::TargetTypeForItem(const UnitList& units, const OwnedItem* item) {
    return DeriveTargetType(&units, ItemScope(item), item == nullptr ? 0 : item->GetSideValue());
}

// Keeps the order of the given units and drops null entries along with those unable to act.
BattleAction::UnitList BattleAction::SelectAbleUnits(const UnitList& units) {
    UnitList able;
    for (BattleUnit* unit : units)
        if (unit != nullptr && !BattleUtility::IsUnableToAct(unit->GetParameters(), nullptr))
            able.push_back(unit);
    return able;
}

// Gives 0 outside variant 6. In it, source 31 with repeat 1 gives 13 and marks the first hit,
// repeat 2 or more gives 14 and marks the final hit, and repeat 0 gives 0 and leaves the follow-up
// mode alone.
std::int32_t BattleAction::DeriveSubKind(const MasterRecord* source, std::int32_t repeat) {
    if (source == nullptr || ConfigManager::GetVariantId() != kSeriesVariant)
        return 0;
    if (source->GetId() == kSourceGivingKind3)
        return 3;
    if (source->GetId() != kSeriesSource || repeat <= 0)
        return 0;
    if (repeat == 1) {
        followUpMode = kFirstHit;
        return 13;
    }
    followUpMode = kFinalHit;
    return 14;
}

// Only a party unit's own action of kind 0 that runs from commands can be replaced. Sub-actions
// and actions with command source 2 pass through unchanged.
void BattleAction::ApplyVariantAttackRule() {
    if (actor == nullptr || !actor->IsPartyUnit() || kind != 0 || commandSource != 1 || isSubAction)
        return;
    const MasterRecord* first = GetFirstCommand();
    // When there is a source record, its id alone decides. Without one, the action must consist of
    // exactly one command with id 1, so a list of two commands starting with 1 is no basic attack.
    const bool basicAttack = sourceRecord != nullptr ? sourceRecord->GetId() == kBasicAttackId
                                                     : commands->size() == 1 && first != nullptr &&
                                                           first->GetId() == kBasicAttackId;
    if (!basicAttack)
        return;
    const std::int32_t variant = ConfigManager::GetVariantId();
    if (variant == kSelfCommandVariant) {
        const OwnedCharacter* character = actor->GetCharacter();
        const std::int32_t firstId = first == nullptr ? 0 : first->GetId();
        // If one of the character's linked records names the first command, the character may use
        // the attack and nothing is replaced. Without a character the replacement goes ahead.
        if (character != nullptr &&
            std::any_of(character->LinkedRecords().begin(), character->LinkedRecords().end(),
                        [firstId](const MasterRecord* entry) {
                            return entry != nullptr && entry->GetInt(kSourceCommandColumn) == firstId;
                        }))
            return;
        const CommandRecord* source = SourceRecordOf(kSelfCommandSource);
        sourceRecord = source;
        // When source record 2 is not found, the action ends up with no source and an empty
        // command list, and it is still aimed at the actor.
        commands = source == nullptr ? std::make_shared<CommandList>()
                                     : ListOfCommand(source->GetInt(kSourceCommandColumn));
        targetType = kOnePartyUnit;
        targets = UnitList{actor};
    } else if (variant == kSeriesVariant) {
        BattleUnitStatus* parameters = actor->GetParameters();
        if (parameters == nullptr ||
            !BattleUtility::HasCondition(parameters->GetConditions(), kTurnedAttackCondition))
            return;
        // The targets stay as chosen; only source, commands and target type change. The type is
        // set to one enemy unit without looking at how many targets are listed.
        sourceRecord = SourceRecordOf(kTurnedAttackSource);
        commands = ListOfCommand(kTurnedAttackCommand);
        targetType = kOneEnemyUnit;
    }
}

void BattleAction::FaceTargets() {
    if (actor == nullptr || targets.empty())
        return;
    for (const BattleUnit* target : targets) {
        if (target == nullptr)
            continue;
        const std::int32_t side = target->GetSideKind();
        // Only an actor whose own side is kEitherSide turns, and only toward a target on the party
        // or enemy side. An actor with a fixed side keeps its facing.
        if (actor->GetSideKind() == BattleUnit::kEitherSide &&
            (side == BattleUnit::kPartySide || side == BattleUnit::kEnemySide))
            actor->SetWantedFacing(side);
    }
}

}  // namespace game
