#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace game {

class ScriptContext;
class ScreenTintOverlay;
class ColorFadeFilter;

// The script commands that fade the whole screen: three over the screen fader (UiFader), one over the tint
// overlay (ScreenTintOverlay) and one over the colour-fade filter (ColorFadeFilter), both under the event
// manager's object. Ints 0-3 are the colour (red, green, blue
// and alpha, 0 to 255, alpha 255 when left out; fewer than three ints fade to black with a warning; none
// keeps the fader's own colour), float 0 the seconds (a negative time starts the fade and goes on at once,
// 0 or more waits for its end; none is 0). Each fade started writes one line to the general log.
class ScreenFadeCommands {
public:
    static constexpr std::string_view kFadeFromClear = "FadeFromClear";
    static constexpr std::string_view kFadeToClear = "FadeToClear";
    static constexpr std::string_view kFadeOutAndIn = "FadeOutAndIn";
    static constexpr std::string_view kFadeEventOverlay = "FadeEventOverlay";
    static constexpr std::string_view kTintScreen = "TintScreen";

    // The fader covers the screen with the colour.
    static std::int32_t FadeFromClear(ScriptContext& context);
    // The fader uncovers the screen.
    static std::int32_t FadeToClear(ScriptContext& context);
    // Covers, then uncovers with the same operands; int register 7 holds the phase (0 cover, 1 uncover), so
    // it takes three frames at least.
    static std::int32_t FadeOutAndIn(ScriptContext& context);
    // The tint overlay fades to the colour (to clear without one); a time of exactly 0 ends at once.
    static std::int32_t FadeEventOverlay(ScriptContext& context);
    // The colour-fade filter is shown and fades to the colour of ints 0-3 (all four needed) over float 0's
    // seconds, with the filter's own timing (d seconds take d x d), at once for 0. Once a fade to an alpha of
    // 0 has ended the filter is hidden.
    static std::int32_t TintScreen(ScriptContext& context);

    using Starter = void (*)(ScriptContext& context, float seconds, std::optional<eng::Color> color);
    using FinishedTest = bool (*)(ScriptContext& context);
    // Start: the colour (when the instruction has ints) and |float 0| go to the starter; 0 when the time
    // was negative, else 1. Poll: 0 once finished, else 1.
    static std::int32_t FadeStep(ScriptContext& context, bool start, std::string_view command,
                                 Starter starter, FinishedTest isFinished);
    static eng::Color ReadColour(const ScriptContext& context);

    // The tint overlay under the event manager's object; a ScriptException naming the command when there
    // is none.
    static ScreenTintOverlay& FindOverlay(const ScriptContext& context, std::string_view command);
    // The colour-fade filter under the event manager's object (inactive ones too); a ScriptException naming
    // the command when there is none.
    static ColorFadeFilter& FindColorFilter(const ScriptContext& context, std::string_view command);
};

}  // namespace game
