/*
 * Works out, applies and shows the results of a battle action, target by target. ComputeResults
 * creates an effect handler per target, decides evasion and fills the result table;
 * ApplyHandlerEffects runs the recorded handlers and then lets the units' condition behaviours
 * react; the show methods turn the table into numbers on screen, and IsDone is polled until they
 * are gone. The steps share the result table, the secondary table for the actor's share and the
 * handler records, so compute must come before apply and show.
 */
#include "game/battle/apply/StandardResultApplier.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/battle/apply/EffectHandlers.h"
#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/core/BattleActionRules.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattlePresentationRules.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/battle/formulas/CalcInfo.h"
#include "game/battle/formulas/CalcTables.h"
#include "game/battle/units/ConditionBehaviour618.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterJobs.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

constexpr std::int32_t kVariantSix = 6;
// Build variant 5 and its command category whose reactions two behaviour classes sit out.
constexpr std::int32_t kVariantFive = 5;
constexpr std::int32_t kRiderCategory = 609;
// These positions belong to different records: the first is read from a command, the next from an
// enemy's source record and the third from a condition.
constexpr int kImmunityColumn = 23;
constexpr int kMonsterImmunityColumn = 37;
constexpr int kEvasionStateColumn = 18;
constexpr int kCategoryColumn = 4;
constexpr int kSubCategoryColumn = 7;
constexpr int kUsedConditionColumn = 5;

std::int32_t Column(const MasterRecord* record, int column) {
    return EffectHandler::ColumnOr0(record, column);
}

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Null when no run is current; callers then treat the run's lists as empty.
const BattleContextData* ContextData() {
    const RunContext* context = SharedContext::GetCurrent();
    return context == nullptr ? nullptr : &context->battle;
}

const MasterRecord* UsedRecordOf(const BattleAction& action) {
    const OwnedItem* item = action.GetFirstItem();
    return item == nullptr ? nullptr : item->GetKindOneDetail();
}

// The id of the kind-1 entry of the first item's used record; 0 without an item or an entry.
std::int32_t UsedItemEntryId(const BattleAction& action) {
    const MasterRecord* entry = GameRules::GetKindOneRecord(UsedRecordOf(action));
    return entry == nullptr ? 0 : entry->GetId();
}

// The id of a command's kind-4 entry: the first content record of kind 4 (an ability item) whose target id
// is the command's id, the item that teaches it; 0 without a command or such an item.
std::int32_t KindFourEntryId(const MasterRecord* command) {
    constexpr std::int32_t kAbilityItemKind = 4;
    return command == nullptr ? 0 : CharacterJobs::FirstItemGranting(kAbilityItemKind, command->GetId());
}

// The run's reaction list (build variant 6's item entries) holds the id; never for 0 or without a run.
bool IsReactionItemEntry(std::int32_t entryId) {
    const BattleContextData* data = ContextData();
    return entryId != 0 && data != nullptr && Contains(data->reactionItemEntryIds, entryId);
}

// A miss carries value 0, sub value 0 and no list, so adding up has nothing to read from it.
std::unique_ptr<BasicActionResult> MissResult() {
    auto miss = std::make_unique<BasicActionResult>();
    const ActionResult::Records* none = nullptr;
    miss->Set(0, BasicActionResult::Miss, 0, none, false);
    return miss;
}

// A second hit of the same kind adds up: values (each read with its own over-cap switch) and sub values;
// the stored list stays and the over-cap switch is set when either has it. A hit of another kind leaves
// the stored result as it is.
void Accumulate(std::shared_ptr<ActionResult>& stored, const BasicActionResult& added) {
    if (stored->GetKind() != added.GetKind())
        return;
    // A new result replaces the stored one instead of being written into it, because the table may
    // share that object with the handler that made it. Values 30 and 20 with sub values 1 and 2
    // become 50 and 3.
    auto sum = std::make_shared<BasicActionResult>();
    const bool uncapped = stored->IsUncapped() || added.IsUncapped();
    const ActionResult::Records list = stored->GetList();
    sum->Set(0, stored->GetKind(), stored->GetSubValue() + added.GetSubValue(), &list, uncapped);
    sum->SetValue(stored->GetValue(stored->IsUncapped()) + added.GetValue(added.IsUncapped()));
    stored = sum;
}

}  // namespace

// --- compute --------------------------------------------------------------------------------------------

void StandardResultApplier::ComputeAllResults() {
    if (GetResults() == nullptr)
        throw eng::NullReferenceException(
            "StandardResultApplier::ComputeAllResults: the applier is not bound");
    ComputeResults(*GetResults());
}

std::unique_ptr<EffectHandler> StandardResultApplier::CreateEffectHandler() {
    return EffectHandlerFactory::Create(
        GetKind(), GetParameterA(), GetParameterB(), GetParameterC(),
        RequireAction("StandardResultApplier::CreateEffectHandler").targetType);
}

// The first result for a unit is moved into the table and later ones are added to it, so the
// result passed in must not be null.
void StandardResultApplier::StoreResult(ResultMap& table, BattleUnit* unit,
                                        std::unique_ptr<BasicActionResult> result) {
    const auto found = table.find(unit);
    if (found == table.end())
        table[unit] = std::move(result);
    else
        Accumulate(found->second, *result);
}

void StandardResultApplier::ComputeResults(ResultMap& table) {
    BattleAction& action = RequireAction("StandardResultApplier::ComputeResults");
    RetargetIfEmpty();
    if (action.actor != nullptr)
        action.actor->ClearActionIds();
    const MasterRecord* command = action.GetFirstCommand();
    const OwnedItem* item = action.GetFirstItem();
    BattleUnitStatus& actorParameters = action.GetActorParameter();
    // The loop runs over a copy, so a change to the action's own list during a handler's setup
    // cannot upset the iteration.
    const BattleAction::UnitList targets = action.targets;
    for (BattleUnit* target : targets) {
        if (target == nullptr || target->GetParameters() == nullptr)
            throw eng::NullReferenceException(
                "StandardResultApplier::ComputeResults: a target of the action has no parameters");
        target->ClearActionIds();
        std::shared_ptr<EffectHandler> handler = CreateEffectHandler();
        // Recorded before the evasion test, so a target that evades has a handler on record too;
        // the apply step leaves out units by its own check.
        AddRecord(target, handler);
        // The calculation input goes to the variant's formula rules; a variant without them has handlers
        // that need none.
        if (BattleFormulaRules* rules = BattleRulesRegistry::Instance().Current())
            rules->SetCalcInfo(BuildCalcInfo(target));
        // Set ahead of the evasion test, which questions the handler before Setup has run.
        handler->SetTargetType(action.targetType);
        handler->SetActor(&actorParameters);
        handler->SetCommand(command, item);
        const auto stored = table.find(target);
        // The evasion test belongs to a target's first hit. Once a result is stored, later hits
        // add to it without another test, and a stored miss stays a miss.
        if (stored == table.end()) {
            if (IsEvaded(*handler, target)) {
                table[target] = MissResult();
                continue;
            }
            handler->Setup(&actorParameters, target->GetParameters(), command, item);
            // From here the table and the handler refer to the same result object.
            table[target] = handler->GetResult();
            // The actor's share (a drain) goes to the secondary table; an actor that already has one there
            // (several targets drained, or the actor among its own targets) adds up as a repeated hit does.
            if (auto secondary = handler->GetSecondaryResult();
                secondary != nullptr && action.actor != nullptr && GetSecondaryResults() != nullptr)
                StoreResult(*GetSecondaryResults(), action.actor, std::move(secondary));
        } else if (stored->second->GetKind() != BasicActionResult::Miss) {
            handler->Setup(&actorParameters, target->GetParameters(), command, item);
            Accumulate(stored->second, *handler->GetResult());
            // Done after the adding, so it discards the sum: with hits of 30 and 20 the entry is
            // 50 for a moment and then 20, the latest hit's own result.
            if (KeepsOwnResultOnRepeat(*handler, *target))
                stored->second = handler->GetResult();
        }
    }
}

// Tells whether a repeated hit replaces the stored result instead of adding to it. This happens in
// variant 6 alone, for two effect kinds with conditions of their own.
bool StandardResultApplier::KeepsOwnResultOnRepeat(const EffectHandler& handler,
                                                   const BattleUnit& target) const {
    constexpr std::int32_t kStackingKind = 34;
    constexpr std::int32_t kDrainWeaponKind = 77;
    const BattleAction& action = RequireAction("StandardResultApplier::KeepsOwnResultOnRepeat");
    if (ConfigManager::GetVariantId() != kVariantSix)
        return false;
    // Decided by the target: one whose parameters do not stack repeated results takes the newest
    // result.
    if (handler.GetKind() == kStackingKind)
        return target.GetParameters() != nullptr && !target.GetParameters()->StacksRepeatedResult();
    if (handler.GetKind() != kDrainWeaponKind || BattleUtility::IsNotPartyUnit(action.actor))
        return false;
    const std::int32_t category = Column(action.GetFirstCommand(), kCategoryColumn);
    // Decided by the attack: a command of category 4 or 16, with the item check made on the hand
    // that strikes.
    return (category == 4 || category == 16) &&
           CalcTables::HoldsFixedItemInHand(action.actor->GetCharacter(), action.GetAttackHand());
}

// Prepares handlers for targets whose results are already in the table, without an evasion test
// and without writing the table. Targets with no result, or with a record list as result, get no
// handler.
void StandardResultApplier::SetupHandlersForResults() {
    BattleAction& action = RequireAction("StandardResultApplier::SetupHandlersForResults");
    for (BattleUnit* target : action.targets) {
        const ActionResult* result = FindResult(target);
        if (target == nullptr || result == nullptr || result->GetKind() == BasicActionResult::RecordList)
            continue;
        std::shared_ptr<EffectHandler> handler = CreateEffectHandler();
        AddRecord(target, handler);
        handler->SetTargetType(action.targetType);
        handler->Setup(&action.GetActorParameter(), target->GetParameters(), action.GetFirstCommand(),
                       action.GetFirstItem());
    }
}

void StandardResultApplier::RetargetIfEmpty() {
    BattleAction& action = RequireAction("StandardResultApplier::RetargetIfEmpty");
    if (!action.targets.empty())
        return;
    // The search does not stop at the first match, so with two fitting enemies the later one in
    // the list becomes the target.
    BattleUnit* candidate = nullptr;
    for (BattleUnit* enemy : BattleManager::Instance().GetEnemyUnits()) {
        const MasterRecord* record = enemy == nullptr ? nullptr : enemy->GetSourceRecord();
        if (record != nullptr && record->GetId() == kFallbackMonsterId &&
            !BattleUtility::IsUnableToAct(enemy->GetParameters(), nullptr))
            candidate = enemy;
    }
    // Without a candidate the action keeps an empty list rather than a list holding no unit.
    if (candidate != nullptr)
        action.SetTarget(candidate);
}

// Gathers the inputs of the formulas for one target. Actor and target may lack a character, in
// which case null is passed on for it.
CalcInfo StandardResultApplier::BuildCalcInfo(BattleUnit* target) {
    const BattleAction& action = RequireAction("StandardResultApplier::BuildCalcInfo");
    const OwnedCharacter* character = action.actor == nullptr ? nullptr : action.actor->GetCharacter();
    const OwnedCharacter* extra = target == nullptr ? nullptr : target->GetCharacter();
    const std::int32_t actorRow = BattleUtility::GetUnitMemberIndex(action.actor);
    const std::int32_t targetRow = BattleUtility::GetUnitMemberIndex(target);
    const auto targetCount = static_cast<std::int32_t>(action.targets.size());
    CalcInfo info;
    // The item form is used when the command source is 2 and there is no first command; a command
    // takes precedence even with source 2.
    if (action.commandSource != 2 || action.GetFirstCommand() != nullptr) {
        // When the action has extra units, their number stands in for the target count: 1 target
        // and 3 extra units give a count of 3, not 4.
        const std::int32_t count =
            action.extraUnits.empty() ? targetCount : static_cast<std::int32_t>(action.extraUnits.size());
        // Given for enemy targets; a party target is described by its character instead.
        const MasterRecord* monster =
            target == nullptr || target->IsPartyUnit() ? nullptr : target->GetUnitRecord();
        info = BattleUtility::BuildCommandCalcInfo(character, extra, count, action.GetFirstCommand(),
                                                   action.sourceRecord, actorRow, targetRow, monster);
    } else {
        info = BattleUtility::BuildItemCalcInfo(character, extra, targetCount, action.GetFirstItem(),
                                                action.sourceRecord, actorRow, targetRow);
    }
    // Combined with or, so the flank check can add the bonus but cannot take away one the builder
    // already set.
    info.certainHitBonus = info.certainHitBonus || IsFlankHit(action.actor, target);
    return info;
}

// True in variant 6 for a target in formation group 2 that is struck from one particular side,
// which depends on the way it faces.
bool StandardResultApplier::IsFlankHit(const BattleUnit* actor, const BattleUnit* target) {
    constexpr std::int32_t kSurrounded = 2;
    if (ConfigManager::GetVariantId() != kVariantSix || actor == nullptr || target == nullptr ||
        target->GetFormationGroup() != kSurrounded)
        return false;
    const std::int32_t facing = target->GetFacing();
    const std::int32_t group = actor->GetFormationGroup();
    // Facing 1 pairs with actor group 0 and facing 0 with group 1; for example, an actor of group
    // 0 gains nothing against a target facing 0.
    return (facing == 1 && group == 0) || (facing == 0 && group == 1);
}

// Needs both sides to agree: the command's column and the enemy record's column must be non-zero.
// Party units are not immune this way.
bool StandardResultApplier::IsImmuneTarget(const BattleAction& action, const BattleUnit* target) {
    return Column(action.GetFirstCommand(), kImmunityColumn) != 0 && target != nullptr &&
           !target->IsPartyUnit() && Column(target->GetSourceRecord(), kMonsterImmunityColumn) != 0;
}

// A single held condition with the value 2 in its evasion column is enough; other values in that
// column do not count.
bool StandardResultApplier::HasEvasionState(const BattleUnit* target) {
    if (target == nullptr || target->GetParameters() == nullptr)
        return false;
    for (const ConditionRecord* record : target->GetParameters()->GetConditions())
        if (Column(record, kEvasionStateColumn) == 2)
            return true;
    return false;
}

bool StandardResultApplier::AnyMatchesCommand(const BattleUnit* target) const {
    const MasterRecord* command = RequireAction("StandardResultApplier::AnyMatchesCommand").GetFirstCommand();
    const auto& behaviours = target->GetConditionBehaviours();
    // Passes false as the second argument, unlike the test for missed units in TriggerReactions,
    // which passes true.
    return std::any_of(behaviours.begin(), behaviours.end(), [command](const auto& behaviour) {
        return behaviour != nullptr && behaviour->AcceptsCommand(command, false);
    });
}

// The order of the tests sets their priority. Immunity comes first and stops even handlers that
// ignore evasion; an evasion condition comes next and is not lifted by the exempt list.
bool StandardResultApplier::IsEvaded(const EffectHandler& handler, BattleUnit* target) {
    const BattleAction& action = RequireAction("StandardResultApplier::IsEvaded");
    if (IsImmuneTarget(action, target))
        return true;
    if (handler.IgnoresEvasion())
        return false;
    if (HasEvasionState(target))
        return true;
    if (!AnyMatchesCommand(target))
        return false;
    const MasterRecord* command = action.GetFirstCommand();
    const BattleContextData* data = ContextData();
    // Reached when a behaviour accepts the command. The target then evades unless the command's id
    // is on the run's exempt list; without a command or a run there is no exemption.
    return !(command != nullptr && data != nullptr &&
             Contains(data->evasionExemptCommandIds, command->GetId()));
}

// --- apply and the condition reactions ------------------------------------------------------------------

void StandardResultApplier::ApplyHandlerEffects() {
    BattleAction& action = RequireAction("StandardResultApplier::ApplyHandlerEffects");
    // A unit struck several times has several handlers here, and they are applied in the order
    // they were recorded.
    for (const auto& [unit, handlers] : GetAllRecords()) {
        if (IsCode2(unit))
            continue;
        for (const auto& handler : handlers) {
            handler->Apply();
            handler->ApplySecondary();
        }
        // Called once per unit after all its handlers, not once per hit.
        React(action.actor, unit);
    }
    // Runs after the loop, so condition behaviours see the state left by the whole action. It
    // walks the action's unit lists, so units skipped above are still looked at.
    RunConditionReactions();
}

void StandardResultApplier::RunConditionReactions() {
    const BattleAction& action = RequireAction("StandardResultApplier::RunConditionReactions");
    // Both lists are copied, so reactions that alter the action do not disturb the walk.
    const BattleAction::UnitList targets = action.targets;
    const BattleAction::UnitList extra = action.extraUnits;
    for (const auto* list : {&targets, &extra})
        for (BattleUnit* unit : *list) {
            if (unit == nullptr)
                continue;
            TriggerReactions(unit);
            FeedReactions(unit);
        }
}

// Looks the command's kind up in a table and gives its class; the first matching row wins. No
// command, no table or no matching row gives -1, which matches none of the classes 1, 2 and 3
// tested by the callers.
std::int32_t StandardResultApplier::KindClassOf(const MasterRecord* command) {
    constexpr int kKindColumn = 4;
    constexpr int kRowKindColumn = 1;
    constexpr int kRowClassColumn = 2;
    if (command == nullptr)
        return -1;
    const std::int32_t kind = Column(command, kKindColumn);
    if (const auto* rows = RecordLookup::All<Table87Record>())
        for (const Table87Record& row : *rows)
            if (Column(&row, kRowKindColumn) == kind)
                return Column(&row, kRowClassColumn);
    return -1;
}

// A command qualifies in one of three ways: its effect set holds effect kind 3 or 78, its kind
// class is 2 or 3, or, in variant 6, its id is listed. One is enough, and the tests stop at the
// first that holds.
bool StandardResultApplier::IsReactionCommand(const MasterRecord* command) {
    constexpr std::int32_t kReactionEffects[] = {3, 78};
    constexpr std::int32_t kVariantReactionCommands[] = {125, 126, 128, 129, 131, 133,
                                                         135, 136, 137, 138, 139, 261};
    if (command == nullptr)
        return false;
    const std::int32_t setId = ActionTaskProvider::SetIdOf(command);
    // Id 0 means the command has no effect set, so the lookup, which requires one, is left out.
    if (setId != 0) {
        const EffectSetRecord& set = ActionTaskProvider::RequireSet(setId);
        for (int entry = 0; entry < EffectSetRecord::kMaxEffects; ++entry)
            if (std::find(std::begin(kReactionEffects), std::end(kReactionEffects),
                          set.GetEffectKindId(entry)) != std::end(kReactionEffects))
                return true;
    }
    const std::int32_t kindClass = KindClassOf(command);
    if (kindClass == 2 || kindClass == 3)
        return true;
    return ConfigManager::GetVariantId() == kVariantSix &&
           std::find(std::begin(kVariantReactionCommands), std::end(kVariantReactionCommands),
                     command->GetId()) != std::end(kVariantReactionCommands);
}

// A non-zero group takes the place of the single condition. With group 0 and single condition 12
// the list is {12}; with both 0 it is {0}, a list of one entry and not an empty one.
std::vector<std::int32_t> StandardResultApplier::GetCommandConditionIds(const MasterRecord* command) {
    constexpr int kStandardResultApplierGroupColumn = 6;
    constexpr int kSingleColumn = 5;
    if (command == nullptr)
        return {};
    const std::int32_t group = Column(command, kStandardResultApplierGroupColumn);
    if (group == 0)
        return {Column(command, kSingleColumn)};
    return GameRules::ConditionGroupIds(group);
}

// Follows the same scheme as the command version, but both positions lie one column lower in this
// record.
std::vector<std::int32_t> StandardResultApplier::GetClassConditionIds(const MasterRecord* classRecord) {
    constexpr int kStandardResultApplierGroupColumn = 5;
    constexpr int kSingleColumn = 4;
    if (classRecord == nullptr)
        return {};
    const std::int32_t group = Column(classRecord, kStandardResultApplierGroupColumn);
    if (group == 0)
        return {Column(classRecord, kSingleColumn)};
    return GameRules::ConditionGroupIds(group);
}

bool StandardResultApplier::BehaviourAcceptsCommand(const IdBehaviourBase& behaviour) const {
    return behaviour.AcceptsCommand(
        RequireAction("StandardResultApplier::BehaviourAcceptsCommand").GetFirstCommand(), false);
}

// Marks the unit's condition behaviours as reacting and hands them the action's condition ids. It
// serves commands of kind class 1, and in variant 6 also actions found on the run's second list.
void StandardResultApplier::TriggerReactions(BattleUnit* unit) {
    const BattleAction& action = RequireAction("StandardResultApplier::TriggerReactions");
    const MasterRecord* command = action.GetFirstCommand();
    const std::int32_t variant = ConfigManager::GetVariantId();
    const std::int32_t itemEntryId = UsedItemEntryId(action);
    const bool listedItem = IsReactionItemEntry(itemEntryId);
    // Build variant 6: the run's second list lets an action whose used item's kind-1 entry, or whose first
    // command's kind-4 entry (the ability item that teaches it), it holds make the behaviours look at it
    // whatever the command's kind.
    const BattleContextData* data = ContextData();
    const std::int32_t commandEntryId = KindFourEntryId(command);
    // An id of 0 means no entry was found and must not match, so it is ruled out before the list
    // is searched.
    const auto listed = [data](std::int32_t id) {
        return id != 0 && data != nullptr && Contains(data->reactionCommandEntryIds, id);
    };
    const bool variantFlag = variant == kVariantSix && (listed(itemEntryId) || listed(commandEntryId));
    if (KindClassOf(command) != 1 && !variantFlag)
        return;
    const bool miss = IsCode2(unit);
    const std::int32_t category = Column(command, kCategoryColumn);
    const std::int32_t commandId = command == nullptr ? 0 : command->GetId();
    for (const auto& behaviour : unit->GetConditionBehaviours()) {
        if (behaviour == nullptr)
            continue;
        // On a miss each behaviour is judged by itself: those that do not accept the command are
        // passed over and the rest still react.
        if (miss && !behaviour->AcceptsCommand(command, true))
            continue;
        if (variant == kVariantFive && category == kRiderCategory && behaviour->SkipsCategory609Reactions())
            continue;
        if (variant == kVariantSix) {
            // In variant 6 these actions are left to FeedReactions, which opens on the same two
            // tests; this keeps one action from being handled by both. In other variants both
            // methods may act on a command.
            if (IsReactionCommand(command) || listedItem)
                continue;
            if (category == 602 && (commandId == 136 || commandId == 138))
                continue;
            if (category == 601 && commandId == 125)
                continue;
            // Category 3 with sub-category 5 is the reverse of the two cases above: it causes no
            // reaction unless the run lists the command. Without run data it is treated as not
            // listed.
            if (category == 3 && Column(command, kSubCategoryColumn) == 5 &&
                !(data != nullptr && Contains(data->reactionCommandIds, commandId)))
                continue;
        }
        behaviour->SetReacting(true);
        behaviour->ReactWith(ReactionConditionIds());
    }
}

// Finds the equipment record behind the actor's blow, by choosing an equipment slot and reading
// the item in it. Null means there is no such record, and the caller then adds no ids for it.
const MasterRecord* StandardResultApplier::ActorClassRecord(const BattleAction& action) {
    constexpr std::int32_t kSecondClassOrigin = 12;
    if (BattleUtility::IsNotPartyUnit(action.actor))
        return nullptr;
    const OwnedCharacter* character = action.actor->GetCharacter();
    if (character == nullptr)
        return nullptr;
    // Slot 2 is the answer for sub-kind 12; for other sub-kinds it is replaced by the character's
    // class kind.
    std::int32_t entry = 2;
    if (action.subKind != kSecondClassOrigin) {
        entry = character->GetClassKind();
        // An action that does not use the own class takes the opposite slot, 1 becoming 2 and 2
        // becoming 1. Any other number stays as it is.
        if (!BattleActionRules::UsesOwnClass(action) && (entry == 1 || entry == 2))
            entry = entry == 1 ? 2 : 1;
    }
    const auto& slots = character->Equipment();
    // The presence test comes first because at() throws on a missing key; a slot that exists but
    // is empty is caught by the second test.
    if (!slots.contains(entry) || slots.at(entry) == nullptr)
        return nullptr;
    const OwnedItem& item = *slots.at(entry);
    if (item.GetKindTwoDetail() != nullptr)
        return item.GetKindTwoDetail();
    // May be null as well, when the item has neither detail.
    return item.GetKindThreeDetail();
}

std::vector<std::int32_t> StandardResultApplier::ReactionConditionIds() const {
    const BattleAction& action = RequireAction("StandardResultApplier::ReactionConditionIds");
    std::vector<std::int32_t> ids = GetCommandConditionIds(action.GetFirstCommand());
    if (const MasterRecord* classRecord = ActorClassRecord(action)) {
        const std::vector<std::int32_t> classIds = GetClassConditionIds(classRecord);
        // The ids are appended without removing duplicates, so a condition named by both the
        // command and the equipment appears twice.
        ids.insert(ids.end(), classIds.begin(), classIds.end());
    }
    return ids;
}

// The counterpart of TriggerReactions for reaction commands and listed items: it marks the
// behaviours that this command or item triggers and records condition ids on them.
void StandardResultApplier::FeedReactions(BattleUnit* unit) {
    const BattleAction& action = RequireAction("StandardResultApplier::FeedReactions");
    const MasterRecord* command = action.GetFirstCommand();
    const bool listFlag = IsReactionItemEntry(UsedItemEntryId(action));
    if (!IsReactionCommand(command) && !listFlag)
        return;
    const bool miss = IsCode2(unit);
    const auto& behaviours = unit->GetConditionBehaviours();
    // Worked out over all the unit's behaviours at once. On a miss, one that accepts the command
    // is enough to let the others be examined too, whereas TriggerReactions decides for each
    // alone.
    const bool anyAccepts = std::any_of(behaviours.begin(), behaviours.end(), [this](const auto& behaviour) {
        return behaviour != nullptr && BehaviourAcceptsCommand(*behaviour);
    });
    for (const auto& behaviour : behaviours) {
        if (behaviour == nullptr || (miss && !anyAccepts))
            continue;
        // Past the miss test, the behaviour itself still decides, from the command and the used
        // item's record.
        if (!behaviour->IsTriggeredBy(command, UsedRecordOf(action)))
            continue;
        behaviour->SetTriggered(true);
        // A listed item records the one condition its used record names (int 5); otherwise the command's.
        if (listFlag) {
            behaviour->AddConditionId(Column(UsedRecordOf(action), kUsedConditionColumn));
            continue;
        }
        for (std::int32_t id : GetCommandConditionIds(command))
            behaviour->AddConditionId(id);
    }
}

// --- show -----------------------------------------------------------------------------------------------

bool StandardResultApplier::ShowCommandCaption() {
    const BattleAction& action = RequireAction("StandardResultApplier::ShowCommandCaption");
    return BattlePresentationRules::ShowRecordCaption(action.GetFirstCommand(), action.actor);
}

// Restarts the display wait when at least one result is neither a miss nor a record list and the
// caption was shown. The caption is requested inside that test, so an action with no such result
// asks for none.
void StandardResultApplier::ArmDisplayTimer() {
    const ResultMap* table = GetResults().get();
    const bool anyLanded =
        table != nullptr && std::any_of(table->begin(), table->end(), [](const auto& entry) {
            const std::int32_t kind = entry.second->GetKind();
            return kind != BasicActionResult::Miss && kind != BasicActionResult::RecordList;
        });
    if (anyLanded && ShowCommandCaption())
        ResetDisplayTimer();
}

// Safe to call for units outside the action: without a result nothing is shown. The value is read
// with the over-cap switch on.
void StandardResultApplier::ShowResult(BattleUnit* unit, bool /*flag*/) {
    const ActionResult* result = FindResult(unit);
    if (result != nullptr)
        ShowNumber(unit, result->GetValue(true), result->GetKind(), false);
}

void StandardResultApplier::ShowAllResults() {
    ArmDisplayTimer();
    // Goes through all units of the battle and relies on ShowResult to pass over those without an
    // entry.
    for (BattleUnit* unit : BattleManager::Instance().GetAllUnits())
        ShowResult(unit, false);
    // Shown in addition to the main results, so an actor that is also a target can get two
    // numbers.
    if (GetSecondaryResults() != nullptr)
        for (const auto& [unit, result] : *GetSecondaryResults())
            ShowNumber(unit, result->GetValue(true), result->GetKind(), false);
    // Every unit's numbers are up: the battle-wide effects take the pass over the units in.
    BattleManager::Instance().GetEffectRegistry().NotifyUnitsProcessed();
}

void StandardResultApplier::ShowSecondaryResult(BattleUnit* unit, bool /*flag*/) {
    if (GetSecondaryResults() == nullptr)
        return;
    const auto found = GetSecondaryResults()->find(unit);
    if (found != GetSecondaryResults()->end())
        ShowNumber(unit, found->second->GetValue(true), found->second->GetKind(), false);
}

void StandardResultApplier::ShowNumber(BattleUnit* unit, std::int32_t value, std::int32_t status,
                                       bool healFlag) {
    if (unit == nullptr)
        return;
    // A blow condition 618 blocked shows as a miss, once.
    if (ConditionBehaviour618* block = ConditionBehaviour618::Of(*unit);
        block != nullptr && block->IsChanceActive()) {
        // Clearing the chance uses the block up, so the unit's next number is shown normally.
        block->ClearChance();
        popups_.push_back(CreatePopup(unit, 0, false, true));
        return;
    }
    // For these kinds a zero means there is nothing to tell. A zero of another kind, such as a
    // miss, still gets its popup.
    const bool silentAtZero = status == BasicActionResult::RecordList || status == BasicActionResult::Hit ||
                              status == BasicActionResult::MpDamage;
    if ((value == 0 && silentAtZero) || status == BasicActionResult::NeverDisplayed)
        return;
    if (status == BasicActionResult::Recovery || status == BasicActionResult::MpRecovery)
        healFlag = true;
    // A negative value reverses the meaning: -30 as a recovery is marked as damage, and -30 as a
    // hit is marked as healing. The value itself is passed on with its sign.
    if (value < 0)
        healFlag = !healFlag;
    // Kept in the list that IsDisplayFinished checks, so the step does not end while this popup is
    // alive.
    popups_.push_back(CreatePopup(unit, value, healFlag, IsCode2(unit)));
}

std::shared_ptr<StandardResultApplier::Popup> StandardResultApplier::CreatePopup(const BattleUnit* unit,
                                                                                 std::int32_t value,
                                                                                 bool heal, bool miss) {
    BattleUtility::ShowHpPopup(unit, value, heal, miss);
    return std::make_shared<Popup>(Popup{unit, value, heal, miss, false});
}

namespace {

// A view may be a game object or a component attached to one; both lead to the game object. No
// unit, no view or another type of view gives null.
eng::GameObject* ViewObjectOf(const BattleUnit* unit) {
    if (unit == nullptr || !unit->GetView())
        return nullptr;
    eng::Object* view = unit->GetView().get();
    if (auto* object = dynamic_cast<eng::GameObject*>(view))
        return object;
    if (auto* component = dynamic_cast<eng::Component*>(view))
        return component->gameObject();
    return nullptr;
}

}  // namespace

void StandardResultApplier::SpawnHitEffect() {
    const BattleAction& action = RequireAction("StandardResultApplier::SpawnHitEffect");
    const ResultMap* table = GetResults().get();
    // An empty table has to end here, because the fallback to the first entry below is
    // dereferenced.
    if (table == nullptr || table->empty())
        return;
    // The first target's result is the one entered first; a table without it (the targets changed since)
    // gives its first entry.
    BattleUnit* first = action.targets.empty() ? nullptr : action.targets.front();
    auto entry = table->find(first);
    if (entry == table->end())
        entry = table->begin();
    SpawnHitEffectWith(entry->second->GetSubValue());
}

void StandardResultApplier::SpawnHitEffectWith(std::int32_t subValue) {
    constexpr std::int32_t kHitEffectRule = 1;
    constexpr std::int32_t kBlowCategory = 4;
    const BattleAction& action = RequireAction("StandardResultApplier::SpawnHitEffectWith");
    // The effect appears under rule mode 1 and for commands of category 4; otherwise hitEffect_ is
    // left untouched.
    if (ConfigManager::GetRuleMode3() != kHitEffectRule ||
        Column(action.GetFirstCommand(), kCategoryColumn) != kBlowCategory)
        return;
    BattleUnit* first = action.targets.empty() ? nullptr : action.targets.front();
    hitEffect_ = BattleUtility::ShowValuePopup(ViewObjectOf(action.actor), ViewObjectOf(first), subValue);
}

void StandardResultApplier::DestroyHitEffect() {
    if (hitEffect_)
        eng::Object::Destroy(hitEffect_.get());
    // Resetting the handle makes a repeated call harmless and keeps the destroyed object from
    // being used again.
    hitEffect_ = nullptr;
}

bool StandardResultApplier::IsDisplayFinished() {
    // Each call adds the frame's time, so this is meant to be polled once per frame; a second poll
    // in the same frame would shorten the wait.
    displayTimer_ += eng::Time::deltaTime();
    // A minimum time that holds even when no popup was made. After it, any popup still alive keeps
    // the step waiting.
    if (displayTimer_ < kDisplaySeconds)
        return false;
    return std::none_of(popups_.begin(), popups_.end(),
                        [](const auto& popup) { return popup != nullptr && popup->alive; });
}

bool StandardResultApplier::IsDone() {
    const bool finished = IsDisplayFinished();
    // The hit effect stays up for the whole display and goes in the same call that reports the
    // end.
    if (finished)
        DestroyHitEffect();
    return finished;
}

BattleAction& StandardResultApplier::CreateAction() {
    return BattleActionFactory::Create(RequireAction("StandardResultApplier::CreateAction"));
}

}  // namespace game
