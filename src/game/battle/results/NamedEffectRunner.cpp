/*
 * Turns an effect name into a role through NamedEffectTables and runs what that role needs before,
 * during and after an action. Prepare may replace the targets or register state. Apply drops
 * repeated targets, has ApplyEffect fill the HP and MP maps and then lets the item entry spread
 * extra hits over the targets, while Finish raises messages from what earlier phases left in the
 * members. SetCommandRecord and Setup have to come first, since later phases read the record and
 * item entry they keep as raw pointers. A pending key or text stays until Update has counted it
 * down.
 */
#include "game/battle/results/NamedEffectRunner.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/apply/StealResultApplier.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleWideEffect.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/battle/results/NamedEffectTables.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// The battle-wide effect that carries the HP the actor had when it prepared the action.
constexpr std::int32_t kRegisteredHpEffectId = 1;
constexpr std::int32_t kNullifyConditionId = 11;
// What a command column means depends on the role: ShiftActorSprite reads column 34 as an x
// offset, while other roles read the same column as a counter index, a gauge value or an argument
// of the drain roll.
constexpr int kSpriteShiftColumn = 34;
// The top of the draw, to which one is added: a draw of 0 gives 1 hit and a draw of 31 gives 32.
constexpr std::int32_t kHitsPerDraw = 31;
constexpr std::int32_t kScalePerHit = 256;

// Null while no host exists, so callers test the pointer before showing or hiding anything.
MenuWindowHost* RunningHost() {
    return MenuWindowHost::Instance().get();
}

}  // namespace

NamedEffectRunner::NamedEffectRunner() = default;

// Runs per action because the runner outlives it: without the reset, Finish could tell the
// previous action's take again. The reward id, the pending message and the follow-up targets are
// left as they are. The item entry is borrowed, not owned, so it has to outlive the phases that
// read it.
void NamedEffectRunner::Setup(const BattleAction& action) {
    takeResult_.reset();
    itemEntry_ = action.GetFirstItem();
}

void NamedEffectRunner::Log(std::string_view text) {
    BattleManager::Instance().AddLogLine(text);
}

// Changes both references in place. With condition 11 held, a hit of 120 becomes (0, Nullified)
// and a recovery of 120 becomes (0, Recovery), while a miss leaves before the condition is even
// looked up and keeps its value.
void NamedEffectRunner::AdjustForNullify(const BattleUnit* unit, std::int32_t& value, std::int32_t& kind) {
    CharacterParameter* parameters = unit != nullptr ? unit->GetParameters() : nullptr;
    if (parameters == nullptr || kind == BasicActionResult::Miss ||
        !BattleUtility::HasCondition(parameters->GetConditions(), kNullifyConditionId))
        return;
    value = 0;
    kind = kind == BasicActionResult::Recovery ? BasicActionResult::Recovery : BasicActionResult::Nullified;
}

// Value and kind are taken by copy, so the adjustment shows in the stored result and never in the
// caller's variables.
void NamedEffectRunner::SetTargetResult(BasicActionResult* result, const BattleUnit* unit, std::int32_t value,
                                        std::int32_t kind, std::int32_t flag, bool adjust) {
    if (result == nullptr)
        return;
    if (adjust)
        AdjustForNullify(unit, value, kind);
    result->Set(value, kind, flag, nullptr, false);
}

std::int32_t NamedEffectRunner::SetTargetResultDirect(BasicActionResult* result, const BattleUnit* unit,
                                                      std::int32_t value, std::int32_t kind,
                                                      std::int32_t flag, bool adjust) {
    if (result == nullptr)
        return value;
    if (adjust)
        AdjustForNullify(unit, value, kind);
    // The qualified name binds to BasicActionResult's own Set, even if the object belongs to a
    // derived class with an override.
    result->BasicActionResult::Set(value, kind, flag, nullptr, false);
    return 0;
}

std::shared_ptr<BasicActionResult> NamedEffectRunner::MakeResult(std::int32_t value, std::int32_t kind,
                                                                 std::int32_t flag) {
    auto result = std::make_shared<BasicActionResult>();
    result->Set(value, kind, flag, nullptr, false);
    return result;
}

// On a duplicate, emplace leaves the first result in the map and the exception reports the slot,
// or -1 for a null unit. Effects that must replace an entry go through StoreResult instead.
void NamedEffectRunner::AddResult(ResultMap& map, BattleUnit* unit,
                                  std::shared_ptr<BasicActionResult> result) {
    if (!map.emplace(unit, std::move(result)).second)
        throw eng::InvalidOperationException(
            fmt::format("a named effect entered the unit of slot {} in a result map twice",
                        unit != nullptr ? unit->GetSlotIndex() : -1));
}

void NamedEffectRunner::StoreResult(ResultMap& map, BattleUnit* unit,
                                    std::shared_ptr<BasicActionResult> result) {
    map[unit] = std::move(result);
}

// Each target gets a result object of its own, because the adjustment depends on the unit: one
// holder of condition 11 is nullified while the others keep the full value.
std::int32_t NamedEffectRunner::FillTargetResults(const BattleAction& action, ResultMap& map,
                                                  std::int32_t value) {
    for (BattleUnit* target : action.targets) {
        auto result = std::make_shared<BasicActionResult>();
        SetTargetResult(result.get(), target, value, BasicActionResult::Hit, 0, true);
        AddResult(map, target, std::move(result));
    }
    return static_cast<std::int32_t>(action.targets.size());
}

std::int32_t NamedEffectRunner::FillTargetResultsB(const BattleAction& action, ResultMap& map,
                                                   std::int32_t value) {
    return FillTargetResults(action, map, value);
}

void NamedEffectRunner::AddActorNeutralResult(const BattleAction& action, ResultMap& map) {
    AddResult(map, action.actor, MakeResult(0, BasicActionResult::RecordList, 0));
}

bool NamedEffectRunner::HasMatchingCondition(const std::vector<std::shared_ptr<IdBehaviourBase>>& behaviours,
                                             const MasterRecord* command) {
    for (const auto& behaviour : behaviours)
        if (behaviour != nullptr && behaviour->AcceptsCommand(command, true))
            return true;
    return false;
}

std::shared_ptr<BasicActionResult> NamedEffectRunner::ScaledResult(BattleFormulaRules& rules,
                                                                   std::int32_t amount) {
    // The plain result is built for its kind and sub value alone; its own value is dropped in
    // favour of the amount. The rules have to be initialised for the right actor and target
    // beforehand.
    const std::unique_ptr<ActionResult> plain = rules.MakeResult(BasicActionResult::Hit);
    return MakeResult(amount, plain->GetKind(), plain->GetSubValue());
}

bool NamedEffectRunner::HasSpreadHitsLink() const {
    return itemEntry_ != nullptr && itemEntry_->GetItemRecord() != nullptr &&
           itemEntry_->GetId() == kSpreadHitsItemId;
}

std::int32_t NamedEffectRunner::CommandColumn(int column) const {
    return command_ != nullptr ? command_->GetInt(column) : 0;
}

void NamedEffectRunner::Apply(BattleAction& action, ResultMap& hp, ResultMap& mp,
                              const std::string& effectName) {
    // Each map takes a unit once: a target named twice is counted once.
    BattleAction::UnitList distinct;
    for (BattleUnit* target : action.targets)
        if (std::find(distinct.begin(), distinct.end(), target) == distinct.end())
            distinct.push_back(target);
    if (distinct.size() != action.targets.size())
        action.targets = distinct;
    // Runs after the duplicates are gone, because effects divide by the number of targets and
    // insert each unit once: a list of A, B, A reaches the effect as A, B.
    ApplyEffect(NamedEffectTables::Current().RoleOf(effectName), action, hp, mp, effectName);
    // Comes last so that the spread hits replace what the effect stored for the same units. It
    // works on the action's targets as the effect left them, which may differ from the list Apply
    // began with.
    if (HasSpreadHitsLink())
        ApplySpreadHits(action, hp);
}

void NamedEffectRunner::ApplySpreadHits(BattleAction& action, ResultMap& hp) const {
    if (action.targets.empty())
        return;
    const int count = static_cast<int>(action.targets.size());
    // Counts hits by position in the target list, so index i here and in action.targets must keep
    // meaning the same unit; the list is therefore not changed until the loop is over.
    std::vector<std::int32_t> hits(action.targets.size(), 0);
    const int draws = RandomUtil::RangeInclusive(kHitsPerDraw) + 1;
    // Each draw picks a target independently, so one target may collect several hits and others
    // none. With 3 targets and 5 draws the counts might be 4, 0 and 1.
    for (int i = 0; i < draws; ++i)
        ++hits[static_cast<std::size_t>(RandomUtil::Range(count))];
    BattleAction::UnitList hitList;
    BattleFormulaRules& rules = BattleRulesRegistry::Instance().Get();
    CharacterParameter* actor = action.actor != nullptr ? action.actor->GetParameters() : nullptr;
    for (std::size_t i = 0; i < action.targets.size(); ++i) {
        BattleUnit* target = action.targets[i];
        // A target without a hit has its earlier result overwritten by a neutral one, so the named
        // effect's value for it does not survive the spread.
        if (hits[i] == 0) {
            StoreResult(hp, target, MakeResult(0, BasicActionResult::RecordList, 0));
            continue;
        }
        // Repeated per target because ScaledResult takes its kind and flag from the pair the rules
        // were last initialised with.
        rules.Init(actor, target->GetParameters(), nullptr, itemEntry_);
        // The hits are merged into one amount rather than stored one by one: 3 hits ask for 3 x
        // 256 = 768.
        auto result = ScaledResult(rules, hits[i] * kScalePerHit);
        // Passes the result's own values back through the nullify check, which MakeResult skips;
        // the values are read before Set overwrites them.
        SetTargetResult(result.get(), target, result->GetValue(true), result->GetKind(),
                        result->GetSubValue(), true);
        StoreResult(hp, target, std::move(result));
        hitList.push_back(target);
    }
    // At least one draw is made, so the new list holds at least one target. Units that were not
    // hit leave the action's targets but keep their neutral entries in the map.
    action.SetTargets(hitList);
}

// Acts on the action before any result is computed, so a change of targets made here decides whom
// Apply works on. Roles without a case get at most the variant hook.
void NamedEffectRunner::Prepare(BattleAction& action, const std::string& effectName) {
    const NamedEffect role = NamedEffectTables::Current().RoleOf(effectName);
    if (role != NamedEffect::InflictCondition34)
        BattleActionFactory::ApplyVariantCommandHook(action);
    switch (role) {
        case NamedEffect::TakeItem: {
            // In any other target mode the take keeps the targets it came with.
            if (action.targetMode != 1)
                break;
            std::vector<BattleUnit*> able;
            for (BattleUnit* enemy : BattleManager::Instance().GetEnemyUnits())
                if (enemy != nullptr && !BattleUtility::IsUnableToAct(enemy->GetParameters(), nullptr))
                    able.push_back(enemy);
            // Range gives an index from 0 to size - 1, so three able enemies are drawn with
            // indices 0 to 2. With none able, the existing targets stay.
            if (!able.empty())
                action.SetTargets(
                    {able[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(able.size())))]});
            break;
        }
        case NamedEffect::RegisterHpEffect: {
            if (action.actor == nullptr || action.actor->GetParameters() == nullptr)
                break;
            CharacterParameter* parameters = action.actor->GetParameters();
            BattleEffectRegistry& registry = BattleManager::Instance().GetEffectRegistry();
            // An entry left from an earlier use is removed first, so the registered HP is that of
            // this preparation.
            if (registry.HasId(kRegisteredHpEffectId))
                registry.Remove(kRegisteredHpEffectId);
            // The HP is copied into an object of its own, so later damage to the actor does not
            // change the registered number. The effect is bound to the actor's parameters once Add
            // has succeeded.
            if (registry.Add(kRegisteredHpEffectId,
                             std::make_shared<std::int32_t>(parameters->GetCurrentHp())))
                if (BattleWideEffect* effect = registry.Find(kRegisteredHpEffectId))
                    effect->Bind(parameters);
            break;
        }
        case NamedEffect::ShiftActorSprite: {
            auto* view = action.actor != nullptr
                             ? dynamic_cast<eng::GameObject*>(action.actor->GetView().get())
                             : nullptr;
            if (view != nullptr && view->transform() != nullptr) {
                eng::Vector3 position = view->transform()->localPosition();
                // The offset is added to the current local position, so preparing twice shifts the
                // view twice. A column of 0, or no command record, leaves it in place.
                position.x += static_cast<float>(CommandColumn(kSpriteShiftColumn));
                view->transform()->set_localPosition(position);
            }
            break;
        }
        default:
            break;
    }
}

// Looks the role up again from the name, since no phase stores it. A capture effect tells its
// reward here and a take its outcome; other roles end without a message.
void NamedEffectRunner::Finish(const std::string& effectName) {
    const NamedEffectTables& tables = NamedEffectTables::Current();
    const NamedEffect role = tables.RoleOf(effectName);
    if (role == NamedEffect::CaptureReward || role == NamedEffect::CaptureRewardTrimmed) {
        if (rewardId_ == kNoReward)
            return;
        const NamedEffectTables::RewardEntry* reward = tables.FindReward(rewardId_);
        MessageTable* messages = MessageTable::Instance().get();
        if (reward != nullptr && messages != nullptr) {
            // The variable is set before the text is fetched, so that text which uses it names
            // this reward. The message goes straight to the host and not through messageText_, so
            // Update's countdown has no part in it.
            messages->SetVariable(MessageTable::kVariableItem, messages->Get(reward->nameKey));
            if (MenuWindowHost* host = RunningHost()) {
                host->ShowMessageText(messages->GetText(tables.captureAliasKey));
                host->SetPanelActive(true);
            }
        } else if (reward == nullptr) {
            Log(fmt::format("the capture's reward {} has no entry in the named effect tables", rewardId_));
        }
        // Cleared whether or not a message could be shown; otherwise the next capture's Finish
        // would tell this reward again.
        rewardId_ = kNoReward;
        return;
    }
    // A pending key takes precedence: no take text is raised beside it.
    if (role != NamedEffect::TakeItem || !messageKey_.empty())
        return;
    // Only a foe's take is told here: what the party takes shows in its own command's results.
    const BattleAction* current = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    if (current == nullptr || current->actor == nullptr || current->actor->IsPartyUnit())
        return;
    std::string text = GetTakeItemMessage();
    if (text.empty())
        return;
    // Nothing is shown yet. The text stays pending and the timer restarts, so Update gives it the
    // full display time from its first frame.
    messageText_ = std::move(text);
    messageTimer_ = 0.0f;
}

std::string NamedEffectRunner::GetTakeItemMessage() const {
    // Without a take the pointer is null, and an empty key stands for an outcome with nothing to
    // tell. The key is fetched first because doing so also prepares the variable its text uses.
    const std::string key = StealResultApplier::GetOutcomeText(takeResult_.get());
    MessageTable* messages = MessageTable::Instance().get();
    return key.empty() || messages == nullptr ? std::string() : messages->Get(key);
}

// The message is shown again on each call, so it stays up while Update is called every frame. At
// 0.1 seconds a frame it ends after about 15 calls.
bool NamedEffectRunner::UpdateMessage(bool byKey) {
    messageTimer_ += eng::Time::deltaTime();
    MenuWindowHost* host = RunningHost();
    if (byKey)
        BattleUtility::OpenMenuByAlias(messageKey_);
    else if (host != nullptr)
        host->ShowMessageText(messageText_);
    // The countdown runs even without a host, so a message that cannot be shown still expires and
    // does not hold up whoever waits for Update to answer true.
    if (host != nullptr)
        host->SetPanelActive(true);
    if (messageTimer_ < kMessageSeconds)
        return false;
    messageTimer_ = 0.0f;
    if (host != nullptr)
        host->SetPanelActive(false);
    (byKey ? messageKey_ : messageText_).clear();
    return true;
}

// Answers true at once when nothing is pending, and false while a message still has time left.
// Both kinds share messageTimer_, which is why whoever raises a message resets it.
bool NamedEffectRunner::Update() {
    bool done = true;
    if (!messageKey_.empty())
        done = UpdateMessage(true);
    if (!messageText_.empty())
        done = UpdateMessage(false);
    return done;
}

}  // namespace game
