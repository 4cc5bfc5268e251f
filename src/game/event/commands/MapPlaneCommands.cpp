/*
 * Reads the scale operands of one overlay plane, hands the tween to the field's script provider
 * and ends in the same call.
 */
#include "game/event/commands/MapPlaneCommands.h"

#include <optional>

#include <fmt/format.h>

#include "game/event/commands/ObjectScriptControlCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/script/ScriptException.h"

namespace game {

std::int32_t MapPlaneCommands::TweenMapPlaneScale(ScriptContext& context) {
    return GuardScriptCommand(context, kTweenMapPlaneScale.data(), [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        const std::int32_t layer = ops.Int(0);
        const float to = ops.Float(0);
        const float seconds = ops.Floats.size() > 1 ? ops.Float(1) : 0.0f;
        // A missing start is passed as nullopt and not as 0, because 0 is itself a scale a script
        // could ask to start from.
        const std::optional<float> from =
            ops.Floats.size() > 2 ? std::optional<float>(ops.Float(2)) : std::nullopt;
        IEventScriptProvider& view = ObjectScriptControlCommands::Provider(kTweenMapPlaneScale);
        // False is taken to mean that no such plane exists, so a wrong layer index stops with an
        // error instead of passing unnoticed.
        if (!view.TweenPlaneScale(layer, from, to, seconds))
            throw ScriptException(fmt::format("{}: the current map has no overlay picture plane of layer {}",
                                              kTweenMapPlaneScale, layer));
        return 0;
    });
}

}  // namespace game
