// The battle's hooks a story battle's script calls: the battle menu host's notice and sub-panels, the wait
// for the battle host, the countdown's flag and event, the follow-up events started by name, and the
// special member 33's arrival and leaving.
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/effects/BattleSpriteActor.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/core/ScreenEffect.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/PartyScriptHelper.h"
#include "game/event/manager/EventManager.h"
#include "game/state/script/ScriptException.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// The formation kinds whose battles start no formation event, and the kind with its own event.
constexpr std::int32_t kNoEventKindA = 4;
constexpr std::int32_t kNoEventKindB = 5;
constexpr std::int32_t kOwnEventKind = 2;
// The countdown's value carries its flag in the low byte.
constexpr std::int32_t kCountdownFlagMask = 0xFF;
// The hosted view's input byte with the notice shown and hidden.
constexpr std::uint8_t kNoticeInput = 0;
constexpr std::uint8_t kNoNoticeInput = 1;

// The material of the battle stage's sprite actor.
eng::Material& RequireStageSpriteMaterial(const char* operation) {
    return *BattleScriptCommands::RequireStageSprite(operation).GetMaterial();
}

}  // namespace

BattleScriptBridge& BattleScriptCommands::RequireBattleHost(const char* operation) {
    BattleManager& battle = BattleManager::Instance();
    if (!battle.HasScriptBridge())
        throw eng::NullReferenceException(
            fmt::format("BattleScriptCommands::{}: no battle has made its script host", operation));
    return battle.GetScriptBridge();
}

void BattleScriptCommands::ReplacePendingEvent(const std::string& eventName) {
    if (!EventManager::HasInstance())
        return;
    EventManager::Instance()->ClearPendingEvent();
    EventManager::Instance()->SetPendingEvent(eventName);
}

std::int32_t BattleScriptCommands::ShowBattleMenuNotice(ScriptContext& /*context*/) {
    MenuWindowHost& host = *MenuWindowHost::Instance();
    host.RestartView(true);
    host.SetViewInputFlag(kNoticeInput);
    return 0;
}

std::int32_t BattleScriptCommands::HideBattleMenuNotice(ScriptContext& /*context*/) {
    MenuWindowHost& host = *MenuWindowHost::Instance();
    host.RestartView(false);
    host.SetViewInputFlag(kNoNoticeInput);
    return 0;
}

std::int32_t BattleScriptCommands::HideBattleMenuSubPanels(ScriptContext& /*context*/) {
    MenuWindowHost::Instance()->SetSubPanelsActive(false);
    return 0;
}

std::int32_t BattleScriptCommands::WaitBattleHostReady(ScriptContext& /*context*/) {
    return RequireBattleHost("WaitBattleHostReady").HasNoPendingAction() ? 0 : 1;
}

std::int32_t BattleScriptCommands::CheckCountdownFlag(ScriptContext& /*context*/) {
    const std::shared_ptr<TimedEntry>& countdown = TimerManager::Instance().GetMainEntry();
    if (countdown != nullptr && (countdown->value & kCountdownFlagMask) != 0)
        SetLocal(2, 1);
    return 0;
}

std::int32_t BattleScriptCommands::StartCountdownEvent(ScriptContext& /*context*/) {
    const std::shared_ptr<TimedEntry>& countdown = TimerManager::Instance().GetMainEntry();
    if (countdown == nullptr || countdown->timer == nullptr || !countdown->timer->IsExpired())
        return 0;
    ReplacePendingEvent(countdown->PickRandom());
    SetLocal(1, 1);
    return 0;
}

void BattleScriptCommands::StartBattleEventNow(const std::string& eventName) {
    // The caller is not kept; the contexts are, so the battle's slot scripts go on.
    if (!EventManager::Instance()->CallEvent(eventName, false, true))
        throw ScriptException(kEventStartRefused + eventName);
}

std::int32_t BattleScriptCommands::StartFixedBattleEvent(ScriptContext& /*context*/) {
    StartBattleEventNow(kFixedBattleEvent);
    return 0;
}

std::int32_t BattleScriptCommands::StartFormationEvent(ScriptContext& /*context*/) {
    const std::int32_t kind = BattleManager::Instance().GetFormationKind();
    if (kind == kNoEventKindA || kind == kNoEventKindB)
        return 0;
    StartBattleEventNow(kind == kOwnEventKind ? kFormationEventB : kFormationEventC);
    return 0;
}

std::int32_t BattleScriptCommands::AddMemberThirtyThree(ScriptContext& /*context*/) {
    ScreenEffect::SetOverlayColor(eng::Color(1.0f, 0.9f, 0.0f, 1.0f));
    RequireBattleHost("AddMemberThirtyThree");
    MenuWindowHost::Instance()->SetViewElementActive(false);
    CharacterScriptHelper::EnsureCharacter(kSpecialMember);
    const std::int32_t id = EventCommands::ResolveIdOrThrow(kSpecialMember);
    PartyScriptHelper::AddCondition(id, kSpecialMemberCondition);
    CharacterScriptHelper::SetPartyFlag(id, false);
    return 0;
}

std::int32_t BattleScriptCommands::RemoveMemberThirtyThree(ScriptContext& context) {
    constexpr const char* kName = "RemoveMemberThirtyThree";
    ScreenEffect::SetOverlayColor(eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
    RequireBattleHost(kName);
    MenuWindowHost::Instance()->SetViewElementActive(true);
    PartyScriptHelper::RemoveCondition(EventCommands::ResolveIdOrThrow(kSpecialMember),
                                       kSpecialMemberCondition, &context);
    eng::Material& stage = RequireStageSpriteMaterial(kName);
    stage.SetFloat(kStageTintLevelProperty, 0.0f);
    stage.SetColor(kStageTintColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    stage.SetFloat(kStageTintBlendProperty, 0.0f);
    stage.DisableKeyword(kStageTintKeyword);
    return 0;
}

}  // namespace game
