#include "game/battle/script/BattleScriptCommands.h"

#include <algorithm>
#include <any>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/core/log/Log.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/script/ScriptException.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// The foes' ids and the commands the single-shot reactions use.
constexpr std::int32_t kFollowUpFoe = 296;
constexpr std::int32_t kFollowUpValue = 9;
constexpr std::array<std::int32_t, 3> kFollowUpCommands{1056, 733, 1155};
constexpr std::int32_t kSweepFoe = 281;
constexpr std::int32_t kSweepValue = 7;
constexpr std::int32_t kSweepSelfCommand = 1163;
constexpr std::int32_t kSweepPartyCommand = 140;
constexpr std::int32_t kCounterFoe = 267;
constexpr std::int32_t kCounterValue = 7;
constexpr std::int32_t kCounterBehaviour = 678;
constexpr std::int32_t kCounterCommand = 330;

std::int32_t EnemyIdOf(const BattleUnit& unit) {
    const MasterRecord* record = unit.GetUnitRecord();
    return record == nullptr ? 0 : record->GetInt(0);
}

BattleUnitStatus& RequireStatus(const BattleUnit& unit, const char* operation) {
    BattleUnitStatus* status = unit.GetParameters();
    if (status == nullptr)
        throw eng::NullReferenceException(fmt::format(
            "BattleScriptCommands::{}: the foe on slot {} has no status", operation, unit.GetSlotIndex()));
    return *status;
}

}  // namespace

void BattleScriptCommands::Register() {
    EventCommands::AddFamily(&BattleScriptCommands::RegisterCommands);
}

void BattleScriptCommands::RegisterCommands(EventCommands::CommandTable& table) {
    EventCommands::Register(table, "RunFollowUpTrigger", &RunFollowUpTrigger);
    EventCommands::Register(table, "RunSweepAttack", &RunSweepAttack);
    EventCommands::Register(table, "RunCounterOnRecordedIds", &RunCounterOnRecordedIds);
}

// --- shared routines ------------------------------------------------------------------------------------

void BattleScriptCommands::QueueScriptedAction(std::int32_t commandId, BattleUnit* actor, BattleUnit* target,
                                               std::int32_t kind, std::int32_t targetType) {
    // Looked up first: an action holding no command would only fail later, inside the queue.
    const AbilityRecord* command =
        MasterData::HasInstance() ? MasterData::Instance()->Get<AbilityRecord>(commandId) : nullptr;
    if (command == nullptr)
        throw ScriptException(
            fmt::format("The battle command {} has no record; no action is queued", commandId));
    const BattleAction::CommandList commands{command};
    const BattleAction::UnitList targets{target};
    auto action =
        std::make_shared<BattleAction>(actor, targets, nullptr, &commands, kind, targetType, 0, 0, 1, false);
    BattleManager::Instance().GetActionQueue().Enqueue(std::move(action));
}

void BattleScriptCommands::SetEnemyScriptValue(BattleUnit& unit, std::int32_t index, std::int32_t value) {
    SetStatusScriptValue(RequireStatus(unit, "SetEnemyScriptValue"), index, value);
}

const std::array<std::int32_t, 15>& BattleScriptCommands::SetStatusScriptValue(BattleUnitStatus& status,
                                                                               std::int32_t index,
                                                                               std::int32_t value) {
    if (status.GetScriptValue(index) != value)
        status.SetScriptValue(index, value);
    return status.GetScriptValues();
}

void BattleScriptCommands::SetAllEnemyScriptValues(std::int32_t index, std::int32_t value) {
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr)
            SetEnemyScriptValue(*unit, index, value);
}

std::int32_t BattleScriptCommands::GetEnemyScriptValue(const BattleUnit& unit, std::int32_t index) {
    return RequireStatus(unit, "GetEnemyScriptValue").GetScriptValue(index);
}

void BattleScriptCommands::ClearUnitFade(BattleUnitView& view) {
    const eng::Color clear(1.0f, 1.0f, 1.0f, 0.0f);
    if (view.body) {
        view.body->SetColor(BattleSpriteRenderer::kTintColorProperty, clear);
        view.body->SetFloat(BattleSpriteRenderer::kFadeLevelProperty, 0.0f);
    }
    if (view.shadow)
        view.shadow->SetColor(BattleSpriteRenderer::kTintColorProperty, clear);
}

void BattleScriptCommands::AddBattleLogLine(std::string_view text) {
    BattleManager::Instance().AddLogLine(fmt::format("{}{}", kLogPrefix, text));
}

// --- the two script timers ------------------------------------------------------------------------------

void BattleScriptCommands::ResetTimerSlot(std::int32_t index) {
    if (IsTimerSlot(index))
        EventCommands::State().TimerSlots[static_cast<std::size_t>(index)] = 0.0f;
}

bool BattleScriptCommands::AdvanceTimerSlot(float seconds, std::int32_t index) {
    if (!IsTimerSlot(index))
        return false;
    // The battle's speed factor is the one the battle speed setting gave at the battle's start.
    const float step = eng::Time::deltaTime() * BattleManager::Instance().GetSpeedFactor();
    // In the wait mode the timer stands still while a command menu is busy, as the battle's time does.
    if (ConfigManager::Instance().GetBattleTimeMode() == 0 && BattleLoopSeams::MenuIsBusy())
        return false;
    float& timer = EventCommands::State().TimerSlots[static_cast<std::size_t>(index)];
    timer += step;
    Log::Instance().Write(LogLevel::General, fmt::format("Script timer {}: {:.3f} s", index, timer));
    return timer >= seconds;
}

// --- the foes' learning table ---------------------------------------------------------------------------

std::vector<std::int32_t> BattleScriptCommands::GetEnemyRecordIds() {
    std::vector<std::int32_t> ids;
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr)
            ids.push_back(EnemyIdOf(*unit));
    return ids;
}

void BattleScriptCommands::SetEnemyIdListOverride(std::vector<std::int32_t> ids) {
    EventCommands::State().EnemyIdListOverride = std::move(ids);
}

std::vector<std::int32_t> BattleScriptCommands::GetEnemyIdListOverride() {
    const auto* ids = std::any_cast<std::vector<std::int32_t>>(&EventCommands::State().EnemyIdListOverride);
    return ids == nullptr ? std::vector<std::int32_t>{} : *ids;
}

void BattleScriptCommands::ApplyEnemyTableToMember(std::int32_t instanceId) {
    std::any& stored = EventCommands::State().EnemyIdListOverride;
    const std::vector<std::int32_t> override = GetEnemyIdListOverride();
    const std::vector<std::int32_t> ids = override.empty() ? GetEnemyRecordIds() : override;
    const auto& table = EventCommands::EnemyIdTable();
    for (std::int32_t id : ids) {
        const auto it = table.find(id);
        if (it != table.end())
            CharacterLearning::MasterAbility(instanceId, it->second);
    }
    if (stored.has_value())
        stored.reset();
}

// --- commands -------------------------------------------------------------------------------------------

std::int32_t BattleScriptCommands::RunFollowUpTrigger(ScriptContext& /*context*/) {
    for (BattleUnit* foe : BattleManager::Instance().GetEnemyUnits()) {
        if (foe == nullptr || EnemyIdOf(*foe) != kFollowUpFoe)
            continue;
        if (GetEnemyScriptValue(*foe, kFollowUpValue) != 1)
            continue;
        for (std::int32_t command : kFollowUpCommands)
            QueueScriptedAction(command, foe, foe, kOrdinaryAction, kDerivedTargetType);
        SetEnemyScriptValue(*foe, kFollowUpValue, 0);
    }
    return 0;
}

std::int32_t BattleScriptCommands::RunSweepAttack(ScriptContext& /*context*/) {
    BattleManager& battle = BattleManager::Instance();
    BattleUnit* sweeper = nullptr;
    for (BattleUnit* foe : battle.GetEnemyUnits())
        if (foe != nullptr && EnemyIdOf(*foe) == kSweepFoe && GetEnemyScriptValue(*foe, kSweepValue) == 0)
            sweeper = foe;
    if (sweeper == nullptr)
        return 0;
    QueueScriptedAction(kSweepSelfCommand, sweeper, sweeper, kOrdinaryAction, kDerivedTargetType);
    for (BattleUnit* member : battle.GetPartyUnits()) {
        const BattleUnitStatus* status = member == nullptr ? nullptr : member->GetParameters();
        if (status != nullptr && !ConditionRules::IsDisabled(*status))
            QueueScriptedAction(kSweepPartyCommand, sweeper, member, kOrdinaryAction, kDerivedTargetType);
    }
    return 0;
}

std::int32_t BattleScriptCommands::RunCounterOnRecordedIds(ScriptContext& /*context*/) {
    BattleUnit* foe = nullptr;
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && EnemyIdOf(*unit) == kCounterFoe)
            foe = unit;
    if (foe == nullptr)
        return 0;
    BattleUnitStatus& status = RequireStatus(*foe, "RunCounterOnRecordedIds");
    if (status.GetScriptValue(kCounterValue) == 0)
        return 0;
    const auto& behaviours = foe->GetConditionBehaviours();
    const auto it = std::find_if(behaviours.begin(), behaviours.end(), [](const auto& behaviour) {
        return behaviour != nullptr && behaviour->GetConditionId() == kCounterBehaviour;
    });
    if (it != behaviours.end()) {
        IdBehaviourBase& behaviour = **it;
        const auto& recorded = behaviour.GetEvents();
        const CharacterParameter::IdTable table = status.GetStatusAffinities();
        const bool marked = std::any_of(table.begin(), table.end(), [&recorded](const auto& entry) {
            return entry.second == 1 &&
                   std::find(recorded.begin(), recorded.end(), entry.first) != recorded.end();
        });
        if (behaviour.GetResetMark() && marked)
            QueueScriptedAction(kCounterCommand, foe, foe, kOrdinaryAction, kDerivedTargetType);
        behaviour.ClearEvents();
    }
    SetStatusScriptValue(status, kCounterValue, 0);
    return 0;
}

}  // namespace game
