/*
 * Decides whether a map place is shown from a show answer and a hide answer, where hiding can only
 * take visibility away.
 */
#include "game/menu/grids/MapPlaceCondition.h"

#include <optional>

#include "game/data/hooks/PlaceRuleHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// A variable of 517 is kind 2, index 5, as 2 * 256 + 5 = 517. Callers pass only values above 0.
std::int32_t PlaceFlagValue(std::int32_t variable) {
    return ScriptVariables::Instance().Get(static_cast<ScriptVariableKind>(variable / 256), variable % 256);
}

}  // namespace

bool MapPlaceCondition::IsShown() const {
    const PlaceRuleHook& rule = ServiceHub::Instance().GetSideHook<PlaceRuleHook>();
    const std::optional<bool> shown = rule.ShownOverride(placeId);
    const bool visible = shown ? *shown : showVariable <= 0 || PlaceFlagValue(showVariable) != 0;
    // Any hide answer from the rule, even false, settles the matter, and the hide flag is then not
    // read.
    if (const std::optional<bool> hidden = rule.HiddenOverride(placeId))
        return visible && !*hidden;
    if (hideVariable > 0)
        return visible && PlaceFlagValue(hideVariable) != 1;
    return visible;
}

}  // namespace game
