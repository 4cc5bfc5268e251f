/*
 * Fades the whole screen for script commands and can hold the script until the fade has ended.
 * Four of the five commands share FadeStep: on a command's first frame it reads colour and time
 * from the instruction and hands them to a starter function, and on later frames it asks the
 * matching finished test and returns 1 until that says yes. TintScreen follows the same
 * start-and-poll pattern by itself, with operand rules and an ending of its own. Progress lives in
 * the fader, overlay or filter that does the fading; the script context holds just the phase of
 * the two-part fade.
 */
#include "game/event/commands/ScreenFadeCommands.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/ScreenTintOverlay.h"
#include "game/core/log/Log.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/field/actors/ColorFilters.h"
#include "game/state/script/ScriptException.h"
#include "game/system/input/UiFader.h"

namespace game {

namespace {

using F = ScreenFadeCommands;

// FadeOutAndIn overwrites this register, so a script cannot keep a value of its own in it across
// that command.
constexpr int kFadePhaseRegister = 7;

// The sign is kept, since FadeStep reads it as the choice between waiting and going on.
double FadeSeconds(const ScriptContext& context) {
    const ScriptOperands& operands = context.GetInstructionOperands();
    return operands.Floats.empty() ? 0.0 : operands.Float(0);
}

UiFader& ScreenFader(const ScriptContext& context) {
    if (!UiFader::HasInstance())
        throw ScriptException(
            fmt::format("{} of {} {} fades the screen, and there is no screen fader",
                        context.GetCurrent() != nullptr ? context.GetCurrent()->Command : "",
                        context.ClassName(), context.Index));
    return *UiFader::Instance();
}

void ScreenFadeLog(std::string_view command, float seconds, const std::optional<eng::Color>& color) {
    std::string text = fmt::format("Screen fade: {} over {} s", command, seconds);
    // The channels are scaled back to 0 to 255 and rounded, so an operand of 128 is logged as 128
    // even if the division by 255 was inexact.
    if (color)
        text += fmt::format(" (colour {}, {}, {}, {})", std::lround(color->r * 255.0f),
                            std::lround(color->g * 255.0f), std::lround(color->b * 255.0f),
                            std::lround(color->a * 255.0f));
    Log::Instance().Write(LogLevel::General, text);
}

void StartCover(ScriptContext& context, float seconds, std::optional<eng::Color> color) {
    ScreenFader(context).CrossFadeToColor(seconds, color);
}
// A cover has ended when the fader is at its target and a reveal when the fader is transparent, so
// a starter has to be passed to FadeStep together with the test of its own kind.
bool CoverDone(ScriptContext& context) {
    return ScreenFader(context).IsAtTarget();
}
void StartReveal(ScriptContext& context, float seconds, std::optional<eng::Color> color) {
    ScreenFader(context).CrossFade(seconds, color);
}
bool RevealDone(ScriptContext& context) {
    return ScreenFader(context).IsTransparent();
}

void StartOverlayFade(ScriptContext& context, float seconds, std::optional<eng::Color> color) {
    F::FindOverlay(context, F::kFadeEventOverlay)
        .FadeTo(color.value_or(eng::Color{0.0f, 0.0f, 0.0f, 0.0f}), seconds);
}
bool OverlayFadeDone(ScriptContext& context) {
    // A time of 0 counts as finished without asking the overlay. The start still returns 1, so
    // such a fade ends the command on its second frame.
    return FadeSeconds(context) == 0.0 || F::FindOverlay(context, F::kFadeEventOverlay).IsDone();
}

// Alpha comes in separately so that a caller can supply one the instruction lacks. An operand of
// 51 becomes 0.2 and 510 becomes 2.0, as nothing is clamped.
eng::Color ChannelsOf(const ScriptOperands& operands, std::int32_t alpha) {
    return eng::Color{static_cast<float>(operands.Int(0)) / 255.0f,
                      static_cast<float>(operands.Int(1)) / 255.0f,
                      static_cast<float>(operands.Int(2)) / 255.0f, static_cast<float>(alpha) / 255.0f};
}

}  // namespace

eng::Color ScreenFadeCommands::ReadColour(const ScriptContext& context) {
    const ScriptOperands& operands = context.GetInstructionOperands();
    if (operands.Ints.size() < 3) {
        eng::Debug::LogWarning(
            fmt::format("A screen fade of {} {} gives {} colour ints, not three: it fades to "
                        "black",
                        context.ClassName(), context.Index, operands.Ints.size()));
        return eng::Color::black();
    }
    // Values outside 0 to 255 are taken as they are.
    return ChannelsOf(operands, operands.Ints.size() > 3 ? operands.Ints[3] : 255);
}

std::int32_t ScreenFadeCommands::FadeStep(ScriptContext& context, bool start, std::string_view command,
                                          Starter starter, FinishedTest isFinished) {
    if (!start)
        return isFinished(context) ? 0 : 1;
    const ScriptOperands& operands = context.GetInstructionOperands();
    // An instruction without ints must be caught before ReadColour, which would warn and give
    // black; the empty optional leaves the choice of colour to the starter.
    const std::optional<eng::Color> color =
        operands.Ints.empty() ? std::nullopt : std::optional<eng::Color>(ReadColour(context));
    const double seconds = FadeSeconds(context);
    const float duration = static_cast<float>(std::fabs(seconds));
    starter(context, duration, color);
    ScreenFadeLog(command, duration, color);
    // With float 0 at -1.5 the starter gets 1.5 and the result is 0, so the script runs on during
    // the fade; with 1.5 or 0 the result is 1 and later frames poll.
    return seconds < 0.0 ? 0 : 1;
}

ScreenTintOverlay& ScreenFadeCommands::FindOverlay(const ScriptContext& context, std::string_view command) {
    eng::GameObject* root = EventCommandSeams::Current().ScreenRoot();
    ScreenTintOverlay* overlay =
        root != nullptr ? root->GetComponentInChildren<ScreenTintOverlay>(true) : nullptr;
    if (overlay == nullptr)
        throw ScriptException(fmt::format("{} of {} {}: the event manager holds no screen tint overlay",
                                          command, context.ClassName(), context.Index));
    return *overlay;
}

std::int32_t ScreenFadeCommands::FadeFromClear(ScriptContext& context) {
    return GuardScriptCommand(context, "FadeFromClear", [&] {
        return FadeStep(context, context.IsFirstFrame(), kFadeFromClear, &StartCover, &CoverDone);
    });
}

std::int32_t ScreenFadeCommands::FadeToClear(ScriptContext& context) {
    return GuardScriptCommand(context, "FadeToClear", [&] {
        return FadeStep(context, context.IsFirstFrame(), kFadeToClear, &StartReveal, &RevealDone);
    });
}

std::int32_t ScreenFadeCommands::FadeOutAndIn(ScriptContext& context) {
    return GuardScriptCommand(context, "FadeOutAndIn", [&]() -> std::int32_t {
        if (context.IsFirstFrame()) {
            context.SetInt(kFadePhaseRegister, 0);
            // The result is dropped, so a negative time does not skip the waiting here: with -2
            // the command still covers for two seconds, polls, and then uncovers for two seconds.
            FadeStep(context, true, kFadeOutAndIn, &StartCover, &CoverDone);
            return 1;
        }
        if (context.GetInt(kFadePhaseRegister) == 0) {
            if (FadeStep(context, false, kFadeOutAndIn, &StartCover, &CoverDone) == 0) {
                // The uncovering starts in the same frame that finds the cover done. The phase
                // then moves to 1, so that the next frame polls for transparency and not for the
                // cover.
                FadeStep(context, true, kFadeOutAndIn, &StartReveal, &RevealDone);
                context.SetInt(kFadePhaseRegister, 1);
            }
            return 1;
        }
        return FadeStep(context, false, kFadeOutAndIn, &StartReveal, &RevealDone);
    });
}

std::int32_t ScreenFadeCommands::FadeEventOverlay(ScriptContext& context) {
    return GuardScriptCommand(context, "FadeEventOverlay", [&] {
        return FadeStep(context, context.IsFirstFrame(), kFadeEventOverlay, &StartOverlayFade,
                        &OverlayFadeDone);
    });
}

ColorFadeFilter& ScreenFadeCommands::FindColorFilter(const ScriptContext& context, std::string_view command) {
    eng::GameObject* root = EventCommandSeams::Current().ScreenRoot();
    ColorFadeFilter* filter = root != nullptr ? root->GetComponentInChildren<ColorFadeFilter>(true) : nullptr;
    if (filter == nullptr)
        throw ScriptException(fmt::format("{} of {} {}: the event manager holds no screen colour filter",
                                          command, context.ClassName(), context.Index));
    return *filter;
}

std::int32_t ScreenFadeCommands::TintScreen(ScriptContext& context) {
    return GuardScriptCommand(context, "TintScreen", [&]() -> std::int32_t {
        const ScriptOperands& operands = context.GetInstructionOperands();
        ColorFadeFilter& filter = FindColorFilter(context, kTintScreen);
        if (!context.IsFirstFrame()) {
            if (filter.IsRunning())
                return 1;
            // A fade to a clear colour hides the filter once it has ended.
            if (operands.Int(3) < 1)
                filter.FadeOut(0.0f);
            return 0;
        }
        if (operands.Ints.size() < 3)
            throw ScriptException(fmt::format("TintScreen of {} {} needs four colour ints and has {}",
                                              context.ClassName(), context.Index, operands.Ints.size()));
        // Both operand checks come before FadeIn, so an instruction that fails them leaves the
        // filter as it was. Unlike in FadeStep, a missing time is an error here and not 0.
        if (operands.Floats.empty())
            throw ScriptException(fmt::format("TintScreen of {} {} needs its seconds (float 0) and has none",
                                              context.ClassName(), context.Index));
        const eng::Color color = ChannelsOf(operands, operands.Int(3));
        const double seconds = operands.Float(0);
        filter.FadeIn(0.0f);
        ScreenFadeLog(kTintScreen, static_cast<float>(std::fabs(seconds)), color);
        if (seconds != 0.0) {
            filter.StartFade(color, static_cast<float>(std::fabs(seconds)));
            return seconds < 0.0 ? 0 : 1;
        }
        // A zero-length fade at the colour, ended and written to the renderer by one update.
        filter.StartFadeFrom(color, color, 0.0f);
        filter.Update();
        return 0;
    });
}

}  // namespace game
