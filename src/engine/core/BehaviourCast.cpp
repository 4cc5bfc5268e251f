#include "engine/core/BehaviourCast.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace eng {

// Activating a large hierarchy asks this of every component, and the trigger contacts of every fixed step
// of every behaviour on the objects in contact: a dynamic_cast through the game's deep class trees (comparing
// type names as it climbs) cost most of both. The component look-ups' remembered cast serves, with room for
// the many types a hierarchy holds.
MonoBehaviour* detail::AsBehaviour(Component* c) {
    return ComponentAs<MonoBehaviour, 512>(c);
}

}  // namespace eng
