/*
 * Event commands that shift and scroll the field's map layers, numbered 0 to 3. Most set fixed
 * values and end in the same call; three ramps instead return 1 on each frame and work out the
 * speed from the time since a start kept in the script context's registers. Most commands also
 * store a bit mask of the layers they touch in a script variable, and ResetShiftedLayers reads it
 * later to know which layers to put back. The mask and the layer list of a command therefore have
 * to agree.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/Time.h"
#include "game/core/common/Easing.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

// The ramps' work registers: float 0 the start of the running ramp or segment, int 0 the segment.
constexpr int kShiftStartRegister = 0;
// Number 0 again: the ramp relies on int and float registers being separate, or the segment would
// overwrite the start time.
constexpr int kShiftSegmentRegister = 0;

// The three messages of the message ramp: when each shows and when the window closes again, in seconds
// from the ramp's first frame.
constexpr std::array<std::array<double, 2>, 3> kRampMessageTimes{{{3.56, 4.61}, {7.61, 8.56}, {8.66, 9.71}}};

// Start times are stored from this clock and progress is measured against it, so both have to keep
// using the same one.
double ShiftNow() {
    return eng::Time::timeAsDouble();
}

// The fraction of the duration run since the start, within 0 to 1.
double ShiftProgress(const ScriptContext& context, double duration) {
    const double elapsed = ShiftNow() - context.GetFloat(kShiftStartRegister);
    // Once the time is up the clamp yields exactly 1.0, which is why the ramps may compare t with
    // 1.0 directly. For a duration of 6, 3 seconds give 0.5 and 7 seconds give 1.0. The duration
    // is a divisor and must be above zero.
    return std::clamp(elapsed / duration, 0.0, 1.0);
}

// From + (to - from) * t, truncated towards zero.
float LerpTruncated(double from, double to, double t) {
    // The inner cast drops the fraction, so a ramp moves in whole units: from 0 to -170 at t =
    // 0.125 is -21.25 and gives -21.
    return static_cast<float>(static_cast<std::int32_t>(from + (to - from) * t));
}

// The view is fetched once, ahead of the loop, so without a map view the exception comes before
// any layer is moved.
void Offset(std::initializer_list<std::int32_t> layers, float x, float y) {
    IEventScriptProvider& view = EventCommands::LayerView();
    for (const std::int32_t layer : layers)
        view.SetLayerOffset(layer, x, y);
}

// Leaves the offsets alone; a command that needs both, such as RushLayers01, calls Offset as well.
void Speed(std::initializer_list<std::int32_t> layers, float x, float y) {
    IEventScriptProvider& view = EventCommands::LayerView();
    for (const std::int32_t layer : layers)
        view.SetLayerScrollSpeed(layer, x, y);
}

// Shown and written to the log as every message the scripts show is.
void ShowRampMessage(std::size_t index) {
    // The key is read when the timer fires, not when it is set, so LayerRampMessages needs an
    // entry for each index of kRampMessageTimes.
    const std::string& key = EventCommands::Data().LayerRampMessages[index];
    MessageWindowPresenter& presenter = MessageWindowPresenter::Instance();
    presenter.Show(key, 0, 0, true, 0, true, 0, 0.0f);
    presenter.LogShown();
}

}  // namespace

// Asks the seams on every call instead of keeping the pointer, so a ramp lasting many frames works
// with the provider of the current frame.
IEventScriptProvider& EventCommands::LayerView() {
    IEventScriptProvider* view = EventCommandSeams::Current().ScriptProvider();
    if (view == nullptr)
        throw ScriptException("The layer commands need the field's map view, and there is none");
    return *view;
}

// Bit n stands for layer n: 9 is binary 1001, layers 0 and 3. A call replaces the mask and does
// not add to it, so after a 1 and then a 6 ResetShiftedLayers handles layers 1 and 2 alone.
void EventCommands::SetLayerMask(std::int32_t mask) {
    ScriptVariables::Instance().Set(ScriptVariableKind::VInt, kLayerMaskIndex, mask);
}

// The layer also moves by 8 along x, which the name leaves out.
std::int32_t EventCommands::ShiftLayer0Down32(ScriptContext& /*context*/) {
    SetLayerMask(1);
    Offset({0}, 8.0f, 32.0f);
    return 0;
}

std::int32_t EventCommands::ShiftLayer0Down60(ScriptContext& /*context*/) {
    SetLayerMask(1);
    Offset({0}, 8.0f, 60.0f);
    return 0;
}

std::int32_t EventCommands::ShiftLayer0Up32(ScriptContext& /*context*/) {
    SetLayerMask(1);
    Offset({0}, 0.0f, -32.0f);
    return 0;
}

std::int32_t EventCommands::ShiftLayer0Right48(ScriptContext& /*context*/) {
    SetLayerMask(1);
    Offset({0}, 48.0f, 0.0f);
    return 0;
}

// Only the offset returns to zero; a scroll speed set earlier stays, unlike with
// ResetShiftedLayers.
std::int32_t EventCommands::ShiftLayer0Home(ScriptContext& /*context*/) {
    SetLayerMask(1);
    Offset({0}, 0.0f, 0.0f);
    return 0;
}

std::int32_t EventCommands::ShiftLayers012Up48(ScriptContext& /*context*/) {
    // 7 is 1 + 2 + 4, one bit for each layer in the list below.
    SetLayerMask(7);
    Offset({0, 1, 2}, 0.0f, -48.0f);
    return 0;
}

std::int32_t EventCommands::ShiftLayers12Down25(ScriptContext& /*context*/) {
    SetLayerMask(6);
    Offset({1, 2}, 0.0f, 25.0f);
    return 0;
}

// Stores no mask, so the last command that did store one still decides what ResetShiftedLayers
// covers.
std::int32_t EventCommands::ShiftLayers12Down60(ScriptContext& /*context*/) {
    Offset({1, 2}, 0.0f, 60.0f);
    return 0;
}

std::int32_t EventCommands::ShiftLayers12Home(ScriptContext& /*context*/) {
    Offset({1, 2}, 0.0f, 0.0f);
    return 0;
}

// Ends at once and leaves the speed set; nothing here takes it off again until another layer
// command writes it.
std::int32_t EventCommands::ScrollLayers03Left300(ScriptContext& /*context*/) {
    SetLayerMask(9);
    Speed({0, 3}, -300.0f, 0.0f);
    return 0;
}

std::int32_t EventCommands::ScrollLayers01Left400(ScriptContext& /*context*/) {
    SetLayerMask(3);
    Speed({0, 1}, -400.0f, 0.0f);
    return 0;
}

std::int32_t EventCommands::ScrollLayers01Right224(ScriptContext& /*context*/) {
    SetLayerMask(3);
    Speed({0, 1}, 224.0f, 0.0f);
    return 0;
}

std::int32_t EventCommands::RushLayers01(ScriptContext& /*context*/) {
    SetLayerMask(3);
    // Clears any earlier shift first, so the rush does not start from an offset another command
    // left.
    Offset({0, 1}, 0.0f, 0.0f);
    Speed({0, 1}, 2000.0f, 0.0f);
    return 0;
}

std::int32_t EventCommands::ResetShiftedLayers(ScriptContext& /*context*/) {
    const std::int32_t mask = ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kLayerMaskIndex);
    IEventScriptProvider& view = LayerView();
    for (std::int32_t layer = 0; layer < 4; ++layer) {
        // The mask is read but not cleared, so a second call resets the same layers again. With
        // mask 6 the loop skips layers 0 and 3.
        if ((mask & (1 << layer)) == 0)
            continue;
        view.SetLayerOffset(layer, 0.0f, 0.0f);
        view.SetLayerScrollSpeed(layer, 0.0f, 0.0f);
    }
    return 0;
}

std::int32_t EventCommands::AccelerateLayers03(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        context.SetFloat(kShiftStartRegister, ShiftNow());
        SetLayerMask(9);
    }
    // Measured on the first frame too, right after the start is stored, so the first speed written
    // is at or near 0.
    const double t = ShiftProgress(context, 6.0);
    Speed({0, 3}, LerpTruncated(0.0, -170.0, Easing::InCubic(static_cast<float>(t))), 0.0f);
    if (t != 1.0)
        return 1;
    // Replaces the -170 written a moment ago in this same call: the speed jumps to -320 as the
    // ramp ends.
    Speed({0, 3}, -320.0f, 0.0f);
    return 0;
}

std::int32_t EventCommands::SwingLayers01(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        context.SetFloat(kShiftStartRegister, ShiftNow());
        SetLayerMask(3);
    }
    const double t = ShiftProgress(context, 12.8);
    // The range is 674 wide and crosses zero, so the layers slow down, turn and speed up the other
    // way. With the usual cubic ease-out, t = 0.5 eases to 0.875, and -450 + 589.75 = 139.75 gives
    // 139.
    Speed({0, 1}, LerpTruncated(-450.0, 224.0, Easing::OutCubic(static_cast<float>(t))), 0.0f);
    return t != 1.0 ? 1 : 0;
}

// Plays the segments of SpeedRamp one after another, one step per call, with the segment index and
// its start time carried between frames in the registers.
std::int32_t EventCommands::RampLayers01WithMessages(ScriptContext& context) {
    const std::vector<SpeedSegment>& ramp = SpeedRamp();
    if (context.IsFirstFrame()) {
        context.SetFloat(kShiftStartRegister, ShiftNow());
        SetLayerMask(3);
        context.SetInt(kShiftSegmentRegister, 0);
        // The messages run on the event manager's timers: they come whether the ramp still runs or not.
        const EventCommandSeams& seams = EventCommandSeams::Current();
        for (std::size_t i = 0; i < kRampMessageTimes.size(); ++i) {
            // The index is captured by value because the callback runs long after the loop
            // variable is gone.
            seams.AddTimer(kRampMessageTimes[i][0], [i] { ShowRampMessage(i); });
            seams.AddTimer(kRampMessageTimes[i][1], [] { MessageWindowPresenter::Instance().Close(); });
        }
    }
    const std::int32_t index = context.GetInt(kShiftSegmentRegister);
    // Guards the indexing below; an empty ramp is caught here as well, since index 0 is already
    // out of range.
    if (index < 0 || index >= static_cast<std::int32_t>(ramp.size()))
        throw ScriptException("RampLayers01WithMessages: the ramp has no segment " + std::to_string(index));
    const SpeedSegment& segment = ramp[static_cast<std::size_t>(index)];
    const double t = ShiftProgress(context, static_cast<double>(segment.Duration));
    Speed({0, 1}, LerpTruncated(segment.From, segment.To, t), 0.0f);
    if (t != 1.0)
        return 1;
    // The next segment is timed from now, not from the planned end of this one, so each change of
    // segment can add part of a frame to the whole ramp.
    context.SetInt(kShiftSegmentRegister, index + 1);
    context.SetFloat(kShiftStartRegister, ShiftNow());
    if (index + 1 != static_cast<std::int32_t>(ramp.size()))
        return 1;
    // Reached once, after the last segment; the speed stays at that segment's end value.
    Offset({0, 1}, 96.0f, 0.0f);
    return 0;
}

// The strings are the names the table is given, independent of the C++ names, so renaming a
// handler must not change its string.
void EventCommands::RegisterLayerShiftCommands(CommandTable& table) {
    Register(table, "ShiftLayer0Down32", &ShiftLayer0Down32);
    Register(table, "ShiftLayer0Down60", &ShiftLayer0Down60);
    Register(table, "ShiftLayer0Up32", &ShiftLayer0Up32);
    Register(table, "ShiftLayer0Right48", &ShiftLayer0Right48);
    Register(table, "ShiftLayer0Home", &ShiftLayer0Home);
    Register(table, "ShiftLayers012Up48", &ShiftLayers012Up48);
    Register(table, "ShiftLayers12Down25", &ShiftLayers12Down25);
    Register(table, "ShiftLayers12Down60", &ShiftLayers12Down60);
    Register(table, "ShiftLayers12Home", &ShiftLayers12Home);
    Register(table, "ScrollLayers03Left300", &ScrollLayers03Left300);
    Register(table, "ScrollLayers01Left400", &ScrollLayers01Left400);
    Register(table, "ScrollLayers01Right224", &ScrollLayers01Right224);
    Register(table, "RushLayers01", &RushLayers01);
    Register(table, "ResetShiftedLayers", &ResetShiftedLayers);
    Register(table, "AccelerateLayers03", &AccelerateLayers03);
    Register(table, "SwingLayers01", &SwingLayers01);
    Register(table, "RampLayers01WithMessages", &RampLayers01WithMessages);
}

}  // namespace game
