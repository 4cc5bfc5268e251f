/*
 * Supplies script commands that show, hide, fade, scroll and shift the field's map layers and
 * apply small effect presets, all through the view that EventCommands::LayerView returns. Most of
 * them set their values and finish in the same frame. The two layer 2 ramps run over several
 * frames and keep their start time in a script register, while the bounce, jolt and nudge cues
 * queue timers that outlive the command. Effect cues read a constant preset table, send its steps
 * to the view one by one and may then set the preset's closing value. RegisterLayerCueCommands
 * makes the commands reachable by name.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/events/IEventScriptProvider.h"

namespace game {

namespace {

// The speed ramps' work register: float 0 the ramp's start on the engine clock.
constexpr int kCueStartRegister = 0;

// One step of a field effect preset: the step's name, its two numbers and what runs when it is done.
struct CueEffectStep {
    std::string name;
    float first = 0.0f;
    float second = 0.0f;
    // Empty in all presets below, so ApplyCueStep passes an empty function to the view.
    std::function<void()> done;
};
// The closing value is applied by CloseCuePreset and not by the steps, so a cue that leaves that
// call out keeps the effect value as it was.
struct CueEffectPreset {
    std::vector<CueEffectStep> steps;
    float closingValue = 0.0f;
};

// The field's effect presets, built once: 0 a dusk tint, 1 a dim, 2 a haze, 3 a glow in two steps.
const std::vector<CueEffectPreset>& CueEffectPresets() {
    // A function-local static is built on first use and lives until the program ends, so the
    // references handed out by CuePreset stay valid. Cues address presets and steps by position,
    // so inserting one in the middle would shift what they apply.
    static const std::vector<CueEffectPreset> presets{
        {{{"dusk", 0.6f, 0.3f, {}}}, 0.0f},
        {{{"dim", 0.5f, 0.0f, {}}}, 0.0f},
        {{{"haze", 0.4f, 0.2f, {}}, {"haze.clear", 0.0f, 0.0f, {}}}, 0.0f},
        {{{"glow", 1.0f, 0.5f, {}}, {"glow.settle", 0.8f, 0.25f, {}}}, 1.0f}};
    return presets;
}

// Bounds check for all preset access. With four presets the valid indexes are 0 to 3, and 4
// throws.
const CueEffectPreset& CuePreset(std::size_t preset) {
    const std::vector<CueEffectPreset>& presets = CueEffectPresets();
    if (preset >= presets.size())
        throw eng::IndexOutOfRangeException(
            fmt::format("The field has no effect preset {}; there are {}", preset, presets.size()));
    return presets[preset];
}

// Sends one step to the view. The fade time comes from the cue and not from the table, which lets
// the same step be faded in one cue and applied with 0 seconds in another.
void ApplyCueStep(std::size_t preset, std::size_t step, float fadeSeconds) {
    const CueEffectPreset& entry = CuePreset(preset);
    if (step >= entry.steps.size())
        throw eng::IndexOutOfRangeException(
            fmt::format("The field's effect preset {} has no step {}", preset, step));
    const CueEffectStep& s = entry.steps[step];
    EventCommands::LayerView().ApplyEffectStep(s.name, s.first, s.second, fadeSeconds, s.done);
}

void CloseCuePreset(std::size_t preset) {
    EventCommands::LayerView().SetEffectValue(CuePreset(preset).closingValue);
}

// CueShow and CueHide take the layer number and its kind as a pair: layer 1 is used with kinds 1
// and 3, and the cues address these separately.
void CueShow(std::int32_t number, std::int32_t kind, float seconds) {
    EventCommands::LayerView().ShowMapLayer(number, kind, seconds);
}

void CueHide(std::int32_t number, std::int32_t kind, float seconds) {
    EventCommands::LayerView().HideMapLayer(number, kind, seconds);
}

// The first argument is fixed at 1, so the fade cues differ only in target and seconds. The empty
// callback means that nothing here follows the end of a fade.
void CueFade(float target, float seconds) {
    EventCommands::LayerView().FadeMapLayer(1, target, seconds, [] {});
}

// A timed follow-up: the layer's offset after the delay, from the event manager's timers, whether the
// script still runs or not.
void CueOffsetLater(double delay, std::int32_t layer, float x, float y) {
    // The numbers are captured by value because the command has returned by the time the timer
    // fires. The view is looked up at that moment, so if the field has none by then the offset is
    // skipped.
    EventCommandSeams::Current().AddTimer(delay, [layer, x, y] {
        if (IEventScriptProvider* view = EventCommandSeams::Current().ScriptProvider())
            view->SetLayerOffset(layer, x, y);
    });
}

// Layer 2's vertical speed from one value to another over the seconds: 1 until the end, 0 in the frame that
// sets the final speed.
std::int32_t RampLayer2(ScriptContext& context, float from, float to, double seconds) {
    if (context.IsFirstFrame()) {
        context.SetFloat(kCueStartRegister, eng::Time::timeAsDouble());
        EventCommands::SetLayerMask(4);
    }
    // Progress from 0 to 1. The seconds are a divisor and must be above zero, as both callers
    // ensure.
    const double t =
        std::clamp((eng::Time::timeAsDouble() - context.GetFloat(kCueStartRegister)) / seconds, 0.0, 1.0);
    // The speed is cut to a whole number toward zero: going from -128 to 0, t = 0.3 gives -89.6
    // and so -89. At t = 1 the result is exactly the target.
    const auto speed = static_cast<std::int32_t>(from + (to - from) * t);
    EventCommands::LayerView().SetLayerScrollSpeed(2, 0.0f, static_cast<float>(speed));
    // The exact comparison works because clamp returns 1.0 itself once the time is up.
    return t != 1.0 ? 1 : 0;
}

}  // namespace

// Brings the speed from -128 to rest in 0.35 seconds. SpeedUpLayer2Scroll covers the same range
// the other way in 1.4 seconds.
std::int32_t EventCommands::SlowLayer2Scroll(ScriptContext& context) {
    return RampLayer2(context, -128.0f, 0.0f, static_cast<double>(0.35f));
}

std::int32_t EventCommands::SpeedUpLayer2Scroll(ScriptContext& context) {
    return RampLayer2(context, 0.0f, -128.0f, static_cast<double>(1.4f));
}

// Sets at once the speed that SpeedUpLayer2Scroll ends on. The mask 4 is 1 << 2, the bit of the
// layer being changed; the other cues that set a mask follow the same pattern.
std::int32_t EventCommands::ScrollLayer2Up128(ScriptContext& /*context*/) {
    SetLayerMask(4);
    LayerView().SetLayerScrollSpeed(2, 0.0f, -128.0f);
    return 0;
}

std::int32_t EventCommands::BounceLayer1(ScriptContext& /*context*/) {
    SetLayerMask(2);
    LayerView().SetLayerOffset(1, 0.0f, 64.0f);
    CueOffsetLater(0.8, 1, 0.0f, 2.0f);
    CueOffsetLater(1.05, 1, 0.0f, 16.0f);
    return 0;
}

std::int32_t EventCommands::JoltLayer0A(ScriptContext& /*context*/) {
    SetLayerMask(1);
    LayerView().SetLayerOffset(0, -16.0f, -32.0f);
    CueOffsetLater(1.9, 0, -2.0f, 0.0f);
    CueOffsetLater(2.6, 0, 0.0f, -32.0f);
    return 0;
}

// The first offset goes from -32 to -4, then 64, then -8, with the changes 0.4 seconds apart after
// the first 0.8. The last value remains, as no timer puts the layer back to zero.
std::int32_t EventCommands::JoltLayer0B(ScriptContext& /*context*/) {
    SetLayerMask(1);
    LayerView().SetLayerOffset(0, -32.0f, 0.0f);
    CueOffsetLater(0.8, 0, -4.0f, 0.0f);
    CueOffsetLater(1.2, 0, 64.0f, 0.0f);
    CueOffsetLater(1.6, 0, -8.0f, 0.0f);
    return 0;
}

std::int32_t EventCommands::SinkLayer0(ScriptContext& /*context*/) {
    IEventScriptProvider& view = LayerView();
    view.SetLayerScrollSpeed(0, 0.0f, -100.0f);
    view.SetLayerOffset(0, 0.0f, -28.0f);
    return 0;
}

std::int32_t EventCommands::NudgeLayer2Left(ScriptContext& /*context*/) {
    SetLayerMask(4);
    LayerView().SetLayerOffset(2, -32.0f, 0.0f);
    CueOffsetLater(0.35, 2, -10.0f, 0.0f);
    return 0;
}

std::int32_t EventCommands::ShowLayer1Kind3(ScriptContext& /*context*/) {
    CueShow(1, 3, 0.0f);
    return 0;
}

// Shows one of layers 1 to 3 and hides the other two, all with 0 seconds. Layer 4 is not touched,
// so it stays visible if it was; SelectLayer2 and SelectLayer3 work alike.
std::int32_t EventCommands::SelectLayer1(ScriptContext& /*context*/) {
    CueShow(1, 1, 0.0f);
    CueHide(2, 1, 0.0f);
    CueHide(3, 1, 0.0f);
    return 0;
}

std::int32_t EventCommands::SelectLayer2(ScriptContext& /*context*/) {
    CueShow(2, 1, 0.0f);
    CueHide(1, 1, 0.0f);
    CueHide(3, 1, 0.0f);
    return 0;
}

std::int32_t EventCommands::SelectLayer3(ScriptContext& /*context*/) {
    CueShow(3, 1, 0.0f);
    CueHide(1, 1, 0.0f);
    CueHide(2, 1, 0.0f);
    return 0;
}

std::int32_t EventCommands::FadeOutLayer1Short(ScriptContext& /*context*/) {
    CueHide(1, 1, 0.7f);
    return 0;
}

// A fade over 0 seconds sets the value directly. The FadeIn and FadeOut versions use the same
// targets over 0.35 seconds.
std::int32_t EventCommands::SetLayer1Kind3Opaque(ScriptContext& /*context*/) {
    CueFade(1.0f, 0.0f);
    return 0;
}

std::int32_t EventCommands::SetLayer1Kind3Clear(ScriptContext& /*context*/) {
    CueFade(0.0f, 0.0f);
    return 0;
}

std::int32_t EventCommands::FadeInLayer1Kind3(ScriptContext& /*context*/) {
    CueFade(1.0f, 0.35f);
    return 0;
}

std::int32_t EventCommands::FadeOutLayer1Kind3(ScriptContext& /*context*/) {
    CueFade(0.0f, 0.35f);
    return 0;
}

// Hides kind 1 alone, so layer 1 of kind 3 keeps its state and needs HideLayer1Kind3.
std::int32_t EventCommands::HideLayers1To4(ScriptContext& /*context*/) {
    for (std::int32_t number = 1; number <= 4; ++number)
        CueHide(number, 1, 0.0f);
    return 0;
}

std::int32_t EventCommands::ShowLayer1(ScriptContext& /*context*/) {
    CueShow(1, 1, 0.0f);
    return 0;
}

std::int32_t EventCommands::FadeOutLayer1(ScriptContext& /*context*/) {
    CueHide(1, 1, 1.0f);
    return 0;
}

std::int32_t EventCommands::FadeInLayer2(ScriptContext& /*context*/) {
    CueShow(2, 1, 2.0f);
    return 0;
}

std::int32_t EventCommands::SwapLayer2For3(ScriptContext& /*context*/) {
    CueHide(2, 1, 0.0f);
    CueShow(3, 1, 0.0f);
    return 0;
}

std::int32_t EventCommands::ShowLayer4(ScriptContext& /*context*/) {
    CueShow(4, 1, 0.0f);
    return 0;
}

std::int32_t EventCommands::FadeOutLayer4AndLayer1Kind3(ScriptContext& /*context*/) {
    CueHide(4, 1, 1.0f);
    CueHide(1, 3, 1.0f);
    return 0;
}

std::int32_t EventCommands::FadeInLayer4AndLayer1Kind3(ScriptContext& /*context*/) {
    CueShow(4, 1, 1.0f);
    CueShow(1, 3, 1.0f);
    return 0;
}

std::int32_t EventCommands::HideLayer1Kind3(ScriptContext& /*context*/) {
    CueHide(1, 3, 0.0f);
    return 0;
}

// Unlike SelectLayer1 this leaves layer 3 as it is, so it suits a state where layers 1 and 2 are
// the ones in play.
std::int32_t EventCommands::SwapLayer2For1(ScriptContext& /*context*/) {
    CueShow(1, 1, 0.0f);
    CueHide(2, 1, 0.0f);
    return 0;
}

std::int32_t EventCommands::SwapLayer1For2(ScriptContext& /*context*/) {
    CueShow(2, 1, 0.0f);
    CueHide(1, 1, 0.0f);
    return 0;
}

std::int32_t EventCommands::SelectLayer4(ScriptContext& /*context*/) {
    CueHide(1, 1, 0.0f);
    CueHide(2, 1, 0.0f);
    CueHide(3, 1, 0.0f);
    CueShow(4, 1, 0.0f);
    return 0;
}

std::int32_t EventCommands::DriftLayer4Texture(ScriptContext& /*context*/) {
    LayerView().SetLayerTextureScroll(4, 1, true, 192.0f, 0.0f);
    return 0;
}

std::int32_t EventCommands::DriftLayer1Kind3Texture(ScriptContext& /*context*/) {
    LayerView().SetLayerTextureScroll(1, 3, true, 0.0f, 192.0f);
    return 0;
}

// Applies preset 1 with no fade, then both steps of preset 3 with 0.7 seconds, and sets the
// closing value 1.0. All four calls are made in this frame; the closing value does not wait for
// the fades.
std::int32_t EventCommands::ApplyFieldEffectPresetA(ScriptContext& /*context*/) {
    ApplyCueStep(1, 0, 0.0f);
    ApplyCueStep(3, 0, 0.7f);
    ApplyCueStep(3, 1, 0.7f);
    CloseCuePreset(3);
    return 0;
}

// The preset 3 part of cue A without its closing value, so the current effect value is kept.
std::int32_t EventCommands::ApplyFieldEffectPresetB(ScriptContext& /*context*/) {
    ApplyCueStep(3, 0, 0.7f);
    ApplyCueStep(3, 1, 0.7f);
    return 0;
}

// The same sequence as cue A with 0 seconds throughout.
std::int32_t EventCommands::ApplyFieldEffectPresetC(ScriptContext& /*context*/) {
    ApplyCueStep(1, 0, 0.0f);
    ApplyCueStep(3, 0, 0.0f);
    ApplyCueStep(3, 1, 0.0f);
    CloseCuePreset(3);
    return 0;
}

// Passes an empty optional, which is distinct from the value 0 that ZeroTriggerValue sets.
std::int32_t EventCommands::ClearTriggerValue(ScriptContext& /*context*/) {
    LayerView().SetTriggerValue(std::nullopt);
    return 0;
}

std::int32_t EventCommands::ZeroTriggerValue(ScriptContext& /*context*/) {
    LayerView().SetTriggerValue(0);
    return 0;
}

void EventCommands::RegisterLayerCueCommands(CommandTable& table) {
    Register(table, "SlowLayer2Scroll", &SlowLayer2Scroll);
    Register(table, "SpeedUpLayer2Scroll", &SpeedUpLayer2Scroll);
    Register(table, "ScrollLayer2Up128", &ScrollLayer2Up128);
    Register(table, "BounceLayer1", &BounceLayer1);
    Register(table, "JoltLayer0A", &JoltLayer0A);
    Register(table, "JoltLayer0B", &JoltLayer0B);
    Register(table, "SinkLayer0", &SinkLayer0);
    Register(table, "NudgeLayer2Left", &NudgeLayer2Left);
    Register(table, "ShowLayer1Kind3", &ShowLayer1Kind3);
    Register(table, "SelectLayer1", &SelectLayer1);
    Register(table, "SelectLayer2", &SelectLayer2);
    Register(table, "SelectLayer3", &SelectLayer3);
    Register(table, "FadeOutLayer1Short", &FadeOutLayer1Short);
    Register(table, "SetLayer1Kind3Opaque", &SetLayer1Kind3Opaque);
    Register(table, "SetLayer1Kind3Clear", &SetLayer1Kind3Clear);
    Register(table, "FadeInLayer1Kind3", &FadeInLayer1Kind3);
    Register(table, "FadeOutLayer1Kind3", &FadeOutLayer1Kind3);
    Register(table, "HideLayers1To4", &HideLayers1To4);
    Register(table, "ShowLayer1", &ShowLayer1);
    Register(table, "FadeOutLayer1", &FadeOutLayer1);
    Register(table, "FadeInLayer2", &FadeInLayer2);
    Register(table, "SwapLayer2For3", &SwapLayer2For3);
    Register(table, "ShowLayer4", &ShowLayer4);
    Register(table, "FadeOutLayer4AndLayer1Kind3", &FadeOutLayer4AndLayer1Kind3);
    Register(table, "FadeInLayer4AndLayer1Kind3", &FadeInLayer4AndLayer1Kind3);
    // A second name of the same cue each.
    Register(table, "ShowLayer1Kind3Again", &ShowLayer1Kind3);
    Register(table, "HideLayer1Kind3", &HideLayer1Kind3);
    Register(table, "SwapLayer2For1", &SwapLayer2For1);
    Register(table, "SwapLayer1For2", &SwapLayer1For2);
    // Runs the same handler as FadeOutLayer1, so a change to that cue reaches scripts that use
    // either name.
    Register(table, "FadeOutLayer1Again", &FadeOutLayer1);
    Register(table, "SelectLayer4", &SelectLayer4);
    Register(table, "DriftLayer4Texture", &DriftLayer4Texture);
    Register(table, "DriftLayer1Kind3Texture", &DriftLayer1Kind3Texture);
    Register(table, "ApplyFieldEffectPresetA", &ApplyFieldEffectPresetA);
    Register(table, "ApplyFieldEffectPresetB", &ApplyFieldEffectPresetB);
    Register(table, "ApplyFieldEffectPresetC", &ApplyFieldEffectPresetC);
    Register(table, "ClearTriggerValue", &ClearTriggerValue);
    Register(table, "ZeroTriggerValue", &ZeroTriggerValue);
}

}  // namespace game
