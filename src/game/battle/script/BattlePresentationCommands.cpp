// The battle commands that dress scripted moments: party effects one after another, a sprite held in front,
// the first foe's alternating, toggled, rising and follow-up animations, and the stage sliding up or down.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/core/log/Log.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/timers/TimerManager.h"

namespace game {

namespace {

// Compared with the character number, not with a place in the party. PlayPartyEffectSequence
// passes this member over wherever it stands, and it does not count towards the two immediate
// plays.
constexpr std::int32_t kSkippedMember = 1;
// Counts the switches to kPresentationAnimB. With a step of 0.15 s the first comes at 0.15 s and
// the next ones every 0.30 s, so the eighth falls at about 2.25 s and the closing
// kPresentationAnimC at about 2.40 s, a little later when frames do not land on the steps.
constexpr std::int32_t kAlternations = 8;
constexpr double kAlternateStep = 0.15;
constexpr double kRiseSeconds = 9.0;
constexpr float kRiseTargetY = 130.0f;
constexpr double kSecondAnimationDelay = 0.5;
constexpr std::int32_t kScriptValueTested = 7;
constexpr std::int32_t kListedEffect = 2912;
// At this index of the list two neighbouring entries, 3 and 4, are used in a single run of
// PlayNextListedMemberEffect2912.
constexpr std::int32_t kPairedListIndex = 3;

// The instance id's number, for the error naming a member whose view is missing.
std::int32_t NumberOfInstance(std::int32_t instanceId) {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && BattleScriptCommands::InstanceIdOf(unit) == instanceId)
            return BattleScriptCommands::CharacterNumberOf(unit);
    return 0;
}

// One step of a linear move from the start y in float register 1 (float register 0 the start time): the
// object's local y, x and z kept; 1 until it stands at the target.
std::int32_t MoveLocalY(ScriptContext& context, eng::Transform& transform, float targetY, double seconds) {
    const double now = eng::Time::timeAsDouble();
    if (context.IsFirstFrame()) {
        context.SetFloat(0, now);
        context.SetFloat(1, transform.localPosition().y);
    }
    // A duration of zero or less goes straight to the target and avoids the division. Otherwise
    // the elapsed share is clamped, so a long frame cannot overshoot: RaiseFirstEnemy from y 40
    // has t = 0.5 after 4.5 of its 9 s and stands at 40 + 90 * 0.5 = 85.
    const double t = seconds <= 0.0 ? 1.0 : std::clamp((now - context.GetFloat(0)) / seconds, 0.0, 1.0);
    const double from = context.GetFloat(1);
    eng::Vector3 position = transform.localPosition();
    position.y = static_cast<float>(from + (targetY - from) * t);
    transform.set_localPosition(position);
    // The exact comparison works because std::clamp hands back the bound 1.0 itself once the time
    // is up.
    return t == 1.0 ? 0 : 1;
}

// The toggle as the timer manager calls it: a foe or view gone ends the toggle with one logged error
// instead of failing the timer manager's update every step.
void RunToggleStep() {
    try {
        BattleScriptCommands::ToggleFirstEnemyAnimation();
    } catch (const std::exception& error) {
        Log::Instance().WriteWarning(LogLevel::General,
                                     fmt::format("The first foe's animation toggle stops: {}", error.what()));
        TimerManager::Instance().StopTimer(BattleScriptCommands::kToggleTimerName, false);
    }
}

}  // namespace

// --- the party effects
// ---------------------------------------------------------------------------------------

std::int32_t BattleScriptCommands::PlayPartyEffectSequence(std::int32_t effectId, ScriptContext& context,
                                                           bool holdThird) {
    BattleScriptBridge& host = BattleManager::Instance().GetScriptBridge();
    // The first frame does all the immediate plays. With holdThird the third eligible member's
    // number goes into int register 0 and the 1 returned asks for more frames. For party numbers
    // 5, 1, 9, 12 the effect plays on 5 and 9 at once, 1 is passed over and 12 waits; a member
    // behind 12 gets no effect. Without holdThird every eligible member plays here and the command
    // ends.
    if (context.IsFirstFrame()) {
        std::int32_t started = 0;
        for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
            if (unit == nullptr)
                continue;
            const std::int32_t number = BattleScriptCommands::CharacterNumberOf(unit);
            if (number == kSkippedMember)
                continue;
            if (holdThird && started == 2) {
                context.SetInt(0, number);
                return 1;
            }
            host.PlayEffectOnParty({number}, effectId);
            ++started;
        }
        return 0;
    }
    // Later frames come only after the held branch returned 1, so int register 0 is known to hold
    // the third member's number.
    if (!host.IsSettled())
        return 1;
    host.PlayEffectOnParty({context.GetInt(0)}, effectId);
    return 0;
}

std::int32_t BattleScriptCommands::PlayPartyEffect2900(ScriptContext& context) {
    return PlayPartyEffectSequence(2900, context, false);
}

std::int32_t BattleScriptCommands::PlayPartyEffect2902(ScriptContext& context) {
    return PlayPartyEffectSequence(2902, context, false);
}

std::int32_t BattleScriptCommands::PlayPartyEffect2907(ScriptContext& context) {
    return PlayPartyEffectSequence(2907, context, false);
}

std::int32_t BattleScriptCommands::PlayPartyEffect2908(ScriptContext& context) {
    return PlayPartyEffectSequence(2908, context, true);
}

std::int32_t BattleScriptCommands::PlayPartyEffect2910(ScriptContext& context) {
    return PlayPartyEffectSequence(2910, context, true);
}

std::int32_t BattleScriptCommands::PlayPartyEffect2911(ScriptContext& context) {
    // Int register 7 is the list position that PlayNextListedMemberEffect2912 starts from, so this
    // puts that walk back to the first listed member.
    context.SetInt(7, 0);
    return PlayPartyEffectSequence(2911, context, true);
}

std::int32_t BattleScriptCommands::PlayPartyEffect2913(ScriptContext& context) {
    return PlayPartyEffectSequence(2913, context, true);
}

std::int32_t BattleScriptCommands::PlayPartyEffect2909WithAnimation(ScriptContext& context) {
    constexpr const char* kName = "PlayPartyEffect2909WithAnimation";
    BattleScriptBridge& host = BattleManager::Instance().GetScriptBridge();
    // Int registers 1 and 2 keep the first two members' instance ids, 3 tells whether their
    // animations have run, and 0 belongs to PlayPartyEffectSequence. The animations must come
    // before the sequence call at the end, because on the first settled frame that call plays the
    // held effect and ends the command.
    if (context.IsFirstFrame()) {
        const std::vector<BattleUnit*> members = BattleManager::Instance().GetPartyUnits();
        if (members.empty())
            throw eng::IndexOutOfRangeException(
                fmt::format("BattleScriptCommands::{}: the party has no member", kName));
        context.SetInt(1, BattleScriptCommands::InstanceIdOf(members[0]));
        // A party of one leaves no second id (a stale one would play on a member not asked for).
        context.SetInt(2, members.size() >= 2 ? BattleScriptCommands::InstanceIdOf(members[1]) : 0);
        context.SetInt(3, 0);
    } else {
        if (context.GetInt(3) == 0 && host.IsSettled()) {
            for (std::int32_t reg : {1, 2}) {
                const std::int32_t id = context.GetInt(reg);
                if (reg == 1 || id != 0)
                    PlayUnitAnimation(RequirePartyViewById(id, NumberOfInstance(id), kName),
                                      kPresentationAnimF);
            }
            context.SetInt(3, context.GetInt(3) + 1);
        }
        // The held member is looked up by character number, the first two by instance id. With
        // fewer than three eligible members the sequence ends on the first frame and this is not
        // reached.
        if (context.GetInt(3) != 0 && context.GetInt(0) != 0 && host.IsSettled())
            PlayUnitAnimation(RequirePartyView(context.GetInt(0), kName), kPresentationAnimF);
    }
    return PlayPartyEffectSequence(2909, context, true);
}

std::int32_t BattleScriptCommands::PlayNextListedMemberEffect2912(ScriptContext& context) {
    // All the work belongs to the first frame; a later one ends the command without moving the
    // list position on.
    if (!context.IsFirstFrame())
        return 0;
    const auto& listed = EventCommands::Data().IdTableI;
    const std::int32_t k = context.GetInt(7);
    // The pair at index 3 needs entry 4 as well, so the range check uses the span: with four
    // entries, index 3 fails because 3 + 2 > 4.
    const std::int32_t span = k == kPairedListIndex ? 2 : 1;
    if (k < 0 || k + span > static_cast<std::int32_t>(listed.size()))
        throw eng::IndexOutOfRangeException(
            fmt::format("BattleScriptCommands::PlayNextListedMemberEffect2912: int register 7 ({}) is "
                        "outside the {} listed "
                        "members",
                        k, listed.size()));
    BattleScriptBridge& host = BattleManager::Instance().GetScriptBridge();
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        if (unit == nullptr)
            continue;
        const std::int32_t number = BattleScriptCommands::CharacterNumberOf(unit);
        if (number == listed[static_cast<std::size_t>(k)])
            host.PlayEffectOnParty({number}, kListedEffect);
        if (k == kPairedListIndex && number == listed[static_cast<std::size_t>(k + 1)])
            host.PlayEffectOnParty({number}, kListedEffect);
    }
    // The position moves on even when no party unit matched the listed number. Successive runs
    // read indexes 0, 1, 2, then 3 and 4 together, and leave 5 behind.
    context.SetInt(7, k + span);
    return 0;
}

// --- the held sprites and the draw order -------------------------------------------------------------------

std::int32_t BattleScriptCommands::SetRenderOrder33_16(ScriptContext& /*context*/) {
    SetPartyRenderQueues({{33, 0}, {16, 1}});
    return 0;
}

std::int32_t BattleScriptCommands::MoveMember33SpriteForward(ScriptContext& /*context*/) {
    return HoldSpriteForward(33, -20.0f, "MoveMember33SpriteForward");
}

// --- the first foe's animations
// ------------------------------------------------------------------------------

std::int32_t BattleScriptCommands::AlternateFirstEnemyAnimation(ScriptContext& context) {
    constexpr const char* kName = "AlternateFirstEnemyAnimation";
    BattleUnitView& view = RequireFirstEnemyView(kName);
    const double now = eng::Time::timeAsDouble();
    // Int register 0 counts the plays of kPresentationAnimB, int register 1 is 1 while that one is
    // showing, and float register 0 holds the time of the last switch.
    if (context.IsFirstFrame()) {
        context.SetInt(0, 0);
        context.SetInt(1, 0);
        context.SetFloat(0, now);
        PlayUnitAnimation(view, kPresentationAnimA);
    }
    if (now - context.GetFloat(0) < kAlternateStep)
        return 1;
    // The next step counts from the real time of this switch, so a long frame delays the rhythm
    // instead of causing several switches in a row.
    context.SetFloat(0, now);
    if (context.GetInt(1) == 0) {
        PlayUnitAnimation(view, kPresentationAnimB);
        context.SetInt(1, 1);
        context.SetInt(0, context.GetInt(0) + 1);
        return 1;
    }
    if (context.GetInt(0) == kAlternations) {
        PlayUnitAnimation(view, kPresentationAnimC);
        return 0;
    }
    PlayUnitAnimation(view, kPresentationAnimA);
    context.SetInt(1, 0);
    return 1;
}

void BattleScriptCommands::ToggleFirstEnemyAnimation() {
    BattleUnitView& view = RequireFirstEnemyView("ToggleFirstEnemyAnimation");
    ScriptVariables& variables = ScriptVariables::Instance();
    const std::int32_t state = variables.Get(ScriptVariableKind::VInt, kToggleStateIndex);
    // State 0 plays kPresentationAnimE and stores 1; the next step plays kPresentationAnimD and
    // stores 0. The state lives in a script variable because the timer calls this with no context
    // of its own.
    PlayUnitAnimation(view, state != 0 ? kPresentationAnimD : kPresentationAnimE);
    variables.Set(ScriptVariableKind::VInt, kToggleStateIndex, state == 0 ? 1 : 0);
}

std::int32_t BattleScriptCommands::StartFirstEnemyToggleWithAnimation(ScriptContext& context) {
    PlayUnitAnimation(RequireFirstEnemyView("StartFirstEnemyToggleWithAnimation"), kPresentationAnimG);
    return StartFirstEnemyToggle(context);
}

std::int32_t BattleScriptCommands::StartFirstEnemyToggle(ScriptContext& /*context*/) {
    // Starting from 0 makes kPresentationAnimE the first animation of the toggle, whatever an
    // earlier toggle left in the variable.
    ScriptVariables::Instance().Set(ScriptVariableKind::VInt, kToggleStateIndex, 0);
    // A toggle already running keeps its timer (the timer manager answers the running one).
    TimerManager::Instance().StartTimer(kToggleTimerName, kToggleSeconds, {kToggleTimerMode}, &RunToggleStep,
                                        true);
    return 0;
}

std::int32_t BattleScriptCommands::StopFirstEnemyToggle(ScriptContext& /*context*/) {
    TimerManager::Instance().StopTimer(kToggleTimerName, false);
    return 0;
}

std::int32_t BattleScriptCommands::PlayFirstEnemyAnimationTwice(ScriptContext& /*context*/) {
    constexpr const char* kName = "PlayFirstEnemyAnimationTwice";
    // Asked for before anything plays, so a failure here comes before the first of the two
    // animations rather than between them.
    RequireEventManager(kName);
    BattleUnitView& view = RequireFirstEnemyView(kName);
    const std::string whose = fmt::format("the foe on slot {}", RequireFirstEnemyUnit(kName).GetSlotIndex());
    PlayUnitAnimation(view, kPresentationAnimH);
    PlayAnimationLater(kSecondAnimationDelay, &view, kPresentationAnimI, whose, kName);
    return 0;
}

std::int32_t BattleScriptCommands::TestFirstEnemyScriptValue7(ScriptContext& /*context*/) {
    const BattleUnit& foe = RequireFirstEnemyUnit("TestFirstEnemyScriptValue7");
    // Local 1 is only ever raised here: a script value of 0 leaves it as it was, so a script that
    // tests it again has to clear it first.
    if (GetEnemyScriptValue(foe, kScriptValueTested) != 0)
        SetLocal(1, 1);
    return 0;
}

std::int32_t BattleScriptCommands::RaiseFirstEnemy(ScriptContext& context) {
    BattleUnitView& view = RequireFirstEnemyView("RaiseFirstEnemy");
    if (context.IsFirstFrame())
        view.FadeIn(0.0f);
    return MoveLocalY(context, *view.gameObject()->transform(), kRiseTargetY, kRiseSeconds);
}

// --- the stage moves
// -----------------------------------------------------------------------------------------

std::int32_t BattleScriptCommands::MoveStageY(ScriptContext& context, float targetY, float seconds) {
    return MoveLocalY(context, *RequireStageObject("MoveStageY").transform(), targetY, seconds);
}

// Jumps at once and touches no register, unlike MoveStageY, which needs the context for its start
// time and start height.
void BattleScriptCommands::SetStageY(float y) {
    eng::Transform* transform = RequireStageObject("SetStageY").transform();
    eng::Vector3 position = transform->localPosition();
    position.y = y;
    transform->set_localPosition(position);
}

// The start is wherever the stage stands on the first frame. From 0 it climbs 10 units a second
// and is at 75 after 7.5 s.
std::int32_t BattleScriptCommands::MoveStageTo150Over15s(ScriptContext& context) {
    return MoveStageY(context, 150.0f, 15.0f);
}

std::int32_t BattleScriptCommands::MoveStageTo0Over21s(ScriptContext& context) {
    return MoveStageY(context, 0.0f, 21.0f);
}

std::int32_t BattleScriptCommands::MoveStageToMinus250Over21s(ScriptContext& context) {
    return MoveStageY(context, -250.0f, 21.0f);
}

}  // namespace game
