// The guide windows a script shows and waits on, the map view's numbered features and view sequence, the
// flight view's values kept in script integers, the small motions of map object 1001 and of the party leader,
// and the values the scene hook of the service hub hears.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/data/hooks/SceneHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/view/FieldEventHost.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/managers/GuideWindowManager.h"

namespace game {

namespace {

// The sink and the offset reset both look their object up by this id, so they keep addressing the
// same one.
constexpr std::int32_t kSinkObjectId = 1001;
constexpr std::int32_t kLeaderViewMode = 3;
// SaveFlightView writes these two VInt slots and RestoreFlightView reads them, so both must agree
// on which index holds which value. They are ordinary script integers: anything else that writes
// VInt 0 or 1 between the two commands changes what is restored.
constexpr std::int32_t kSavedAltitudeIndex = 0;
constexpr std::int32_t kSavedHeadingIndex = 1;
// Length handed to the motion, a quarter of the sink's full second below. The sink runs on after
// this time is up, since its end is measured against kSinkSeconds alone.
constexpr float kSinkMotionSeconds = 0.25f;
constexpr double kSinkSeconds = 1.0;
// Both registers have index 0 because one is used with SetFloat and the other with SetInt. The
// sink keeps both values across frames and relies on the float and integer registers being
// separate.
constexpr std::int32_t kStartRegister = 0;
constexpr std::int32_t kOffsetRegister = 0;

// Turns a missing map view into a ScriptException that names the command, so callers can use the
// reference without a check. Commands that run over several frames call this again each time
// instead of keeping the reference.
IEventScriptProvider& RequireMapView(const char* command) {
    IEventScriptProvider* view = EventCommandSeams::Current().ScriptProvider();
    if (view == nullptr)
        throw ScriptException(std::string(command) +
                              ": the command needs the field's map view, and there is none");
    return *view;
}

// A missing object provider and an unknown id end in the same exception, so the result is non-null
// whenever this returns. The message carries the command name and the id, which are all a script
// author has to find the bad call.
eng::GameObject* RequireObject(const char* command, std::int32_t id) {
    IEventObjectProvider* objects = EventCommandSeams::Current().ObjectProvider();
    eng::GameObject* object = objects != nullptr ? objects->GetObject(id) : nullptr;
    if (object == nullptr)
        throw eng::NullReferenceException(std::string(command) + ": map object " + std::to_string(id) +
                                          " is not on the map");
    return object;
}

// Adds a component check to RequireObject, so two failures stay apart: no such object is a
// NullReferenceException, an object without the wanted component is an InvalidCastException. The
// kind text serves the message alone and has to be kept in step with the template argument by
// hand.
template <class Actor>
Actor& RequireActor(const char* command, std::int32_t id, const char* kind) {
    auto* actor = RequireObject(command, id)->GetComponent<Actor>();
    if (actor == nullptr)
        throw eng::InvalidCastException(std::string(command) + ": map object " + std::to_string(id) +
                                        " is no " + kind);
    return *actor;
}

// Shared body of the SetFieldFeature commands. The third argument of SetFeatureState carries on or
// off, while the second is true in both cases. Errors name the common "SetFieldFeature" and not
// the numbered command that was run.
std::int32_t SwitchFeature(std::int32_t feature, bool on, std::int32_t extra) {
    RequireMapView("SetFieldFeature").SetFeatureState(feature, true, on, extra);
    return 0;
}

// A hub without a scene hook is accepted: the value is dropped and the calling command still
// completes. This differs from the map view commands, which throw when their view is missing.
void NotifySceneHook(std::int32_t value) {
    if (const SceneHook* hook = ServiceHub::Instance().Hook<SceneHook>())
        hook->NotifyEvent(value);
}

}  // namespace

// Common body of the guide commands, called again each frame with the same id. A result of 1 keeps
// the script on the command and 0 lets it go on. The event host is needed in the first frame
// alone; later frames look at the window manager.
std::int32_t EventCommands::ShowGuideAndWait(std::int32_t guideId, bool firstFrame) {
    if (firstFrame) {
        FieldEventHost* host = EventCommandSeams::Current().FieldHost();
        if (host == nullptr)
            throw ScriptException("ShowGuide: the guide " + std::to_string(guideId) +
                                  " needs the field's event host, and there is none");
        host->ShowGuide(guideId);
        // Waits at least one frame without asking whether the guide is busy, so the busy test
        // below first runs on the next call, after the request has been made.
        return 1;
    }
    // HasInstance is tested first so that Instance is not asked for a manager that does not exist.
    // With no manager there is nothing to wait for and the command ends.
    return GuideWindowManager::HasInstance() && GuideWindowManager::Instance()->IsBusy() ? 1 : 0;
}

// This and the ShowGuide commands after it differ in the guide number alone. They hold no state of
// their own, so a change to the waiting belongs in ShowGuideAndWait.
std::int32_t EventCommands::ShowGuide01(ScriptContext& context) {
    return ShowGuideAndWait(1, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide02(ScriptContext& context) {
    return ShowGuideAndWait(2, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide08(ScriptContext& context) {
    return ShowGuideAndWait(8, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide09(ScriptContext& context) {
    return ShowGuideAndWait(9, context.IsFirstFrame());
}

// Shows guide 9, the same one as ShowGuide09. It is a separate handler, so a change to one of the
// two does not reach the other.
std::int32_t EventCommands::ShowGuide09B(ScriptContext& context) {
    return ShowGuideAndWait(9, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide10(ScriptContext& context) {
    return ShowGuideAndWait(10, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide11(ScriptContext& context) {
    return ShowGuideAndWait(11, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide12(ScriptContext& context) {
    return ShowGuideAndWait(12, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide13(ScriptContext& context) {
    return ShowGuideAndWait(13, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide22(ScriptContext& context) {
    return ShowGuideAndWait(22, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide23(ScriptContext& context) {
    return ShowGuideAndWait(23, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide64(ScriptContext& context) {
    return ShowGuideAndWait(64, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide65(ScriptContext& context) {
    return ShowGuideAndWait(65, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide66(ScriptContext& context) {
    return ShowGuideAndWait(66, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide67(ScriptContext& context) {
    return ShowGuideAndWait(67, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide68(ScriptContext& context) {
    return ShowGuideAndWait(68, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide69(ScriptContext& context) {
    return ShowGuideAndWait(69, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide83(ScriptContext& context) {
    return ShowGuideAndWait(83, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide84(ScriptContext& context) {
    return ShowGuideAndWait(84, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide85(ScriptContext& context) {
    return ShowGuideAndWait(85, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide86(ScriptContext& context) {
    return ShowGuideAndWait(86, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide87(ScriptContext& context) {
    return ShowGuideAndWait(87, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide88(ScriptContext& context) {
    return ShowGuideAndWait(88, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide89(ScriptContext& context) {
    return ShowGuideAndWait(89, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide90(ScriptContext& context) {
    return ShowGuideAndWait(90, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide91(ScriptContext& context) {
    return ShowGuideAndWait(91, context.IsFirstFrame());
}

std::int32_t EventCommands::ShowGuide92(ScriptContext& context) {
    return ShowGuideAndWait(92, context.IsFirstFrame());
}

// The feature commands finish in the frame they run: SwitchFeature returns 0 and nothing waits for
// the view to react.
std::int32_t EventCommands::SetFieldFeature1On(ScriptContext&) {
    return SwitchFeature(1, true, 0);
}

std::int32_t EventCommands::SetFieldFeature1Off(ScriptContext&) {
    return SwitchFeature(1, false, 0);
}

std::int32_t EventCommands::SetFieldFeature2Off(ScriptContext&) {
    return SwitchFeature(2, false, 0);
}

// Feature 3 is the one that passes 1 as the extra value, both here and when it is switched off;
// the other features pass 0.
std::int32_t EventCommands::SetFieldFeature3On(ScriptContext&) {
    return SwitchFeature(3, true, 1);
}

std::int32_t EventCommands::SetFieldFeature3Off(ScriptContext&) {
    return SwitchFeature(3, false, 1);
}

std::int32_t EventCommands::SetFieldFeature4On(ScriptContext&) {
    return SwitchFeature(4, true, 0);
}

std::int32_t EventCommands::SetFieldFeature4Off(ScriptContext&) {
    return SwitchFeature(4, false, 0);
}

std::int32_t EventCommands::SetFieldFeature5On(ScriptContext&) {
    return SwitchFeature(5, true, 0);
}

std::int32_t EventCommands::SetFieldFeature5Off(ScriptContext&) {
    return SwitchFeature(5, false, 0);
}

std::int32_t EventCommands::SetFieldFeature6Off(ScriptContext&) {
    return SwitchFeature(6, false, 0);
}

std::int32_t EventCommands::SetFieldFeature7On(ScriptContext&) {
    return SwitchFeature(7, true, 0);
}

std::int32_t EventCommands::SetFieldFeature8On(ScriptContext&) {
    return SwitchFeature(8, true, 0);
}

// Starts the view's sequence in the first frame and then polls it. The view is required on every
// call, so losing it while the sequence runs raises a ScriptException and does not leave the
// script waiting.
std::int32_t EventCommands::RunFieldViewSequence(ScriptContext& context) {
    IEventScriptProvider& view = RequireMapView("RunFieldViewSequence");
    if (context.IsFirstFrame()) {
        view.StartViewSequence();
        return 1;
    }
    return view.IsViewSequenceBusy() ? 1 : 0;
}

// Keeps the flight altitude and heading in script integers as hundredths, since VInt slots hold
// whole numbers. RestoreFlightView divides by the same 100, so the two factors have to change
// together.
std::int32_t EventCommands::SaveFlightView(ScriptContext&) {
    IEventScriptProvider& view = RequireMapView("SaveFlightView");
    ScriptVariables& variables = ScriptVariables::Instance();
    // The cast cuts toward zero, so digits past the second decimal are lost: 12.345 is stored as
    // 1234 and comes back as 12.34, and -0.759 is stored as -75.
    variables.Set(ScriptVariableKind::VInt, kSavedAltitudeIndex,
                  static_cast<std::int32_t>(view.GetFlightAltitude() * 100.0f));
    variables.Set(ScriptVariableKind::VInt, kSavedHeadingIndex,
                  static_cast<std::int32_t>(view.GetFlightHeading() * 100.0f));
    return 0;
}

// Reads the slots without checking that SaveFlightView ran before, so whatever integers they hold
// are applied as altitude and heading.
std::int32_t EventCommands::RestoreFlightView(ScriptContext&) {
    IEventScriptProvider& view = RequireMapView("RestoreFlightView");
    const ScriptVariables& variables = ScriptVariables::Instance();
    view.SetFlightAltitude(static_cast<float>(variables.Get(ScriptVariableKind::VInt, kSavedAltitudeIndex)) /
                           100.0f);
    view.SetFlightHeading(static_cast<float>(variables.Get(ScriptVariableKind::VInt, kSavedHeadingIndex)) /
                          100.0f);
    return 0;
}

// Runs for one second of engine time, handing the object an offset that falls by one per call: 0
// in the first frame, then -1, -2 and so on. The clock decides when it ends and the number of
// frames decides how far the offset gets. The object is looked up on every call, so one that
// disappears midway raises an exception.
std::int32_t EventCommands::SinkMapObject1001(ScriptContext& context) {
    auto& actor = RequireActor<FieldCharacter>("SinkMapObject1001", kSinkObjectId, "field character");
    if (context.IsFirstFrame()) {
        context.SetFloat(kStartRegister, eng::Time::timeAsDouble());
        context.SetInt(kOffsetRegister, 0);
        // One pass over a quarter second.
        actor.PlayMotion(Data().SinkMotionName, std::nullopt, kSinkMotionSeconds, 1, nullptr);
    }
    // Seconds since the first frame, held between 0 and 1. The upper bound makes t land exactly on
    // kSinkSeconds, however late the last frame comes.
    const double t =
        std::clamp(eng::Time::timeAsDouble() - context.GetFloat(kStartRegister), 0.0, kSinkSeconds);
    // The offset is applied before it is lowered, so the first frame uses the 0 set above and the
    // register holds the value for the next call.
    const std::int32_t offset = context.GetInt(kOffsetRegister);
    actor.OffsetPosition(0, offset, 0, 0, 0.0f);
    context.SetInt(kOffsetRegister, offset - 1);
    // The frame that reaches the full second has already applied its offset when it returns 0. The
    // offset is left in place; ResetMapObject1001Offset is the command that passes zeros.
    return t >= kSinkSeconds ? 0 : 1;
}

std::int32_t EventCommands::ResetMapObject1001Offset(ScriptContext&) {
    RequireActor<FieldCharacter>("ResetMapObject1001Offset", kSinkObjectId, "field character")
        .OffsetPosition(0, 0, 0, 0, 0.0f);
    return 0;
}

// Takes two frames: the first sets the leader's mode in the map view, the second plays the motion.
// The leader's id is read again in each, and the leader's object and component are checked in the
// second, so a missing leader object is reported there.
std::int32_t EventCommands::PlayLeaderMotion(ScriptContext& context) {
    const std::int32_t id = EventCommandSeams::Current().LeaderObjectId();
    if (context.IsFirstFrame()) {
        RequireMapView("PlayLeaderMotion").SetObjectMode(id, kLeaderViewMode);
        return 1;
    }
    RequireActor<FieldActor>("PlayLeaderMotion", id, "field actor")
        .PlayMotion(Data().LeaderMotionName, std::nullopt, std::nullopt);  // at the motion's own speed
    return 0;
}

// The three ApplyHubSetting commands send a fixed number to the scene hook and finish at once,
// whether or not a hook was there to hear it.
std::int32_t EventCommands::ApplyHubSetting4(ScriptContext&) {
    NotifySceneHook(4);
    return 0;
}

std::int32_t EventCommands::ApplyHubSetting5(ScriptContext&) {
    NotifySceneHook(5);
    return 0;
}

std::int32_t EventCommands::ApplyHubSetting1(ScriptContext&) {
    NotifySceneHook(1);
    return 0;
}

// Binds script names to handlers. The unqualified &Name form works because the handlers are static
// members with a common signature. A new command needs its line here as well as its body, or its
// name is not in the table.
void EventCommands::RegisterGuideViewCommands(CommandTable& table) {
    Register(table, "ShowGuide01", &ShowGuide01);
    Register(table, "ShowGuide02", &ShowGuide02);
    Register(table, "ShowGuide08", &ShowGuide08);
    Register(table, "ShowGuide09", &ShowGuide09);
    Register(table, "ShowGuide09B", &ShowGuide09B);
    Register(table, "ShowGuide10", &ShowGuide10);
    Register(table, "ShowGuide11", &ShowGuide11);
    Register(table, "ShowGuide12", &ShowGuide12);
    Register(table, "ShowGuide13", &ShowGuide13);
    Register(table, "ShowGuide22", &ShowGuide22);
    Register(table, "ShowGuide23", &ShowGuide23);
    Register(table, "ShowGuide64", &ShowGuide64);
    Register(table, "ShowGuide65", &ShowGuide65);
    Register(table, "ShowGuide66", &ShowGuide66);
    Register(table, "ShowGuide67", &ShowGuide67);
    Register(table, "ShowGuide68", &ShowGuide68);
    Register(table, "ShowGuide69", &ShowGuide69);
    Register(table, "ShowGuide83", &ShowGuide83);
    Register(table, "ShowGuide84", &ShowGuide84);
    Register(table, "ShowGuide85", &ShowGuide85);
    Register(table, "ShowGuide86", &ShowGuide86);
    Register(table, "ShowGuide87", &ShowGuide87);
    Register(table, "ShowGuide88", &ShowGuide88);
    Register(table, "ShowGuide89", &ShowGuide89);
    Register(table, "ShowGuide90", &ShowGuide90);
    Register(table, "ShowGuide91", &ShowGuide91);
    Register(table, "ShowGuide92", &ShowGuide92);
    Register(table, "SetFieldFeature1On", &SetFieldFeature1On);
    Register(table, "SetFieldFeature1Off", &SetFieldFeature1Off);
    Register(table, "SetFieldFeature2Off", &SetFieldFeature2Off);
    Register(table, "SetFieldFeature3On", &SetFieldFeature3On);
    Register(table, "SetFieldFeature3Off", &SetFieldFeature3Off);
    Register(table, "SetFieldFeature4On", &SetFieldFeature4On);
    Register(table, "SetFieldFeature4Off", &SetFieldFeature4Off);
    Register(table, "SetFieldFeature5On", &SetFieldFeature5On);
    Register(table, "SetFieldFeature5Off", &SetFieldFeature5Off);
    Register(table, "SetFieldFeature6Off", &SetFieldFeature6Off);
    Register(table, "SetFieldFeature7On", &SetFieldFeature7On);
    Register(table, "SetFieldFeature8On", &SetFieldFeature8On);
    Register(table, "RunFieldViewSequence", &RunFieldViewSequence);
    Register(table, "SaveFlightView", &SaveFlightView);
    Register(table, "RestoreFlightView", &RestoreFlightView);
    Register(table, "SinkMapObject1001", &SinkMapObject1001);
    Register(table, "ResetMapObject1001Offset", &ResetMapObject1001Offset);
    Register(table, "PlayLeaderMotion", &PlayLeaderMotion);
    Register(table, "ApplyHubSetting4", &ApplyHubSetting4);
    Register(table, "ApplyHubSetting5", &ApplyHubSetting5);
    Register(table, "ApplyHubSetting1", &ApplyHubSetting1);
}

}  // namespace game
