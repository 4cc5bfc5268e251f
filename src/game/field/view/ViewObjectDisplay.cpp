/*
 * Looks for an actor's display component before adding one, so repeated calls share it and only a
 * new one is given the actor depth rule.
 */
#include "game/field/view/ViewObjectDisplay.h"

#include "engine/core/GameObject.h"
#include "game/field/actors/FieldActor.h"

namespace game {

ViewObjectDisplay& ViewObjectDisplay::Ensure(FieldActor& actor) {
    if (auto* display = actor.gameObject()->GetComponent<ViewObjectDisplay>())
        return *display;
    auto* display = actor.gameObject()->AddComponent<ViewObjectDisplay>();
    display->kind = ViewObjectLayout::DepthKind::Actor;
    return *display;
}

}  // namespace game
