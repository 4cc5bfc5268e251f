#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

class ScriptContext;

// The main table's commands whose effects run over time on the field: a field fade that a sound on channel
// 1 of the first channel group follows, a screen layer's zoom, a keyframed parameter animation, the
// switching of a map object set and the location caption. What finishes after the command returned runs on
// the event manager's timers, which the event manager drops when the map goes; a map object destroyed since
// is passed over.
class TimedFieldEffectCommands {
public:
    static constexpr std::string_view kFieldFadeWithSound = "FieldFadeWithSound";
    static constexpr std::string_view kZoomScreenLayer = "ZoomScreenLayer";
    static constexpr std::string_view kAnimateParameter = "AnimateParameter";
    static constexpr std::string_view kSwitchMapObjectSet = "SwitchMapObjectSet";
    static constexpr std::string_view kShowLocationCaption = "ShowLocationCaption";
    // How long the location caption shows.
    static constexpr double kCaptionSeconds = 2.0;

    // The field's parameter animations: the target name and the parameter index by ints 0.
    static constexpr std::string_view kParameterTarget = "FieldParameters";
    static constexpr std::array<std::int32_t, 4> kParameterTable{0, 1, 2, 3};
    // The smallest zoom a layer takes.
    static constexpr float kMinZoom = 0.03f;
    // The sound's pitch while the field fades: 0.3 at the fade's start, 1.0 at its end.
    static constexpr float kLowPitch = 0.3f;
    static constexpr std::int32_t kSoundChannel = 1;

    // Ints 0 the direction (1: in), 1 the sound-follows flag (1: on), 2 the sound id (0: none); floats 0
    // the seconds (0: one frame; negative: the fade runs that long and the command goes on at once).
    // 1 while the fade runs, then 0.
    static std::int32_t FieldFadeWithSound(ScriptContext& context);
    // Ints 0 the layer (non-zero: layer 4 with camera 11, 0: layer 1 with camera 12; 1 also hands over the
    // second value); floats 0 and 1 the zoom from and to (at least kMinZoom), 2 the seconds (0: at once), 3
    // and 4 the second value from and to. Float registers 0 to 2 keep the start. 1 until the end, then 0.
    static std::int32_t ZoomScreenLayer(ScriptContext& context);
    // Ints 0 the parameter index (-1: none); texts 0 the parameter's name (with ':' the values are divided
    // by 255); floats 0 and 1 the values from and to, 2 the seconds (0: the start value at once; negative:
    // the animation stops). 0.
    static std::int32_t AnimateParameter(ScriptContext& context);
    // Ints 0 the set, 1 the direction (0: forward), 2 and 3 a cell (set 2 only); floats 0 the seconds. Each
    // item's object changes state; forward on set 2, or backward, a timer per item completes the changes
    // after the seconds. With 0 seconds every map object is refreshed. 0.
    static std::int32_t SwitchMapObjectSet(ScriptContext& context);
    // Texts 0 and 1 the location's two message keys: the caption (the field notice's banner, one per
    // running engine) shows them and closes on a timer after kCaptionSeconds; the user data keeps both
    // keys. 0.
    static std::int32_t ShowLocationCaption(ScriptContext& context);
};

}  // namespace game
